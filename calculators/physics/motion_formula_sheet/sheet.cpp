#include <string>
#include <vector>

#include "fw/pen.h"
#include "fw/read_me.h"
#include "fw/state.h"
#include "fw/text.h"
#include "motion_formula_sheet.h"

namespace motion_formula_sheet {
namespace {

// Rules and column lines in blue.
constexpr float kRule = .009f;
constexpr float kLeft = 18, kRight = 194, kTop = 10, kTextX = 20;
constexpr float kColumns[] = {18, 70, 132, 194};
constexpr float kPowerRight = 70;  // the power box stands under the first column
constexpr float kRuleBelowText = 2;
// Each cell of a line starts this far right of its column line, so that
// no text reaches across the next one (the columns are as wide as their
// longest cell needs).
constexpr float kCellInset = 2;

// One line of the sheet: its text in each of the three columns (linear
// motion, rotary motion in SI units, in gravitational units), written
// from its column's left.
struct Line {
    const char* cells[3];
};

const Line kHeading{{"  直線運動", "回転運動体 SI 単位", "回転運動体 重力 単位"}};

// The rows of the sheet, one after the other, each one or more lines.
const std::vector<std::vector<Line>>& sheetRows() {
    static const std::vector<std::vector<Line>> kRows{
        {{{"重量 (kg)", "J = 質量慣性ﾓｰﾒﾝﾄ (kg*m*sec^2)", "GD_2 = 4*g*J"}}},
        {{{"V1 (m/sec) 初め の 速度", "ω1 (rad/sec) 初め の 速度", "n1 (rpm) 初め の 速度"}},
         {{"V2 (m/sec) 終り の 速度", "ω2 (rad/sec) 終り の 速度", "n2 (rpm) 終り の 速度"}}},
        {{{"S (m) 動いた距離", "θ 回転した角度 (rad)", "Π 回転した角度 (deg)"}}},
        {{{"t (sec)", "t (sec)", "t (sec)"}},
         {{"= V1 より V2 になる時間", "= ω1 より ω2 になる時間", "= n1 より n2 になる時間"}}},
        {{{"加速度 (m/sec)", "角加速度 (rad/sec^2)", "角加速度α (rom/sec)"}},
         {{"a = dV/dt", "ε = dθ/dt", "α = dn/dt"}},
         {{"", "ε = 2*π*α/60", ""}},
         {{"", "ε = α/9.55", ""}}},
        {{{"V2 = V1 + a*t", "ω2 = ω1 + ε*t", "n2 = n1 + α * t"}}},
        {{{"S = t * (V1 + V2)/2", "θ = t * (ω1 + ω2) / 2", "Π = 3*t*(n1 + n2)"}},
         {{"S = (V2^2-V1^2)/(2*a)", "θ = (ω2^2 - ω1^2) / (2*ε)", "Π = 3*(n2^2 - n1^2) / α"}},
         {{"S = V1*t + a*t^2)/2", "", ""}}},
        {{{"運動量 (kg*sec)", "角運動量 (kg*m*sec)", "角運動量 (kg*m*sec)"}},
         {{"= W*V/g", "= J*ω", "= GD_2 * n/375"}},
         {{"", "", "= GD_2/(4*g)*(2*π*n)/60"}}},
        {{{"力 (含 慣性力)", "ﾄﾙｸ  (kg*m) (含 慣性ﾄﾙｸ)", "ﾄﾙｸ  (kg*m) (含 慣性ﾄﾙｸ)"}},
         {{"", "T (kg*m) = J*ε", "T = GD_2/375 * α"}},
         {{"", "", "= GD_2/375 * (n2-n1)/t"}},
         {{"", "", "= GD_2/125 * (n2^2-n1^2)/Π"}},
         {{"", "", "= 974 * kw/n"}}},
    };
    return kRows;
}

// The next line of the running text column, each cell in its column.
void writeLine(float colour, float gap, double size, const Line& line) {
    fw::Moji_Next(colour, gap, size, line.cells[0]);
    for (int k = 1; k < 3; ++k) fw::Moji_XY(colour, kColumns[k] + kCellInset, fw::Tx_Y, size, line.cells[k]);
}

void ruleAtText() { fw::Line_P(kRule, kLeft, fw::Tx_Y + kRuleBelowText, kRight, fw::Tx_Y + kRuleBelowText); }

}  // namespace

void Formula_Sheet() {
    fw::PubObj = &fw::Form_Read_Me;
    fw::Form_Read_Me.show();
    fw::Form_Read_Me.cls();
    fw::Tx_X = kTextX;
    fw::Tx_Y = kTop;
    fw::Line_P(kRule, kLeft, kTop, kRight, kTop);
    writeLine(3, 0, 11, kHeading);
    for (const std::vector<Line>& row : sheetRows()) {
        ruleAtText();
        for (std::size_t k = 0; k < row.size(); ++k) writeLine(0, k == 0 ? 3.0f : 1.0f, 0, row[k]);
    }
    ruleAtText();
    const float tableBottom = fw::Tx_Y + kRuleBelowText;
    for (float x : kColumns) fw::Line_P(kRule, x, kTop, x, tableBottom);

    fw::Moji_Next(-0.1f, 2, 11, "V (m/min) の 時");
    for (const char* line : {"kw = F * V /(6120*η)", "F  = 負荷 (kgf)", "η = 効率 (-)"}) fw::Moji_Next(0, 1, 0, line);
    const float boxBottom = fw::Tx_Y + kRuleBelowText;
    fw::Line_P(kRule, kLeft, boxBottom, kPowerRight, boxBottom);
    fw::Line_P(kRule, kLeft, boxBottom, kLeft, tableBottom);
    fw::Line_P(kRule, kPowerRight, boxBottom, kPowerRight, tableBottom);
}

}  // namespace motion_formula_sheet
