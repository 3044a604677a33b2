#pragma once
#include "fw/trig.h"

// A local point of an outline, turned by the outline's angle about the
// local origin and moved to its placement point: a model point.
namespace drawing {

struct Placement {
    double x = 0, y = 0, angle = 0;

    void place(double lx, double ly, double& mx, double& my) const {
        const double c = fw::CosD(angle), s = fw::SinD(angle);
        mx = x + lx * c - ly * s;
        my = y + lx * s + ly * c;
    }
};

}  // namespace drawing
