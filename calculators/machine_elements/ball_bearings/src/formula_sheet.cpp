/*
 * Writes a page of selection formulas from two tables of placed strings, with one drawn line
 * between them as a fraction bar. Positions are absolute page coordinates, so inserting a line
 * means shifting the entries below it by hand. The formulas are literal text: the calculation in
 * pair_life.cpp holds its own constants, and an edit on one side does not reach the other.
 */
#include "ball_bearings/formula_sheet.h"

#include "bearing_reference/form_rem.h"
#include "bearing_reference/sheet_texts.h"
#include "fw/pen.h"

namespace ball {

namespace {

using Text = bearing_reference::SheetText;
using bearing_reference::kBlack;
using bearing_reference::kBlue;
using bearing_reference::kRed;

// clang-format off
constexpr Text kTexts[] = {
    {16, 11, -kRed, -10, "深溝玉軸受の選定の公式"},
    {16, 17, kBlack, 10, "Fr ラジアル荷重       Fa スラスト荷重"},
    {16, 23, kBlack, -10, "基本定格寿命と基本定格荷重"},
    {16, 29, kBlack, 10, "   L10 = (C / P)^3                (10~6回転)"},
    {16, 35, kBlack, 10, "   Lh = 10^6 / (60 * n) * L10     (時間)"},
    {16, 41, kBlack, 10, "     C : 基本定格荷重　　　       (N)  <--- カタログ記載値"},
    {16, 47, kBlack, 10, "     P : 動等価ラジアル荷重　　   (N) "},
    {16, 53, kBlack, 10, "     n : 回転数　　      　　   　(rpm)"},
    {21, 59, kBlack, -10, "P 動等価ラジアル荷重"},
    {21, 65, kBlack, 10, "   e = 0.502 * (Fa / Cor)^0.227"},
    {21, 71, kBlack, 10, "   Fa / Fr <= e の時     X=1        Y = 0"},
    {21, 77, kBlack, 10, "   Fa / Fr > e  の時     X = 0.56   Y =0.44 / e"},
    {21, 83, kBlack, 10, "   P = X * Fr + Y * Fa"},
    {16, 89, kBlack, -10, "許容静等価荷重の下限値"},
    {16, 95, kBlack, 10, "   高い回転精度を要する時            Co / Por >= 2"},
    {16, 101, kBlack, 10, "   普通の回転精度を要する時          Co / Por >= 1"},
    {16, 107, kBlack, 10, "   多少の回転精度の劣化を許容する時　Co / Por >= 0.5 (低速回転、重荷重用など)"},
    {16, 113, kBlack, 10, "   Co : 基本静定格荷重　　 　        (N)  <--- カタログ記載値"},
    {21, 119, kBlack, -10, "Por 静等価ラジアル荷重"},
    {21, 125, kBlack, 10, "   Por = 0.6 * Fr + 0.5 * Fa"},
    {21, 131, kBlack, 10, "   ただし Por < Fr の 時は Por = Fr"},
    {16, 139, -kRed, -11, "1軸に2個の軸受けの時"},
    {16, 146.9f, kRed, -10, "軸受全体の総合寿命 (h)"},
    {101, 142, kBlue, 10, "1"},  // above the fraction bar at 144.5
};
// After the fraction bar.
constexpr Text kCombinedLife[] = {
    {71, 145.9f, kBlue, 10, "L ="},
    {79, 148, kBlue, 9, "[1 / Lh1^k + 1 / Lh2^k]^(1/k)"},
    {131, 146, kBlack, 9, "玉軸受 : k = 10 / 9    ころ軸受 : k = 9 / 8"},
};
// clang-format on

constexpr float kBluePen = .009f;

}  // namespace

void Siki_BeaBa() {
    // Has to come first, since it makes the page current and the texts and the line after it go to
    // that page.
    bearing_reference::showFormRem("計算式");
    bearing_reference::writeTexts(kTexts);
    // The bar runs from x 78 to 125 at y 144.5, between the numerator \"1\" at y 142 and the
    // bracket at y 148. Moving the formula means changing this line together with the entries of
    // both tables.
    fw::LineX(kBluePen, 78, 144.5f, 125);
    bearing_reference::writeTexts(kCombinedLife);
}

}  // namespace ball
