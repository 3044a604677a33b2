// The main window's menu: guidance mode, re-input, the two samples, the
// read-me page, printing and the end.
#include <string>

#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/printing.h"
#include "fw/read_me.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/text_lines.h"
#include "rail_carriage_sizer.h"

namespace rail_carriage_sizer {

namespace {

namespace names = fw::names;

// A box that the form does not have is skipped silently, so a wrong index shows only as an
// unfilled row.
void setBox(int i, const std::string& text) {
    if (pm::Control* b = Form1.find(names::txtInp, i)) b->setText(text);
}

void choose(std::string_view name, int index, int value) {
    if (pm::Control* c = Form1.find(name, index)) c->setValue(value);
}

// The sample's values into the boxes: rows up to lastKeta8 in the form of
// the first rows, the mass grid as plain numbers.
void fillSample(int travel, int lastKeta8) {
    // Has to run before the boxes are filled, since anything it resets would otherwise undo the
    // sample.
    Re_Input();
    choose("optTyp", travel, 1);
    // With lastKeta8 at 7 this loop meets the next one without a gap; at 5, rows 6 and 7 get no
    // value here.
    for (int i = 1; i <= lastKeta8; ++i) setBox(i, fw::Str_Keta8(fw::Inp_Def(i)));
    for (int i = 8; i <= 19; ++i) setBox(i, fw::NumTextSigned(fw::Inp_Def(i)));
    state.typ = travel;
}

struct ReadMeLine {
    float colour, step;
    double size;
    const char* text;
};
// clang-format off
constexpr ReadMeLine kReadMe[] = {
    {3, 0, -11, "ﾒｰｶｰ の 直動ガイド の 選定"},
    {0, 2, 10, "「この前の設計では HSR 20 LB が使用されているが、今回は負荷が前より少し大きくなったから "},
    {0, 0, 10, "HSR 25 LB にしておこうか」では感心しません。"},
    {0, 1, 10, "これでは過剰品質になり、コストがアップするかもわかりません。"},
    {0, 0, 10, "もしも前の設計の HSR 20 LB が仕様を満足していなければHSR 25 LBでも仕様を満足していないかもわかりません。"},
    {0, 1, 10, "念のため、このプログラムでチェックしてみて下さい。"},
    {0, 2, 10, "装置の製作個数が少ない時で、直動ガイドが仕様を満足しておれば、設計変更はしない方が"},
    {0, 1, 10, "設計時間の短縮になり、設計ミスの予防にもなと思います。"},
    {3, 5, 10, "このプログラムの デ－タ と 計算式 は ﾒｰｶｰ の カタログ に 従っています。"},
    {0, 3, 10, "このプログラムの計算結果と、カタログの計算結果とは、僅かの誤差があります。"},
    {0, 1, 10, "これは、ガイドブロックに対する負荷の掛かり方の考え方の差です。"},
};
// clang-format on

void Read_Me_Guide() {
    // One cursor runs through the whole table, so the order of kReadMe is the order on the page.
    // It is created inside the callback, so each drawing starts again at 20, 15.
    fw::Show_Read_Me([] {
        fw::TextCursor at{20, 15};
        for (const ReadMeLine& l : kReadMe) fw::Moji_Down(at, l.colour, l.step, l.size, l.text);
    });
}

}  // namespace

void menu(int n) {
    fw::PubObj = &Form1;
    fw::Sousa_Hide_5();
    switch (n) {
        case 0: fw::toggleGuidance(); break;
        case 1: Re_Input(); break;
        case 2:
            fillSample(1, 7);
            Calc_Guide_Load();
            break;
        case 3:
            fillSample(2, 5);
            // Must follow fillSample(), which writes numbers into these same rows, and come before
            // the calculation.
            for (int i : {9, 13, 17}) setBox(i, "-");
            choose("chkWork", 1, 1);
            choose("chkWork", 2, 0);
            Calc_Guide_Load();
            break;
        case 4: Read_Me_Guide(); break;
        case 5: {
            pm::Control* select = Form1.find("cmdSentei");
            // The button is hidden only while printing, and its earlier visibility is put back, so
            // one that was hidden before does not appear afterwards.
            const bool shown = select && select->visible();
            if (select) select->setVisible(false);
            fw::Printer_Print();
            if (select) select->setVisible(shown);
            break;
        }
        case 6: fw::endProgram();
        default: break;
    }
    // Set after the switch, so while an entry is still being handled lastMenu holds the previous
    // one.
    state.lastMenu = n;
}

}  // namespace rail_carriage_sizer
