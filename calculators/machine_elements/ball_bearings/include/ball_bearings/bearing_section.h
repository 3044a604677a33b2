#pragma once

// The axial section of a deep-groove ball bearing of series 60, 62 or 63,
// drawn with the drawing kit at its scale Ko.
namespace ball {

// Bore and outside diameter (whole mm), width and chamfer of the bearing
// last drawn; all 0 after a designation that is not drawn.
extern float gBea_d, gBea_Do, gBea_B, gBea_R;

// Draws the bearing of designation number No (6204) centred at the model
// point (X, Y) on the shaft axis, turned by Rot degrees (Aoo while it
// draws): both ring sections with their balls, raceway and side lines.
// Typ's decimals give colour, width and dash (0 is taken as .0001). A
// designation not in the 60, 62 or 63 table draws nothing.
void gBeaBa(float Typ, float X, float Y, float Rot, int No);

// The catalog table and row of a 60, 62 or 63 designation; false when none.
bool sectionRow(int No, int& series, int& row);

}  // namespace ball
