#pragma once
#include <string>

#include "fw/table.h"

// The catalog of single-row metric tapered roller bearings of one maker,
// filled once by d_BeaT_Mkr and read-only afterwards.
//
// BeaT_: rows 0..300, columns 0..15. (0, 0) the number of bearings (155),
// (0, 1) the last column, 15. Row i (the registration number) in catalog
// order, by bore d, then outside diameter D, then the maker's series order.
// Columns: 0 flag (1 on the largest Cr among the bearings of equal d and
// D), 1 the registration number i, 2 d, 3 D, 4 T, 5 B, 6 C, 7 R1, 8 R (mm),
// 9 Cr and 10 Cor (kgf: catalog kN x 1000 / 9.8 to 3 significant digits),
// 11 a (mm, from the cone back face; negative for the steep types), 12 e,
// 13 Y2, 14 Yo, 15 Cor / Yo (kgf, 3 significant digits).
//
// BeaTm_: rows 0..300, columns 0..1. (0, 0) the maker "ﾒｰｶｰ"; (i, 1) the
// designation of row i as stored, 11 characters (a leading blank when it
// has no letter prefix, trailing blanks). Compare trimmed texts.
namespace bearings {

extern fw::Table2<float> BeaT_;
extern fw::Table2<std::string> BeaTm_;

// Fills BeaT_ and BeaTm_ from the compiled-in rows; loading again gives
// the same contents.
void d_BeaT_Mkr();

}  // namespace bearings
