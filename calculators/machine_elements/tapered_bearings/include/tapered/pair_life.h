#pragma once
#include <cstdint>
#include <string>

#include "bearing_reference/life_text.h"

// The life of two tapered roller bearings of the catalog (bearings::BeaT_)
// mounted as a pair on one shaft: bearing 1 on the left, bearing 2 on the
// right, a positive axial load acting from 1 towards 2. Loads in kgf,
// speed in rpm, lives in hours.
namespace tapered {

// Lives of bearing 1 and 2 from the last Lh_BeaT (or pair-search step),
// not rounded. A bearing with no load at all has an unlimited life
// (+infinity): the pair's life is then the other bearing's.
extern float BeaT_Lh_1, BeaT_Lh_2;
// The pair's combined life from the same step, combinedLife(BeaT_Lh_1,
// BeaT_Lh_2).
extern float BeaT_Lh_Pair;
// Non-zero: the required life is the pair's combined life. The pair search
// passes a pair only when BeaT_Lh_Pair reaches it, and the printed table
// shows the combined life beside the two lives (row 21).
extern int16_t Lh_Combined;
// Non-zero: Lh_BeaT (and showPairTable) print the comparison table.
extern int16_t Lh_Print;
// -1: the pair search prints the table of the pair it ends with.
extern int16_t Lh_Print_End;
// -1 after a pair search that found no pair, else 0.
extern int16_t BeaT_NG;
// The last main-window menu entry chosen; the pair windows keep it for
// their sample notes.
extern int16_t Menu_No;
// Display time of one search step, s: above 0 every shown step clears the
// main window first.
extern float Disp_Time;
// Top left of the comparison table on the page, mm.
extern float Tbl_X, Tbl_Y;

// Arrangements of the pair.
inline constexpr int kBackToBack = 1;  // "背面 組合せ"; any other value face to face
inline constexpr int kFaceToFace = 2;  // "正面 組合せ"

// One bearing of a computed pair.
struct BearingLife {
    float Fr = 0;        // radial load (absolute)
    float X = 0, Y = 0;  // load factors chosen by Fa' / Fr against e
    float Fa_r = 0;      // axial load induced by the radial load
    float Fa = 0;        // axial load of the bearing with the preload, Fa'
    float Pr = 0;        // dynamic equivalent load X Fr + Y Fa'
    float fh = 0;        // life factor (+infinity when Pr is 0)
    float Lh = 0;        // basic rating life, h (+infinity when Pr is 0)
    float Por = 0;       // static equivalent load, 3 significant digits
    float safety = 0;    // Cor / Por, 3 significant digits (+infinity when Por is 0)
};

struct PairLife {
    BearingLife bearing[2];
    float fn = 0;     // speed factor, the same for both
    int carrier = 1;  // the bearing that takes the external axial load
};

// The life of the pair as one unit, (L1^-9/8 + L2^-9/8)^-8/9 (the two
// bearings' failures independent, Weibull slope 9/8 of roller bearings):
// below the shorter of the two. An unlimited life adds nothing; two give an
// unlimited pair.
float combinedLife(float Lh1, float Lh2);

// The computation alone, for checked arguments (catalog loaded, n > 0,
// rows within the catalog); no message, no drawing.
PairLife pairLife(int arrangement, float Fr1, float Fr2, float Fa, float preload, float n, int No_1, int No_2);

// Checks the arguments as Lh_BeaT does, with its messages: a missing
// catalog or a row beyond it ends the program; a speed of 0 or below, two
// zero radial loads, a negative preload or a value that is no number are
// reported and false is returned. No_1, No_2 of 0 become 1.
bool pairLifeArgumentsOk(float Fr1, float Fr2, float Fa, float preload, float n, int& No_1, int& No_2);

// BeaT_Lh_1, BeaT_Lh_2, BeaT_Lh_Pair and the 23-row comparison table in O_ / O_Txt /
// Head_Txt (column 1 bearing 1, 2 bearing 2, 0 the titles, 3 the units;
// rows 13 to 23 to 3 significant digits; an unlimited value as 0, shown
// as "無限" by showPairTable).
void fillPairTable(const PairLife& life, int No_1, int No_2);

// The display of a filled table: the main window cleared when Disp_Time
// > 0, nCALC counted and written at the top, and with Lh_Print the page
// cleared and the table printed at (Tbl_X, Tbl_Y) with its title and note.
void showPairTable();

// Checks, computes, fills and shows (the routine the windows call).
void Lh_BeaT(int arrangement, float Fr1, float Fr2, float Fa, float preload, float n, int No_1, int No_2);

// A life or safety as the pair windows write it.
using bearing_reference::lifeText;

}  // namespace tapered
