/*
 * Runs the window's menu: the chosen entry goes to a fixed command bar, whose two samples take the
 * same path of reset, kind choice and calculation as a user's clicks.
 */
#include "clevis_axle_sizer.h"
#include "fw/control_names.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/printing.h"
#include "fw/read_me.h"
#include "fw/state.h"
#include "fw/window_commands.h"

namespace clevis_axle_sizer {
namespace {

// The kind chosen afresh, its defaults in every row with the sample's load,
// then the search.
void sample(int kind, float load) {
    // Must come first: with filled boxes and a calculation count above 0, optTYP_Click would run
    // straight into Calc_Pin.
    Reset_Pin();
    if (pm::Control* o = Form1.find("optTYP", kind)) o->setValue(1);
    optTYP_Click(kind);
    // Has to follow optTYP_Click, which has just put the kind's own 250 here, and precede
    // writeDefaults, which fills the boxes from these defaults.
    fw::Inp_Def(1) = load;
    fw::writeDefaults(Form1, fw::nInp);
    Calc_Pin();
}

}  // namespace

void Read_Me_Pin() { fw::Read_Me_Tmpl(); }

void Read_Me_Pin_2() {
    fw::Read_Me_Tmpl({.extra = {{.colour = 1, .x = 16, .y = 16, .size = -11, .text = "6300 デ－タ"},
                                {.colour = 3, .x = 16, .y = 21, .text = "Di   Do  B   R      Cr     Cor     IN/(YR)"},
                                {.colour = 3, .x = 16, .y = 26, .text = "Aaaaaaaaaaaaa"},
                                {.colour = 3, .x = 16, .y = 31, .text = "Bbbbbbbbbbbbb"},
                                {.colour = 3, .x = 16, .y = 36, .text = "Ccccccccccccc"}},
                      .examples = {}});
}

void menu(int n) {
    // Entry 1 is the first command, so the samples answer to entries 2 and 3.
    static const fw::MenuBar kBar{.commands = {Reset_Pin, [] { sample(1, 4000); }, [] { sample(2, 500); }, Read_Me_Pin,
                                               Read_Me_Pin_2, [] { fw::Printer_Print(); }, fw::endProgram},
                                  .hidesReference = true};
    fw::runMenu(Form1, kBar, n);
}

}  // namespace clevis_axle_sizer
