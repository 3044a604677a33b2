#pragma once
#include <limits>

#include "fw/rounding.h"

// Ticks of a linear axis: the step, the first and last tick, and the walk
// from one to the other.
namespace graphs::detail {

// The smallest of 2, 2.5, 5 and 10 times a power of ten not below the raw
// step `range` / (`extentMm` / `parts`) (a mantissa of exactly 2 gives 2.5).
float tickStep(double range, double extentMm, double parts);

// First tick: the multiple of S at or below lo; last tick: one multiple of
// S above hi; a bound that is (nearly) a multiple of S is taken as it is.
// Both rounded to 3 significant digits; the last always lies above the
// first.
struct TickSpan {
    float first, last;
};
TickSpan tickSpan(float lo, float hi, float S);

// Calls body(v) for v = from, from + S, ... up to `to` and a thousandth of
// a step beyond it. With reround, v is rounded to 3 significant digits
// before each call and the walk goes on from the rounded value. The walk
// stops should v no longer move on.
// More ticks than any frame of the page can hold.
inline constexpr int kMostTicks = 10000;

template <class Body>
void walkTicks(float from, float to, float S, bool reround, Body body) {
    if (!(S > 0)) return;
    const float end = to + S / 1000;
    float last = -std::numeric_limits<float>::infinity();
    float v = from;
    for (int n = 0; v <= end && n < kMostTicks; ++n) {
        if (reround) v = fw::Pround_Sig(v, 3);
        // A step below the resolution of the values would stay on one
        // tick for ever.
        if (!(v > last)) return;
        body(v);
        last = v;
        v += S;
    }
}

}  // namespace graphs::detail
