#pragma once
#include "catalogs/catalog_table.h"

// Selecting the cylinder that swings a lever arm through A_Swing degrees
// and delivers the moments Mos at the lower end (position 1) and Mou at the
// upper end (position 2) of the swing: for each of the first five bores of
// type Kc the stroke (R10 numbers 20..2000), arm radius, mounting distance
// and pin-to-pin lengths, with 0.9 cylinder efficiency.
namespace cylinders {

// Results by item row, candidates in columns 1..5; (0, 0) the last item row
// written, (0, 1) the number of candidates. Rows: 1 Dc, 2 Saba, 3 Sc, 4 Rc,
// 5 Lcc, 6 Lcs, 7 Lcu, 8 Rms = 1000 Mos / F, 9 Rmu = 1000 Mou / F, 10
// P_Cyl, 11 thrust F, then (types 1 and 3) Dp_Cyl, then Dp_Cyl_T, B_Kn_T,
// Dp_Cyl_B, B_Kn_B.
extern catalogs::CatalogTable Ocyl_;

// The selection (moments in kgf*m), printed with Print_Ocyl at the table
// origin Tbl_X0, Tbl_Y0. Reads N_Cyl, Kc, L_kn_T, L_kn_B, P_Cyl, A_Swing and
// Mnu_Index (3: the bore-80 search is drawn step by step, 0.5 s apart; 2
// and 3 print the targets below the table). Sets Dc, Ic, Sc, Saba, Rc, Lcc,
// Lcs, Lcu, the knuckle globals and Ko = 5. A wrong setting, or a knuckle
// that cannot be sized, is reported in a box and nothing is selected.
void c_Ocyl_02(float Mos, float Mou);

// Prints Ocyl_ on PubObj.
void Print_Ocyl();

// Retired: only says that c_Ocyl_02 replaces it.
void c_Ocyl_01(float, float);

}  // namespace cylinders
