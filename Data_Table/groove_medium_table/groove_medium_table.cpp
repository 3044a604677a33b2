#include "groove_medium_table.h"
#include "program.h"

#include "catalog_viewer/ball_bearing_formulas.h"

namespace groove_medium_table {
namespace {

using catalog_viewer::PrintColumn;

// Print columns 9..12: header lines, decimals, width. " \" draws the yen sign.
// clang-format off
constexpr PrintColumn kMoreColumns[] = {
    {{" 9", " P1", "SI単位"}, 3, 9},
    {{" 10", "6300", " \\"}, 1, 8},
    {{" 11", "UCP ", " \\"}, 2, 8},
    {{" 12", "UCPS", " \\"}, 3, 7},
};
// clang-format on

}  // namespace

const catalog_viewer::OneSeriesLayout layout{
    .program = kProgram,
    .title = "単列 深溝 玉軸受け 6300系 ﾃﾞｰﾀ    ( SI 単位 )",
    .series = 63,
    .pageTitle = "ボ－ル ベアリング 　6300 系",
    .moreColumns = kMoreColumns,
    .footnoteX = 80,
    .formulaLines = catalog_viewer::kAllFormulaLines,
};

pm::Page Form1("Form1", catalog_viewer::oneSeriesViewerDesign(layout));

}  // namespace groove_medium_table
