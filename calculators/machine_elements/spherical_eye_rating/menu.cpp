#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/printing.h"
#include "fw/read_me.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "spherical_eye_rating.h"

namespace spherical_eye_rating {

namespace {

namespace names = fw::names;

// A fresh start with the default speed in the box.
void defaultSpeed() {
    Re_Input();
    if (pm::Control* b = Form1.find(names::txtInp, 1)) b->setText(fw::Str_Keta8(fw::Inp_Def(1)));
}

}  // namespace

void menu(int n) {
    fw::PubObj = &Form1;
    fw::Sousa_Hide_5();
    if (pm::Control* ref = Form1.find(names::fraRef)) ref->setVisible(false);
    switch (n) {
        case 0: fw::toggleGuidance(); break;
        case 1: Re_Input(); break;
        case 2:
            defaultSpeed();
            Calc_Rod_End();
            break;
        case 3:
            defaultSpeed();
            if (pm::Control* calc = Form1.find(names::cmdCalc)) calc->setVisible(true);
            Sousa("End_Inp");
            break;
        case 4: fw::Read_Me_Tmpl(); break;
        case 5: fw::Printer_Print(); break;
        case 6: fw::endProgram();
        default: break;
    }
}

}  // namespace spherical_eye_rating
