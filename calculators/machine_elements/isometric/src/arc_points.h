#pragma once
#include <vector>

#include "projection.h"

// The arcs of gR3D as points, for the routines that draw from them.
namespace isometric::detail {

// The point at angle deg (degrees) of the circle of radius r about c in
// plane 1, 2 or 3.
Point3 onCircle(int plane, const Point3& c, double r, double deg);
// The angles gR3D takes from aStart to aEnd on a circle of radius r: from
// aStart + 0.01 counter-clockwise to aEnd - 0.01, about one model millimetre
// apart (never more points than the point table holds), the last exactly
// at the end.
std::vector<double> arcAngles(float aStart, float aEnd, float r);

struct ArcPoint {
    double angle = 0;
    IsoPoint at;
};
std::vector<ArcPoint> arcPoints(int plane, const Point3& c, float r, float aStart, float aEnd);

// Set by gMaruBou: the next gR3D also copies its points in reverse order
// into columns 3 and 4 of V_, then clears it.
extern bool pairNextArc;

}  // namespace isometric::detail
