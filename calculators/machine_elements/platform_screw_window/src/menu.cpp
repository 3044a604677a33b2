/*
 * Carries out the window's menu entries. menu first makes this window's form the current
 * fw::PubObj and hides fraRef, then branches on the entry number; a number outside 0 to 6 does
 * nothing more. Entries 2 and 3 both fill the form through sampleInputs, but 2 goes straight on to
 * Calc while 3 stops at the calculate button, so the values can still be edited.
 */
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/number_text.h"
#include "fw/printing.h"
#include "fw/read_me.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/text.h"
#include "fw/window_commands.h"
#include "window_state.h"

namespace platform_screw_window {

namespace detail {
namespace {

namespace names = fw::names;

// A fresh start with the defaults in the boxes and the first factor of the
// slowest class chosen (its click runs).
void sampleInputs() {
    // Has to come first: it zeroes state().Kf and unchecks the factor options, which would undo
    // the choice made below.
    Re_Input();
    for (int i = 1; i <= kRows; ++i)
        if (pm::Control* b = ctl(names::txtInp, i)) b->setText(fw::Str_Keta8(fw::Inp_Def(i)));
    for (int k = 0; k <= 3; ++k) show("fraKf", k == 0, k);
    if (pm::Control* o = ctl("optKf", 0)) o->setValue(1);
}

void readMe() {
    fw::Show_Read_Me([] {
        fw::Moji_XY(1, 20, 12, -11, "高荷重,低ストローク時のボールねじの選定用です。");
        fw::Moji_XY(3, 20, 17, 10, "例えば シザー リフトに電動シリンダを使う時に使用します。");
        fw::Moji_XY(0, 20, 23, 10, "シザー リフトの時は、収縮時のテーブル高さが重要項目です。");
        fw::Moji_XY(0, 20, 28, 10, "片道時間 を変更して、試して下さい。");
        fw::Moji_XY(0, 20, 34, 10, "最後に ボールねじ、円すいころ軸受、チェーンとスプロケット を作図します。");
        fw::Moji_XY(0, 20, 39, 10, "しかし 今までの様に角材ナックルでは この案は採用出来ません。");
        fw::Moji_XY(0, 20, 50, 10, "下降端,上昇端のリミットスイッチはボ－ルネジ式のリフトでは重要部です。");
        fw::Moji_XY(0, 20, 55, 10, "取り付けの方法と場所は別図で。");
    });
}

}  // namespace
}  // namespace detail

using namespace detail;

void menu(int n) {
    fw::PubObj = state().form;
    fw::Sousa_Hide_5();
    show(fw::names::fraRef, false);
    switch (n) {
        case 0: fw::toggleGuidance(); break;
        case 1: Re_Input(); break;
        case 2:
            sampleInputs();
            // Calc goes on only with a non-zero state().Kf, which the option chosen in
            // sampleInputs supplies.
            Calc();
            break;
        case 3:
            sampleInputs();
            show(fw::names::cmdCalc, true);
            Sousa("End_Inp");
            break;
        case 4: readMe(); break;
        case 5: fw::Printer_Print(); break;
        case 6: fw::endProgram(); break;
        default: break;
    }
}

}  // namespace platform_screw_window
