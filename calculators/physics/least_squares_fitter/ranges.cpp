// The formula range (rows of the sorted table) and the graph's X range, and
// the formula types they allow.
#include <cmath>

#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/tables.h"
#include "least_squares_fitter.h"
#include "svc/services.h"
#include "window_parts.h"

namespace least_squares_fitter {

namespace {

namespace names = fw::names;

// The row number typed into a range box, rounded to a whole number; a
// value beyond any row reads as a row past the table.
int rowOf(const std::string& text) {
    const double v = fw::Val(text);
    if (!(std::fabs(v) < 30000)) return v < 0 ? -30000 : 30000;
    return fw::CInt(v);
}

}  // namespace

std::vector<int> offeredTypes(int m, bool positive) {
    std::vector<int> types;
    if (m < 2) return types;
    const int degrees = m >= 6 ? 5 : m - 1;
    if (m >= 6) types.push_back(0);
    for (int t = 1; t <= degrees; ++t) types.push_back(t);
    if (!positive) return types;
    if (m == 3) {
        types.push_back(7);
        types.push_back(9);
    } else {
        for (int t = 6; t <= 10; ++t) types.push_back(t);
    }
    return types;
}

bool allPositive(int k1, int k2) {
    for (int i = k1; i <= k2; ++i)
        if (fw::E_(i, 1) <= 0 || fw::E_(i, 2) <= 0) return false;
    return true;
}

std::string rangeProblem(int k1, int k2, int n) {
    if (k1 < 1 || k2 > n || k1 >= k2)
        return "No. min = " + fw::NumText(k1) + "   No. max = " + fw::NumText(k2) +
               "\r\r1 <= No. min < No. max <= " + fw::NumText(n) + " にして下さい";
    return "";
}

void Typ_Show() {
    const int n = pointCount();
    if (n <= 1) {
        fw::Inp_E_Reset();
        return;
    }
    struct Box {
        const char* name;
        int index;
        const char* key;
    };
    static const Box boxes[] = {
        {"txtNo", 1, "txtNo_1"}, {"txtNo", 2, "txtNo_2"}, {"txtHani", 1, "txtHani_1"}, {"txtHani", 2, "txtHani_2"}};
    for (const Box& b : boxes) {
        if (trimmedText(textOf(b.name, b.index)).empty()) {
            focus(b.name, b.index);
            Sousa(b.key);
            return;
        }
    }
    const int k1 = rowOf(textOf("txtNo", 1)), k2 = rowOf(textOf("txtNo", 2));
    // Rows outside the table, or a range of fewer than two rows, would fit
    // zeros or nothing: the range is refused and its box gets the focus.
    if (const std::string problem = rangeProblem(k1, k2, n); !problem.empty()) {
        show("fraTyp", false);
        show(names::cmdCalc, false);
        svc::services().msgBox(problem, svc::kExclamation, "Typ_Show");
        focus("txtNo", k2 > n && k1 >= 1 && k1 < n ? 2 : 1);
        return;
    }
    for (int t = 0; t <= 10; ++t) show("optTyp", false, t);
    show("fraTyp", true);
    Sousa("optTyp");
    for (int t : offeredTypes(k2 - k1 + 1, allPositive(k1, k2))) show("optTyp", true, t);
}

void enterFormulaRange() {
    const int n = pointCount();
    if (n > 0 && (trimmedText(textOf("txtNo", 1)).empty() || trimmedText(textOf("txtNo", 2)).empty())) {
        if (trimmedText(textOf("txtNo", 1)).empty()) setText("txtNo", "1", 1);
        if (trimmedText(textOf("txtNo", 2)).empty()) setText("txtNo", fw::NumText(n), 2);
    }
    Typ_Show();
}

void enterGraphRange(int i) {
    fw::Sousa_Hide_5();
    pm::Control* box = ctl("txtHani", i);
    if (!box) return;
    box->setBackColor(fw::Color_N(0));
    const int n = pointCount();
    if (n > 0 && fw::Val(box->text()) == 0) box->setText(fw::NumText(fw::E_(i == 1 ? 1 : n, 1)));
    Typ_Show();
}

}  // namespace least_squares_fitter
