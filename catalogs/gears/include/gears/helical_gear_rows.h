#pragma once
#include <span>
#include <string_view>

// The compiled-in rows of the helical gear catalog, cut at fixed character
// positions (1-based) by its loaders; a blank field reads 0.
namespace gears {

// 28 rows of 50 characters, one per tooth number: Z 1-3; Db of m 1.0 5-7,
// m 1.5 8-10, m 2.0 11-13, m 2.5 14-17, m 3.0 18-21; Ds and Ds min, three
// characters each, at 22 and 25 (m 1.0), 28 and 31, 34 and 37, 40 and 43,
// 46 and 49 (m 3.0).
std::span<const std::string_view> gearDimensionRows();
// 126 rows of 59 characters, module 1.0 (Z 18..120) to module 3.0, ascending
// Z within a module: Z 1-3, the torques at 50..3000 rpm at 5, 12, .., 54,
// six characters each.
std::span<const std::string_view> gearTorqueRows();
// The ratios 1.5..7.0 at 4 a + 1, three characters (a = 1..8).
std::string_view gearPairRatioRow();
// 63 rows of 27 characters: module 1-3, the pinion teeth for ratio a at
// 3 a + 2, two characters.
std::span<const std::string_view> gearPairRows();

}  // namespace gears
