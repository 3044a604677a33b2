/*
 * Draws an outline from rows iStart to iEnd of the shared table fw::V_, with column 1 along the
 * axis and column 2 across it. Depending on the kind, it adds the mirror image about the axis and
 * cross lines. Points are placed and mapped first, then drawn in one pen colour.
 */
#include <cmath>
#include <vector>

#include "drawing/kit_state.h"
#include "drawing/line_type.h"
#include "drawing/lines.h"
#include "drawing/outlines.h"
#include "drawing/page_mapping.h"
#include "fw/convert.h"
#include "fw/pen.h"
#include "fw/rounding.h"
#include "fw/tables.h"
#include "page_output.h"
#include "placement.h"

namespace drawing {

void Draw_L(float Typ, float X, float Y, float Ang, int16_t iStart, int16_t iEnd) {
    scaleOrOne();
    gPen_Typ(std::fabs(Typ));
    long long kind = fw::FixLong(std::fabs(static_cast<double>(Typ)));
    if (kind < 1) kind = 1;
    if (kind > 4) kind = 2;
    // The older copy takes the placement point in page mm.
    const double scale = olderKit() ? Ko : 1;
    const Placement at{X * scale, Y * scale, Ang};
    const pm::Colour colour = fw::penColour();
    auto pageOf = [&](double lx, double ly) {
        double mx, my;
        at.place(lx, ly, mx, my);
        return toPage(mx, my);
    };

    std::vector<PagePoint> points, mirror;
    for (int i = iStart; i <= iEnd; ++i) {
        points.push_back(pageOf(fw::V_(i, 1), fw::V_(i, 2)));
        mirror.push_back(pageOf(fw::V_(i, 1), -fw::V_(i, 2)));
    }
    for (std::size_t k = 1; k < points.size(); ++k) out::lineWithEnd(points[k - 1], points[k], colour);
    if (kind >= 2)
        for (std::size_t k = 1; k < mirror.size(); ++k) out::lineWithEnd(mirror[k - 1], mirror[k], colour);
    if (kind == 3)
        for (std::size_t k = 0; k < points.size(); ++k) out::line(points[k], mirror[k], colour);
    if (kind == 4) {
        // Column 3 holds a second distance from the axis, so each cross line runs from the outline
        // to that depth, and likewise on the mirrored side.
        for (int i = iStart; i <= iEnd; ++i) out::line(points[i - iStart], pageOf(fw::V_(i, 1), fw::V_(i, 3)), colour);
        for (int i = iStart; i <= iEnd; ++i) out::line(mirror[i - iStart], pageOf(fw::V_(i, 1), -fw::V_(i, 3)), colour);
    }
    if (Typ < 0) {
        const float code = 1 + fw::Frac_Part(std::fabs(Typ));
        const auto ax = static_cast<float>(at.x), ay = static_cast<float>(at.y);
        // The centre line passes both ends by 1.5 mm on the page: a first row at -10 with Ko 1
        // gives a length of 11.5.
        Gi_Angle(code, ax, ay, Ang + 180, 1.5f * Ko - fw::V_(iStart, 1));
        Gi_Angle(code, ax, ay, Ang, fw::V_(iEnd, 1) + 1.5f * Ko);
    }
    // Column 3 is cleared whatever the kind, so a caller must fill it again before the next kind 4
    // outline.
    for (int i = iStart; i <= iEnd; ++i) fw::V_(i, 3) = 0;
    gPen_Reset();
}

}  // namespace drawing
