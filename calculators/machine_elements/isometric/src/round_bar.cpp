/*
 * Draws a round bar along the x, y or z axis as a full circle at the visible end, a half circle at
 * the other and two sides. The last two digits of Typ select a layout row, a nonzero hundreds
 * digit whitens the body, the decimals set the pen and a minus sign adds a centre line. The white
 * body goes first so that the outline stays on top of it.
 */
#include <cmath>
#include <vector>

#include "arc_points.h"
#include "drawing/line_type.h"
#include "drawing/lines.h"
#include "fw/number_text.h"
#include "fw/tables.h"
#include "isometric/isometric.h"

namespace isometric {

namespace {

using detail::Point3;

// The halves of one bar direction (degrees of the end circles' plane).
struct BarLayout {
    // Tens digit: the axis, 1 to 3 for x, y, z. Units digit: 1 runs towards plus, 2 towards minus.
    int code;
    bool startFull;                  // the start end is the full circle
    float half1, half2;              // the other end's visible half
    float paintStart1, paintStart2;  // painting half at the start end
    float backAngle;                 // page direction of the centre line
};
// The full circle sits at the end with the smaller x or y, or the greater z, whichever way the bar
// runs; hence startFull flips within each pair of codes.
constexpr BarLayout kRoundBarLayouts[] = {
    {11, true, 315, 135, 135, 315, 210}, {12, false, 315, 135, 315, 135, 30}, {21, true, 45, 225, 225, 45, 330},
    {22, false, 45, 225, 45, 225, 150},  {31, false, 225, 45, 225, 45, 270},  {32, true, 225, 45, 45, 225, 90},
};

Point3 along(const Point3& p, int axis, double d) {
    Point3 q = p;
    (axis == 1 ? q.x : axis == 2 ? q.y : q.z) += d;
    return q;
}

}  // namespace

void gMaruBou(float Typ, float X, float Y, float Z, float D, float L) {
    using namespace detail;
    const Scope scope;
    const char* title = "Sub gMaruBou";
    pairNextArc = true;
    const long long whole = typWhole(Typ);
    const int code = static_cast<int>(whole % 100);
    const BarLayout* layout = nullptr;
    for (const BarLayout& b : kRoundBarLayouts)
        if (b.code == code) layout = &b;
    if (!layout) {
        refuse("Type は 11, 12, 21, 22, 31, 32 の いずれか   now Type = " + fw::NumText(code), title);
        return;
    }
    if (D == 0 || !std::isfinite(D)) {
        refuse("外形 = 0", title);
        return;
    }
    // The layout lookup sees only the last two digits, so 1011 passes it as 11 and is stopped
    // here.
    if (whole >= 1000) {
        refuse("Type のﾐｽ　　今の Type = " + fw::NumText(Typ), title);
        return;
    }
    const int axis = code / 10;
    const double sign = code % 10 == 1 ? 1 : -1;
    const float r = std::fabs(D) / 2;
    L = std::fabs(L);
    const Point3 start{X, Y, Z};
    const Point3 far = along(start, axis, sign * L);

    if (whole / 100 % 10 >= 1) {
        // The body between two half circles 0.5 mm inside the ends, white.
        const Point3 in1 = along(start, axis, sign * 0.5), in2 = along(far, axis, -sign * 0.5);
        std::vector<IsoPoint> body;
        // This half ends at paintStart2 and the next begins there at the other end, so the points
        // form one closed outline whose joining edges are the bar's sides.
        for (const ArcPoint& p : arcPoints(axis, in1, r, layout->paintStart1, layout->paintStart2))
            body.push_back(p.at);
        for (const ArcPoint& p : arcPoints(axis, in2, r, layout->paintStart2, layout->paintStart1))
            body.push_back(p.at);
        fillWhite(body);
    }

    // For gR3D the integer part is the plane of the circle, which has the number of the axis it
    // stands across.
    const float pen = static_cast<float>(axis) + drawing::typDecimals(Typ);
    const Point3& fullEnd = layout->startFull ? start : far;
    const Point3& halfEnd = layout->startFull ? far : start;
    gR3D(pen, static_cast<float>(fullEnd.x), static_cast<float>(fullEnd.y), static_cast<float>(fullEnd.z), r, 0, 360);
    gR3D(pen, static_cast<float>(halfEnd.x), static_cast<float>(halfEnd.y), static_cast<float>(halfEnd.z), r,
         layout->half1, layout->half2);
    // The two sides, between the same angles of both ends.
    const std::vector<double> ends = arcAngles(layout->half1, layout->half2, r);
    // The sides use the first and last angles of the arc itself, 315.01 and 134.99 for 315 to 135,
    // to meet its drawn ends.
    for (double a : {ends.front(), ends.back()})
        segment(1 + drawing::typDecimals(Typ), project(onCircle(axis, fullEnd, r, a), kCos30Arc),
                project(onCircle(axis, halfEnd, r, a), kCos30Arc));

    const IsoPoint s = forGi(project(start, kCos30Arc)), f = forGi(project(far, kCos30Arc));
    // Lengths along an axis survive the projection, so L serves unchanged from the far end back to
    // the start.
    if (Typ < 0) drawing::Gi_Angle(1.0001f, static_cast<float>(f.x), static_cast<float>(f.y), layout->backAngle, L);
    fw::V_(0, 1) = static_cast<float>(s.x), fw::V_(0, 2) = static_cast<float>(s.y);
    fw::V_(0, 3) = static_cast<float>(f.x), fw::V_(0, 4) = static_cast<float>(f.y);
}

}  // namespace isometric
