#pragma once
#include <string>

// Labels at model points (offset and scale, no turn), on white boxes so
// that they stay readable over lines.
namespace drawing {

// Text in the page's font size, its top left 3 mm above the point, on a
// white box 1.85 mm per character wide (x 1.1 when bold) and 3 mm high
// whose lower left corner is the point. Colour, bold and underline from
// gFont_Typ(Typ); afterwards black, width 1, bold and underline off.
void gMoji(float Typ, float X, float Y, const std::string& Text);
// gMoji on a white box as tall as the text's cells: a rule or line behind
// the label shows neither through its top nor under its foot.
void gMoji_Covered(float Typ, float X, float Y, const std::string& Text);
// The same in a given size (0 means 10, below 8 in magnitude 8; negative:
// underlined), bold for a negative Typ; box 0.28 * size high.
void gMoji_Size(float Typ, float X, float Y, float Size, const std::string& Text);
// Vertical text running up the page 3 mm left of the point, in the
// vertical page font at size 9, letters, digits and blanks in their
// full-width forms; a non-zero Value follows after a 1 mm gap ("." as
// "・", a leading zero before the point).
void gMoji_Tate(float X, float Y, const std::string& Text, float Value);

}  // namespace drawing
