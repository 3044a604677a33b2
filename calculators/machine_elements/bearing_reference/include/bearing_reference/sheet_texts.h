#pragma once
#include <span>

// The texts of a reference sheet, written one after another on PubObj.
namespace bearing_reference {

// The colour codes of a text; a negative code writes it bold.
inline constexpr float kRed = 1, kBlue = 3, kBlack = 0;

// One text: page position (mm, the foot of the text), colour code (1 red,
// 3 blue, 0 black; negative bold), size (negative: underlined).
struct SheetText {
    float x, y;
    float colour;
    double size;
    const char* text;
};

// Writes each text with Moji_XY.
void writeTexts(std::span<const SheetText> texts);

}  // namespace bearing_reference
