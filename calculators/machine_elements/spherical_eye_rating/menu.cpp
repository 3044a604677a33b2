/*
 * Runs the window's menu bar from a table of commands handed to fw::runMenu with the chosen index.
 * The two sample commands share one start, a reset followed by the default speed in the box; one
 * then calculates at once, the other shows the calculate button and leaves the press to the user.
 */
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/printing.h"
#include "fw/read_me.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/window_commands.h"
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
    // The commands count from n = 1, the reset: menu(2) calculates the sample, menu(3) waits for
    // the button, menu(4) opens the read-me page.
    static const fw::MenuBar kBar{
        .commands = {Re_Input,
                     [] {
                         defaultSpeed();
                         Calc_Rod_End();
                     },
                     [] {
                         defaultSpeed();
                         if (pm::Control* calc = Form1.find(names::cmdCalc)) calc->setVisible(true);
                         Sousa("End_Inp");
                     },
                     [] { fw::Read_Me_Tmpl(); }, fw::Printer_Print, fw::endProgram},
        .hidesReference = true,
    };
    fw::runMenu(Form1, kBar, n);
}

}  // namespace spherical_eye_rating
