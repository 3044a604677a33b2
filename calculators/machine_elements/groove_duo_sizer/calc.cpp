#include <cmath>
#include <exception>
#include <string>

#include "ball_bearings/formula_sheet.h"
#include "ball_bearings/pair_life.h"
#include "ball_bearings/pair_selection.h"
#include "bearing_reference/life_tables.h"
#include "drawing/texts.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/display_time_options.h"
#include "fw/form.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/page_reset.h"
#include "fw/printing.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/waiting.h"
#include "groove_duo_sizer.h"
#include "svc/services.h"

namespace groove_duo_sizer {

namespace {

namespace names = fw::names;

void show(std::string_view name, bool visible, int index = -1) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

// The index of the set option of a group (first..last), -1 when none.
int chosen(const std::string& group, int first, int last) {
    for (int i = first; i <= last; ++i)
        if (pm::Control* o = Form1.find(group, i); o && o->value() != 0) return i;
    return -1;
}

float chosenCaption(const std::string& group, int first, int last, float none) {
    const int i = chosen(group, first, last);
    pm::Control* o = i >= first ? Form1.find(group, i) : nullptr;
    return o ? fw::CSng(fw::Val(o->text())) : none;
}

void waitNotes(bool visible) {
    for (int k = 0; k <= 5; ++k) show(names::lblRem, visible, k);
}

// A pause left on by a search that a command ended is released.
void releasePause() {
    fw::resetPage(
        &Form1,
        {.clear = fw::PageReset::Clear::None, .releasePause = true, .pauseButtonReset = true, .adoptOptions = false});
}

// Each step of the stepwise modes is shown, and stays on the page for the
// display time: the pause button holds it, and a command chosen meanwhile
// ends the search here. (The options set the display time when clicked, so
// a change acts at the next wait.)
void showStep(const ball::PairStep& step) {
    ball::showPairTable();
    if (!step.found) fw::Wait_Sec(ball::Disp_Time);
}

// A search ended by a command chosen at one of its waits leaves the window
// as a finished calculation would, without a half-way page: the sketch and
// the load list, the pause released, 計算 and 負荷追加 offered again.
class AbandonGuard {
public:
    AbandonGuard() : entered_(std::uncaught_exceptions()) {}
    AbandonGuard(const AbandonGuard&) = delete;
    AbandonGuard& operator=(const AbandonGuard&) = delete;
    ~AbandonGuard() {
        if (std::uncaught_exceptions() <= entered_) return;
        // Nothing may escape while the search unwinds.
        try {
            fw::PubObj = &Form1;
            Cls_Cut();
            releasePause();
            show(names::cmdPause, false);
            show(names::fraWait, false);
            waitNotes(false);
            Midasi_BeaBa();
            Print_Fuka_Fr();
            show(names::cmdCalc, true);
            show(names::cmdAdd, true);
        } catch (...) {
        }
    }

private:
    int entered_;
};

}  // namespace

void resetSearchState() {
    ball::Keiretu_6869 = 0;
    ball::Fr_1 = 0;
    ball::Fr_2 = 0;
    waitNotes(false);
    releasePause();
}

void Calc() {
    fw::PubObj = &Form1;
    show(names::cmdCalc, false);
    show(names::cmdAdd, false);
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
    Cls_Cut();
    show(names::fraInp_E, false);
    show("cmdNext", false);
    show(names::lblCut, false);

    const float L_Set = acceptedRow(1), Ds_1 = acceptedRow(2), Ds_2 = acceptedRow(3), Fa = acceptedRow(4),
                N = acceptedRow(5), Lh_Req = acceptedRow(6);
    if (const int mode = chosen("optTyp", 1, 3); mode > 0) Typ_Keiretu = static_cast<int16_t>(mode);
    ball::Keiretu_1 = static_cast<int16_t>(chosenCaption("optKeiretu_1", 0, 5, ball::Keiretu_1));
    ball::Keiretu_2 = static_cast<int16_t>(chosenCaption("optKeiretu_2", 0, 5, ball::Keiretu_2));
    if (Shokku >= 1 && Shokku <= 3) {
        const std::string group = "optEf" + fw::NumText(Shokku);
        Ef = chosenCaption(group, 1, 4, Ef);
    }
    static constexpr float kEfo[] = {0, .5f, 1, 2};
    if (const int i = chosen("optEfo", 1, 3); i > 0) Efo = kEfo[i];
    if (Ef == 0 || Efo == 0) {
        fw::Msg_2("Ef", Ef, "Efo", Efo, "Sub Calc");
        return;
    }
    fw::takeChosenDisplayTime(Form1, ball::Disp_Time);
    const bool stepwise = Typ_Keiretu == ball::kSeriesPerSide || Typ_Keiretu == ball::kAllSeries;
    releasePause();
    if (stepwise) {
        show(names::cmdPause, true);
        waitNotes(true);
    }

    Resultant load;
    if (!resultantOf(load)) {
        svc::services().msgBox("負荷の合計が 0 です\r\r合力の位置が定まらないので 計算できません",
                               svc::kOkOnly | svc::kExclamation, "Sub Calc");
        show(names::cmdPause, false);
        waitNotes(false);
        Print_Fuka_Fr();
        show(names::cmdAdd, true);
        Sousa("End");
        return;
    }
    ball::Tbl_X = 12;
    const AbandonGuard guard;
    const ball::Selection result = ball::cBeaBa_2(Typ_Keiretu, L_Set, load.F, load.xF, Fa, N, Lh_Req, Ef, Efo, Ds_1,
                                                  Ds_2, stepwise ? ball::StepReport(showStep) : ball::StepReport());
    // The last pair shown stays only when it reaches the life: a search that
    // ran out of rows leaves no table that could pass for a result.
    if (stepwise && result != ball::Selection::Found) Cls_Cut();
    Midasi_BeaBa();
    Print_Fuka_Fr();
    // Arguments the search refused (a mode not chosen, a factor) stop the
    // calculation after their message: nothing is counted as calculated, so
    // the next one is not taken for a recalculation of series 68 and 69.
    if (result == ball::Selection::Refused) {
        show(names::cmdPause, false);
        waitNotes(false);
        show(names::cmdCalc, true);
        show(names::cmdAdd, true);
        Sousa("End_Inp");
        return;
    }
    if (stepwise && result == ball::Selection::Found)
        drawing::gMoji_Covered(
            .0001f, 15, 103,
            "Fr_1 = " + fw::NumTextSigned(ball::Fr_1) + "(kgf)    Fr_2 = " + fw::NumTextSigned(ball::Fr_2) + "(kgf)");
    if (Menu_No == 2 && Fa > 0) {
        fw::Moji_XY(1, 81, 74, -10, "ｱｷｼｱﾙ負荷のある時の Sample です");
        fw::Moji_XY(1, 81, 78, -10, "Fa ｱｷｼｱﾙ負荷 を 0 にしてみて下さい");
    }
    show("cmdEnd", true);
    show(names::cmdAdd, true);
    show(names::cmdPause, false);
    show(names::fraWait, false);
    waitNotes(false);
    if (Typ_Keiretu == ball::kSameSeries && ball::Keiretu_6869 == 0) show("cmdNext", true);
    Sousa("End");
    ++fw::nCALC;
    ball::Keiretu_6869 = -1;
}

void nextSeries() {
    ball::Keiretu_6869 = -1;
    Calc();
}

void Sample() {
    Re_Input();
    Menu_No = 2;
    for (int i = 1; i <= 6; ++i) setRowText(i, fw::Str_Keta8(fw::Inp_Def(i)));
    if (pm::Control* same = Form1.find("optTyp", 1)) same->setValue(1);
    const float loads[3][2] = {{500, 50}, {400, 200}, {300, 300}};
    for (int r = 1; r <= 3; ++r) {
        fw::E_(r, 1) = loads[r - 1][0];
        fw::E_(r, 2) = loads[r - 1][1];
    }
    nFuka = 3;
    Print_Fuka_Fr();
    show("fraEf", true, 1);
    show("fraEfo", true);
    for (const char* option : {"optShokku", "optEf1"})
        if (pm::Control* o = Form1.find(option, 1)) o->setValue(1);
    if (pm::Control* o = Form1.find("optEfo", 2)) o->setValue(1);
    Ef = 1;
    Efo = 1;
    Calc();
}

void menu(int n) {
    fw::PubObj = &Form1;
    fw::Sousa_Hide_7();
    switch (n) {
        case 0: fw::toggleGuidance(); break;
        case 1: Re_Input(); break;
        case 2: Sample(); break;
        case 3: ball::Siki_BeaBa(); break;
        case 4: bearing_reference::Life_Bearing_Table(); break;
        case 5: fw::Printer_Print_Btn(); break;
        case 6: fw::endProgram();
        default: break;
    }
    Menu_No = static_cast<int16_t>(n);
}

}  // namespace groove_duo_sizer
