#pragma once

// Named pen codes (see fw/pen.h for how a code reads).
namespace fw::pens {

// The plain pens of the drawings: a colour, width 1, solid, integer part 1.
inline constexpr float kBlack = 1.0001f;
inline constexpr float kRed = 1.9001f;
inline constexpr float kGreen = 1.0901f;
inline constexpr float kBlue = 1.0091f;
inline constexpr float kYellow = 1.9901f;

}  // namespace fw::pens
