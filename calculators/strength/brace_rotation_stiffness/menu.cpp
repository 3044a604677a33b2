/*
 * Ties the window's menu entries to their actions: the entry number goes to the framework with a
 * table of six handlers, and the three defined here restart the input before doing their own work.
 */
#include "brace_rotation_stiffness.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/printing.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/window_commands.h"

namespace brace_rotation_stiffness {

namespace {

// The defaults in the rows; the members are picked by the user.
void sample() {
    Restart_Input();
    Sousa("Sample");
    fw::writeDefaults(Form1, 2);
}

void readMe() {
    Restart_Input();
    Read_Me_Page();
}

void formulas() {
    Restart_Input();
    Formula_Page();
}

}  // namespace

void menu(int n) {
    // Static, so one table serves every call.
    static const fw::MenuBar kBar{
        .commands = {Restart_Input, sample, readMe, formulas, fw::Printer_Print, fw::endProgram}};
    fw::runMenu(Form1, kBar, n);
}

}  // namespace brace_rotation_stiffness
