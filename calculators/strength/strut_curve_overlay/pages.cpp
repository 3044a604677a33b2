/*
 * Draws the two secondary pages, both shown through fw::Show_Read_Me, which is given the drawing
 * function. The formula page is a fixed list of text lines. The stress page tabulates the
 * allowable stress of the omega method in the shared table E_, finds its extremes on the way, and
 * then scales the axes and draws the curve, so the table must be complete before the graph calls.
 */
#include <algorithm>

#include "fw/read_me.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "graphs/curves.h"
#include "graphs/linear_axes.h"
#include "omega_method/omega.h"
#include "strut_curve_overlay.h"

namespace strut_curve_overlay {
namespace {

// One text line of the formula page; all share the left edge at 16, so only the height is kept.
// The title and the two method headings carry a negative size.
struct Line {
    float y;
    const char* text;
    float colour;
    double size;
};
// clang-format off
constexpr Line kFormulaLines[] = {
    {8,   "坐屈計算",                                                      1, -11},
    {13,  "オイラー(Euler) の 式　　機械工学便覧",                         3, -10},
    {18,  "Sk (坐屈応力) が 材料の比例限度以下の場合",                     0, 10},
    {25,  "Pk = N * 3.1416＾2 * E * I / L^2",                              0, 11},
    {30,  "Sk = Pk / A = N * 3.1416＾2 * E * (k / L)^2 ",                  0, 11},
    {37,  "     N (端末係数) 固定 : 自由 の時　N = 0.25",                  0, 10},
    {42,  "                  支持 : 支持 の時　N = 1",                     0, 10},
    {47,  "                  固定 : 支持 の時　N = 2",                     0, 10},
    {52,  "                  固定 : 固定 の時　N = 4",                     0, 10},
    {57,  "     E (縦弾性係数) 　     鋼 の時  E = 21000 (kgf/mm^2)",      0, 10},
    {62,  "     I (主断面２次モーメント)       Imin を使用の事",           0, 10},
    {67,  "     k (断面２次半径)　　　　　 　　kmin を使用の事",           0, 10},
    {72,  "     L (柱の長さ) ",                                            0, 10},
    {81,  "ω法　　機械工学便覧",                                           3, -10},
    {86,  "Sk = Sk_max / ω       Sk_max = 許容坐屈応力",                   0, 11},
    {91,  "Pk = Sk * A                 A = 断面積",                        0, 11},
    {100, "ω法で問題は Sk_max(許容坐屈応力)を幾らにするかです。",          1, 10},
};
// clang-format on

// Slenderness 0, 10, ... 200 on the allowable-stress page.
constexpr int kStressPoints = 21;

void drawStressPage() {
    fw::Form_Read_Me.cls();
    fw::Moji_XY(3, 16, 13, -10, "機械工学便覧  材料力学  柱　ω法");
    // Both start outside the possible stresses, so the first point replaces them. The maximum is
    // collected, not taken as 14, because omega is 0.9917 at slenderness 0 and the curve starts at
    // about 14.12.
    float skMin = 1e9f, skMax = 0;
    for (int i = 1; i <= kStressPoints; ++i) {
        const float lambda = 10.0f * static_cast<float>(i - 1);
        const float sk = omega_method::allowableStress(omega_method::kSigmaSS400, lambda);
        fw::E_(i, 1) = lambda;
        fw::E_(i, 2) = sk;
        skMin = std::min(skMin, sk);
        skMax = std::max(skMax, sk);
    }
    fw::Ei_MAX = kStressPoints;
    graphs::Grid_0(10, 180, 10, 160, 0, 200, skMin, skMax, "相当細長比", "坐屈許容応力 (kgf/mm^2)");
    graphs::Grid_D_Line_E(0.9002f);
}

void drawFormulaPage() {
    for (const Line& l : kFormulaLines) fw::Moji_XY(l.colour, 16, l.y, l.size, l.text);
}

}  // namespace

void Sk_Page() { fw::Show_Read_Me(drawStressPage); }

void Formula_Page() { fw::Show_Read_Me(drawFormulaPage); }

}  // namespace strut_curve_overlay
