#pragma once

// Named pen codes (see fw/pen.h for how a code reads).
namespace fw::pens {

// The code of a pen from its parts: the integer part `variant` (the routine
// reads it; negative adds its decorations), the colour digits 0..9, the
// width in pixels (0 means 1) and the line style (0 keeps the current one).
constexpr float code(int variant, int red, int green, int blue, int width = 1, int style = 0) {
    const double fraction = red / 10.0 + green / 100.0 + blue / 1e3 + width / 1e4 + style / 1e5;
    return static_cast<float>(variant < 0 ? variant - fraction : variant + fraction);
}

// The plain pens of the drawings: a colour, width 1, solid, integer part 1.
inline constexpr float kBlack = code(1, 0, 0, 0);
inline constexpr float kRed = code(1, 9, 0, 0);
inline constexpr float kGreen = code(1, 0, 9, 0);
inline constexpr float kBlue = code(1, 0, 0, 9);
inline constexpr float kYellow = code(1, 9, 9, 0);

// The codes are the very singles the literals give (Pen_Set reads their digits).
static_assert(kBlack == 1.0001f && kRed == 1.9001f && kGreen == 1.0901f && kBlue == 1.0091f && kYellow == 1.9901f);
static_assert(code(0, 9, 0, 0) == 0.9001f && code(52, 4, 9, 4) == 52.4941f && code(-3, 0, 0, 9) == -3.0091f);
static_assert(code(1, 0, 0, 0, 0, 1) == 1.00001f && code(1, 9, 0, 0, 0, 3) == 1.90003f && code(1, 6, 6, 6, 1, 3) == 1.66613f);

}  // namespace fw::pens
