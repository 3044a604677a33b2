/*
 * Handles input, guidance and menu for the comparison table. A finished row leads to Inp_Next,
 * which goes to the first empty row or lets fw::Re_Calc decide between offering the button and
 * calculating. The values are not checked here, as Calc reads the rows itself.
 */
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

const fw::GuideTable& guideTable() {
    static const fw::GuideTable kTable = round_bar_rules::barGuideTable(Form1, {.key = "Start", .focusToEsc = true});
    return kTable;
}

// Both samples fill in the defaults; the second stops before Calc and offers the button, so the
// user can still move the bars.
void sample(bool calculate) {
    Inp_Clear();
    round_bar_rules::fillBarRowDefaults(Form1);
    if (calculate) {
        Calc();
        return;
    }
    round_bar_rules::setShown(Form1, names::cmdCalc, true);
    Sousa("End_Inp");
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(guideTable(), key); }

void Inp_Next() {
    if (round_bar_rules::focusFirstEmptyRow(Form1)) return;
    fw::Re_Calc(Form1, {.sousa = Sousa, .calc = Calc});
}

void Inp_Clear() { round_bar_rules::resetBarWindow(Form1, {&kLengthBar, &kDiameterBar}); }

void menu(int n) {
    // Set before any command, so that drawing and printing go to this window.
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
