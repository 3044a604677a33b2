#pragma once
#include <string>

#include "pm/page.h"

// cone_single_sizer: one tapered roller bearing under a radial load Fr and
// an axial load Fa (kgf), from a minimum bore upward in catalog order, the
// first whose basic rating life at speed n reaches the required life; the
// life and equivalent loads as the axial load grows from 0 to Fa in 20
// steps, tabulated and graphed (gravitational units).
namespace cone_single_sizer {

// The main window.
extern pm::Page Form1;

// The life of one catalog bearing under Fr and Fa at n rpm, each figure to
// 3 significant digits as shown.
struct Life {
    float X = 0, Y = 0;
    float Pr = 0;   // dynamic equivalent load, kgf
    float Por = 0;  // static equivalent load 0.5 Fr + Yo Fa, kgf
    float L10 = 0;  // 10^6 revolutions
    float Lh = 0;   // hours
};
Life lifeOf(int row, float Fr, float Fa, float n);

// The first catalog row at or above the minimum bore whose life reaches
// Lreq: its number, or the row count + 1 when none does (also when no row
// has the bore). Fr > 0, n > 0.
int searchBearing(float Fr, float Fa, float minBore, float n, float Lreq);

// The sweep of the axial load from 0 to Fa in 20 equal steps (one row at
// Fa 0) into R_ rows 1.. (1 Fa', 2 Fa'/Fr, 3 X, 4 Y, 5 Pr, 6 Por, 7 L10,
// 8 Lh); Ri_MAX := the row count, which is returned.
int sweep(int row, float Fr, float Fa, float n);

// The window's routines.
float rowValue(int i);
// Refuses an unacceptable value of row i with its message.
bool refused(int i, float v);
void Calc_2();
void Print_R();
void Re_Input();
void Next_Input();
void inputRowEnter(int i);
void Sousa(const std::string& key);
void menu(int n);
void optData_Click(int index);
// The bearing of registration number vscNo drawn at (90, 100) with its
// dimensions, its data in lblNo (the bar itself stays hidden).
void vscNo_Change();

// The page position of the result table, set by the calculation.
extern float tableX, tableY;

}  // namespace cone_single_sizer
