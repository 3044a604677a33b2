#pragma once
#include <array>
#include <cstdint>
#include <span>

namespace drawing {

// The scale Ko that fits a figure W model mm wide and H high into the
// drawing area of 190 x 140 page mm less nW and nH margins of 5 mm.
// Mode 0: the ratio to three significant digits; any other mode: the next
// step of 1, 2, 2.5, 4, 5, 10 times a power of ten at or above it. A
// figure with no positive extent, or no area left, gets 1.
float gScale(int16_t Mode, float W, float nW, float H, float nH);

// The drawing scales a figure is tried at, 1:2 first (model mm per page mm).
inline constexpr std::array<float, 8> kDrawingScales{2, 2.5f, 3, 4, 5, 6, 8, 10};

// The figure's extent in model mm and the page room it must stay within, in
// page mm, along both axes (a room of 0 or less: that axis is not limited).
struct FitBox {
    double width = 0, height = 0;
    double roomWidth = 0, roomHeight = 0;
};

// The scale at which the figure just fills its room: the larger of what
// each limited axis asks for; 0 when no axis has a positive extent in a
// positive room.
double fillScale(const FitBox& figure);

// The first of `scales` (ascending) at which the figure fits its room; past
// the last, the next whole number at which it fits. A figure with no
// positive extent gets the first scale; a figure that cannot fit (an extent
// that is not finite) gets the last.
float fitScale(const FitBox& figure, std::span<const float> scales = kDrawingScales);

}  // namespace drawing
