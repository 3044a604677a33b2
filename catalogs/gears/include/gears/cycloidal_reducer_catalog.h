#pragma once
#include <string>

#include "fw/table.h"

// The maker's "ｻｲｸﾛｲﾄﾞ" cycloidal reducers with motor, 0.1 to 3.7 kW.
namespace gears {

inline constexpr int kReducerRatingRows = 132;
inline constexpr int kReducerDimensionRows = 43;

// Ratings (rows 0..132, columns 0..9): (0, 0) the row count, (0, 1) = 9;
// rows by motor power, ascending ratio within a power: 1 motor power kW,
// 2 reduction ratio, 3 and 4 output speed rpm at 50 and 60 Hz, 5 and 6
// output torque kgf m at 50 and 60 Hz, 7 allowable radial load kgf, 8 and 9
// efficiency at 50 and 60 Hz = Pround(torque / (974 kW / speed), 3).
extern fw::Table2<float> RedM_;
// Flange-mounted reducers with brake motor (rows 0..43, columns 0..17):
// (0, 0) the row count, (0, 1) = 17; 1 motor power kW, 2 and 3 smallest and
// largest ratio of the row, 4..13 dimensions mm (10 the output shaft
// diameter, 12 the reducer and 13 the motor outside diameter), 14 the
// catalog bolt-position dimension / sqrt 2 to 0.1 mm, 15 the flange
// bolt-hole diameter, 16 a further catalog dimension (mm), 17 mass kg.
extern fw::Table2<float> RedMB_V_;
// Designations of RedMB_V_ rows (0..43), 15 characters, trailing blanks
// kept.
extern fw::Table1<std::string> RedMB_V_m_;

// Fills RedM_; the rows come back in catalog order however a caller has
// sorted them.
void d_Red_Mkr_Rate();
// Fills RedMB_V_ and RedMB_V_m_.
void d_Red_Mkr_Dim();

}  // namespace gears
