#include "tick_rule.h"

#include <cmath>

#include "fw/convert.h"
#include "fw/rounding.h"
#include "fw/trig.h"

namespace graphs::detail {
namespace {

// z - Int(z)
double frac(double z) { return z - std::floor(z); }

// The bound itself when it is (nearly) a multiple of S.
bool nearMultiple(float bound, float S) {
    const double a = std::fabs(static_cast<double>(bound));
    return frac(a / S) < 0.0001 * a;
}

}  // namespace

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
    span.first = nearMultiple(lo, S) ? fw::Pround_Sig(lo, 3) : fw::Pround_Sig(S * std::floor(lo / S), 3);
    span.last = nearMultiple(hi, S) ? fw::Pround_Sig(hi, 3) : fw::Pround_Sig(S * (std::floor(hi / S) + 1), 3);
    // Values the three digits cannot tell apart still get an axis one
    // step long rather than none.
    if (!(span.last > span.first)) span.last = span.first + S;
    return span;
}

}  // namespace graphs::detail
