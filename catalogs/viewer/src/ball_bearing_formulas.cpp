/*
 * Writes the ball bearing calculation formulas on a page, as headings and indented lines running
 * down from a fixed top. The texts come from one constant table, and the caller chooses how many
 * of its leading lines appear.
 */
#include "catalog_viewer/ball_bearing_formulas.h"

#include <algorithm>
#include <string>

#include "fw/text.h"

namespace catalog_viewer {
namespace {

struct FormulaLine {
    const char* text;
    bool heading;
    bool underlined;  // a line (not a heading) written at size -10
};

// clang-format off
constexpr FormulaLine kLines[kAllFormulaLines] = {
    {"P 動等価ラジアル荷重 の 計算", true, false},
    {"Fr ラジアル荷重       Fa スラスト荷重", false, false},
    {"e = 0.502 * (Fa / Cor)^0.227", false, false},
    {"Fa / Fr <= e の時     X=1        Y = 0", false, false},
    {"Fa / Fr > e  の時     X = 0.56   Y =0.44 / e", false, false},
    {"P = X * Fr + Y * Fa", false, true},
    {"L10 = ﾎｲ-ﾙとして使用の時の 外輪内径の応力から求めた 累積破壊確率 10% の 許容 総回転数", true, false},
    {"P1 = 180 * [I*N/(Y*R)] 外輪 静破壊荷重          I*N/(Y*R) は 形番 で決まる値", false, false},
    {"BeaBa6*_(*, 9) には 180 * [I*N/(Y*R)] の 値が入っている", false, false},
    {"P = 負荷 (N)     K = P / P1", false, false},
    {"S = 250 * K       安全寿命の時 の 外輪内径 引張応力 (N/mm^2)", false, false},
    {"n = 190 * S ^ (-0.873) + 1.48", false, false},
    {"L10 = 10^n", false, false},
};
// clang-format on

constexpr float kHeadingX = 25, kLineX = 30, kTop = 15, kStep = 5, kBeforeHeading = 9;

}  // namespace

void writeBallBearingFormulas(int lines) {
    // A count below zero writes nothing, and one above the table's length stops at its last line.
    const int last = std::clamp(lines, 0, kAllFormulaLines);
    float y = kTop;
    for (int i = 0; i < last; ++i) {
        const FormulaLine& line = kLines[i];
        // The gap depends on the line about to be written: the first heading stands at 15, the
        // next five lines at 20 to 40, and the second heading at 49.
        if (i > 0) y += line.heading ? kBeforeHeading : kStep;
        if (line.heading)
            fw::Moji_XY(1, kHeadingX, y, -10, line.text);
        else
            fw::Moji_XY(0, kLineX, y, line.underlined ? -10 : 10, line.text);
    }
}

}  // namespace catalog_viewer
