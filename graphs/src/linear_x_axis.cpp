#include "linear_x_axis.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "axes_page.h"
#include "fw/convert.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "graphs/axes_state.h"
#include "tick_rule.h"

namespace graphs::detail {
namespace {

// Least room between the characters of two X labels, mm.
constexpr double kLabelGap = 0.3;

// The characters of a label: its text less the blank a positive value
// gets for a sign.
double inkWidth(const std::string& label) {
    return textWidth(label.substr(std::min(label.find_first_not_of(' '), label.size())));
}

}  // namespace

LinearXDrawn drawLinearX(float Xmin, float Xmax, const LinearXPlace& at) {
    const float S = tickStep(static_cast<double>(Xmax) - Xmin, at.frameWidth, 8);
    const TickSpan span = tickSpan(Xmin, Xmax, S);
    const double width = at.right - at.left;
    const AxisScale scale = axisScale(at.left, width, span, S, 4);
    Gkx = scale.k;
    Gx0 = scale.origin;
    setFontSize(9);
    const pm::Colour c = gridColour();
    // Labels wider than the tick step (long or huge values) go on every
    // second, fifth or tenth tick, so that no two run together.
    double widest = 0;
    walkTicks(span.first, span.last, S, true,
              [&](float v) { widest = std::max(widest, inkWidth(fw::NumTextSigned(v))); });
    const double pitch = std::fabs(static_cast<double>(Gkx) * S);
    int every = 1;
    for (const int k : {2, 5, 10, 20, 50})
        if (every * pitch < widest + kLabelGap) every = k;
    // On an offset axis the first tick lies in the data's margin: the
    // labels go on the multiples of their own spacing (1E+08, not
    // 9.99895E+07), elsewhere on every `every`-th tick from the first.
    const bool aligned = every > 1 && offsetAxis(span.first, span.last, S);
    const double labelSpacing = static_cast<double>(every) * S;
    int n = 0;
    bool labelled = false;
    LinearXDrawn drawn{at.left, at.right, at.left};
    walkTicks(span.first, span.last, S, true, [&](float v) {
        const double x = Gx0 + static_cast<double>(Gkx) * v;
        line(x, at.gridTop, x, at.bottom + 1, c, 1);
        if (n == 0) drawn.firstTick = x;
        drawn.lastTick = x;
        const bool labelHere =
            aligned ? std::fabs(std::remainder(static_cast<double>(v), labelSpacing)) < 0.001 * S : n % every == 0;
        ++n;
        if (!labelHere) return;
        const std::string label = fw::NumTextSigned(v);
        const double left = x - fw::Pround(textWidth(label) / 2, 1) - 0.7;
        if (!labelled) drawn.firstLabelInk = left + textWidth(label) - inkWidth(label);
        labelled = true;
        text(left, at.bottom + 1.5, label);
    });
    walkTicks(span.first + S / 2, span.last, S, true, [&](float v) {
        const double x = Gx0 + static_cast<double>(Gkx) * v;
        line(x, at.halfTop, x, at.bottom, c, 1);
    });
    return drawn;
}

}  // namespace graphs::detail
