#pragma once
#include <cstdint>
#include <string>

#include "drawing/leaders.h"

namespace drawing {

// Measured points and line positions preset for Gnn.
extern float X1n, Y1n, X2n, Y2n, X3n, Y3n;

// Dimension between (X1, Y1) and (X2, Y2). Int(Typ): 1 and 3 horizontal,
// the label outside to the right when it does not fit; 2 to the left; 4
// aligned, no label; 6 (5, 8 and above) vertical, outside above; 7 below;
// 0 and negative as 1. Pos: the dimension line's y (horizontal), x
// (vertical), or the extension length (aligned); Row moves it by 5 page mm
// a step (aligned: an angle added to 90 for the extension lines). The label
// is Text and the length to nDec decimals (nDec < 0: the text alone).
void gSunpo(float Typ, float X1, float Y1, float X2, float Y2, float Pos, float Row, const std::string& Text,
            int16_t nDec);
// The same, the label of a dimension that fits between its extension lines
// kept clear of a line across its own dimension line: for a horizontal
// dimension the vertical line at x = clearAt (another dimension's extension
// line running past), 0.5 mm clear; for a vertical one the horizontal line
// at y = clearAt (the part's centre line), a page mm clear. A label across
// it moves along its line the least way; where neither side has room it
// stays.
void gSunpo(float Typ, float X1, float Y1, float X2, float Y2, float Pos, float Row, const std::string& Text,
            int16_t nDec, float clearAt);
// Page mm that gSunpo takes a label to be wide, at the font of PubObj: a
// horizontal label fits between its extension lines when the dimension is
// longer than this + 1 page mm.
double dimensionLabelWidth(const std::string& label);
// Where gSunpo with these arguments writes the label of a horizontal
// dimension (kinds 1 to 3; any other kind: an empty box), drawing nothing:
// a caller can try dimension rows for one whose label no line crosses.
PageRect gSunpoLabelBox(float Typ, float X1, float X2, float Pos, float Row, const std::string& Text, int16_t nDec);
// gSunpo from the presets: line at Y3n for kinds 1 to 3, at X3n for 6 to 8.
// Presets missing (both x or both y zero) end the program.
void Gnn(float Typ, float Row, const std::string& Text, int16_t nDec);

}  // namespace drawing
