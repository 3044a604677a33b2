/*
 * Writes the read-me page that checks the spring formulas on one worked spring. Read_Me_Check()
 * hands writeCheck() to the framework's read-me display. writeCheck() gets the numbers from
 * readMeCheck() and prints inputs, results and formulas down a left column, then a few formulas
 * beside the results. Both columns move by relative steps, so a line added to one shifts what
 * follows it.
 */
#include <string>

#include "fw/number_text.h"
#include "fw/read_me.h"
#include "fw/rounding.h"
#include "fw/text.h"
#include "fw/text_lines.h"
#include "program.h"
#include "torsion_spring_search/search.h"

namespace twist_helix_legs {
namespace {

// The worked example: a spring of the Sample's kind with both arms.
constexpr float kM1 = 50, kM2 = 136, kAm = 50, kD = 2.9f, kDc = 14.07f, kN = 15.98f, kL = 50, kGap = 0.3f, kE = 21000;

// The text of a positive number starts with a blank, so "C = " + num(4.85) shows two blanks after
// the equals sign.
std::string num(float v) { return fw::NumTextSigned(v); }

void writeCheck() {
    // kL serves as both arm lengths, which adds (50 + 50) / 3 = 33.3 mm to the wire that twists.
    const torsion_spring_search::Check c = torsion_spring_search::readMeCheck(kM1, kM2, kD, kDc, kN, kL, kL, kGap, kE);
    fw::Moji_XY(3, 16, 11, -11, "結果のチェック");
    fw::TextCursor left{16, 11};
    auto line = [&left](float colour, float step, double size, const std::string& text) {
        fw::Moji_Down(left, colour, step, size, text);
    };
    // The modulus is written out here, so a change of kE has to be repeated in this text.
    line(0, 2, 11, "E = 21000 (kgf/mm^2) ");
    line(3, 4, -11, "L1 と L2 を 考慮");
    line(0, 4, 11, "M1 取り付け時 モ－メント =  " + num(kM1) + " (kgf*mm)");
    line(0, 1, 11, "M2 揺動時     モ－メント = " + num(kM2) + " (kgf*mm)");
    line(0, 4, 11, "d = " + num(kD));
    line(0, 1, 11, "D = " + num(kDc));
    line(0, 1, 11, "N = " + num(kN));
    line(0, 2, 11, "L1 = " + num(kL));
    line(0, 1, 11, "L2 = " + num(kL));
    line(0, 2, 11, "線間隙間 / d = " + num(kGap));
    // Taken after the inputs and before the results, so the right column starts level with the C
    // line.
    fw::TextCursor right{100, left.y};
    // Rounding happens only for display; readMeCheck() returns the unrounded values.
    line(0, 4, 11, "C  ばね指数 = " + num(fw::Pround(c.C, 2)));
    line(0, 2, 11, "K  ばね定数 = " + num(fw::Pround(c.K, 3)) + " (kgf*mm/deg)");
    line(0, 4, 11, "A1  = " + num(fw::Pround(c.A1, 1)) + " (deg)");
    line(0, 1, 11, "A2  = " + num(fw::Pround(c.A2, 1)) + " (deg)");
    line(0, 4, 11, "Sp 応力     = " + num(fw::Pround(c.Sp, 1)) + " (kgf/mm^2)");
    line(0, 2, 11, "線間隙間    = " + num(fw::Pround(c.gap, 2)) + " (mm)");
    line(0, 2, 11, "Ls ばね長さ = " + num(fw::Pround(c.Ls, 1)) + " (mm)");
    line(0, 2, 11, "D_def  内径の減少量 = " + num(fw::Pround(c.D_def, 3)) + " (mm)");
    line(0, 6, 11, "K = π * E * d ^ 4 / (64 * (π * D * N + (L1 + L2) / 3)) * π / 180");
    line(0, 2, 11, "A1 = 64 * M1 / (π * E * d ^ 4) * (π * Dc * N + (L1 + L2) / 3) * 180 / π");
    line(0, 1, 11, "A2 = 64 * M2 / (π * E * d ^ 4) * (π * Dc * N + (L1 + L2) / 3) * 180 / π");
    line(-3, 6, 11, "案内棒 直径が  0.9 * (コイル内径 - D_def)  になる様に 計算しています");
    // The steps repeat those of the eight result lines on the left, 4, 2, 4, 1, 4, 2, 2, 2, and
    // the empty texts hold the place of results that have no formula beside them.
    const std::pair<float, const char*> second[] = {{4, "C = D / d"},
                                                    {2, ""},
                                                    {4, ""},
                                                    {1, ""},
                                                    {4, "Sm = M2 / Zx"},
                                                    {2, ""},
                                                    {2, "Ls = N * (d + Gap) + d"},
                                                    {2, "D_def = A2 * 180 * Dc / (2 *  N)"}};
    for (const auto& [step, text] : second) fw::Moji_Down(right, 0, step, 11, text);
}

}  // namespace

void Read_Me_Check() { fw::Show_Read_Me(writeCheck); }

}  // namespace twist_helix_legs
