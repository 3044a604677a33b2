/*
 * Runs the main window's menu: runMenu gets the entry number and the command list, whose second
 * entry fills in the worked example and calculates it. The sample raises state.inCalc while it
 * sets the option buttons and lowers it again before Calc.
 */
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/printing.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/window_commands.h"
#include "suspended_hoist_sprocket.h"

namespace suspended_hoist_sprocket {

namespace menu_entries {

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
    // The 8 is the number of data rows in the input table of form1_design.cpp; adding a row there
    // means changing it here.
    fw::writeDefaults(Form1, 8);
    Calc();
}

}  // namespace menu_entries

void menu(int n) {
    static const fw::MenuBar kBar{
        .commands = {Re_Input, [] { menu_entries::sample(); }, Read_Me, fw::Printer_Print, fw::endProgram},
        .hidesReference = true,
    };
    fw::runMenu(Form1, kBar, n);
}

}  // namespace suspended_hoist_sprocket
