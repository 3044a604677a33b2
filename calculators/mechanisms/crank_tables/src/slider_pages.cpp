/*
 * Describes, as data, how the results of the sliding crank are shown: one printed list and two
 * pages of four graphs each. Nothing is calculated or drawn here. The listing and the graphs name
 * columns of a result table, and the list or graph routine that receives them reads the values, so
 * Crank must have filled Slide_ first. Columns, rows and marker positions therefore have to agree
 * with the layout Crank writes.
 */
#include "crank_tables/slider_pages.h"

#include <array>

#include "crank_tables/crank.h"

namespace crank_tables {
namespace {

using namespace slide;

// Columns that name no band in the list below keep the default of ListedColumn.
constexpr float kSliderPagesAngleBand = .997f, kWorkBand = .989f, kKeyBand = .899f;

// clang-format off
constexpr std::array<ListedColumn, 11> kSliderPagesColumns{{
    {slide::kAngle,        {{"角度    ", "deg"},     1, 5,  kSliderPagesAngleBand}},
    {kStroke,       {{" 変位   ", " mm"},     1, 8,  kWorkBand}},
    {kSpeed,        {{"　速度  ", "m/sec"},   2, 8,  kWorkBand}},
    {kAcc,          {{"　加速度", "m/sec^2"}, 4, 9,  kWorkBand}},
    {kInertiaForce, {{"加速力  ", "  N"},     3, 9}},
    {kWorkForce,    {{"所要力  ", "  N"},     3, 8}},
    {slide::kRodForce,     {{"負荷    ", "  N"},     2, 8,  kKeyBand}},
    {kAcross,       {{"ﾗｼﾞｱﾙ   ", "  N"},     3, 9}},
    {kAlong,        {{"ｽﾗｽﾄ    ", "  N"},     3, 8}},
    {kTorque,       {{"ﾄﾙｸ     ", " N*m"},    3, 9}},
    {slide::kPower,        {{"所要動力", "  kw"},    3, 10, kKeyBand}},
}};
// clang-format on

// Row 140 is 139 degrees, row 70 is 69 degrees.
constexpr int kMarkRow = 140, kHorizontalTotalRow = 70;

}  // namespace

// Listed positions are not Slide_ column numbers throughout: the three partial torques are left
// out, so kTorque and kPower stand 10th and 11th. Divider 12 is the right edge of the 11th column.
const CrankListing& sliderListing() {
    // Built on the first call and kept to the program's end, so callers may hold the reference. It
    // points at Slide_ itself and shows whatever was calculated last.
    static const CrankListing kListing{
        .source = &Slide_,
        .stride = 15,
        .x0 = 35,
        .y0 = 70,
        .columns = kSliderPagesColumns,
        .heading = {.dividers = {1, 2, 7, 8, 12},
                    // Each caption over its own group: in one blank-spaced line
                    // 「ｺﾝﾛｯﾄﾞ」 ran across the rule before its one column.
                    .texts = {{.column = 4, .dx = 1, .text = "ﾜ-ｸ"},
                              {.column = 7, .dx = 1, .text = "ｺﾝﾛｯﾄﾞ"},
                              {.column = 8, .dx = 15, .text = "ｸﾗﾝｸ負荷"}}},
    };
    return kListing;
}

std::vector<Graph> sliderWorkPage() {
    // The rod force counts in the range of the last graph although it has no curve there.
    return {
        {.x0 = 10, .y0 = 90, .rangeColumns = {kStroke}, .curves = {{kStroke}}, .title = "ストロ－ク"},
        {.x0 = 10, .y0 = 0, .rangeColumns = {kSpeed}, .curves = {{kSpeed}}, .title = "ワ－ク 速度 (m/sec)"},
        {.x0 = 100, .y0 = 90, .rangeColumns = {kAcc}, .curves = {{kAcc}}, .title = "ワ－ク 加速度 (m/sec^2)"},
        {.x0 = 100,
         .y0 = 0,
         .rangeColumns = {kInertiaForce, kWorkForce, slide::kRodForce},
         .curves = {{kInertiaForce, kRed}, {kWorkForce, kBlue}},
         .markers = {{.column = kInertiaForce, .row = kMarkRow, .text = "加速力"},
                     {.column = kWorkForce, .row = kMarkRow, .text = "所要力"}},
         .title = "ワ－ク所要力 (N)"},
    };
}

// The direction only selects curves and markers, so it must be the angle the table was calculated
// with.
std::vector<Graph> sliderRodPage(float direction) {
    // At exactly 0 the gravity torque is 0 in every row, so its curve is dropped. A negative angle
    // counts as inclined but not as steep.
    const bool inclined = direction != 0;
    Graph torque{.x0 = 100, .y0 = 90, .rangeColumns = {kTorque}, .title = "クランク 所要トルク (N*m)"};
    torque.curves = {{kTorque, kRed}, {kFrictionTorque, kMagenta}};
    if (inclined) torque.curves.push_back({kGravityTorque, kBlack});
    torque.curves.push_back({kAccTorque, kBlue});
    // From 30 degrees up the total is labelled at 139 degrees of crank instead of 69.
    const bool steep = direction >= 30;
    torque.markers = {
        {.column = kTorque,
         .row = steep ? kMarkRow : kHorizontalTotalRow,
         .angle = steep ? 220.0f : 60.0f,
         .text = "合計"},
        {.column = kFrictionTorque, .row = kMarkRow, .text = "摩擦"},
        {.column = kAccTorque, .row = kMarkRow, .angle = -60, .text = "加速"},
    };
    // Added under the same condition as its curve, so no label stands without a line.
    if (inclined) torque.markers.push_back({.column = kGravityTorque, .row = kMarkRow, .text = "ワ－ク質量"});
    return {
        {.x0 = 10, .y0 = 90, .rangeColumns = {kAcross}, .curves = {{kAcross}}, .title = "クランク ラジアル負荷 (N)"},
        {.x0 = 10, .y0 = 0, .rangeColumns = {kAlong}, .curves = {{kAlong}}, .title = "クランク スラスト負荷 (N)"},
        torque,
        {.x0 = 100, .y0 = 0, .rangeColumns = {slide::kPower}, .curves = {{slide::kPower}}, .title = "所要動力 (kw)"},
    };
}

}  // namespace crank_tables
