/*
 * Draws an outline with rounded corners from table rows holding x, y and a corner radius. One row
 * gives a circle, two rows go to Draw_R, and more rows take two passes. The first pass places the
 * corners, works out an arc for each and leaves it in columns 6 to 9 of its row. The second reads
 * those columns back and draws the arcs as one chain, so it depends on the first having filled
 * every row.
 */
#include <cmath>
#include <vector>

#include "corner_bisector.h"
#include "drawing/arcs.h"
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

struct Corner {
    double x = 0, y = 0;
};

// Sweeps stop a hair short of the full corner angle.
double shortened(double sweep) {
    // 90 becomes 89.999 and -90 becomes -89.999.
    if (sweep > 0) return sweep - 0.001;
    if (sweep < 0) return sweep + 0.001;
    return sweep;
}

}  // namespace

void Draw_C(float Typ, float X, float Y, float Ang, int16_t iStart, int16_t iEnd) {
    if (iEnd < iStart)
        fw::endAfterMessage("iStart =" + fw::NumText(iStart) + "   iEnd =" + fw::NumText(iEnd), svc::kOkOnly,
                            "Sub Draw_C");
    scaleOrOne();
    const float d = typDecimals(Typ);
    const Placement at{X, Y, Ang};
    auto F = [](double v) { return static_cast<float>(v); };
    if (iStart == iEnd) {
        double mx, my;
        at.place(fw::V_(iStart, 1), fw::V_(iStart, 2), mx, my);
        Gc(1 + d, F(mx), F(my), fw::V_(iStart, 3), 0, 360);
        return;
    }
    if (iEnd - iStart == 1) {
        Draw_R(Typ, X, Y, Ang, iStart, iEnd);
        return;
    }

    const int n = iEnd - iStart + 1;
    std::vector<Corner> corners(n);
    for (int k = 0; k < n; ++k) at.place(fw::V_(iStart + k, 1), fw::V_(iStart + k, 2), corners[k].x, corners[k].y);
    fw::O_(0, 0) = 0;
    for (int k = 0; k < n; ++k) {
        const int i = iStart + k;
        const Corner& P = corners[k];
        // Adding n keeps the index from going negative: with n = 4 the corner before 0 is (0 + 3)
        // % 4 = 3.
        const Corner& Q = corners[(k + n - 1) % n];
        const Corner& N = corners[(k + 1) % n];
        const CornerBisector corner =
            cornerBisector(fw::Angle_2P(P.x, P.y, Q.x, Q.y), fw::Angle_2P(P.x, P.y, N.x, N.y));
        const float r = fw::V_(i, 3);
        // The arc's centre lies on the bisector: a square corner has half = 45, so r = 5 gives
        // 7.07. With half = 0 the sine would be a zero divisor, so r itself is used.
        const double reach = corner.half == 0 ? r : r / fw::SinD(corner.half);
        fw::V_(i, 6) = F(P.x + reach * fw::CosD(corner.direction));
        fw::V_(i, 7) = F(P.y + reach * fw::SinD(corner.direction));
        fw::V_(i, 8) = fw::Angle_Normal(F(P.x), F(P.y), F(Q.x), F(Q.y), fw::V_(i, 6), fw::V_(i, 7));
        // A square corner sweeps 2 * (90 - 45) = 90 degrees before shortening, with turn = 1.
        fw::V_(i, 9) = F(shortened(corner.turn * 2 * (90 - corner.half)));

        const int rec = k + 1;
        const float record[] = {F(rec),
                                F(P.x),
                                F(P.y),
                                F(Q.x),
                                F(Q.y),
                                F(N.x),
                                F(N.y),
                                F(corner.direction),
                                F(corner.half),
                                F(corner.turn),
                                r,
                                F(reach),
                                fw::V_(i, 6),
                                fw::V_(i, 7),
                                fw::V_(i, 8),
                                fw::V_(i, 9)};
        for (int col = 0; col < 16; ++col) fw::O_(rec, col) = record[col];
        // Row 0 counts finished records, so it is raised after the row is filled.
        fw::O_(0, 0) = F(rec);
    }
    for (int k = 0; k < n; ++k) {
        const int i = iStart + k;
        float kind = k == 0 ? 11.0f : 2.0f;
        if (k == n - 1) {
            // With four corners, Typ above 0 draws kinds 11, 2, 2, 22, and 22 closes the chain.
            // Below 0 the last is another 2; at 0 the last arc is left out.
            if (Typ == 0) break;
            kind = Typ > 0 ? 22.0f : 2.0f;
        }
        Gc(kind + d, fw::V_(i, 6), fw::V_(i, 7), fw::V_(i, 3), fw::V_(i, 8), fw::V_(i, 9));
    }
    gPen_Reset();
}

}  // namespace drawing
