#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/printing.h"
#include "fw/read_me.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/window_commands.h"
#include "lift_spindle_heavy.h"

namespace lift_spindle_heavy {

namespace {

namespace names = fw::names;

// A fresh start with the defaults in the boxes and the first factor of the
// slowest class chosen (its click runs).
void sampleInputs() {
    Re_Input();
    fw::writeDefaults(Form1, 3);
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

namespace {

void sample() {
    sampleInputs();
    Calc();
}

// The sample's inputs, calculated when the user clicks 計算.
void sampleToCalculate() {
    sampleInputs();
    if (pm::Control* calc = Form1.find(names::cmdCalc)) calc->setVisible(true);
    Sousa("End_Inp");
}

}  // namespace

void menu(int n) {
    static const fw::MenuBar kBar{
        .commands = {Re_Input, sample, sampleToCalculate, Read_Me, fw::Printer_Print, fw::endProgram},
        .hidesReference = true};
    fw::runMenu(Form1, kBar, n);
}

}  // namespace lift_spindle_heavy
