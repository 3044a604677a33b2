#pragma once
#include <string>

#include "pm/control.h"

// A number box holds what the user typed, up to Str_Keta8's longest form
// (-8.888889E+07): where a box was laid out narrower than that, the text
// is written smaller until it fits whole instead of losing its first
// digits at the box's left edge. A box that takes such texts is laid out
// at least keta8BoxWidth(kLeastFittedFontSize) wide (fw/page_design.h), so
// that the smallest size still holds them.
namespace fw {

// The boxes' design font size.
inline constexpr double kFittedBoxFontSize = 9.75;
// No text is written smaller than this: below it digits no longer read.
inline constexpr double kLeastFittedFontSize = 6;

// Sets the text, at `size` when it fits the box, else at the size that
// makes it fit, not below kLeastFittedFontSize; an empty text puts the box
// back to `size`. The padding blanks before a right-aligned text are not
// counted.
void setFittedText(pm::Control& box, const std::string& text, double size = kFittedBoxFontSize);

}  // namespace fw
