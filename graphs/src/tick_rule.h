#pragma once
#include <limits>

// Ticks of a linear axis: the step, the first and last tick, and the walk
// from one to the other.
namespace graphs::detail {

// The smallest of 2, 2.5, 5 and 10 times a power of ten not below the raw
// step `range` / (`extentMm` / `parts`) (a mantissa of exactly 2 gives 2.5).
float tickStep(double range, double extentMm, double parts);

// The significant digits a tick v of step S is rounded to: 3, and more
// where 3 would not tell v from its neighbours (ticks of 5 at 1995 need
// 4, of 500 at 99990500 need 6).
int tickDigits(double v, float S);
// v rounded to its tickDigits.
float roundTick(double v, float S);
// An axis whose ticks need more than 3 digits: its data lie far from zero
// compared with their range.
bool offsetAxis(float first, float last, float S);

// First tick: the multiple of S at or below lo; last tick: one multiple of
// S above hi; a bound that is (nearly) a multiple of S is taken as it is.
// Both rounded to their tickDigits; the last always lies above the first.
struct TickSpan {
    float first, last;
};
TickSpan tickSpan(float lo, float hi, float S);

// Calls body(v) for v = from, from + S, ... up to `to` and a thousandth of
// a step beyond it. With reround, v is rounded to its tickDigits before
// each call and the walk goes on from the rounded value. The walk stops
// should v no longer move on.
// More ticks than any frame of the page can hold.
inline constexpr int kMostTicks = 10000;

template <class Body>
void walkTicks(float from, float to, float S, bool reround, Body body) {
    if (!(S > 0)) return;
    const float end = to + S / 1000;
    float last = -std::numeric_limits<float>::infinity();
    float v = from;
    for (int n = 0; v <= end && n < kMostTicks; ++n) {
        if (reround) v = roundTick(v, S);
        // A step below the resolution of the values would stay on one
        // tick for ever.
        if (!(v > last)) return;
        body(v);
        last = v;
        v += S;
    }
}

// The scale of a linear axis whose ticks first..last span `extent` mm from
// the page place `start` (negative for Y, upward), rounded to `digits`
// significant digits, and the page place of the value 0, taken from the
// unrounded scale. On an offset axis the rounding would move the ticks by
// the offset times its error (centimetres at 1990, metres at 1E+08): the
// scale keeps all its digits there and the origin follows it, so that the
// first tick lies at `start`.
struct AxisScale {
    float k, origin;
};
AxisScale axisScale(double start, double extent, TickSpan span, float S, int digits);

}  // namespace graphs::detail
