#include "linear_x_axis.h"

#include "axes_page.h"
#include "fw/convert.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "graphs/axes_state.h"
#include "tick_rule.h"

namespace graphs::detail {

void drawLinearX(float Xmin, float Xmax, const LinearXPlace& at) {
    const float S = tickStep(static_cast<double>(Xmax) - Xmin, at.frameWidth, 8);
    const TickSpan span = tickSpan(Xmin, Xmax, S);
    const double width = at.right - at.left;
    const double ticks = static_cast<double>(span.last) - span.first;
    Gkx = fw::Pround_Sig(width / ticks, 4);
    Gx0 = fw::CSng(at.left - width * span.first / ticks);
    setFontSize(9);
    const pm::Colour c = gridColour();
    walkTicks(span.first, span.last, S, true, [&](float v) {
        const double x = Gx0 + static_cast<double>(Gkx) * v;
        line(x, at.gridTop, x, at.bottom + 1, c, 1);
        const std::string label = fw::NumTextSigned(v);
        text(x - fw::Pround(textWidth(label) / 2, 1) - 0.7, at.bottom + 1.5, label);
    });
    walkTicks(span.first + S / 2, span.last, S, true, [&](float v) {
        const double x = Gx0 + static_cast<double>(Gkx) * v;
        line(x, at.halfTop, x, at.bottom, c, 1);
    });
}

}  // namespace graphs::detail
