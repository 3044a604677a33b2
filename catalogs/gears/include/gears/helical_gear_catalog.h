#pragma once
#include <cstdint>
#include <string>

#include "fw/table.h"
#include "gears/module_table.h"

// The maker's stock helical gears of transverse module 1.0 to 3.0: their
// dimensions, their tooth-surface torque as fully carburised gears at eight
// speeds, the module and speed labels, and the gear pairs the stock tooth
// numbers allow. Module index K = 1..5 stands for m = 0.5 K + 0.5; catalog
// row i = 1..28 for the same tooth number in every table (kToothNumbers).
namespace gears {

inline constexpr int kModules = 5;
inline constexpr int kGearRows = 28;
inline constexpr int kSpeeds = 8;
inline constexpr int kPairRows = 63;

// Tooth numbers of the catalog rows 1..28 and the catalog speeds (rpm) of
// the torque columns 1..8 (index 0 unused).
inline constexpr float kToothNumbers[kGearRows + 1] = {0,  15, 16, 18, 20, 22, 24, 25, 28, 30, 32, 36,  40,  44, 45,
                                                       48, 50, 54, 60, 64, 66, 72, 75, 80, 88, 96, 100, 112, 120};
inline constexpr float kSpeedsRpm[kSpeeds + 1] = {0, 50, 100, 300, 600, 900, 1200, 1800, 3000};

// Dimensions (i 0..28, J 0..9, K 1..5): J 0 m, 1 Z, 2 Dp = m Z, 3 Do =
// m (Z + 2), 4 boss diameter Db, 5 finished bore Ds, 6 bore before
// hardening Ds min, 7 Ds max = Pround(0.67 Db, 0), 8 face width 10 m,
// 9 boss width (mm). (0, 0, K) the row count 28, 28, 26, 23, 23; fields 4..6
// are 0 where the maker has no such gear or value; module 1.0 has no 15 and
// 16 teeth: fields 1..9 of its rows 1 and 2 are 0.
extern ModuleTable NHG_;
// Torque in kgf m (i 0..28, J 0..8, K 1..5): J 0 Z, J 1..8 at the catalog
// speeds; rows NHG_Row_First(K)..NHG_Row_Last(K) filled, the others 0.
extern ModuleTable NHG_Tor_Cat_F_;
// Gear pairs (rows 0..63, columns 0..8): (0, a) the speed ratio of column
// a = 1..8, (0, 0) = 63; rows by module (column 0), column a the pinion
// teeth of a stock pair of ratio (0, a), or 0.
extern fw::Table2<float> NHG_Pair_;
// First and last catalog row of module K (1..5): 3, 1, 1, 1, 1 and 28, 28,
// 26, 23, 23.
extern fw::Table1<int16_t> NHG_Row_First;
extern fw::Table1<int16_t> NHG_Row_Last;
// (0, K) "m 1.0".."m 3.0", (1, J) "50".."3000".
extern fw::Table2<std::string> NHG_Label;

// The same arrays under the names some callers know them by.
inline fw::Table1<int16_t>& NHG_Row_Min = NHG_Row_First;
inline fw::Table1<int16_t>& NHG_Row_Max = NHG_Row_Last;
inline fw::Table1<int16_t>& Z_Sta = NHG_Row_First;
inline fw::Table1<int16_t>& Z_End = NHG_Row_Last;
inline fw::Table2<std::string>& NHG_Label_ = NHG_Label;

// Runs Gear_Label_Set, then fills NHG_ and NHG_Tor_Cat_F_. Every run writes
// the same values into the same cells.
void Gear_Data_Set();
// Row limits and labels; the shared point table gets the headers the
// torque lookup reads: V_(0, J) the speeds, V_(i, 0) the tooth numbers,
// V_(0, 0) = 28; V_Txt(0, K) the module labels and V_Txt(1, J) the speed
// labels.
void Gear_Label_Set();
// Fills NHG_Pair_.
void Gear_Z_Set();

}  // namespace gears
