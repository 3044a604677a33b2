/*
 * Draws a data point's label: a dot, a leader, a shoulder rule and text on a white box. The public
 * routines differ in axes and look, and share one drawing path that maps the point, takes the
 * label's geometry from labelShape and paints on the current page. The logarithmic ones check
 * their values before mapping.
 */
#include "drawing/line_type.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/pen.h"
#include "fw/state.h"
#include "graphs/markers.h"
#include "label_shape.h"
#include "mapping.h"
#include "positive_value.h"
#include "pm/page.h"
#include "svc/services.h"

namespace graphs {
namespace {

using detail::Axes;
using detail::requirePositive;

// Where each family puts its dot, white box and label: the box spans
// x0 + from .. x0 + w + to, x0 being the leader's end (right shoulder) or
// the shoulder's end (left shoulder).
struct MarkerLook {
    double dotRadius;
    double rightFrom, rightTo;
    double leftFrom, leftTo;
    double leftLabelShift;
};

constexpr MarkerLook kLinearLook{0.25, 1, 0, 1, 0, 0};
// With a left shoulder whose rule ends at x 50 and a text 12 mm wide, the box spans 50 to 62 and
// printing starts at 49.
constexpr MarkerLook kSemiLogLook{0.5, 0, 1, 0, 0, -1};
constexpr MarkerLook kLogLogLook{0.5, 1, 0, 1, 0, 0};

void labelledMarker(Axes axes, const MarkerLook& look, float X, float Y, float L, float Angle,
                    const std::string& Text) {
    const pm::Point2 P = detail::mapPoint(axes, X, Y);
    pm::Page* page = fw::PubObj;
    if (page) {
        const detail::LabelShape s = detail::labelShape(*page, P, L, Angle, Text);
        const pm::Point2 Q = s.end;
        const double w = s.width, E = s.ruleEnd;
        const pm::Colour c = page->foreColor();
        // With L zero or negative the dot, leader and rule are left out, but the box and text are
        // still drawn.
        if (L > 0) {
            page->setDrawWidth(1);
            page->circle(P.x, P.y, look.dotRadius, c);
            page->line(P.x, P.y, Q.x, Q.y, c);
            page->line(Q.x, Q.y, E, Q.y, c);
        }
        const double x0 = s.left();
        const double from = s.right ? look.rightFrom : look.leftFrom, to = s.right ? look.rightTo : look.leftTo;
        // Filled before the text, which it would otherwise cover, and ending 0.5 mm above the rule
        // so that the rule stays visible.
        page->fillBox(x0 + from, Q.y - 4, x0 + w + to, Q.y - 0.5, pm::kWhite);
        page->setCurrentX(s.right ? Q.x : E + look.leftLabelShift);
        page->setCurrentY(s.top());
        page->print(" " + Text, true);
    }
    fw::Pen_Set(0);
}

}  // namespace

void Grid_D_M(float X, float Y, float L, float Angle, const std::string& Text) {
    labelledMarker(Axes::Linear, kLinearLook, X, Y, L, Angle, Text);
}

void Grid_DL_M(float X, float Y, float L, float Angle, const std::string& Text) {
    // Only Y needs a logarithm here; X lies on a linear axis.
    requirePositive("Y", Y, "Sub Grid_DL_M");
    labelledMarker(Axes::SemiLog, kSemiLogLook, X, Y, L, Angle, Text);
}

void Grid_LL_M(float X, float Y, float L, float Angle, const std::string& Text) {
    requirePositive("X", X, "Sub Grid_LL_M");
    requirePositive("Y", Y, "Sub Grid_LL_M");
    labelledMarker(Axes::LogLog, kLogLogLook, X, Y, L, Angle, Text);
}

void Grid_LL_M_Typ(float Typ, float X, float Y, float L, float Angle, const std::string& Text) {
    // The font must be set first, as the label is both measured and printed in the page's current
    // font.
    drawing::gFont_Typ(Typ);
    Grid_LL_M(X, Y, L, Angle, Text);
    // Bold and underline of the line type end with the label.
    fw::Pen_Reset();
    fw::Pen_Set(0);
}

void Grid_M(float, float, float, float, const std::string&) {
    fw::endAfterMessage("Grid_M を Grid_D_M に 訂正してください", svc::kOkOnly, "Sub Grid_M");
}

}  // namespace graphs
