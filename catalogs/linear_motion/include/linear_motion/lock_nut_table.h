#pragma once
#include "fw/table.h"

// Bearing lock nuts with their lock washers, threads M10 x 0.75 to
// M100 x 2, nut numbers 0 to 20 (shown as AN0 .. AN20).
//
// Nut_Bea_: rows 0..21, columns 0..8. Row 0: (0, 0) the row count (21 once
// loaded), (0, 1) the column count 8. Row k + 1 is nut number k: column 0
// stays 0; 1 nut number, 2 thread M, 3 pitch, 4 nut outside diameter,
// 5 shoulder diameter, 6 nut width, 7 washer thickness, 8 washer outside
// diameter, all mm.
namespace linear_motion {

extern fw::Table2<float> Nut_Bea_;

// Fills Nut_Bea_ from the compiled-in rows; a second call rebuilds the
// same table.
void d_Nut_Bea();

}  // namespace linear_motion
