/*
 * Runs the main window's menu. menu() looks up the command for an entry, and the two sample
 * entries go through sample(), which resets the window, fills in a complete set of inputs and
 * calculates at once.
 */
#include <string>

#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/printing.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/window_commands.h"
#include "sprocket_drive_general.h"

namespace sprocket_drive_general {

namespace {

namespace names = fw::names;

// The captions and units written again, the defaults, the service factor
// (its click runs), the boxes filled, then the calculation.
void sample(int mode, const float (&defaults)[5], int use) {
    static const char* const kCaptions[] = {" 所要 負荷ﾄﾙｸ          ", " 負荷軸 回転速度       ",
                                            " 1 / ｽﾌﾟﾛｹｯﾄ 減速比    ", " 負荷側 Doo max        ",
                                            " 駆動側 ｽﾌﾟﾛｹｯﾄ歯数 min"};
    static const char* const kUnits[] = {"kgf*m", "rpm", "-", "mm", "-"};
    Re_Input();
    // Set after Re_Input, because a reset ends the sample mode.
    state.sampleMode = mode;
    for (int i = 1; i <= 5; ++i) {
        if (pm::Control* c = Form1.find(names::txmInp, i)) c->setText(kCaptions[i - 1]);
        if (pm::Control* u = Form1.find(names::txdInp, i)) u->setText(kUnits[i - 1]);
        fw::Inp_Def(i) = defaults[i - 1];
    }
    // The flag is up only while the option is being set, and down again before Calc starts.
    state.inCalc = true;
    if (pm::Control* o = Form1.find("optKuse", use)) o->setValue(1);
    state.inCalc = false;
    fw::writeDefaults(Form1, 5);
    Calc();
}

}  // namespace

// Entries count from 1 in the order of the commands: 1 resets, 2 and 3 run the samples.
void menu(int n) {
    static const fw::MenuBar kBar{
        .commands = {
            Re_Input,
            [] {
                sample(1, {140, 250, 3, 350, 15}, 1);
            },
            [] {
                sample(2, {360, 20, 2.533f, 500, 15}, 2);
            },
            fw::Printer_Print,
            fw::endProgram,
        },
        .hidesReference = true,
    };
    // Stored before the command runs, so the command already finds its own entry number here.
    state.lastMenu = n;
    fw::runMenu(Form1, kBar, n);
}

}  // namespace sprocket_drive_general
