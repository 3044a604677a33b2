#pragma once
#include <string>

// Line segments and polylines through the shared series tables, in the
// mapping of the last axes routine: Grid_D_ for linear axes, Grid_DL_ for
// linear X with logarithmic Y, Grid_LL_ for log-log. Each selects the pen
// code first, draws the lines in its colour, sets a dot on the last point
// and ends with Pen_Set 0. A refused call (its message, then the program
// ends) draws nothing.
//
// V_ and D_: a column is one series, its count in row 0; X from column jx,
// Y from column jy, rows 1 to the count of jy. O_: X in column 0, Y in
// column jy, rows iSta to iEnd. E_: X in column 1, Y in column 2, rows 1 to
// Ei_MAX, or to E_(0, 0) while Ei_MAX is 0.
namespace graphs {

void Grid_D_Line(float pen, float X1, float Y1, float X2, float Y2);
void Grid_D_Line_V(float pen, int jx, int jy);
void Grid_D_Line_D(float pen, int jx, int jy);
// iSta = iEnd: the circle marker Grid_D_Ten(pen, X, Y, 5) instead.
void Grid_D_Line_O(float pen, int jy, int iSta, int iEnd);
void Grid_D_Line_E(float pen);

// Y values must be positive.
void Grid_DL_Line(float pen, float X1, float Y1, float X2, float Y2);
void Grid_DL_Line_V(float pen, int jx, int jy);
void Grid_DL_Line_D(float pen, int jx, int jy);
// At least two rows, from row 1 up.
void Grid_DL_Line_O(float pen, int jy, int iSta, int iEnd);

// X and Y values must be positive.
void Grid_LL_Line(float pen, float X1, float Y1, float X2, float Y2);
void Grid_LL_Line_V(float pen, int jx, int jy);
void Grid_LL_Line_D(float pen, int jx, int jy);
// iSta = iEnd: the circle marker Grid_LL_Ten(pen, X, Y, 5) instead.
void Grid_LL_Line_O(float pen, int jy, int iSta, int iEnd);
void Grid_LL_Line_E(float pen);

}  // namespace graphs
