#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/printing.h"
#include "fw/read_me.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "lift_spindle_heavy.h"

namespace lift_spindle_heavy {

namespace {

namespace names = fw::names;

// A fresh start with the defaults in the boxes and the first factor of the
// slowest class chosen (its click runs).
void sampleInputs() {
    Re_Input();
    for (int i = 1; i <= 3; ++i)
        if (pm::Control* b = Form1.find(names::txtInp, i)) b->setText(fw::Str_Keta8(fw::Inp_Def(i)));
    for (int k = 0; k <= 3; ++k)
        if (pm::Control* f = Form1.find("fraKf", k)) f->setVisible(k == 0);
    if (pm::Control* o = Form1.find("optKf", 0)) o->setValue(1);
}

void Read_Me() {
    fw::Read_Me_Tmpl(
        {.x = 16,
         .y = 8,
         .extra = {{.colour = 3, .x = 16, .y = 13, .text = "例えば シザー リフトに電動シリンダを使う時に使用します。"},
                   {.colour = 3, .x = 16, .y = 18, .text = "シザー リフトの時は、収縮時のテーブル高さが重要項目です。"},
                   {.colour = 3, .x = 16, .y = 23, .text = "片道時間 を変更して、試して下さい。"}},
         .heading = "高荷重,低ストローク時のボールねじの選定用です。",
         .examples = {}});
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
            sampleInputs();
            Calc();
            break;
        case 3:
            sampleInputs();
            if (pm::Control* calc = Form1.find(names::cmdCalc)) calc->setVisible(true);
            Sousa("End_Inp");
            break;
        case 4: Read_Me(); break;
        case 5: fw::Printer_Print(); break;
        default: fw::endProgram();
    }
}

}  // namespace lift_spindle_heavy
