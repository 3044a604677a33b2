#pragma once
#include <limits>

#include "fw/rounding.h"

namespace graphs::detail {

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
