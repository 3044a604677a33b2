#pragma once
#include "fw/table.h"

// Round spring wire: 46 diameters from 0.08 to 20 mm with the tensile
// strength of four grades, a fitted allowable bending stress per grade and
// the section properties of the wire. kgf/mm^2 and mm.
namespace springs {

inline constexpr int kWireRows = 46;

// Rows 0..46, columns 0..11: (0, 0) the row count, (0, 1) = 11; rows in
// ascending diameter: 1 d; grade k (1 SWP-A, 2 SWP-B, 3 SUS A, 4 SUS B) its
// listed tensile strength in column 2k and its allowable bending stress in
// 2k + 1, both 0 where the grade is not made in that diameter; 10 pi d^4 /
// 64 (mm^4) and 11 pi d^3 / 32 (mm^3), pi as 3.1416, 4 significant digits.
extern fw::Table2<float> SWP_;

// Fills SWP_; a second call writes the same values.
void d_SWP();

}  // namespace springs
