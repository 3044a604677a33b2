/*
 * Outlines a lever in one of three coordinate planes: two arcs drawn by gR3D, joined by their
 * outer tangents. The arc ends come back through row 0 of the shared V_ table, which finally holds
 * the two projected centres for the caller. g3D_Angle is a separate calculation that draws
 * nothing.
 */
#include <algorithm>
#include <cmath>

#include "arc_points.h"
#include "drawing/lines.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/tables.h"
#include "fw/trig.h"
#include "isometric/isometric.h"

namespace isometric {

void gLever3D(float Typ, float X, float Y, float Z, float A, float C12, float R1, float R2) {
    using namespace detail;
    const Scope scope;
    const char* title = "Sub gLever3D";
    const long long plane = typWhole(Typ);
    if (plane < 1 || plane > 3) {
        refuse("TYP は 1,2,3 の何れかです　　now TYP = " + fw::NumText(plane), title);
        return;
    }
    if (A < 0) A += 360;
    if (A > 360) A -= 360;
    R1 = std::fabs(R1), R2 = std::fabs(R2), C12 = std::fabs(C12);
    if (!(std::max(R1, R2) < C12)) {
        fw::Msg_3("R1", R1, "R2", R2, "C12", C12, title);
        return;
    }
    const double ca = C12 * fw::CosD(A), sa = C12 * fw::SinD(A);
    const Point3 c1{X, Y, Z};
    const Point3 c2 = plane == 1   ? Point3{X, Y - ca, Z + sa}
                      : plane == 2 ? Point3{X + ca, Y, Z + sa}
                                   : Point3{X + sa, Y - ca, Z};
    // Unequal radii tilt the tangents by w: R1 2, R2 7 and C12 10 give w 30, so the first arc
    // spans 120 degrees and the second 240.
    const float w = static_cast<float>(std::asin((R2 - R1) / C12) * 57.29577951308232);
    float F = A + w + 90, G = A - w - 90;
    if (F > 360) F -= 360;
    if (G < -360) G += 360;

    // Each circle shows the part facing away from the other.
    gR3D(Typ, X, Y, Z, R1, F, G);
    // Copied at once, because the second gR3D call reuses these cells.
    const IsoPoint first1{fw::V_(0, 3), fw::V_(0, 4)}, last1{fw::V_(0, 5), fw::V_(0, 6)};
    gR3D(Typ, static_cast<float>(c2.x), static_cast<float>(c2.y), static_cast<float>(c2.z), R2, G, F);
    const IsoPoint first2{fw::V_(0, 3), fw::V_(0, 4)}, last2{fw::V_(0, 5), fw::V_(0, 6)};
    const float pen = outlinePen(Typ);
    // Circle 1 starts at angle F, where circle 2 ends, so first pairs with last.
    segment(pen, first1, last2);
    segment(pen, last1, first2);

    const IsoPoint p1 = project(c1, kCos30Arc), p2 = project(c2, kCos30Arc);
    if (Typ < 0) segment(1.0001f, p1, p2);
    const IsoPoint g1 = forGi(p1), g2 = forGi(p2);
    fw::V_(0, 1) = static_cast<float>(g1.x), fw::V_(0, 2) = static_cast<float>(g1.y);
    fw::V_(0, 3) = static_cast<float>(g2.x), fw::V_(0, 4) = static_cast<float>(g2.y);
}

// Uses only b, c and d: 3, 8 and 2.5 give r 5 and 360 - 2 * (53.13 + 30) = 193.74. A d beyond r
// counts as 90 degrees.
float g3D_Angle(float, float, float, float, float, float b, float c, float d, float) {
    const detail::Scope scope;
    const double r = std::sqrt((c / 2.0) * (c / 2.0) + double(b) * b);
    if (!(r > 0)) return 360;
    auto asinD = [](double v) { return std::asin(std::clamp(v, -1.0, 1.0)) * 57.29577951308232; };
    return static_cast<float>(360 - 2 * (asinD(c / 2.0 / r) + asinD(d / r)));
}

}  // namespace isometric
