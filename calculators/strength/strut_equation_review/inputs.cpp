#include <string>

#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/messages.h"
#include "fw/page_reset.h"
#include "fw/printing.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/window_handlers.h"
#include "round_bar_rules/bar_window.h"
#include "strut_equation_review.h"

namespace strut_equation_review {
namespace {

namespace names = fw::names;

void show(std::string_view name, bool visible) {
    if (pm::Control* c = Form1.find(name)) c->setVisible(visible);
}

const fw::GuideTable& guideTable() {
    static const fw::GuideTable kTable = [] {
        fw::GuideTable t{.entries = round_bar_rules::rowGuideEntries(Form1), .title = "Private Sub Sousa"};
        t.entries.push_back({.key = "Start", .focusToEsc = true});
        return t;
    }();
    return kTable;
}

void sample(bool calculate) {
    Inp_Clear();
    round_bar_rules::fillBarRowDefaults(Form1);
    if (calculate) {
        Calc();
        return;
    }
    show(names::cmdCalc, true);
    Sousa("End_Inp");
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(guideTable(), key); }

void Inp_Next() {
    if (round_bar_rules::focusFirstEmptyRow(Form1)) return;
    fw::Re_Calc(Form1, {.sousa = Sousa, .calc = Calc});
}

void Inp_Clear() {
    fw::PubObj = &Form1;
    fw::nCALC = 0;
    fw::Ei_MAX = 0;
    fw::Ri_MAX = 0;
    fw::I_Use = 0;
    // This window sets no drawing defaults of its own after the reset.
    fw::Cls_Clr_Set(Form1, {});
    round_bar_rules::showBarValues(Form1, kLengthBar);
    round_bar_rules::showBarValues(Form1, kDiameterBar);
    round_bar_rules::clearBarRows(Form1);
}

void menu(int n) {
    fw::PubObj = &Form1;
    switch (n) {
        case 0: fw::toggleGuidance(); break;
        case 1: Inp_Clear(); break;
        case 2: sample(true); break;
        case 3: sample(false); break;
        case 4: fw::Printer_Print(); break;
        case 5: fw::endProgram();
        default: break;
    }
}

}  // namespace strut_equation_review
