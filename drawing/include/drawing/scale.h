#pragma once
#include <cstdint>

namespace drawing {

// The scale Ko that fits a figure W model mm wide and H high into the
// drawing area of 190 x 140 page mm less nW and nH margins of 5 mm.
// Mode 0: the ratio to three significant digits; any other mode: the next
// step of 1, 2, 2.5, 4, 5, 10 times a power of ten at or above it. A
// figure with no positive extent, or no area left, gets 1.
float gScale(int16_t Mode, float W, float nW, float H, float nH);

}  // namespace drawing
