#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/printing.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "suspended_hoist_sprocket.h"

namespace suspended_hoist_sprocket {

namespace {

namespace names = fw::names;

void select(const char* group, int i) {
    if (pm::Control* o = Form1.find(group, i)) o->setValue(1);
}

// The worked example: overload stall, 2 chains, 2 sprockets, 2 strands,
// medium shock, 50 Hz and the default values.
void sample() {
    Re_Input();
    state.inCalc = true;
    select("optKafuka", 1);
    select("optN_Chain_W", 2);
    select("optN_Spro", 2);
    select("optRetu_W", 2);
    select("optKuse", 2);
    select("optHz", 1);
    state.inCalc = false;
    for (int i = 1; i <= 8; ++i)
        if (pm::Control* b = Form1.find(names::txtInp, i)) b->setText(fw::Str_Keta8(fw::Inp_Def(i)));
    Calc();
}

}  // namespace

void menu(int n) {
    fw::PubObj = &Form1;
    fw::Sousa_Hide_5();
    if (pm::Control* ref = Form1.find(names::fraRef)) ref->setVisible(false);
    switch (n) {
        case 0: fw::toggleGuidance(); break;
        case 1: Re_Input(); break;
        case 2: sample(); break;
        case 3: Read_Me(); break;
        case 4: fw::Printer_Print(); break;
        default: fw::endProgram();
    }
}

}  // namespace suspended_hoist_sprocket
