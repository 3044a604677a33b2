/*
 * Describes, as data, how the crank-rocker's table Swing_ is listed and graphed; the drawing
 * itself is left to the listing and graph-page code. The listing holds a pointer to Swing_, so it
 * shows what the table contains when printed, while the graph pages hold column numbers and are
 * given the table when drawn. The stride and marker rows here depend on the table's 5-degree step.
 */
#include "crank_tables/rocker_pages.h"

#include <array>

#include "crank_tables/link_swing.h"

namespace crank_tables {
namespace {

using namespace swing;

constexpr float kAngleBand = .997f, kRodBand = .989f, kTorqueBand = .899f, kPowerBand = .896f;

// clang-format off
constexpr std::array<ListedColumn, 10> kColumns{{
    {kAngle,       {{"角度    ", "deg"},       1, 6,  kAngleBand}},
    {kArmAngle,    {{"移動角  ", " deg"},      2, 7}},
    {kArmSpeed,    {{"角速度  ", "deg/sec"},   1, 9}},
    {kArmAcc,      {{"角加速度", "deg/sec^2"}, 1, 11}},
    {kLoadTorque,  {{"所要ﾄﾙｸ ", " N*m"},      0, 9}},
    {kRodForce,    {{"負荷    ", " N"},        0, 8,  kRodBand}},
    {kPinRadial,   {{"ﾗｼﾞｱﾙ   ", " N"},        0, 8}},
    {kPinThrust,   {{"ｽﾗｽﾄ    ", " N"},        0, 8}},
    {kCrankTorque, {{"ﾄﾙｸ     ", "N*m"},       0, 8,  kTorqueBand}},
    {kPower,       {{"所要出力", "kw"},        3, 9,  kPowerBand}},
}};
// clang-format on

// The single curves leave out their last point (360 degrees).
Graph single(float x0, float y0, int column, const char* title) {
    // Of 73 rows the curve joins 72 and ends at 355 degrees, yet the value range still takes in
    // row 73.
    return {.x0 = x0,
            .y0 = y0,
            .height = 85,
            .rangeColumns = {column},
            .curves = {{column}},
            .rowsLeftOut = 1,
            .title = title};
}

}  // namespace

const CrankListing& rockerListing() {
    // Three 5-degree rows per printed row give 15 degrees. Divider 11 lies past the tenth column
    // and so marks the table's right edge.
    static const CrankListing kListing{
        .source = &Swing_,
        .stride = 3,
        .x0 = 20,
        .y0 = 70,
        .columns = kColumns,
        .heading = {.pen = .0001f,
                    .textColour = 1,
                    .textY = 68.5f,
                    .dividerBottom = 74,
                    .dividers = {1, 2, 6, 7, 11},
                    .texts = {{.column = 1, .dx = 1.5f, .text = "ｸﾗﾝｸ"},
                              {.column = 4, .dx = 4, .text = "ワ－ク"},
                              {.column = 6, .dx = 2, .text = "ｺﾝﾛｯﾄﾞ"},
                              {.column = 8, .dx = -2, .text = "ｸﾗﾝｸ負荷"}}},
    };
    return kListing;
}

std::vector<Graph> rockerArmPage() {
    // y0 counts upwards, so the graphs at 90 form the upper pair.
    return {
        single(10, 90, kArmAngle, "(1) ワ－ク ア－ム角 (deg)"),
        single(100, 90, kArmSpeed, "(2) ワ－ク 角速度 (deg/sec)"),
        single(10, 0, kArmAcc, "(3) ワ－ク 角加速度 (deg/sec^2)"),
        single(100, 0, kLoadTorque, "(4) ワ－ク 所要トルク (N*m)"),
    };
}

// The pin-force graph is written out because single takes one column; it keeps rowsLeftOut at 0,
// so its curves run on to 360 degrees.
std::vector<Graph> rockerRodPage() {
    // Row 37 is 180 degrees, row 40 195 degrees.
    return {
        single(10, 90, kRodForce, "コンロッド 負荷 (N)"),
        single(10, 0, kCrankTorque, "クランク 所要トルク (N*m)"),
        {.x0 = 100,
         .y0 = 90,
         .height = 85,
         .rangeColumns = {kPinRadial, kPinThrust},
         .curves = {{kPinRadial, kRed}, {kPinThrust, kBlue}},
         .markers = {{.column = kPinRadial, .row = 37, .leader = 4, .angle = 60, .text = "ﾗｼﾞｱﾙ負荷"},
                     {.column = kPinThrust, .row = 40, .leader = 4, .angle = 60, .text = "ｽﾗｽﾄ負荷"}},
         .title = "クランク 負荷 (N)"},
        single(100, 0, kPower, "所要動力 (kw)"),
    };
}

}  // namespace crank_tables
