#include "fw/control_names.h"
#include "fw/state.h"
#include "lifter_path_window/window.h"
#include "transfer_window/transfer_window.h"
#include "window_state.h"

namespace lifter_path_window {

namespace names = fw::names;

void optNarabi_Click(int i) {
    fw::PubObj = &Form1;
    state().stopReplay = true;  // a running replay ends after its figure
    show("fraPrint", true);
    pages().sort(i, state().rows, &Form1);
}

void optPrint_Click(int i) {
    Sousa("optPrint");
    if (pm::Control* o = Form1.find("optPrint", i)) o->setValue(0);
    fw::PubObj = &Form1;
    if (i == 1)
        pages().firstPage(&Form1);
    else
        pages().nextPage(&Form1);
}

// The transfer window opens with its own empty boxes: a ranked row lacks
// the inputs of the linkage it draws.
void optUse_Click(int i) {
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
    if (pm::Control* o = Form1.find(names::optUse, i)) o->setValue(0);
    fw::PubObj = &Form1;
    if (!pages().adopt(i, &Form1)) return;
    transfer_window::openEmpty();
}

}  // namespace lifter_path_window
