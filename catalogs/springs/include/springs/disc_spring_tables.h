#pragma once
#include "fw/table.h"

// Disc springs in a light-load and a heavy-load series, with the fitted
// load-deflection curve F = a delta^b + c of every size (F kgf, delta mm).
namespace springs {

inline constexpr int kLightDiscSprings = 21;
inline constexpr int kHeavyDiscSprings = 17;

// Rows 0..21 (light) and 0..17 (heavy), columns 0..12: (0, 0) the row
// count, (0, 1) = 12; 1 nominal size, 2 inner diameter, 3 outer diameter,
// 4 thickness t, 5 free height H (mm); 6 load (kgf) and 7 stress (kgf/mm^2)
// at a deflection of 0.5 h, 8 and 9 at 0.75 h, h = H - t; 10 a, 11 b, 12 c.
extern fw::Table2<float> CDS_1_;
extern fw::Table2<float> CDS_2_;

// Fill CDS_1_ and CDS_2_; a second call writes the same values.
void d_Sarabane_L();
void d_Sarabane_H();

}  // namespace springs
