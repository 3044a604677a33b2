// What this program's strut chart is made of.
#include <array>

#include "program.h"
#include "strut_chart/strut_window.h"

namespace circular_tube_struts {
namespace {

// clang-format off
const std::array<strut_chart::Remark, 6> kRemarks{{
    {"ｵﾒｶﾞ法による坐屈計算",               {117.5, 11.6}, 1, -11.25},
    {"安全率 = 1.71",                       {117.5, 16.9}, 3, -11.25},
    {"",                                    {84.7, 41.3},  3},
    {"材質 SS400  許容応力 = 14 (kgf/mm^2)", {117.5, 23.3}, 9},
    {"支持方向を変更した時は",             {117.5, 28.6}, 3},
    {"Lの大きい部分の値に注目",            {117.5, 32.8}, 3},
}};
// clang-format on

const strut_chart::StrutParams& params() {
    static const strut_chart::StrutParams kParams{
        .program = kProgram,
        .family = strut_chart::Family::RoundPipe,
        .rows = {{" L max", "    6000", 100, 10000}},
        .remarks = kRemarks,
        // The wall column 2.3 mm left of 197.909, so that the widest wall
        // text (" 35.7", 8.6 mm) ends at the frame line, not across it.
        .sizeListLefts = {173.567, 183.092, 195.6},
        .label = {0.0001f, 3, -60, 8},
        .graphFrame = {5, 160, 0, 140},
    };
    return kParams;
}

}  // namespace

pm::Page Form1("Form1", [](pm::Page& p) { strut_chart::design(p, params()); });

}  // namespace circular_tube_struts
