/*
 * Draws a fixed page of bearing formulas: a table of positioned, coloured strings first, then
 * green rules that part the blocks. The formulas are plain text and nothing here evaluates them,
 * so a change to the life calculation reaches this sheet only when its strings are edited too.
 * Both tables are constants local to the file, and the single entry point takes no arguments and
 * returns nothing. What it does depends on the current form, which it sets itself before drawing.
 */
#include "tapered/formula_sheet.h"

#include "bearing_reference/form_rem.h"
#include "bearing_reference/sheet_texts.h"
#include "fw/form.h"
#include "fw/pen.h"

namespace tapered {

namespace {

using Text = bearing_reference::SheetText;
using bearing_reference::kBlack;
using bearing_reference::kBlue;
using bearing_reference::kRed;

// clang-format off
constexpr Text kTexts[] = {
    {11, 10, kRed, -10, "基本定格寿命 (10^6回転)"},
    {66, 10, kBlue, 10, "L10 = (C / P)^k "},
    {121, 10, kBlack, 9, "C 基本定格荷重 (kgf)    P 動等価荷重 (kgf)"},
    {121, 14, kBlack, 9, "玉軸受 : k = 3     　　 ころ軸受 : k = 10 / 3"},
    {11, 20, kRed, -10, "基本定格寿命 (h)"},
    {66, 20, kBlue, 10, "Lh = L10 * 10^6 / (60 * n)"},
    {121, 20, kBlack, 9, "n = 回転速度 (rpm)"},
    {11, 26, kRed, -10, "動等価 ﾗｼﾞｭｱﾙ荷重 (kgf)"},
    {66, 26, kBlue, 10, "Pr = X * Fr + Y * Fa"},
    {121, 26, kBlack, 9, "X = ﾗｼﾞｭｱﾙ 荷重係数     Fr = ﾗｼﾞｭｱﾙ 荷重 (kgf)"},
    {121, 30, kBlack, 9, "Y = ｱｷｼｬﾙ  荷重係数     Fa = ｱｷｼｬﾙ  荷重 (kgf)"},
    {11, 35, kRed, -10, "動等価 ｱｷｼｬﾙ荷重  (kgf)"},
    {66, 35, kBlue, 10, "Pa = 1.2 * Fr + Fa"},
    {11, 41, kRed, -10, "静等価 ﾗｼﾞｭｱﾙ荷重 (kgf)"},
    {66, 41, kBlue, 10, "Por = Xo * Fr + Yo * Fa と"},
    {121, 41, kBlack, 9, "Xo = 静 ﾗｼﾞｭｱﾙ 荷重係数"},
    {66, 45, kBlue, 10, "Por = Fr のうち大い方"},
    {121, 45, kBlack, 9, "Yo = 静 ｱｷｼｬﾙ  荷重係数"},
    {11, 53, kBlack, -10, "円すいころ軸受"},
    {66, 53, kBlack, 10, "ﾗｼﾞｱﾙ荷重による軸方向分力  Fa_r = 0.5 * Fr / Y (kgf)"},
    {171, 53, kBlack, 9, "Y = ｱｷｼｬﾙ  荷重係数"},
    {76, 59, kBlack, 10, "1 = 左側軸受   2 = 右側軸受　 ｱｷｼｬﾙ荷重方向 = 1 ---> 2 が ﾌﾟﾗｽ"},
    {11, 67, kBlack, -10, "背面組み合わせ の 円すいころ軸受"},
    {76, 67, kBlack, 9, "Fr1 = Abs(Fr1) , Fr2 = Abs(Fr2) にしておく事"},
    {76, 72, kBlack, 9, "Fa_r_1 = Fr1 / (2 * Y1)       Fa_r_2 = Fr2 / (2 * Y2)"},
    {19, 78, kRed, 10, "Fa >= Fa_r_1 - Fa_r_2  時"},
    {27, 83, kBlue, -10, "ｱｷｼｬﾙ 荷重 (kgf)"},
    {76, 83, kBlack, 10, "Fa2 = Fa_r_2                 Fa1 = Fa_2 + Fa"},
    {27, 88, kBlue, -10, "動等価 ﾗｼﾞｭｱﾙ荷重 (kgf)"},
    {76, 88, kBlack, 10, "Pr1 = X1 * Fr1 + Y1 * Fa1    Pr2 = Fr2"},
    {19, 94, kRed, 10, "Fa < Fa_r_1 - Fa_r_2  時"},
    {27, 99, kBlue, -10, "ｱｷｼｬﾙ 荷重 (kgf)"},
    {76, 99, kBlack, 10, "Fa1 = Fa_r_1                 Fa2 = Fa1 - Fa"},
    {27, 104, kBlue, -10, "動等価 ﾗｼﾞｭｱﾙ荷重 (kgf)"},
    {76, 104, kBlack, 10, "Pr1 = Fr1                    Pr2 = X2 * Fr2 + Y2 * Fa2"},
    {11, 112, kBlack, -10, "正面組み合わせ の 円すいころ軸受"},
    {76, 112, kBlack, 10, "1 = 左側軸受   2 = 右側軸受　 ｱｷｼｬﾙ荷重方向 = 1 ---> 2 が ﾌﾟﾗｽ"},
    {19, 118, kRed, 10, "Fa < Fa_r_2 - Fa_r_1  時"},
    {27, 123, kBlue, -10, "ｱｷｼｬﾙ 荷重 (kgf)"},
    {76, 123, kBlack, 10, "Fa2 = Fa_r_2                 Fa1 = Fa_r_2 - Fa"},
    {27, 127, kBlue, -10, "動等価 ﾗｼﾞｭｱﾙ荷重 (kgf)"},
    {76, 127, kBlack, 10, "Pr1 = X1 * Fr1 + Y1 * Fa1    Pr2 = Fr2"},
    {19, 133, kRed, 10, "Fa >= Fa_r_2 - Fa_r_1  時"},
    {27, 138, kBlue, -10, "ｱｷｼｬﾙ 荷重 (kgf)"},
    {76, 138, kBlack, 10, "Fa1 = Fa_r_1                 Fa2 = Fa1 + Fa"},
    {27, 142, kBlue, -10, "動等価 ﾗｼﾞｭｱﾙ荷重 (kgf)"},
    {76, 142, kBlack, 10, "Pr1 = Fr1                    Pr2 = X2 * Fr2 + Y2 * Fa2"},
    {11, 150, kBlack, -10, "円すいころ軸受 静等価 ﾗｼﾞｭｱﾙ荷重"},
    {76, 150, kBlack, 10, "Por = 0.5 * Fr + Yo * Fa (kgf)    Yo は ｶﾀﾛｸﾞ値"},
    {76, 154, kBlack, 9, "Por < Fr の時は Por = Fr とする。"},
    {11, 162, kBlack, 9, "SI単位にする時は、9.8 * (kgf 単位の値) にする。"},
};
// clang-format on

// Green rules 3 mm below the line that closes each block.
constexpr float kGreen = .09f;
// Each value is the y of a block's last text row plus 3, so 45 gives 48 and 104 gives 107; the
// next block starts 5 further down, at 53 and 112. The values are not derived from kTexts: moving
// or adding a closing row means changing its rule by hand. The unit note at 162 ends the sheet and
// has no rule below it.
constexpr float kRules[] = {48, 62, 107, 145, 157};

}  // namespace

void Siki_Bea_T() {
    // Comes first because the calls after it name no form and rely on this one being current.
    bearing_reference::showFormRem("公式");
    fw::Sousa_Hide_7();
    // Nothing is cleared beforehand, so a repeated call writes the same strings again at the same
    // places.
    bearing_reference::writeTexts(kTexts);
    // Only y changes from rule to rule; pen, start and extent are shared.
    for (float y : kRules) fw::LineX(kGreen, 7, y, 204);
}

}  // namespace tapered
