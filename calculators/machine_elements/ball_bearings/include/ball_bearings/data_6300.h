#pragma once
#include <span>
#include <string_view>

// The data sheet of the 6300 series with the outer-ring factor that gives
// the static break load P1, and the outer-ring life formulas, as a running
// text column.
namespace ball {

// What the pages that show the sheet differ in: the heading's form and the
// wording of the formula lines.
struct Sheet6300Style {
    float headingColour = -0.1f;  // Moji_XY colour code (bold black)
    double headingSize = 10.5;    // negative: underlined
    float formulaTitleColour = -0.1f;
    double formulaTitleSize = 10;
    std::string_view formulaTitle = "外輪寿命の計算式 (ﾒｰｶｰの貴重なデ－タです)";
    std::string_view breakLoadLine = "P1 = 180 * [I*N/(Y*R)] 外輪 静破壊荷重          I*N/(Y*R) は 形番 で決まる値";
    std::string_view stressLine = "S = 250 * K       安全寿命の時 の 外輪内径 引張応力 (kgf/mm^2)";
    std::string_view lifeLine = "L10 = 10^n";
};

// Writes the sheet on PubObj from the page point (x, y) down (the read-me
// page starts at 21, 8): each line first moves down 3.75 mm plus its gap.
void Read_Me_6300(float x = 21, float y = 8, const Sheet6300Style& style = {});

// The sheet's 21 data rows 6300 to 6320 as written: designation, Di, Do,
// B, R (mm), Cr, Cor (kN) and I*N/(Y*R), in fixed columns.
std::span<const std::string_view> data6300Rows();

}  // namespace ball
