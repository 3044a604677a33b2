/*
 * Draws a rectangular box in isometric view, placed by a chosen anchor point, and leaves the page
 * positions of its corners in V_. All checks come before any drawing, so a refused call leaves V_
 * untouched. The anchor code gives an offset that leads back to corner 1, from which the other
 * corners follow. Paint goes down first and the outline, hidden edges and centre line over it,
 * since a later fill would cover them.
 */
#include <cmath>
#include <string>

#include "box_faces.h"
#include "drawing/kit_state.h"
#include "drawing/lines.h"
#include "fw/number_text.h"
#include "fw/tables.h"
#include "isometric/isometric.h"

namespace isometric {

namespace {

// Page direction and length of the centre line through a face centre.
bool centreLine(int code, double L, double B, double H, float& angle, double& length) {
    // Each pair of codes names the two diagonals of one face, which share its centre. The line
    // runs from there through the box to the opposite face: 13 and 24 start at the bottom and go
    // up by H, 19 and 46 start at x = min and follow +x, which is 30 degrees on the page. Lengths
    // along the axes are not shortened by this projection, so L, B and H serve as they are.
    switch (code) {
        case 13:
        case 24: angle = 90, length = H; return true;
        case 68:
        case 79: angle = 270, length = H; return true;
        case 17:
        case 26: angle = 150, length = B; return true;
        case 39:
        case 48: angle = 330, length = B; return true;
        case 19:
        case 46: angle = 30, length = L; return true;
        case 28:
        case 37: angle = 210, length = L; return true;
        default: return false;
    }
}

}  // namespace

void gBox(float Typ, float X, float Y, float Z, float L, float B, float H, float Col_Top, float Col_Left,
          float Col_Right) {
    using namespace detail;
    const Scope scope;
    const char* title = "Sub gBox";
    const long long whole = typWhole(Typ);
    const int code = static_cast<int>(whole % 100);
    L = std::fabs(L), B = std::fabs(B), H = std::fabs(H);
    Point3 offset;
    if (!anchorOffset(code, L, B, H, offset)) {
        refuse(
            "TYP は 0 ～ 4, 6 ～ 9, 12, 13, 14, 17, 19, 23, 24, 26, 28, 34, 37, 39, 46, 48, 67, 68, 69, 78, 79, 89 "
            "の 何れか   now TYP = " +
                fw::NumText(code),
            title);
        return;
    }
    if (whole >= 1000) {
        refuse("Type のﾐｽ　　今の Type = " + fw::NumText(Typ), title);
        return;
    }
    const float ko = drawing::Ko;
    // The limits apply to the size on the page: at Ko = 10 a length of 2000 still passes. Written
    // as a negated test, it refuses NaN too.
    if (!(L / ko <= 200 && B / ko <= 200 && H / ko <= 100)) {
        refuse(sizeText(L, B, H), title);
        return;
    }
    // For code 13 with L = 100, B = 60, H = 40 the offset is (50, 30, 0), so corner 1 lies at X -
    // 50, Y - 30, Z.
    const BoxCorners c = boxCorners({X - offset.x, Y - offset.y, Z - offset.z}, L, B, H);
    if (whole / 100 % 10 >= 1) paintFaces(c, kCos30Box, Col_Top, Col_Left, Col_Right);
    visibleEdges(c, kCos30Box, outlinePen(Typ));
    // The hidden edges meeting at corner 3, dashed.
    const float hidden = 1.00012f;
    static constexpr int kHidden[][2] = {{2, 3}, {3, 4}, {3, 8}};
    for (const auto& e : kHidden) segment(hidden, project(c.at[e[0]], kCos30Box), project(c.at[e[1]], kCos30Box));

    const IsoPoint anchor = project({X, Y, Z}, kCos30Box);
    float angle = 0;
    double length = 0;
    if (Typ < 0 && centreLine(code, L, B, H, angle, length)) {
        const IsoPoint a = forGi(anchor);
        drawing::Gi_Angle(1.0001f, static_cast<float>(a.x), static_cast<float>(a.y), angle, static_cast<float>(length));
    }
    const IsoPoint a = forGi(anchor);
    fw::V_(0, 1) = static_cast<float>(a.x), fw::V_(0, 2) = static_cast<float>(a.y);
    for (int i : {1, 2, 3, 4, 6, 7, 8, 9}) {
        const IsoPoint p = forGi(project(c.at[i], kCos30Box));
        fw::V_(i, 1) = static_cast<float>(p.x), fw::V_(i, 2) = static_cast<float>(p.y);
    }
}

}  // namespace isometric
