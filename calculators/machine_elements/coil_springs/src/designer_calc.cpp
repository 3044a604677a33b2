/*
 * Runs a spring designer's calculation and writes its hand-check page. The calculation reads the
 * window's four rows and buttons, hands them to the designer's own search, and passes the rows
 * found to the listing through the shared R_ and Ri_MAX. The check page starts from given
 * dimensions instead and works out its results with the same formulas the search uses.
 */
#include "designer_calc.h"

#include "coil_springs/window.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/text_lines.h"

namespace coil_springs {

void runDesignerCalc(const DesignerCalc& calc) {
    namespace names = fw::names;
    focusEsc();
    showControl(names::cmdCalc, false);
    showControl("fraNarabi", true);
    fw::nCALC = 0;
    fw::Ri_MAX = 0;
    const FourRows rows{rowValue(1), rowValue(2), rowValue(3), rowValue(4)};
    const int grade = gradeOrMessage(calc.gradeGroup);
    if (grade == 0) return;
    int shape = chosen(calc.shapeGroup);
    if (shape == 0) {
        chooseQuietly(calc.shapeGroup, 1);
        shape = 1;
    }
    const int order = chosen(calc.orderGroup);
    // A button already set is chosen again too, which brings the sort column into line with it. It
    // is done quietly because the rows to list are not stored yet.
    chooseQuietly(calc.orderGroup, order == 0 ? calc.orderWhenNone : order);
    const ScanResult result = calc.search(rows, grade, shape);
    // The scan widens Dmax by 1.5 after a pass with too few rows, so 60 may come back as 90.
    if (result.Dmax != rows[2]) setRowText(3, fw::Str_Keta8(result.Dmax));
    storeRows(result.rows);
    fw::nCALC = static_cast<int16_t>(result.passes);
    listTable(true);
    Sousa(windowSpec().resultGuide);
    fw::nCALC = static_cast<int16_t>(fw::nCALC + calc.listingCount);
    showControl(names::cmdCalc, false);
    showControl(names::cmdPause, false);
}

std::string checkValue(double v) { return fw::NumTextSigned(fw::CSng(v)); }

// K comes before the loads because P1 is a function of it. With d 3.5, D 26.5 and N 33, C is 7.57,
// kT 1.195 and K 0.244.
void writeSpringCheck(const SpringCheck& check) {
    const float C = check.D / check.d;
    const float kT = wahlFactor(C);
    const float K = springRate(8000, check.d, check.D, check.N);
    const float P1 = check.P1(K);
    const float P2 = P1 + K * check.St;
    const float T = shearStress(kT, check.D, P2, check.d);
    fw::Moji_XY(3, 16, 11, -10, "結果のチェック");
    fw::TextCursor left{16, 11};
    auto write = [](fw::TextCursor& at, const std::vector<SpringCheck::Line>& lines) {
        for (const auto& [gap, text] : lines) fw::Moji_Down(at, 0, gap, 11, text);
    };
    write(left, check.lengths);
    write(left, {{2, "St ｽﾄﾛ-ｸ  = " + checkValue(check.St)},
                 {2, "d = " + checkValue(check.d)},
                 {1, "D = " + checkValue(check.D)},
                 {1, "N = " + checkValue(check.N)}});
    // Starts level with the results: the gaps on the right must add up to those on the left for a
    // formula to stand beside its value.
    fw::TextCursor right{100, left.y};
    write(left, {{4, "C  ばね指数　   = " + checkValue(fw::Pround(C, 2))},
                 {1, "kT 応力修正係数 = " + checkValue(fw::Pround(kT, 2))},
                 {2, "K  ばね定数     = " + checkValue(fw::Pround(K, 3)) + " (kgf/mm)"}});
    write(left, check.loadTerms);
    write(left, {{4, "P1  = " + checkValue(fw::Pround(P1, 1)) + " (kgf)"},
                 {1, "P2  = " + checkValue(fw::Pround(P2, 1)) + " (kgf)"},
                 {4, "T 応力 = " + checkValue(fw::Pround(T, 1)) + " (kgf/mm^2)"}});
    write(left, check.notes);
    write(right, {{4, "C = D / d"},
                  {1, "kT = (4 * C - 1) / (4 * C - 4) + 0.615 / C"},
                  {2, "K = 8000 * d ^ 4 / (8 * N * D ^ 3)"}});
    write(right, check.formulaTerms);
    write(right, {{1, "P2 = P1 + K * St"}, {4, "T = kT * 8 * D * P2 / (3.1416 * d ^ 3)"}});
}

}  // namespace coil_springs
