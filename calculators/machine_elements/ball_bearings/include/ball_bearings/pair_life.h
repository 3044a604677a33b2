#pragma once
#include <cstdint>
#include <string>

#include "bearing_reference/life_text.h"
#include "catalogs/catalog_table.h"

// The life of two deep-groove ball bearings carrying one shaft: the left
// bearing (1) and the right one (2), each a row of its working table.
// Gravitational units: loads in kgf, speed in rpm, lives in hours.
namespace ball {

// Series numbers of the left and right bearing (60, 62, 63, 67, 68, 69).
extern int16_t Keiretu_1, Keiretu_2;
// -1: the same-series selection works through series 69 and 68 instead of
// 63, 62 and 60.
extern int16_t Keiretu_6869;
// Radial loads of the last selection step, 3 significant digits.
extern float Fr_1, Fr_2;
// Lives of the last computed pair (unrounded; +infinity for a bearing with
// no load at all) and the smaller of the two.
extern float Lh_1, Lh_2, Lh_Min;
// -1: every Lh_BeaBa call shows its pair (showPairTable).
extern int16_t Lh_Disp;
// Top left of the printed result tables, mm.
extern float Tbl_X, Tbl_Y;
// Display time of one step of the stepwise selection, s (the window waits it).
extern float Disp_Time;
// Working tables of the left and right bearing, catalog layout (rows
// 0..167, columns 0..12; row 0 column 0 the row count).
extern catalogs::CatalogTable BeaBa_1_, BeaBa_2_;

// One bearing of a computed pair.
struct BearingLife {
    float Fr = 0;        // radial load (absolute)
    float Fa = 0;        // the bearing's own axial load
    float e = 0;         // 3 significant digits
    float X = 1, Y = 0;  // Y to 3 significant digits
    float Pr = 0;        // dynamic equivalent load
    float fh = 0;        // life factor (+infinity when Pr is 0)
    float Lh = 0;        // basic rating life, h (+infinity when Pr is 0)
    float Por = 0;       // static equivalent load
    float safety = 0;    // Cor / Por to 3 significant digits (+infinity when Por is 0)
};

struct PairLife {
    BearingLife bearing[2];
    float fn = 0;  // speed factor, the same for both
};

// The computation alone: rows No_1 of BeaBa_1_ and No_2 of BeaBa_2_, radial
// loads taken absolute, a positive Fa on the left bearing and a negative
// one on the right, speed N > 0. A bearing without radial load takes any
// axial load as above e; no message, no drawing.
PairLife pairLife(float Fr_L, float Fr_R, float Fa, float N, int No_1, int No_2);

// Lh_1, Lh_2, Lh_Min and the 20-row result table of the pair in O_ / O_Txt
// / Head_Txt (column 1 left, 2 right, 0 the titles; rows 8 to 20 to 3
// significant digits, an unlimited value as 0 and marked for
// printPairTable) with its print styles.
void fillPairTable(const PairLife& life, int No_1, int No_2);

// The display of a filled pair: the page cleared, nCALC counted and
// written at the top, and the table printed at (Tbl_X, Tbl_Y).
void showPairTable();

// Whether cell (row, column 1 or 2) of the last filled table is unlimited.
bool unlimitedInTable(int row, int column);

// Prints the filled table at (Tbl_X, Tbl_Y): titles and both columns, the
// registration numbers over them, "無限" in the unlimited cells.
void printPairTable();

// Checks the arguments as Lh_BeaBa does, with its messages: a speed of 0 or
// below, no radial load on either bearing, a series not in the catalog or
// a value that is no number are reported and false is returned; a
// registration number of 0, below 0 or beyond its table ends the program.
// Mode 1 and 2 check the numbers against the series and fill the working
// tables from the catalog; any other mode uses the working tables as they are.
bool pairArgumentsOk(int Mode, float Fr_L, float Fr_R, float Fa, float N, int No_1, int No_2);

// Checks, computes and fills; shows the pair when Lh_Disp is on.
void Lh_BeaBa(int Mode, float Fr_L, float Fr_R, float Fa, float N, int No_1, int No_2);

// A life or safety as the pages write it: "無限" when unlimited, else the
// number to 3 significant digits.
using bearing_reference::lifeText;

}  // namespace ball
