#include <string>

#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/printing.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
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
    state.sampleMode = mode;
    for (int i = 1; i <= 5; ++i) {
        if (pm::Control* c = Form1.find(names::txmInp, i)) c->setText(kCaptions[i - 1]);
        if (pm::Control* u = Form1.find(names::txdInp, i)) u->setText(kUnits[i - 1]);
        fw::Inp_Def(i) = defaults[i - 1];
    }
    state.inCalc = true;
    if (pm::Control* o = Form1.find("optKuse", use)) o->setValue(1);
    state.inCalc = false;
    for (int i = 1; i <= 5; ++i)
        if (pm::Control* b = Form1.find(names::txtInp, i)) b->setText(fw::Str_Keta8(fw::Inp_Def(i)));
    Calc();
}

}  // namespace

void menu(int n) {
    fw::PubObj = &Form1;
    fw::Sousa_Hide_5();
    if (pm::Control* ref = Form1.find(names::fraRef)) ref->setVisible(false);
    state.lastMenu = n;
    switch (n) {
        case 0: fw::toggleGuidance(); break;
        case 1: Re_Input(); break;
        case 2: sample(1, {140, 250, 3, 350, 15}, 1); break;
        case 3: sample(2, {360, 20, 2.533f, 500, 15}, 2); break;
        case 4: fw::Printer_Print(); break;
        default: fw::endProgram();
    }
}

}  // namespace sprocket_drive_general
