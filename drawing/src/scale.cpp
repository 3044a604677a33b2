#include "drawing/scale.h"

#include <cmath>

#include "fw/convert.h"
#include "fw/rounding.h"

namespace drawing {
namespace {

// log10 as natural logarithms divided, rounded to single: the scale steps
// are chosen from this value, exact powers of ten included.
float log10Single(double x) { return fw::CSng(std::log(x) / std::log(10.0)); }

}  // namespace

float gScale(int16_t Mode, float W, float nW, float H, float nH) {
    const float q = std::fmax(W / (190 - 5 * nW), H / (140 - 5 * nH));
    if (!(q > 0) || !std::isfinite(q)) return 1;
    const float L = log10Single(q);
    const float k = std::floor(L);
    const float f = L - k;
    const float p = fw::CSng(std::pow(10.0, static_cast<double>(k)));
    if (f == 0) return p;
    if (Mode == 0) return fw::Pround_Sig(q, 3);
    if (f <= log10Single(2)) return 2 * p;
    if (f <= log10Single(2.5)) return 2.5f * p;
    if (f <= log10Single(4)) return 4 * p;
    if (f <= log10Single(5)) return 5 * p;
    return 10 * p;
}

}  // namespace drawing

namespace drawing {

double fillScale(const FitBox& figure) {
    // The scale each axis asks for on its own; the figure needs the larger.
    const auto needed = [](double extent, double room) { return room > 0 && extent > 0 ? extent / room : 0.0; };
    return std::fmax(needed(figure.width, figure.roomWidth), needed(figure.height, figure.roomHeight));
}

float fitScale(const FitBox& figure, std::span<const float> scales) {
    if (scales.empty()) return 1;
    const float q = static_cast<float>(fillScale(figure));
    if (!std::isfinite(q)) return scales.back();
    for (float s : scales)
        if (q <= s) return s;
    return std::ceil(q);
}

}  // namespace drawing
