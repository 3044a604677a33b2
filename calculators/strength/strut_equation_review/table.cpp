/*
 * Calculates and prints the buckling rules for one bar and length, a column for each end
 * condition. Calc clears the page, reads the rows, brings the bars within the typed maxima, prints
 * the section, fills the result table and prints it in three blocks. The shared table O_ serves
 * both the section and the results, so the section must be printed before fillTable overwrites its
 * rows. Figures are rounded at each step, and later steps work on the rounded ones.
 */
#include <cmath>
#include <string>

#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/page_reset.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/table_printer_titled.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "omega_method/omega.h"
#include "round_bar_rules/bar_rules.h"
#include "strut_equation_review.h"

namespace strut_equation_review {
namespace {

namespace names = fw::names;
using namespace round_bar_rules;

constexpr int kColumns = 4;

// clang-format off
constexpr const char* kRowTitles[kTableRows + 1] = {
    "",
    "N  端末係数",
    "Sk 許容 坐屈応力(kgf/mm^2)",
    "Pk 許容 坐屈荷重     (ton)",
    "N  端末係数",
    "式1  限界応力 (N/mm^2)",
    "式1  限界荷重 (kN)",
    "N  端末係数",
    "相当 坐屈長さ",
    "相当 細長比",
    "ω",
    "限界応力 (kgf/mm^2)",
    "限界荷重 (ton)",
};
// clang-format on

// One block of the table: its rows, title, highlighted row, rules and the
// note under it.
struct Block {
    int first, last;
    const char* title;
    int blueRow;
    // Rows with extra space; unused places are zero and are skipped when printing.
    int rules[3];
    double fontSize;  // negative: zero cells left blank
};
constexpr Block kBlocks[] = {
    {1, 3, "ｵｲﾗｰの式 で 計算", 2, {2}, 10},
    {4, 6, "ﾒｰｶｰ ｶﾀﾛｸﾞの式 で 計算", 5, {5}, 10},
    {7, 12, "ｵﾒｶﾞ法 で 計算", 11, {8, 10, 11}, -10},
};

constexpr const char* kOmegaNotes[] = {
    "圧縮 許容応力 = 18.55 (kgf/mm^2) で 計算",
    "「JIS ｸﾚｰﾝ鋼構造部分の設計基準」の 5.3 負荷の組み合わせ の 負荷の状態 = A",
    "安全率は 「降伏点に対するもの」の 1.5 を 採用",
    "∴ 引張り許容応力 = 21.33 (kgf/mm^2)",
    "∴  圧縮 許容応力 = 21.33 / 1.15 = 18.55 (kgf/mm^2)",
};

float sig3(double x) { return fw::Pround_Sig(x, 3); }

void focusEsc() {
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
}

void sectionTable(float D, float L, const BarSection& s) {
    const char* const titles[] = {
        "", "D 直径   (mm)", "L 長さ   (mm)", "A 断面積 (cm^2)", "I        (cm^4)", "Kmin     (cm)"};
    // The section is in mm and shown in cm: for 50 mm, 1960 mm^2 becomes 19.6, 307000 mm^4 becomes
    // 30.7 and 12.5 mm becomes 1.25.
    const double values[] = {0, D, L, s.A / 100, s.I / 10000, s.k / 10};
    for (int r = 1; r <= 5; ++r) {
        fw::O_Txt(r, 0) = titles[r];
        fw::O_(r, 1) = fw::CSng(values[r]);
        fw::Col_Keta(r) = r <= 2 ? 0 : 2;
    }
    fw::Row_Space(3) = 1;
    // A value column of nine: a moment of area in E notation ("5.66E+12")
    // keeps its room before the rule.
    fw::PrintiL_V(20, 40, 10, 0, 0, 1, 5, 1, 16, 9);
}

// Prints one block at y; returns the top of its last row.
float printBlock(const Block& b, float y) {
    fw::Head_Txt(1, 0) = b.title;
    for (int j = 1; j <= kColumns; ++j) fw::Head_Txt(1, j) = kEndConditions[static_cast<std::size_t>(j - 1)].name;
    fw::Head_Color(1) = 1;
    for (int r = b.first; r <= b.last; ++r) {
        fw::O_Txt(r, 0) = kRowTitles[r];
        fw::Col_Keta(r) = 5;
    }
    fw::Row_Color(b.blueRow) = 3;
    fw::Row_Space(b.first) = 1;
    for (int r : b.rules)
        if (r > 0) fw::Row_Space(r) = 1;
    // Prints only rows first to last of the full table, so titles, colours and spacing are set by
    // table row, not by place in the block.
    fw::PrintiL_V(20, y, static_cast<float>(b.fontSize), 0, 1, b.first, b.last, kColumns, 27, 12);
    return fw::Row_Y(b.last);
}

void printTable() {
    float last = printBlock(kBlocks[0], 62);
    fw::Moji_XY(0, 21, last + 8, 10, "比例限 = 23 (kgf/mm^2) で 計算");
    // Each block hangs from the last row of the one above: its note 8 below that row, the next
    // block 12 below.
    last = printBlock(kBlocks[1], last + 12);
    fw::Moji_XY(3, 21, last + 8, 10, "許容応力が指定してないのでこの結果になるのでは");
    last = printBlock(kBlocks[2], last + 12);
    float y = last + 9;
    for (const char* note : kOmegaNotes) {
        fw::Moji_XY(0, 21, y, 10, note);
        y += 5;
    }
}

}  // namespace

void fillTable(float D, float L) {
    const BarSection s = barSection(D, true);
    const omega_method::Rule omega{
        .sigmaA = omega_method::kSigmaCraneCaseA, .lambdaLimit = kLambdaLimit, .roundSteps = true};
    for (int r = 1; r <= kTableRows; ++r) fw::O_Txt(r, 0) = kRowTitles[r];
    for (int j = 1; j <= kColumns; ++j) {
        const float n = kEndConditions[static_cast<std::size_t>(j - 1)].n;
        // Rounded before the cap, so the limit of 23 stays exact. At 50 mm and 1000 mm, pinned
        // ends give about 32.4 and are cut to 23, while fixed-free gives 8.1.
        const float sk = std::fmin(sig3(eulerStress(n, s.k, L)), kProportionalLimit);
        fw::O_(1, j) = n;
        fw::O_(2, j) = sk;
        fw::O_(3, j) = sig3(sk * s.A) / 1000;
        const float p1 = sig3(makerLoad(n, s.I, L)) / 1000;
        fw::O_(4, j) = n;
        // Derived from the rounded load in kN, then turned into N/mm^2: 312 / 1960 rounds to
        // 0.159, which gives 159.
        fw::O_(5, j) = sig3(p1 / s.A) * 1000;
        fw::O_(6, j) = p1;
        // Beyond the slenderness limit omega, stress and load come back as zero, as for a 40 mm
        // bar fixed at one end at 1500 mm, slenderness 300.
        const omega_method::Point p = omega_method::pointAt(omega, L, n, {s.A, s.k});
        fw::O_(7, j) = n;
        fw::O_(8, j) = p.le;
        fw::O_(9, j) = p.lambda;
        fw::O_(10, j) = p.omega;
        fw::O_(11, j) = p.sk;
        fw::O_(12, j) = p.load;
    }
}

void Calc() {
    fw::PubObj = &Form1;
    focusEsc();
    fw::Cls_Clr_Set(Form1, {});
    // Clears well past the twelve result rows, so no figure of an earlier use of the shared table
    // remains.
    for (int r = 1; r <= 50; ++r)
        for (int j = 1; j <= kColumns; ++j) fw::O_(r, j) = 0;
    if (pm::Control* calc = Form1.find(names::cmdCalc)) calc->setVisible(false);
    float diameterMax = 0, lengthMax = 0;
    // A refused row ends the run here, before the count and the closing guidance.
    if (!readBarRows(Form1, diameterMax, lengthMax)) return;
    // setBarTop returns the bar's value after the move: a length bar at 1500 with a new maximum of
    // 1200 gives 1200.
    const float D = static_cast<float>(setBarTop(Form1, kDiameterBar, diameterMax));
    const float L = static_cast<float>(setBarTop(Form1, kLengthBar, lengthMax));
    sectionTable(D, L, barSection(D, true));
    fillTable(D, L);
    printTable();
    Sousa("End");
    // Counted only after a complete run; while it is zero, bar moves do not recalculate.
    ++fw::nCALC;
}

}  // namespace strut_equation_review
