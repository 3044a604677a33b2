/*
 * Clears the windows, fills in samples, offers a calculation or a graph and opens the graph page
 * for the size-series calculators. The functions keep no state of their own: they work on the
 * window passed in, the series object and the global tables and counters in fw. The two sample
 * functions follow one path: the caller's clear step, the options, the rows and the list, then the
 * caller's calc step. Controls are looked up by name and a missing one is skipped, so windows with
 * different controls can share these steps.
 */
#include "size_series/window_steps.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/form2.h"
#include "fw/number_text.h"
#include "fw/printing.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "size_series/input_rows.h"
#include "svc/services.h"

namespace size_series {

namespace {

namespace names = fw::names;

void show(pm::Page& window, std::string_view name, bool visible, int index = -1) {
    if (pm::Control* c = window.find(name, index)) c->setVisible(visible);
}

}  // namespace

void Result_Clear(pm::Page& window, bool hideCalc) {
    window.cls();
    show(window, "fraPrint", false);
    fw::hideUseCut(&window);
    if (hideCalc) show(window, names::cmdCalc, false);
    show(window, names::cmdDraw, false);
    show(window, "cmdRNend", false);
    show(window, names::txmInp_E, false, 1);
    show(window, names::txtInp_E, false, 1);
}

void Inp_Clear(pm::Page& window, BaseSeries& series, int rows) {
    fw::PubObj = &window;
    // Focus moves away first because the entry box is hidden further down, in Result_Clear.
    if (pm::Control* esc = window.find(names::txtEsc)) window.setFocus(*esc);
    fw::Ei_MAX = 0;
    fw::nCALC = 0;
    show(window, names::cmdCalc, false);
    window.cls();
    emptyRows(window, rows);
    if (pm::Control* entry = window.find(names::txtInp_E, 1)) entry->setText("");
    // Values and texts are wiped together from row 1 up; row 0 is left as it was.
    for (int j = 1; j <= kListCapacity; ++j)
        for (int c = 0; c <= 1; ++c) {
            fw::E_(j, c) = 0;
            fw::E_Txt(j, c).clear();
        }
    Result_Clear(window, true);
    for (int i = 1; i <= 7; ++i)
        if (pm::Control* o = window.find("optBN", i)) o->setValue(0);
    show(window, "fraRN", false);
    series.Sousa("Start");
}

// Hides the draw button while printing, then puts back the state it had; a missing button counts
// as hidden.
void printWithoutDrawButton(pm::Page& window) {
    pm::Control* draw = window.find(names::cmdDraw);
    const bool shown = draw && draw->visible();
    show(window, names::cmdDraw, false);
    fw::Printer_Print();
    show(window, names::cmdDraw, shown);
}

// False on the first NaN or infinity. With Ei_MAX 3 and two curves it tests rows 1 and 2 in
// columns 1 and 2, then rows 11 to 13 in columns 0 to 2.
bool tableFinite(int curves) {
    for (int r = 1; r <= 2; ++r)
        for (int k = 1; k <= curves; ++k)
            if (!std::isfinite(fw::O_(r, k))) return false;
    for (int j = 1; j <= fw::Ei_MAX; ++j)
        for (int k = 0; k <= curves; ++k)
            if (!std::isfinite(fw::O_(10 + j, k))) return false;
    return true;
}

void refuseOverflow(const std::string& inputs) {
    svc::services().msgBox("計算値 が 大きすぎて 表 に できません\r\r" + inputs + " を 見直して下さい",
                           svc::kOkOnly | svc::kExclamation, "Sub Calc");
}

void setOption(pm::Page& window, const std::string& name, int i) {
    if (pm::Control* o = window.find(name, i)) {
        // Going through 0 makes the 1 a change even when the option is already chosen.
        o->setValue(0);
        o->setValue(1);
    }
}

void typedSample(pm::Page& window, BaseSeries& series, const std::vector<float>& values, const SampleSteps& steps) {
    steps.clear();
    setOption(window, "optBN", kTyped);
    fillRowsWithDefaults(window, steps.rows);
    series.setList(values);
    series.List_Inp_Table();
    show(window, names::txmInp_E, false, 1);
    show(window, names::txtInp_E, false, 1);
    show(window, "cmdRNend", false);
    steps.sousa("Sample");
    steps.calc();
}

void preferredSample(pm::Page& window, BaseSeries& series, int rOption, bool rowsFirst, const SampleSteps& steps) {
    steps.clear();
    setOption(window, "optBN", kPreferred);
    if (rowsFirst) fillRowsWithDefaults(window, steps.rows);
    show(window, "fraRN", true);
    setOption(window, "optRN", rOption);
    if (!rowsFirst) fillRowsWithDefaults(window, steps.rows);
    for (int i = 1; i <= 2; ++i)
        if (pm::Control* box = window.find("txtRN", i)) box->setText(fw::NumText(series.rangeDefault(i)));
    // A refused range ends the sample here: options, default rows and range texts stay set, but
    // nothing is listed or calculated.
    if (!series.fillPreferred(series.rangeDefault(1), series.rangeDefault(2))) return;
    series.List_Inp_Table();
    steps.sousa("Sample");
    steps.calc();
}

void rowsComplete(pm::Page& window, const std::function<void()>& calc,
                  const std::function<void(const std::string& key)>& sousa) {
    // After a first calculation a completed row recalculates at once; before it, the button is
    // offered. Inp_Clear zeroes nCALC and so brings the button back.
    if (fw::nCALC > 0) {
        calc();
        return;
    }
    sousa("End_Inp");
    show(window, names::cmdCalc, true);
}

void offerGraph(pm::Page& window, bool drawable, const std::function<void(const std::string& key)>& sousa) {
    if (drawable) {
        show(window, names::cmdDraw, true);
        sousa("Calc");
    } else {
        fw::Sousa_Hide();
    }
}

void openGraphPage() {
    fw::PubObj = &fw::Form2;
    fw::Form2.show();
    // Set again because work run while the page opens may have pointed PubObj elsewhere.
    fw::PubObj = &fw::Form2;
    fw::Form2.cls();
}

int valuePages(int n) { return kValueSplit.pages(n); }

ValueRows valuePageRows(int n, int page) { return kValueSplit.rows(n, page); }

}  // namespace size_series
