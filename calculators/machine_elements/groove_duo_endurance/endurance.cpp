/*
 * Runs the input form of a two-bearing life calculation: a series option for the left and right
 * side, six text rows, guidance texts and the menu. Option clicks and accepted rows both lead to
 * Chk_Next, which asks for the next missing input, offers the calculate button, or recalculates
 * once a first result exists. Calc_Pair reads the form afresh, checks it and passes the values to
 * ball::Lh_BeaBa. The counter fw::nCALC links the two: Re_Input sets it to 0 and each finished
 * calculation raises it.
 */
#include <string>

#include "ball_bearings/heading_sketch.h"
#include "ball_bearings/pair_life.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/page_reset.h"
#include "fw/printing.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "groove_duo_endurance.h"
#include "rows.h"
#include "svc/services.h"

namespace groove_duo_endurance {
namespace {

namespace names = fw::names;

// The position in this list is the option's index on the form, so index 1 is series 62 and index 2
// is series 63; reordering it would change what each option means.
constexpr int kSeries[] = {60, 62, 63, 67, 68, 69};
constexpr int kSeries67 = 3;  // the option of series 67

void show(std::string_view name, bool visible, int index = -1) {
    // A control the form does not have is passed over; index -1 is used for controls that are not
    // part of an array.
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

const char* optionName(int side) { return side == 1 ? "optKeiretu_1" : "optKeiretu_2"; }

// The series whose option is set on a side, 0 when none is.
int16_t chosenSeries(int side) {
    for (int i = 0; i <= 5; ++i)
        if (const pm::Control* o = Form1.find(optionName(side), i); o && o->value() != 0)
            return static_cast<int16_t>(kSeries[i]);
    return 0;
}

void focusEsc() {
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
}

// Series 67 has 7 bearings: a larger number of that side is set back to 7.
void correct67(int side) {
    // The bearing numbers are in text rows 5 (left) and 6 (right), hence 4 + side.
    const pm::Control* o = Form1.find(optionName(side), kSeries67);
    pm::Control* box = Form1.find(names::txtInp, 4 + side);
    // Nothing happens unless series 67 is set on this side and the number is above the limit: 9 is
    // replaced after the message, 7 is left alone.
    if (!o || o->value() == 0 || !box || fw::CInt(fw::Val(box->text())) <= kLast67) return;
    const std::string which = side == 1 ? "左側" : "右側";
    svc::services().msgBox(std::string("軸受系列が 67 の時の 登録No.は 最大が 7 です。") + "\r\r" +
                               "OK か Enter を ｸﾘｯｸすると、" + which + " 登録No. を 7 に訂正します。",
                           svc::kOkOnly, "");
    box->setText(fw::Str_Keta8(kLast67));
}

}  // namespace

void Re_Input() {
    // With the count at 0, completing the inputs only offers the calculate button instead of
    // calculating at once.
    fw::nCALC = 0;
    fw::PubObj = &Form1;
    fw::Cls_Hide(Form1);
    ball::Keiretu_1 = ball::Keiretu_2 = 0;
    tapered_pair::emptyPairRows(Form1, kRows);
    // The options have to be cleared as well as the stored series, because Calc_Pair takes the
    // series from the options.
    for (int side = 1; side <= 2; ++side)
        for (int i = 0; i <= 5; ++i)
            if (pm::Control* o = Form1.find(optionName(side), i)) o->setValue(0);
    Midasi_BeaBa();
    Sousa("Start");
}

void optKeiretu_Click(int side, int i) {
    // Keeps the index inside kSeries, which has six entries.
    if (i < 0 || i > 5) return;
    (side == 1 ? ball::Keiretu_1 : ball::Keiretu_2) = static_cast<int16_t>(kSeries[i]);
    Chk_Next();
}

void inputRowEnter(int i) {
    // A row that is not accepted stops here, so no number is stored and the form does not move on.
    if (!tapered_pair::enterPairRow(Form1, kRows, i)) return;
    if (i == 5 || i == 6) (i == 5 ? No_1 : No_2) = fw::CInt(tapered_pair::pairRowValue(Form1, kRows, i));
    Chk_Next();
}

void Chk_Next() {
    // The left series is asked for first, then the right; no text row is looked at until both are
    // known.
    if (ball::Keiretu_1 == 0) {
        Sousa("Start");
        return;
    }
    if (ball::Keiretu_2 == 0) {
        Sousa("optKeiretu_1");
        return;
    }
    // Numbers are corrected before anything below can calculate, because changing a side to series
    // 67 can make a number already entered too large.
    correct67(1);
    correct67(2);
    // The first empty row gets the focus and ends the check, so gaps are filled from the top down.
    for (int i = 1; i <= static_cast<int>(kRows.size()); ++i) {
        pm::Control* b = Form1.find(names::txtInp, i);
        if (b && b->text().empty()) {
            Form1.setFocus(*b);
            return;
        }
    }
    // After a first result, any further accepted input recalculates without the button.
    if (fw::nCALC > 0) {
        Calc_Pair();
        return;
    }
    Sousa("End_Inp");
    show(names::cmdCalc, true);
}

void Calc_Pair() {
    fw::PubObj = &Form1;
    // The options on the form decide, which also covers those set by the menu rather than by a
    // click. If a side has none, Chk_Next meets the same 0, shows its prompt and returns, so the
    // two functions do not keep calling each other.
    ball::Keiretu_1 = chosenSeries(1);
    ball::Keiretu_2 = chosenSeries(2);
    if (ball::Keiretu_1 == 0 || ball::Keiretu_2 == 0) {
        Chk_Next();
        return;
    }
    // Values typed without Enter are checked as Enter checks them.
    correct67(1);
    correct67(2);
    // Checked before the page is cleared, so unacceptable values leave the previous result
    // standing.
    if (!tapered_pair::pairRowsAcceptable(Form1, kRows)) return;
    focusEsc();
    fw::Cls_Hide(Form1);
    // The pause button is visible only while the calculation runs.
    show(names::cmdPause, true);
    auto row = [](int i) { return tapered_pair::pairRowValue(Form1, kRows, i); };
    const float FrL = row(1), FrR = row(2), Fa = row(3), N = row(4);
    const int left = fw::CInt(row(5)), right = fw::CInt(row(6));
    ball::Lh_Disp = -1;
    ball::Lh_BeaBa(1, FrL, FrR, Fa, N, left, right);
    Midasi_BeaBa();
    Sousa("End");
    // Counted only after a completed run; from here on Chk_Next recalculates by itself.
    ++fw::nCALC;
    show(names::cmdPause, false);
}

void Midasi_BeaBa() { ball::gMidasi_BeaBa({.axisY = 310, .gap = 60, .radialLoad = false}); }

void Sousa(const std::string& key) {
    const auto choose = [](const std::string& what) {
        return fw::fixedLines({what + " を 指定して下さい", "",
                               "ﾏｳｽの矢印を " + what + " の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい"});
    };
    // Built once and kept. The choice prompts are fixed text, while the row entry is a function
    // because its text depends on the row asked for.
    static const fw::GuideTable kTable{
        .entries =
            {
                {.key = "txtInp",
                 .prefix = true,
                 .lines =
                     [](const std::string& k, fw::GuideLines& g) {
                         // The prefix txtInp has six characters, so the rest of the key is the row
                         // number: txtInp5 gives 5.
                         const int i = static_cast<int>(fw::Val(k.substr(6)));
                         g(1) = fw::enterRowLine(Form1, i);
                         fw::rowDefaultLine(i, g, fw::DefaultText::Signed);
                     }},
                {.key = "Start", .focusToEsc = true, .lines = choose("左側 系列")},
                {.key = "optKeiretu_1", .focusToEsc = true, .lines = choose("右側 系列")},
                fw::toCalculateGuide(),
                fw::toMenuGuide(),
            },
        .title = "Private Sub Sousa",
    };
    fw::showGuide(kTable, key);
}

void menu(int n) {
    fw::PubObj = &Form1;
    fw::Mnu_Index = static_cast<int16_t>(n);
    fw::Sousa_Hide_7();
    show(names::fraRef, false);
    switch (n) {
        case 0: fw::toggleGuidance(); break;
        case 1: Re_Input(); break;
        case 2:
        case 3:
            // The reset has to come first, since it empties the rows and options that the lines
            // below fill with the example.
            Re_Input();
            tapered_pair::fillPairDefaults(Form1, kRows);
            No_1 = No_2 = 9;
            // Index 2 sets series 63 on the left and index 1 below sets series 62 on the right.
            if (pm::Control* o = Form1.find("optKeiretu_1", 2)) o->setValue(1);
            if (pm::Control* o = Form1.find("optKeiretu_2", 1)) o->setValue(1);
            // Item 2 calculates the example at once; item 3 stops with the values filled in, so
            // they can be changed before calculating.
            if (n == 2) {
                Calc_Pair();
            } else {
                show(names::cmdCalc, true);
                Sousa("End_Inp");
            }
            break;
        case 4: fw::Printer_Print(); break;
        case 5: fw::endProgram(); break;
        default: break;
    }
}

}  // namespace groove_duo_endurance
