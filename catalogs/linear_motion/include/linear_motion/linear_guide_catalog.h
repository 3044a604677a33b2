#pragma once
#include <string>

#include "fw/table.h"

// The maker's linear guides: 221 guide blocks with their rails, in 22
// catalog types, in catalog order (type 1 to 22, by size within a type).
//
// rail_carriage_sizer_: rows 0..221, columns 0..14. Row 0: (0, 0) the row
// count 221, (0, 1) the last column 14. Row i: 0 the catalog's type No.,
// 1 stainless version also offered (1) or not (0), 2 mounting bolts of the
// block (4, 6, 9; 0 where the catalog gives none), 3 mounting holes
// (1 tapped, 0 through), 4 unused (0), 5 overall height M, 6 block width W,
// 7 block length L, 8 rail width W1, 9 rail height M1 (mm), 10 C and
// 11 C0 (kN), 12 block mass (kg), 13 rail mass (kg/m), 14 the row number.
//
// mrail_carriage_sizer_(i): the designation of row i, 12 characters with
// the catalog's spacing and trailing blanks ("SR  15 TB   "). The same
// designation can stand in several types with different data: key a block
// by its row.
namespace linear_motion {

extern fw::Table2<float> rail_carriage_sizer_;
extern fw::Table1<std::string> mrail_carriage_sizer_;

// Fills both from the compiled-in rows; a second call rewrites the same.
void d_rail_carriage_sizer();

}  // namespace linear_motion
