/*
 * Carries out the window's menu: menu() passes the entry number to fw::runMenu with a fixed
 * command list. The sample entries reset the window, fill the boxes and run the study, and the
 * print entry hides result boxes around the print.
 */
#include <string_view>

#include "fw/control_names.h"
#include "fw/fitted_text.h"
#include "fw/messages.h"
#include "fw/printing.h"
#include "fw/state.h"
#include "fw/window_commands.h"
#include "linear_motion_demo.h"

namespace linear_motion_demo {
namespace {

// Every box its default, the two Retio_L2 boxes Max and Step written from
// character `retioFrom` on (the same values), then the study.
void sample(bool second) {
    // Must come first, since it empties the boxes filled below.
    Inp_Reset();
    for (int i = 1; i <= kRows; ++i) {
        pm::Control* b = Form1.find(fw::names::txtInp, i);
        if (!b) continue;
        // Boxes 6 and 7 take their own text form only in the second sample; box 5 uses form 1 in
        // both.
        const int form = second && i >= 6 ? i : 1;
        fw::setFittedText(*b, boxText(form, fw::Inp_Def(i)));
    }
    Calc_Slider();
}

}  // namespace

void printPage() {
    static constexpr std::string_view kResults[] = {"txmR1_Lw", "txmR2_R1",    "txmH_St",
                                                    "txtL1_R1", "txtRetio_L2", "txtH_St"};
    // Remembers each box's visibility, because before a study they are hidden and must stay so
    // after printing.
    bool shown[std::size(kResults)] = {};
    for (std::size_t k = 0; k < std::size(kResults); ++k)
        if (pm::Control* c = Form1.find(kResults[k])) {
            shown[k] = c->visible();
            c->setVisible(false);
        }
    fw::Printer_Print();
    for (std::size_t k = 0; k < std::size(kResults); ++k)
        if (pm::Control* c = Form1.find(kResults[k])) c->setVisible(shown[k]);
}

void menu(int n) {
    // Entry n runs the nth command counted from 1, so the order matters: 2 is the first sample, 5
    // prints, and 8 is empty and does nothing.
    static const fw::MenuBar kBar{.commands = {Inp_Reset,
                                               [] { sample(false); },
                                               [] { sample(true); },
                                               Read_Me,
                                               printPage,
                                               fw::endProgram,
                                               fw::endProgram,
                                               {}},
                                  .hidesReference = true};
    fw::runMenu(Form1, kBar, n);
}

}  // namespace linear_motion_demo
