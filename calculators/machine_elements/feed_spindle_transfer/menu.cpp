// The main window's menu: guidance mode, re-input, the two samples, the
// read-me page, printing and the end.
#include <string>

#include "feed_spindle_transfer.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/printing.h"
#include "fw/read_me.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/text_lines.h"
#include "fw/waiting.h"

namespace feed_spindle_transfer {

namespace menu_entries {

namespace names = fw::names;

constexpr int kRows = 17;

// The vertical sample, rows 1..17.
constexpr float kVerticalSample[kRows + 1] = {0,    40,    10,    600,   300,  0.2f,     0.2f, 5,     0.1f,
                                              0.7f, 0.05f, 0.01f, 20000, 3000, 0.00005f, 1,    0.01f, 20};

void setBox(int i, const std::string& text) {
    if (pm::Control* b = Form1.find(names::txtInp, i)) b->setText(text);
}

// Setting an option from here runs its click, as a user's would.
void choose(std::string_view name, int index) {
    if (pm::Control* c = Form1.find(name, index)) c->setValue(1);
}

void hideReference() {
    if (pm::Control* ref = Form1.find(names::fraRef)) ref->setVisible(false);
}

// A sample: its values in the boxes, its options chosen, then calculated.
void runSample(const float* values, int transfer, int factorOption) {
    Re_Input();
    for (int i = 1; i <= kRows; ++i) setBox(i, fw::Str_Keta8(values ? values[i] : fw::Inp_Def(i)));
    choose("optTyp", transfer);
    choose("optSiji", 2);
    choose("optEf", 3);
    choose("optEf", factorOption);
    if (pm::Control* calc = Form1.find(names::cmdCalc)) calc->setVisible(true);
    Sousa("End_Inp");
    hideReference();
    Calc();
}

void readMe() {
    fw::Show_Read_Me([] {
        fw::Moji_XY(3, 20, 15, -10.5, "ﾒｰｶｰのボ－ルねじの選定");
        fw::TextCursor at{20, 15};
        fw::Moji_Down(at, 0, 2, 10.5,
                      "ﾒﾆｭ-ﾊﾞ-のSample をｸﾘｯｸすると、ﾒｰｶｰのｶﾀﾛｸﾞのボ－ルねじ選定例にある"
                      "水平搬送の仕様で計算します。");
        fw::Moji_Down(at, 0, 2, 10.5,
                      "ﾒﾆｭ-ﾊﾞ-のSample2をｸﾘｯｸすると、ﾒｰｶｰのｶﾀﾛｸﾞのボ－ルねじ選定例にある"
                      "垂直搬送の仕様で計算します。");
    });
}

// The page without its details button; the button comes back only where
// it was (it stays hidden before a calculation).
void print() {
    pm::Control* details = Form1.find("cmdShousai");
    const bool shown = details && details->visible();
    if (details) details->setVisible(false);
    fw::Printer_Print();
    if (details) details->setVisible(shown);
}

}  // namespace menu_entries

void menu(int n) {
    fw::PubObj = &Form1;
    fw::Do_Events();
    fw::Sousa_Hide_5();
    menu_entries::hideReference();
    switch (n) {
        case 0: fw::toggleGuidance(); break;
        case 1: Re_Input(); break;
        case 2: menu_entries::runSample(nullptr, 1, 15); break;
        case 3: menu_entries::runSample(menu_entries::kVerticalSample, 2, 14); break;
        case 4: menu_entries::readMe(); break;
        case 5: menu_entries::print(); break;
        default: fw::endProgram();
    }
}

}  // namespace feed_spindle_transfer
