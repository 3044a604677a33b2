/*
 * Draws the arc from the first point through the second to the third, or a straight chord when the
 * points give no usable circle. The centre is where the perpendicular bisectors of the two chords
 * meet, and the order of the three angles around it decides the direction of the sweep. Both
 * outcomes leave their figures in row 0 of the shared table.
 */
#include <cmath>

#include "drawing/arcs.h"
#include "drawing/line_type.h"
#include "drawing/lines.h"
#include "drawing/page_mapping.h"
#include "fw/geometry.h"
#include "fw/rounding.h"
#include "fw/tables.h"

namespace drawing {
namespace {

// Points whose turn at P1 is below this sine are taken as one line: no
// finite centre worth drawing exists.
constexpr double kStraightSine = 1e-6;

bool onOneLine(double x1, double y1, double x2, double y2, double x3, double y3) {
    if ((x1 == x2 && x2 == x3) || (y1 == y2 && y2 == y3)) return true;
    const double cross = (x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1);
    // The cross product is the sine times both lengths, so scaling the limit by them makes the
    // test independent of the figure's size. Coinciding points give 0 <= 0 and count as one line.
    return std::fabs(cross) <= kStraightSine * std::hypot(x2 - x1, y2 - y1) * std::hypot(x3 - x1, y3 - y1);
}

// The chord in the line kind of the arc code (the hundreds digit of the
// filled forms means nothing to a line).
float chordTyp(float Typ) {
    const TypKind k = typKind(Typ);
    if (k.hundreds == 0) return Typ;
    // 201.9001 becomes 1.9001: the fraction is kept, and the sign is put back below.
    const float code = static_cast<float>(k.whole % 100) + fw::Frac_Part(std::fabs(Typ));
    return Typ < 0 ? -code : code;
}

}  // namespace

void Gc_3P(float Typ, float X1, float Y1, float X2, float Y2, float X3, float Y3) {
    scaleOrOne();
    const bool chord = onOneLine(X1, Y1, X2, Y2, X3, Y3);
    double u = 0, v = 0;
    if (chord) {
        Gi(chordTyp(Typ), X1, Y1, X3, Y3);
    } else {
        const double m12x = (X1 + X2) / 2.0, m12y = (Y1 + Y2) / 2.0;
        const double m23x = (X2 + X3) / 2.0, m23y = (Y2 + Y3) / 2.0;
        auto slope12 = [&] { return -(double(X2) - X1) / (double(Y2) - Y1); };
        auto slope23 = [&] { return -(double(X3) - X2) / (double(Y3) - Y2); };
        // A horizontal chord has a vertical bisector with no finite slope, so the slopes are
        // worked out only where needed. Both chords cannot be horizontal here, as onOneLine has
        // caught that.
        if (Y1 != Y2 && Y2 != Y3) {
            const double s12 = slope12(), s23 = slope23();
            u = ((m23y - s23 * m23x) - (m12y - s12 * m12x)) / (s12 - s23);
            v = s12 * (u - m12x) + m12y;
        } else if (Y1 == Y2) {
            u = m12x;
            v = slope23() * (u - m23x) + m23y;
        } else {
            u = m23x;
            v = slope12() * (u - m12x) + m12y;
        }
    }
    const double r = std::hypot(X1 - u, Y1 - v);
    const double a1 = fw::Angle_2P(u, v, X1, Y1), a2 = fw::Angle_2P(u, v, X2, Y2), a3 = fw::Angle_2P(u, v, X3, Y3);
    const bool counterClockwise =
        (a2 > a1 && a2 < a3 && a1 < a3) || (a2 > a1 && a3 < a2 && a3 < a1) || (a2 < a1 && a2 < a3 && a3 < a1);
    double sweep = a3 - a1;
    if (!counterClockwise && sweep > 0) sweep -= 360;
    if (counterClockwise && sweep < 0) sweep += 360;
    auto F = [](double x) { return static_cast<float>(x); };
    if (!chord) Gc(Typ, F(u), F(v), F(r), F(a1), F(sweep));
    // After a chord the centre stays 0, 0 and r is just the first point's distance from the
    // origin.
    fw::V_(0, 0) = counterClockwise ? 1.0f : -1.0f;
    fw::V_(0, 1) = F(u);
    fw::V_(0, 2) = F(v);
    fw::V_(0, 3) = F(r);
    fw::V_(0, 4) = F(a1);
    fw::V_(0, 5) = F(a2);
    fw::V_(0, 6) = F(a3);
}

}  // namespace drawing
