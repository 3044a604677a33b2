#pragma once

// The kit's line-type code Typ: integer digits say what to draw (each
// routine its own way), decimals 1 to 3 the red, green and blue digits
// (d * 256 / 9, so 9 is 256, taken as 255), decimal 4 the pen width in
// pixels (0 means 1), decimal 5 the dash style (0 and 7..9 keep the style).
namespace drawing {

// Pen for the next kit line: gRed, gGreen, gBlue, the page's width and
// style. The colour goes with every line, not into the fore colour.
void gPen_Typ(float Typ);
// Gc_Thick off; solid, black, width 1, bold and underline off.
void gPen_Reset();
// Text colour and style for the next text: black, red, green, blue or
// magenta by the colour digits (other mixes black); bold when decimal 4 is
// above 1 (after rounding to four decimals), underline when Typ < 0.
void gFont_Typ(float Typ);
// Whether gFont_Typ(Typ) makes the text bold.
bool typBold(float Typ);

// The colour, width and style decimals of |Typ|, rounded to four places:
// what a routine passes on to the lines it is built from.
float typDecimals(float Typ);

// The integer part of |Typ| and its lowest three digits.
struct TypKind {
    long long whole = 0;
    int units = 0, tens = 0, hundreds = 0;
};
TypKind typKind(float Typ);

}  // namespace drawing
