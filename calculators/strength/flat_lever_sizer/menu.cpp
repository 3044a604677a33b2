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

namespace flat_lever_sizer {
namespace {

// The defaults in every row.
void fillDefaults() {
    Clr_Input();
    fw::writeDefaults(Form1, 5);
}

// The placeholder page: this program has no explanation of its own yet.
void Read_Me() { fw::Read_Me_Tmpl({.x = 16, .y = 11, .extra = {{.x = 16, .y = 26}, {.x = 16, .y = 31}}}); }

}  // namespace

void menu(int n) {
    fw::PubObj = &Form1;
    fw::Sousa_Hide_5();
    if (pm::Control* ref = Form1.find(fw::names::fraRef)) ref->setVisible(false);
    switch (n) {
        case 0: fw::toggleGuidance(); break;
        case 1:
            Clr_Input();
            Form1.cls();
            break;
        case 2:
            fillDefaults();
            Calc();
            break;
        case 3:
            fillDefaults();
            Sousa("End_Inp");
            if (pm::Control* calc = Form1.find(fw::names::cmdCalc)) calc->setVisible(true);
            break;
        case 4: Read_Me(); break;
        case 5: fw::Printer_Print(); break;
        case 6: fw::endProgram(); break;
        default: break;
    }
}

}  // namespace flat_lever_sizer
