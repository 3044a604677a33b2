#include <cmath>
#include <string>
#include <vector>

#include "corner_bisector.h"
#include "drawing/arcs.h"
#include "drawing/kit_state.h"
#include "drawing/line_type.h"
#include "drawing/outlines.h"
#include "drawing/page_mapping.h"
#include "fw/geometry.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/tables.h"
#include "fw/trig.h"
#include "placement.h"
#include "svc/services.h"

namespace drawing {
namespace {

struct Circle {
    int flag = 0;  // +1 passed counter-clockwise, -1 clockwise, 0 a corner
    float x = 0, y = 0, r = 0;
};

int sideOf(float flag) { return flag > 0 ? 1 : flag < 0 ? -1 : 0; }

// a / b, where a zero b means the two things coincide: nothing to turn by
// when a is 0 too, else a ratio no arcsine accepts.
double ratio(double a, double b) {
    if (b != 0) return a / b;
    return a == 0 ? 0 : std::copysign(HUGE_VAL, a);
}

// How far the side toward a neighbouring circle turns from the line of
// centres: r / d for a circle, its own formula for a negative radius (the
// older copy of the kit uses that one for every radius).
double tangentRatio(double r, double d) {
    if (r > 0 && !olderKit()) return ratio(r, d);
    return ratio(r, std::sqrt(std::max(0.0, d * d - r * r)));
}

// A corner (flag 0) between its neighbours as given becomes a circle of
// its rounding radius that both sides touch.
Circle roundCorner(int row, const Circle& P, const Circle& C, const Circle& N) {
    const double dP = fw::Dist_2P(C.x, C.y, P.x, P.y), dN = fw::Dist_2P(C.x, C.y, N.x, N.y);
    const double aP = fw::Angle_2P(C.x, C.y, P.x, P.y), aN = fw::Angle_2P(C.x, C.y, N.x, N.y);
    if (P.flag != 0 && P.r >= dP)
        fw::endAfterMessage("R1 >= C21   R1 = " + fw::NumText(P.r) + "  C21 = " + fw::NumText(static_cast<float>(dP)),
                            svc::kOkOnly, "Sub DRAW_R");
    if (N.flag != 0 && N.r >= dN) fw::endAfterMessage("R3 >= C23", svc::kOkOnly, "Sub DRAW_R");
    const double qP = tangentRatio(P.r, dP), qN = tangentRatio(N.r, dN);
    // The older copy leaves the range to the arcsine's own message.
    if (!olderKit() && (!(qP <= 1) || !(qN <= 1))) {
        fw::Msg_3("i", row, "R1 / C21s", static_cast<float>(qP), "R3 / C23s", static_cast<float>(qN), "Sub Draw_R");
        fw::endProgram();
    }
    // A side runs tangent to a neighbouring circle, or straight to a corner.
    const double b1 = P.flag == 0 ? aP : aP + P.flag * fw::AsnD(qP);
    const double b2 = N.flag == 0 ? aN : aN - N.flag * fw::AsnD(qN);
    const CornerBisector corner = cornerBisector(b1, b2);
    const double s = fw::SinD(corner.half);
    // A corner that folds back on itself has no room for an arc.
    const double reach = s == 0 ? 0 : C.r / s;
    return {corner.turn, static_cast<float>(C.x + reach * fw::CosD(corner.direction)),
            static_cast<float>(C.y + reach * fw::SinD(corner.direction)), C.r};
}

float oneTurn(double a) {
    if (a < 0) a += 360;
    if (a > 360) a -= 360;
    return static_cast<float>(a);
}

}  // namespace

void Draw_R(float Typ, float X, float Y, float Ang, int16_t iStart, int16_t iEnd) {
    if (iEnd < iStart) {
        svc::services().msgBox("Ista = " + fw::NumText(iStart) + "   Iend = " + fw::NumText(iEnd), svc::kOkOnly,
                               "Sub Draw_R");
        return;
    }
    scaleOrOne();
    gPen_Typ(Typ);
    const float d = typDecimals(Typ);
    const Placement at{X, Y, Ang};
    auto F = [](double v) { return static_cast<float>(v); };
    if (iStart == iEnd) {
        double mx, my;
        at.place(fw::V_(iStart, 1), fw::V_(iStart, 2), mx, my);
        Gc(Typ < 0 ? -(1 + d) : 1 + d, F(mx), F(my), fw::V_(iStart, 3), Ang, 360);
        return;
    }
    if (iEnd - iStart == 1) fw::V_(iStart, 0) = 1, fw::V_(iEnd, 0) = 1;

    const int n = iEnd - iStart + 1;
    std::vector<Circle> given(n);
    for (int k = 0; k < n; ++k) {
        const int i = iStart + k;
        given[k] = {sideOf(fw::V_(i, 0)), fw::V_(i, 1), fw::V_(i, 2), fw::V_(i, 3)};
    }
    std::vector<Circle> circles = given;
    for (int k = 0; k < n; ++k)
        if (given[k].flag == 0)
            circles[k] = roundCorner(iStart + k, given[(k + n - 1) % n], given[k], given[(k + 1) % n]);

    for (int k = 0; k < n; ++k) {
        const int i = iStart + k;
        double mx, my;
        at.place(circles[k].x, circles[k].y, mx, my);
        fw::V_(i, 4) = fw::V_(i, 6) = F(mx);
        fw::V_(i, 5) = fw::V_(i, 7) = F(my);
    }
    // Where the common tangent from the previous circle touches each one.
    for (int k = 0; k < n; ++k) {
        const int i = iStart + k, p = iStart + (k + n - 1) % n;
        const Circle& me = circles[k];
        const Circle& prev = circles[(k + n - 1) % n];
        const double dist = fw::Dist_2P(fw::V_(i, 6), fw::V_(i, 7), fw::V_(p, 6), fw::V_(p, 7));
        const double theta = fw::Angle_2P(fw::V_(i, 6), fw::V_(i, 7), fw::V_(p, 6), fw::V_(p, 7));
        const double outer = ratio(double(me.r) - prev.r, dist), inner = ratio(double(me.r) + prev.r, dist);
        const double base = theta + 90 * me.flag;
        const double turn = fw::AsnD(me.flag == prev.flag ? outer : inner);
        fw::V_(i, 8) = oneTurn(base - me.flag * turn);
    }
    // Each arc ends where the tangent to the next circle leaves it.
    for (int k = 0; k < n; ++k) {
        const int i = iStart + k, next = iStart + (k + 1) % n;
        double end = fw::V_(next, 8);
        if (circles[k].flag != circles[(k + 1) % n].flag) end -= 180;
        if (end < 0) end += 360;
        if (end > 360) end -= 360;
        fw::V_(i, 10) = F(end);
        double sweep = double(fw::V_(i, 10)) - fw::V_(i, 8);
        if (circles[k].flag > 0 && sweep < 0) sweep += 360;
        if (circles[k].flag < 0 && sweep > 0) sweep -= 360;
        fw::V_(i, 9) = F(sweep);
    }
    for (int k = 0; k < n; ++k) {
        const int i = iStart + k;
        const float kind = k == 0 ? 11.0f : k == n - 1 ? 22.0f : 2.0f;
        Gc(kind + d, fw::V_(i, 6), fw::V_(i, 7), fw::V_(i, 3), fw::V_(i, 8), fw::V_(i, 9));
    }
    gPen_Reset();
}

}  // namespace drawing
