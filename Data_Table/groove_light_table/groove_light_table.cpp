#include "groove_light_table.h"
#include "program.h"

#include "catalog_viewer/ball_bearing_formulas.h"
#include "fw/text.h"

namespace groove_light_table {
namespace {

using catalog_viewer::kBearingX0;
using catalog_viewer::kBearingY0;
using catalog_viewer::PrintColumn;

// Print columns 9..12: header lines, decimals, width. " \" draws the yen sign.
// clang-format off
constexpr PrintColumn kMoreColumns[] = {
    {{" 9", " P1", " N"}, 3, 8},
    {{" 10", "6200", " \\"}, 1, 6},
    {{" 11", "UCP ", " \\"}, 2, 7},
    {{" 12", "UCPS", " \\"}, 3, 6},
};
// clang-format on

// What column 9 holds, and how to find the equivalent radial load, under
// the table.
void decorate() {
    fw::Moji_XY(0, kBearingX0 + 100, kBearingY0 - 2, 10, "P1 = 外輪 静破壊荷重");
    fw::Moji_XY(1, 25, 155, -10, "P 動等価ラジアル荷重の計算");
    fw::Moji_XY(0, 75, 155, 10, "Fr ラジアル荷重       Fa スラスト荷重");
    fw::Moji_XY(0, 25, 160, 10, "e = 0.502 * (Fa / Cor)^0.227");
    fw::Moji_XY(0, 25, 165, 10, "Fa / Fr <= e の時     X= 1       Y = 0");
    fw::Moji_XY(0, 25, 170, 10, "Fa / Fr > e  の時     X = 0.56   Y = 0.44 / e");
    fw::Moji_XY(0, 25, 175, -10, "P = X * Fr + Y * Fa");
}

}  // namespace

const catalog_viewer::OneSeriesLayout layout{
    .program = kProgram,
    .title = "単列 深溝 玉軸受け 6200系 ﾃﾞｰﾀ    ( SI 単位 )",
    .series = 62,
    .pageTitle = "ボ－ル ベアリング 　6200 系",
    .moreColumns = kMoreColumns,
    .footnoteX = 80,
    .loadsAtEveryDrawing = true,
    .formulaLines = catalog_viewer::kAllFormulaLines,
    .decorate = decorate,
};

pm::Page Form1("Form1", catalog_viewer::oneSeriesViewerDesign(layout));

}  // namespace groove_light_table
