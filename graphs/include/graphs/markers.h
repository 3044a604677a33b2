#pragma once
#include <string>

// Circle markers and labelled markers at data points, in the mapping of
// the last axes routine (Grid_D_ linear, Grid_DL_ semi-logarithmic,
// Grid_LL_ log-log).
namespace graphs {

// Circle in the pen code's colour; the pen is reset to Pen_Set 0 after.
// Grid_D_Ten: radius R / Ko of the drawing kit (a Ko of 0 becomes 1).
void Grid_D_Ten(float pen, float X, float Y, float R);
// Radius R mm, 0 taken as 1; Y must be positive.
void Grid_DL_Ten(float pen, float X, float Y, float R);
// Radius R mm, 0 taken as 2.5; X or Y not positive ends the program.
void Grid_LL_Ten(float pen, float X, float Y, float R);

// A label on a shoulder at the end of a leader of length L (mm) drawn from
// the point at Angle degrees (counter-clockwise), with a dot at the point,
// all in the page's text colour; a white box keeps grid lines out of the
// label. The shoulder points right for angles in (-90, 90] (and beyond
// +-270), else left. L <= 0 draws the label alone, placed from the leader's
// end.
void Grid_D_M(float X, float Y, float L, float Angle, const std::string& Text);
void Grid_DL_M(float X, float Y, float L, float Angle, const std::string& Text);
void Grid_LL_M(float X, float Y, float L, float Angle, const std::string& Text);
// Grid_LL_M in the text colour and style of a line-type code.
void Grid_LL_M_Typ(float Typ, float X, float Y, float L, float Angle, const std::string& Text);

// Retired: a reminder of the routine that replaced them, then the program
// ends.
void Grid_D_Maru(float a, float b, float c, float d);
void Grid_M(float X, float Y, float L, float Angle, const std::string& Text);

}  // namespace graphs
