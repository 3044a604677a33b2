// What this program's strut chart is made of.
#include <array>

#include "program.h"
#include "strut_chart/strut_window.h"

namespace solid_rod_struts {
namespace {

// clang-format off
const std::array<strut_chart::Remark, 6> kRemarks{{
    {"ｵﾒｶﾞ法による坐屈計算",               {111.1, 10.6}, 1, -11.25},
    {"安全率 = 1.71",                       {111.1, 15.9}, 3, -11.25},
    {"",                                    {84.7, 41.3},  3},
    {"材質 SS400  許容応力 = 14 (kgf/mm^2)", {111.1, 22.2}, 9},
    {"支持方向を変更した時は",             {111.1, 27.5}, 3},
    {"Lの大きい部分の値に注目",            {111.1, 31.8}, 3},
}};
// clang-format on

const strut_chart::StrutParams& params() {
    // Built on the first call and shared by later ones, so the values stay fixed while the program
    // runs. Rows count from 1: minRow 3 and maxRow 4 in the sweep therefore point at L min and L
    // max, and reordering the rows means changing these two numbers as well. Each row ends with
    // its two bounds, so an L max of 50 lies below 100 and asks first.
    static const strut_chart::StrutParams kParams{
        .program = kProgram,
        .family = strut_chart::Family::RoundBar,
        .rows = {{" D min", "      10", 1, 100},
                 {" D max", "     100", 1, 100},
                 {" L min", "     100", 1, 1000},
                 {" L max", "    2000", 100, 5000}},
        // The value column holds an 8-digit value in E notation.
        .columnLefts = {65.0, 78.7, 101.1},
        .columnWidths = {13.7, 22.4, 9.0},
        .headerTop = 8.5,
        .rowTops = {13.8, 19.1, 24.4, 29.7},
        .endConditionFrame = {19.1, 6.4},
        .remarks = kRemarks,
        .noSizeList = true,
        .sweep = {.steps = 40, .minRow = 3, .maxRow = 4},
        .pens = strut_chart::Pens::ByDiameter,
        .label = {0.0001f, 3, -60, 8},
        .graphFrame = {10, 180, 0, 140},
    };
    // The reference stays valid after the call because the object is static.
    return kParams;
}

}  // namespace

// The lambda fetches the parameters only when it runs, so defining the page does not build them.
pm::Page Form1("Form1", [](pm::Page& p) { strut_chart::design(p, params()); });

}  // namespace solid_rod_struts
