// The main window's menu: guidance mode, re-input, the sample, the
// standard conditions, the two reference pages, printing and the end.
#include <string>

#include "carriage_roller_sizing.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/printing.h"
#include "fw/read_me.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "wheel_drawing.h"

namespace carriage_roller_sizing {

namespace {

void choose(std::string_view name, int index) {
    if (pm::Control* o = Form1.find(name, index)) o->setValue(1);
}

// The standard conditions: smooth running, factor 1.0, cantilever pin,
// SS400 rail, no width or diameter given, 0.1 x 10^6 reciprocations.
void chooseStandardOptions() {
    choose("optEf0", 1);
    choose("optEf1", 1);
    choose("optTyp", 1);
    choose("optHr", 1);
    choose("optDwi", 0);
    choose("optBwe", 0);
    choose("optLife", 1);
}

}  // namespace

void menu(int n) {
    fw::PubObj = &Form1;
    fw::Sousa_Hide_5();
    switch (n) {
        case 0: fw::toggleGuidance(); break;
        case 1: Re_Inp(); break;
        case 2:
            Re_Inp();
            fw::writeDefaults(Form1, 2);
            values.Fw = fw::Inp_Def(1);
            values.Stw = fw::Inp_Def(2);
            chooseStandardOptions();
            Calc_Wheel();
            break;
        case 3:
            Re_Inp();
            Draw_Wheels(0);
            chooseStandardOptions();
            choose("optEf0", 1);
            choose("optEf1", 1);
            Inp_Chk_Next();
            break;
        case 4: fw::Show_Read_Me(Read_Me_Page); break;
        case 5: fw::Show_Read_Me(Data_6300); break;
        case 6: fw::Printer_Print(); break;
        case 7: fw::endProgram();
        default: break;
    }
}

}  // namespace carriage_roller_sizing
