#pragma once
#include <span>
#include <string_view>

// The data sheet of the 6300 series with the outer-ring factor that gives
// the static break load P1, and the outer-ring life formulas, as a running
// text column.
namespace ball {

// Writes the sheet on PubObj from the page point (x, y) down (the read-me
// page starts at 21, 8): each line first moves down 3.75 mm plus its gap.
void Read_Me_6300(float x = 21, float y = 8);

// The sheet's 21 data rows 6300 to 6320 as written: designation, Di, Do,
// B, R (mm), Cr, Cor (kN) and I*N/(Y*R), in fixed columns.
std::span<const std::string_view> data6300Rows();

}  // namespace ball
