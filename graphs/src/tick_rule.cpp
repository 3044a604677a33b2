#include "tick_rule.h"

#include <algorithm>
#include <cmath>

#include "fw/convert.h"
#include "fw/rounding.h"
#include "fw/trig.h"

namespace graphs::detail {
namespace {

// z - Int(z)
double frac(double z) { return z - std::floor(z); }

// The bound itself when it is (nearly) a multiple of S: within a ten
// thousandth of the bound's size, or on an offset axis within a thousandth
// of a step (there the bound's size would let any bound pass).
bool nearMultiple(float bound, float S, bool offset) {
    const double a = std::fabs(static_cast<double>(bound));
    return frac(a / S) < (offset ? 0.001 : 0.0001 * a);
}

// Decimal exponent of |v|, lifted over the rounding of a single (the step
// 0.01 is held as 0.00999999978) and of the logarithm (log 1000 comes out
// below 3): never below the exponent Pround_Sig counts, so the digits it
// gets are never too few.
int exponent(double v) { return static_cast<int>(std::floor(std::log(std::fabs(v) * (1 + 1e-6)) / std::log(10.0))); }

// Significant digits of a value float holds to the last.
constexpr int kMostDigits = 8;

}  // namespace

int tickDigits(double v, float S) {
    if (v == 0 || !std::isfinite(v) || !(S > 0)) return 3;
    // A step of 2.5 has one digit more than its power of ten.
    const double mantissa = S / std::pow(10.0, exponent(S));
    const int stepDigits = std::fabs(mantissa - 2.5) < 0.01 ? 2 : 1;
    return std::clamp(exponent(v) - exponent(S) + stepDigits, 3, kMostDigits);
}

float roundTick(double v, float S) { return fw::Pround_Sig(v, tickDigits(v, S)); }

bool offsetAxis(float first, float last, float S) { return tickDigits(first, S) > 3 || tickDigits(last, S) > 3; }

float tickStep(double range, double extentMm, double parts) {
    const double r = std::fabs(range) / (extentMm / parts);
    if (!(r > 0) || !std::isfinite(r)) return 0;
    const double e = fw::Lgt(r);
    const double n = std::floor(e);
    const double f = e - n;
    double t = 10;
    if (f < fw::Lgt(2.0))
        t = 2;
    else if (f <= fw::Lgt(2.5))
        t = 2.5;
    else if (f <= fw::Lgt(5.0))
        t = 5;
    return fw::CSng(std::pow(10.0, n) * t);
}

TickSpan tickSpan(float lo, float hi, float S) {
    TickSpan span{};
    const bool offset = offsetAxis(lo, hi, S);
    span.first = nearMultiple(lo, S, offset) ? roundTick(lo, S) : roundTick(S * std::floor(lo / S), S);
    span.last = nearMultiple(hi, S, offset) ? roundTick(hi, S) : roundTick(S * (std::floor(hi / S) + 1), S);
    // Values their digits cannot tell apart still get an axis one step
    // long rather than none.
    if (!(span.last > span.first)) span.last = span.first + S;
    return span;
}

AxisScale axisScale(double start, double extent, TickSpan span, float S, int digits) {
    const double ticks = static_cast<double>(span.last) - span.first;
    if (!offsetAxis(span.first, span.last, S))
        return {fw::Pround_Sig(extent / ticks, digits), fw::CSng(start - extent * span.first / ticks)};
    const float k = fw::CSng(extent / ticks);
    return {k, fw::CSng(start - static_cast<double>(k) * span.first)};
}

}  // namespace graphs::detail
