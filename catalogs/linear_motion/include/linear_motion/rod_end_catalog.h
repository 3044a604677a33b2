#pragma once
#include <string>

#include "fw/table.h"

// The maker's rod ends in two types, ten sizes each (nominal sizes 3, 4, 5,
// 6, 8, 10, 12, 14, 16, 20); row k of one table and row k of the other are
// the same size, with the same inner-ring width and ball diameter.
//
// Rod_End_NHS_T_ (female thread): rows 0..10, columns 0..18. Row 0: (0, 0)
// the row count 10, (0, 1) the last column 18. Columns: 0 nominal size
// (bore and thread), 1 L, 2 D (eye diameter), 3 B1 (inner-ring width),
// 4 W, 5 D1, 6 D2, 7 B (eye width), 8 L1 (ball centre to body end),
// 9 L2 (thread depth), 10 I, 11 ball diameter, 12 d1, 13 C (mm),
// 14..16 tilt angles a1..a3 (deg), 17 Cs static radial capacity (N),
// 18 mass (g).
//
// Rod_End_NOS_T_ (male thread): rows 0..10, columns 0..14; (0, 1) = 14.
// Columns: 0 nominal size, 1 L, 2 D, 3 B1, 4 B, 5 L1 (ball centre to stud
// end), 6 Lo (stud thread length), 7 ball diameter, 8 d1, 9 C (mm),
// 10..12 a1..a3 (deg), 13 Cs (N), 14 mass (g).
namespace linear_motion {

extern fw::Table2<float> Rod_End_NHS_T_;
extern fw::Table2<float> Rod_End_NOS_T_;
// Page titles of the two tables.
extern std::string Rod_End_NHS_Title;
extern std::string Rod_End_NOS_Title;

// Fills both tables and both titles; a second call rebuilds the same.
void d_spherical_eye_rating();

}  // namespace linear_motion
