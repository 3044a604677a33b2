#include "curve_fitting/read_me_text.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/printing.h"
#include "fw/read_me.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/template_rows.h"
#include "fw/text.h"
#include "twin_arm_trial.h"

namespace twin_arm_trial {
namespace {

// The defaults in every row, as Enter would write them.
void fillDefaults() {
    Form_Reset();
    for (int i = 1; i <= kRows; ++i)
        if (pm::Control* b = Form1.find(fw::names::txtInp, i))
            b->setText(fw::dropLeadingBlanks(fw::Str_Keta8(fw::Inp_Def(i)), 3));
}

}  // namespace

// A general page on turning a catalog table into a formula by least
// squares; it says nothing about this calculator.
void Read_Me() {
    fw::Show_Read_Me([] {
        fw::PubObj->cls();
        fw::Tx_X = 10;
        fw::Tx_Y = 15;
        fw::Moji_Next(-1, 0, -11, "Private Sub Read_Me の プログラムです。");
        // The shared text: its left edge under the heading's, a line below it.
        curve_fitting::writeFittingReadMe(
            {.x = fw::Tx_X + 4, .top = fw::Tx_Y + 6, .headingColour = 0, .hasSamples = false});
    });
}

void Read_Me_2() {
    fw::Show_Read_Me([] {
        fw::Tx_X = 15;
        fw::Tx_Y = 15;
        fw::PubObj->cls();
        fw::Moji_Next(-1, 0, -11, "Private Sub Read_Me_2 の プログラムです。");
    });
}

void menu(int n) {
    fw::PubObj = &Form1;
    fw::Sousa_Hide_5();
    if (pm::Control* ref = Form1.find(fw::names::fraRef)) ref->setVisible(false);
    switch (n) {
        case 0: fw::toggleGuidance(); break;
        case 1: Form_Reset(); break;
        case 2:
            fillDefaults();
            Calc();
            break;
        case 3:
            fillDefaults();
            if (pm::Control* calc = Form1.find(fw::names::cmdCalc)) calc->setVisible(true);
            Sousa("End_Inp");
            break;
        case 4: Read_Me(); break;
        case 5: Read_Me_2(); break;
        case 6: fw::Printer_Print(); break;
        case 7: fw::endProgram();
        default: break;
    }
}

}  // namespace twin_arm_trial
