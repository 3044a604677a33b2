#pragma once
#include "fw/table.h"

// The SI two-support solver as the shaft and size-series calculators read
// it: the results at six points, index 0 the evaluation point X, 1 the left
// end, 2 the left support, 3 mid-span, 4 the right support, 5 the right end.
// The beam is the beam_si model with the load list E_ (row 0 the own weight).
namespace beam_points {

extern fw::Table1<float> BM_Pt;     // bending moment, N*m, sagging positive
extern fw::Table1<float> Y_Pt;      // deflection, mm, upward positive (0 at the supports)
extern fw::Table1<float> Slope_Pt;  // slope, rad
extern fw::Table1<float> Rx_Pt;     // support reactions at 2 and 4, N, 3 significant digits
extern float BM_Max;                // largest |moment| over the whole beam, N*m, 3 significant digits

// beam_si::Beam_15_SI(X), its row 0 and Moment_max copied into the values
// above. A refused call (its message shown) leaves them as they were.
void Beam_15_SI(float X);

}  // namespace beam_points
