/*
 * Draws a circle around a data point on linear, semi-log or log-log axes. The Grid_ routines
 * settle the radius, and circleAt maps the point, draws in the requested pen and sets the pen back
 * to 0.
 */
#include <cmath>

#include "drawing/kit_state.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/pen.h"
#include "fw/state.h"
#include "fw/variant.h"
#include "graphs/markers.h"
#include "mapping.h"
#include "positive_value.h"
#include "pm/page.h"
#include "svc/services.h"

namespace graphs {
namespace {

using detail::Axes;
using detail::requirePositive;

void circleAt(float pen, Axes axes, float X, float Y, double radius) {
    const pm::Point2 p = detail::mapPoint(axes, X, Y);
    fw::Pen_Set(pen);
    if (fw::PubObj) fw::PubObj->circle(p.x, p.y, std::fabs(radius), fw::penColour());
    fw::Pen_Set(0);
}

}  // namespace

// Ko divides the radius, so a 0 is replaced by 1, which stays in drawing::Ko afterwards. R 5 with
// Ko 2 gives a radius of 2.5.
void Grid_D_Ten(float pen, float X, float Y, float R) {
    if (drawing::Ko == 0) drawing::Ko = 1;
    circleAt(pen, Axes::Linear, X, Y, static_cast<double>(R) / drawing::Ko);
}

void Grid_DL_Ten(float pen, float X, float Y, float R) { circleAt(pen, Axes::SemiLog, X, Y, R == 0 ? 1 : R); }

// Both values are checked before the logarithmic mapping; R 0 selects the default radius 2.5,
// against 1 in Grid_DL_Ten.
void Grid_LL_Ten(float pen, float X, float Y, float R) {
    requirePositive("X", X, "Grid_LL_Ten");
    requirePositive("Y", Y, "Grid_LL_Ten");
    circleAt(pen, Axes::LogLog, X, Y, R == 0 ? 2.5 : R);
}

void Grid_D_Maru(float, float, float, float) {
    fw::endAfterMessage("Grid_D_Maru を Grid_D_Ten に　訂正してください", svc::kOkOnly, fw::programName());
}

}  // namespace graphs
