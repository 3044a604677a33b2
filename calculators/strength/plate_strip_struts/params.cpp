// What this program's strut chart is made of.
#include <array>

#include "program.h"
#include "strut_chart/strut_window.h"

namespace plate_strip_struts {
namespace {

// clang-format off
const std::array<strut_chart::Remark, 6> kRemarks{{
    {"ｵﾒｶﾞ法による坐屈計算",               {111.1, 10.6}, 1, -11.25},
    {"安全率 = 1.71",                       {111.1, 15.9}, 3, -11.25},
    {"材質 SS400  許容応力 = 14 (kgf/mm^2)", {111.1, 21.2}, 9},
    {"支持方向を変更した時は",             {111.1, 26.5}, 3},
    {"Lの大きい部分の値に注目",            {111.1, 31.8}, 3},
    {"λ=細長比",                           {130.2, 40.2}, 9},
}};
// clang-format on

const strut_chart::StrutParams& params() {
    // An empty rows list leaves the chart without input rows. Sweeping from 100 mm, 80 steps of
    // 61.25 land exactly on 5000. The slenderness limit of 500 ends thin bars sooner: at 9 mm,
    // pinned, it falls near 1299 mm, so 1263.75 is the last length kept.
    static const strut_chart::StrutParams kParams{
        .program = kProgram,
        .family = strut_chart::Family::FlatBar,
        .rows = {},
        .endConditionFrame = {28.6, 6.4},
        .remarks = kRemarks,
        .printHidden = {3, 4},
        .factorRemark = -1,
        .sweep = {.step = 61.25f, .end = 5000},
        .lambdaLimit = 500,
        .label = {2, 1, 60, 0},
        .graphFrame = {20, 190, 0, 140},
    };
    return kParams;
}

}  // namespace

// Calling params() inside the lambda builds the static table on first use, whatever the order of
// global initialisation.
pm::Page Form1("Form1", [](pm::Page& p) { strut_chart::design(p, params()); });

}  // namespace plate_strip_struts
