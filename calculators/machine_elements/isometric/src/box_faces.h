#pragma once
#include <array>

#include "projection.h"

// A box's eight corners and its painted, outlined faces: gBox and gBox_Cut
// draw their solids through it.
namespace isometric::detail {

// Corners 1..4 at the bottom (1 least x and y, 2 greatest x, 3 greatest x
// and y, 4 greatest y), 6..9 above them; index 0 and 5 unused.
struct BoxCorners {
    std::array<Point3, 10> at{};
};
BoxCorners boxCorners(const Point3& corner1, double L, double B, double H);

// The point a gBox anchor code names (the midpoint of the corners named by
// its digits; 0 the centre), relative to corner 1. False for a code that
// names none.
bool anchorOffset(int code, double L, double B, double H, Point3& offset);

// Paints the three visible faces (top, face 1-4-9-6, face 1-2-7-6) in their
// codes, then draws the nine visible edges in the pen.
void paintFaces(const BoxCorners& c, double cos30, float top, float left, float right);
void visibleEdges(const BoxCorners& c, double cos30, float pen);

// "L =", L, "   B =", B, "   H =", H with their sign spaces.
std::string sizeText(float L, float B, float H);

}  // namespace isometric::detail
