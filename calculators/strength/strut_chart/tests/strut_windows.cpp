/*
 * Builds one test window per family from constant parameter sets. Each page's callback hands its
 * set to strut_chart::design, and settings a set leaves out keep the defaults of StrutParams. The
 * expected lengths and point counts in the window tests follow from these numbers.
 */
#include "strut_windows.h"

namespace strut_test {
namespace {

using strut_chart::Family;
using strut_chart::Remark;
using strut_chart::StrutParams;

// The position is the lblRem index: the tests read the factor text from lblRem 2, so reordering
// entries breaks them.
constexpr std::array<Remark, 6> kRemarks{{
    {"ｵﾒｶﾞ法による坐屈計算", {117.5, 11.6}, 1, -11.25},
    {"安全率 = 1.71", {117.5, 16.9}, 3, -11.25},
    {"", {84.7, 41.3}, 3},
    {"材質 SS400  許容応力 = 14 (kgf/mm^2)", {117.5, 23.3}, 9},
    {"支持方向を変更した時は", {117.5, 28.6}, 3},
    {"Lの大きい部分の値に注目", {117.5, 32.8}, 3},
}};

// With L max 6000 the sweep from 100 mm takes steps of (6000 - 100) / 100 = 59 mm, which gives 101
// lengths.
const StrutParams kSquare{.program = {"square_test", fw::kStandardVariant},
                          .family = Family::SquarePipe,
                          .rows = {{" L max", "    6000", 100, 10000}},
                          .remarks = kRemarks,
                          .sizeListLefts = {186.267, 193.675, 205.317}};

// Without rows there is nothing to type, so the sweep is fixed: (5000 - 100) / 61.25 = 80 steps,
// or 81 lengths.
const StrutParams kFlat{.program = {"flat_test", fw::kStandardVariant},
                        .family = Family::FlatBar,
                        .rows = {},
                        .endConditionFrame = {28.6, 6.4},
                        .remarks = kRemarks,
                        .printHidden = {3, 4},
                        .factorRemark = -1,
                        .sweep = {.step = 61.25f, .end = 5000},
                        .lambdaLimit = 500,
                        .label = {2, 1, 60, 0},
                        .graphFrame = {20, 190, 0, 140}};

const StrutParams kPipes{.program = {"pipes_test", fw::kStandardVariant},
                         .family = Family::RoundPipe,
                         .rows = {{" L max", "    6000", 100, 10000}},
                         .remarks = kRemarks,
                         .sizeListLefts = {173.567, 183.092, 197.909},
                         .label = {0.0001f, 3, -60, 8},
                         .graphFrame = {5, 160, 0, 140}};

// minRow and maxRow count rows from 1, so 3 and 4 are L min and L max. The defaults give steps of
// (2000 - 100) / 40 = 47.5 mm and 41 lengths.
const StrutParams kBars{.program = {"bars_test", fw::kStandardVariant},
                        .family = Family::RoundBar,
                        .rows = {{" D min", "      10", 1, 100},
                                 {" D max", "     100", 1, 100},
                                 {" L min", "     100", 1, 1000},
                                 {" L max", "    2000", 100, 5000}},
                        .rowTops = {13.8, 19.1, 24.3, 29.6},
                        .remarks = kRemarks,
                        .noSizeList = true,
                        .sweep = {.steps = 40, .minRow = 3, .maxRow = 4},
                        .pens = strut_chart::Pens::ByDiameter,
                        .label = {0.0001f, 3, -60, 8},
                        .graphFrame = {10, 180, 0, 140}};

}  // namespace

// The sets stand above the pages so that they are initialised first. All four pages share the one
// window state, so loading one replaces the page it points to.
pm::Page SquarePipes("Form1", [](pm::Page& p) { strut_chart::design(p, kSquare); });
pm::Page FlatBars("Form1", [](pm::Page& p) { strut_chart::design(p, kFlat); });
pm::Page RoundPipes("Form1", [](pm::Page& p) { strut_chart::design(p, kPipes); });
pm::Page RoundBars("Form1", [](pm::Page& p) { strut_chart::design(p, kBars); });

}  // namespace strut_test
