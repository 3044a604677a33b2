#include "flat_lever_sizer.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/printing.h"
#include "fw/read_me.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/window_commands.h"

namespace flat_lever_sizer {
namespace {

// The defaults in every row.
void fillDefaults() {
    Clr_Input();
    fw::writeDefaults(Form1, 5);
}

void reInput() {
    Clr_Input();
    Form1.cls();
}

void sample() {
    fillDefaults();
    Calc();
}

// The defaults, calculated when the user clicks 計算.
void sampleToCalculate() {
    fillDefaults();
    Sousa("End_Inp");
    if (pm::Control* calc = Form1.find(fw::names::cmdCalc)) calc->setVisible(true);
}

// The placeholder page: this program has no explanation of its own yet.
void Read_Me() { fw::Read_Me_Tmpl({.x = 16, .y = 11, .extra = {{.x = 16, .y = 26}, {.x = 16, .y = 31}}}); }

}  // namespace

void menu(int n) {
    static const fw::MenuBar kBar{
        .commands = {reInput, sample, sampleToCalculate, Read_Me, fw::Printer_Print, fw::endProgram},
        .hidesReference = true};
    fw::runMenu(Form1, kBar, n);
}

}  // namespace flat_lever_sizer
