#include <cmath>

#include "drawing/kit_state.h"
#include "drawing/line_type.h"
#include "drawing/lines.h"
#include "drawing/page_mapping.h"
#include "fw/convert.h"
#include "fw/pen.h"
#include "page_output.h"

namespace drawing {
namespace {

// Half-angle of the head (radians) and the default head length (page mm).
constexpr double kHalfAngle = 0.15;
constexpr double kDefaultHead = 2.8;

}  // namespace

void gArrow(float Typ, float X, float Y, float Ang, float L) {
    if (!(Ko > 0)) Ko = 1;
    gPen_Typ(Typ);
    const pm::Colour colour = fw::penColour();
    const float u = 1 + typDecimals(Typ);
    const long long head = fw::FixLong(std::floor(static_cast<double>(Typ)));
    const double h = head == 0 ? kDefaultHead * Ko : static_cast<double>(head) * Ko;
    double shaft = L;
    if (shaft < 0) shaft = h;
    if (shaft >= 0 && h > shaft) shaft = kDefaultHead * Ko;
    const double t = fw::CSng(0.01745 * (Ang + 180.0));
    const double b1x = X + h * std::cos(t - kHalfAngle), b1y = Y + h * std::sin(t - kHalfAngle);
    const double b2x = X + h * std::cos(t + kHalfAngle), b2y = Y + h * std::sin(t + kHalfAngle);
    auto F = [](double v) { return static_cast<float>(v); };
    Gi(u, X, Y, F(b1x), F(b1y));
    Gi(u, F(b1x), F(b1y), F(b2x), F(b2y));
    Gi(u, F(b2x), F(b2y), X, Y);
    // The head is solid: one filled triangle rather than lines across it,
    // so it looks the same at any resolution.
    out::fillPolygon({toPage(X, Y), toPage(b1x, b1y), toPage(b2x, b2y)}, colour);
    Gi(u, X, Y, F(X + shaft * std::cos(t)), F(Y + shaft * std::sin(t)));
    gPen_Reset();
}

}  // namespace drawing
