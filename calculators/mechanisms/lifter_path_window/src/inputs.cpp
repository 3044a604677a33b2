/*
 * Carries the input boxes from empty to a sweep: each entry is rewritten in normal form, then the
 * next empty box gets the focus or the sweep is offered. The menu routine reaches the same steps
 * through the reset and the samples.
 */
#include <string>

#include "extended_coupler/linkage.h"
#include "fw/control_names.h"
#include "fw/fitted_text.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/page_reset.h"
#include "fw/printing.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/template_rows.h"
#include "lifter_path_window/window.h"
#include "window_state.h"

namespace lifter_path_window {

namespace names = fw::names;

namespace {

// Box 1 keeps Str_Keta8 from its 4th character, the ratio boxes from the 6th.
std::string normalised(int i, float v) { return fw::dropLeadingBlanks(fw::Str_Keta8(v), i == 1 ? 3 : 5); }

void fillDefaults() {
    // The reset comes first because it empties the boxes about to be filled.
    Inp_Reset();
    for (int i = 1; i <= kInputs; ++i) setText(names::txtInp, normalised(i, fw::Inp_Def(i)), i);
}

}  // namespace

void Inp_Reset() {
    WindowState& s = state();
    s.calculations = 0;
    fw::nCALC = 0;
    s.rows = 0;
    s.stopReplay = true;  // a replay waiting beneath ends
    fw::PubObj = &Form1;
    fw::Cls_Use_Pub(Form1);
    for (const char* n : {"cmdDraw", "cmdPause", "lblPause", "txmR1_Lw", "txtL1_R1", "txmRetio_L2", "txtRetio_L2",
                          "txmR2_R1", "txtR2_R1", "fraPrint", "txmN", "txtN"})
        show(n, false);
    for (int i = 1; i <= kInputs; ++i) setText(names::txtInp, "", i);
    if (pm::Control* first = Form1.find(names::txtInp, 1)) Form1.setFocus(*first);
}

void inputRowEnter(int i) {
    pm::Control* b = Form1.find(names::txtInp, i);
    if (!b) return;
    fw::beginRowEntry(*b, i);
    // The text is read as a number and written back, so the box shows the value as a float and not
    // the raw typing.
    fw::setFittedText(*b, normalised(i, static_cast<float>(fw::Val(b->text()))));
    Inp_Chk_Next();
}

void Inp_Chk_Next() {
    if (fw::focusFirstEmptyRow(Form1, kInputs)) return;
    // The first complete set only shows the calculate button; after one sweep, a changed entry
    // with no empty row sweeps again at once. Inp_Reset returns to the first behaviour.
    if (state().calculations > 0) {
        Calc();
        return;
    }
    Sousa("End_Inp");
    show(names::cmdCalc, true);
}

void menu(int n) {
    fw::PubObj = &Form1;
    fw::Sousa_Hide_5();
    show(names::fraRef, false);
    switch (n) {
        case 0: fw::toggleGuidance(); break;
        case 1: Inp_Reset(); break;
        // Both samples load the same defaults and sweep without waiting for the button.
        case 2:
        case 3:
            fillDefaults();
            Calc();
            break;
        case 4: Read_Me(); break;
        case 5: fw::Printer_Print(); break;
        default: break;
    }
}

}  // namespace lifter_path_window
