/*
 * Prints a fixed example as text on Form1. Draw_Example clears the page, writes the stroke and
 * ring figures, then passes two pairs of loads to strokeCase, which takes its results from
 * strokeLife. The page's print position carries the layout from line to line, so the order of
 * calls is the order on the page.
 */
#include <string>

#include "fw/form.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "wheel_rim_fatigue.h"

namespace wheel_rim_fatigue {

namespace {

// The example's lines start at this print column.
constexpr int kColumn = 20;

void line(const std::string& text) {
    Form1.tab(kColumn);
    Form1.print(text);
}

// A number joins its text with a blank before it (none before a minus).
std::string num(float v) { return fw::NumTextSigned(v); }

// The block sets its own start, top, so it does not depend on where the text above ended. It
// prints 12 lines; the tops 35 and 88 leave 53 units for them, and an added line uses up that
// room.
void strokeCase(const char* name, float F1, float F2, double top) {
    const StrokeLife s = strokeLife(F1, F2);
    Form1.setCurrentY(top);
    line(name);
    line("F1 =" + num(F1) + "(kgf) 下降端 ホイ－ル 負荷");
    line("-------------------------------------");
    line("F2 =" + num(F2) + "(kgf) 上昇端 ホイ－ル 負荷");
    line("F  =" + num(s.F) + "(kgf)  3乗平均 負荷 = ((F1 ^ 3 + F2 ^ 3) / 2) ^ (1 / 3)");
    line("");
    line("K = F / P1 =" + num(s.K) + "      S = 250 * K =" + num(s.S));
    line("N10 = 190 * S ^ (-0.873) + 1.48 =" + num(s.N10) + "   (10^n の n)");
    line("L10 =  10 ^ N10                 =" + num(s.L10) + " (回転)");
    line("");
    line("累積破損確率 10% の 寿命 =  L10 / Nbea_St =" + num(s.cycles) + "(サイクル)");
    line("-------------------------------------------------------------");
}

}  // namespace

void Draw_Example() {
    fw::PubObj = &Form1;
    fw::Sousa_Hide();
    Form1.cls();
    Form1.setCurrentY(10);
    line("(ex)");
    line("      ホイ－ル ストロ－ク =" + num(kStroke));
    line("6303 ZZ   Di = 17   Do = 47   P1 = 1720     外周長さ = " + num(circumference()));
    line("Nbea_St = 1サイクル の ホイ－ル 回転数 =" + num(revolutionsPerCycle()) +
         " = 2 * ホイ－ル ストロ－ク / (π * Do)");
    strokeCase("(ex 1)", 278, 482, 35);
    // With equal loads the cubic mean is the load itself, 482.
    strokeCase("(ex 2)", 482, 482, 88);
}

}  // namespace wheel_rim_fatigue
