#include "groove_extralight_table.h"
#include "program.h"

#include "catalog_viewer/ball_bearing_formulas.h"

namespace groove_extralight_table {
namespace {

using catalog_viewer::PrintColumn;

// Print columns 9 and 10: the outer-ring break load has no values in this
// series and stays hidden (width 0); the bearing price. " \" draws the yen sign.
// clang-format off
constexpr PrintColumn kMoreColumns[] = {
    {{"", "  ", " "}, 3, 0},
    {{" 10", "価格", " \\"}, 1, 6},
};
// clang-format on

}  // namespace

const catalog_viewer::OneSeriesLayout layout{
    .program = kProgram,
    .title = "単列 深溝 玉軸受け 6000系 ﾃﾞｰﾀ    ( SI 単位 )",
    .series = 60,
    .pageTitle = "ボ－ル ベアリング 　6000 系",
    .moreColumns = kMoreColumns,
    .footnoteX = 120,
    .marksSmallerRows = true,
    .formulaLines = catalog_viewer::kEquivalentLoadLines,
};

pm::Page Form1("Form1", catalog_viewer::oneSeriesViewerDesign(layout));

}  // namespace groove_extralight_table
