#include <algorithm>
#include <cmath>
#include <string>

#include "form1_internal.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/geometry.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/typed_numbers.h"
#include "graphs/curves.h"
#include "graphs/linear_axes.h"
#include "graphs/loglog_axes.h"
#include "multi_series_fitter.h"
#include "svc/services.h"

namespace multi_series_fitter {
namespace {

namespace names = fw::names;

// Values questioned (not refused) in the X/Y frame.
constexpr float kLargeX = 100000, kLowY = -10000;
// Pen of the preview lines: red, width 1.
constexpr float kPreviewPen = .9001f;

bool blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// Through the framework's reading: a value single precision cannot hold is
// refused there and the event ends.
float boxValueSeriesList(std::string_view name, int i) { return fw::boxValue(Form1, name, i); }

// Asks OK/Cancel; true for OK.
bool confirmed(const std::string& prompt, const std::string& title) {
    return svc::services().msgBox(prompt, svc::kOkCancel, title) == svc::kAnswerOk;
}

// Types offered for a number of pairs: polynomial degrees first..last, and
// which log types when the data allow logarithms.
struct Offer {
    int firstDegree, lastDegree;
    bool onlyPowerAndExp, onlyPower;
};

Offer offerFor(int pairs) {
    switch (pairs) {
        case 2: return {1, 1, false, true};
        case 3: return {1, 2, true, false};
        case 4: return {1, 3, false, false};
        case 5: return {1, 4, false, false};
        default: return {0, 5, false, false};
    }
}

}  // namespace

bool allPositive(int count) {
    for (int i = 1; i <= count; ++i)
        if (!(fw::E_(i, 1) > 0 && fw::E_(i, 2) > 0)) return false;
    return true;
}

void offerTypes() {
    for (int t = 0; t <= kLastType; ++t) {
        if (pm::Control* o = ctl("optTyp", t)) {
            o->setValue(0);
            o->setVisible(false);
        }
    }
    const Offer offer = offerFor(fw::Ei_MAX);
    for (int t = offer.firstDegree; t <= offer.lastDegree; ++t) show("optTyp", t, true);
    if (!allPositive(fw::Ei_MAX)) return;
    if (offer.onlyPower) {
        show("optTyp", 7, true);
    } else if (offer.onlyPowerAndExp) {
        show("optTyp", 7, true);
        show("optTyp", 9, true);
    } else {
        for (int t = kFirstLogType; t <= kLastType; ++t) show("optTyp", t, true);
    }
}

void INP_Sort_Show() { fw::INP_Sort_Show(listCount); }

void Inp_Graph() {
    const int c = listCount;
    if (c < 2) return;
    float yMin = 100000, yMax = -100000;
    for (int i = 1; i <= c; ++i) {
        yMin = std::min(yMin, fw::E_(i, 2));
        yMax = std::max(yMax, fw::E_(i, 2));
    }
    const float xMin = fw::E_(1, 1), xMax = fw::E_(c, 1);
    graphs::Grid_0(60, 140, 10, 90, xMin, xMax, yMin, yMax, "X", "Y");
    graphs::Grid_D_Line_E(kPreviewPen);
    if (!allPositive(c)) return;
    // The axes reach the largest value however large (the usual ceiling
    // 10^7 would leave the line running off the page).
    graphs::Grid_LL(130, 210, 7, 90, xMin, xMax, yMin, yMax, "X", "Y", graphs::logAxisCeiling(xMax, yMax));
    graphs::Grid_LL_Line_E(kPreviewPen);
}

void pairEnter(int i) {
    if (pm::Control* box = ctl(names::txtInp_E, i)) {
        box->setBackColor(pm::kWhite);
        if (blank(box->text())) box->setText("0");
    }
    if (i == 1) {
        const float x = boxValueSeriesList(names::txtInp_E, 1);
        fw::X_Pub = x;
        if ((x < -kLargeX || x > kLargeX) && !confirmed("X が " + fw::NumTextSigned(x) + " でも  OK ?", "X")) {
            setText(names::txtInp_E, 1, "");
        } else {
            focus(names::txtInp_E, 2);
        }
    } else if (i == 2) {
        const float y = boxValueSeriesList(names::txtInp_E, 2);
        fw::Y_Pub = y;
        // Cancel empties the box asked about, so the X typed is kept.
        if (y < kLowY && !confirmed("Y が 不適当 ?", "Y")) setText(names::txtInp_E, 2, "");
    }
    for (int k = 1; k <= 2; ++k) {
        if (blank(text(names::txtInp_E, k))) {
            focus(names::txtInp_E, k);
            return;
        }
    }
    if (listCount >= kListRows) {
        svc::services().msgBox(
            "X と Y は " + fw::NumText(kListRows) + " 組 まで です\r\rこの X と Y は 追加 できません",
            svc::kOkOnly | svc::kExclamation, "X と Y");
        focus(names::txtInp_E, 1);
        return;
    }
    // A pair always becomes a new last row, also while a series' Y values
    // are re-entered, so no listed row is overwritten.
    const float x = boxValueSeriesList(names::txtInp_E, 1), y = boxValueSeriesList(names::txtInp_E, 2);
    ++listCount;
    fw::Ei_MAX = listCount;
    setText(names::txtINPx, listCount, fw::Str_Keta8(x));
    setText(names::txtINPy, listCount, fw::Str_Keta8(y));
    for (int k = 1; k <= listCount; ++k) {
        show(names::txtINPx, k, true);
        show(names::txtINPy, k, true);
    }
    fw::E_(listCount, 1) = x;
    fw::E_(listCount, 2) = y;
    INP_Sort_Show();
    focus(names::txtInp_E, 1);
    setText(names::txtInp_E, 1, "");
    setText(names::txtInp_E, 2, "");
    Sousa("End_Inp");
    offerTypes();
    if (fw::Ei_MAX >= 2) show("fraTyp", -1, true);
    if (fw::Ei_MAX > 1) Inp_Graph();
}

void listYEnter(int i) {
    for (std::string_view name : {names::txtINPx, names::txtINPy})
        if (pm::Control* box = ctl(name, i)) box->setBackColor(pm::kWhite);
    const float y = boxValueSeriesList(names::txtINPy, i);
    fw::E_(i, 2) = y;
    setText(names::txtINPy, i, fw::Str_Keta8(y));
    // An empty Y box is filled first; the list is complete (and the graph
    // button armed) only when none is left.
    for (int k = 1; k <= listCount; ++k) {
        if (blank(text(names::txtINPy, k))) {
            focus(names::txtINPy, k);
            return;
        }
    }
    if (i >= listCount) {
        focus(names::txtEsc);
        show(names::cmdCalc, -1, true);
        fw::Ei_MAX = listCount;
    } else {
        focus(names::txtINPy, i + 1);
    }
}

void captionEnter(int i) {
    pm::Control* box = ctl("txtM", i);
    if (!box) return;
    box->setBackColor(pm::kWhite);
    if (blank(box->text())) box->setText(i == 1 ? " X" : " Y");
    switch (i) {
        case 1: focus("txtM", 2); break;
        case 2: focus("txtM", 3); break;
        case 3:
            focus("txtM", 4);
            if (fw::nCALC > 0) {
                for (int k = 1; k <= listCount; ++k) setText(names::txtINPy, k, "");
                focus(names::txtINPy, 1);
            }
            break;
        default:
            show(names::fraInp_E, -1, true);
            focus(names::txtInp_E, 1);
            break;
    }
}

void Y_Only_Reset() {
    ++fw::nCALC;
    show(names::cmdCalc, -1, false);
    setText("txtM", 3, "");
    focus("txtM", 3);
    fw::Ei_MAX = 0;
    INP_Sort_Show();
    for (int k = 1; k <= listCount; ++k) setText(names::txtINPy, k, "");
}

}  // namespace multi_series_fitter
