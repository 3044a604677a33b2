#pragma once
#include <string>

#include "pm/control.h"

// A number box holds what the user typed, up to Str_Keta8's longest form
// (-8.888889E+07): where a box was laid out narrower than that, the text
// is written smaller until it fits whole instead of losing its first
// digits at the box's left edge.
namespace fw {

// The boxes' design font size.
inline constexpr double kFittedBoxFontSize = 9.75;

// Sets the text, at `size` when it fits the box, else at the size that
// makes it fit; an empty text puts the box back to `size`. The padding
// blanks before a right-aligned text are not counted.
void setFittedText(pm::Control& box, const std::string& text, double size = kFittedBoxFontSize);

}  // namespace fw
