/*
 * Drives the input window of the bearing selection from the first choice to the result sheet. The
 * user picks a shock class, then one of its load factors, then a safety level, and fills five
 * rows; the choice handlers store their results in Typ_Shock, Ef and Efo. Inp_Chk_Next is the hub:
 * it looks for the first thing still missing, sends the user there, and otherwise offers 計算 or
 * recalculates. Which of the two depends on fw::nCALC, which Re_Input zeroes and Calc raises. Menu
 * and click commands go through fw::runOnWindow.
 */
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "catalogs/ball_bearings.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/window_commands.h"
#include "groove_single_sizer.h"
#include "program.h"
#include "resets/registry.h"

namespace groove_single_sizer {

// -2 means not chosen yet. It lies below each threshold Inp_Chk_Next tests (1, 1 and 0.1), as does
// the 0 that Calc stores in Ef or Efo when no button is set.
int Typ_Shock = -2;
float Ef = -2, Efo = -2;
int Menu_Last = -1;

namespace {

namespace names = fw::names;

// Radial load, axial load, minimum bore, speed, life: Calc reads the rows by these positions, so
// the order must match the design's input table.
constexpr int kRows = 5;

// Must restore the same values as the initialisers above.
void resetState() {
    Typ_Shock = -2;
    Ef = Efo = -2;
    Menu_Last = -1;
}
RESETS_ENTRY("groove_single_sizer", resets::Layer::Programs, &resetState);

pm::Control* box(int i) { return Form1.find(names::txtInp, i); }

void show(std::string_view name, bool visible, int index = -1) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

void command(std::function<void()> work) { fw::runOnWindow(Form1, std::move(work)); }

// The load factors by shock class, for the reference box.
void shockTable() {
    fw::Ref_Txt(1) = "ショック   荷重係数";
    fw::Ref_Txt(2) = "殆ど 無し  1　～1.2  電気機械、工作機械、計器類";
    fw::Ref_Txt(3) = "少し 有り　1.2～1.5  鉄道車両、自動車、圧延機、金属機械,製紙機械、";
    fw::Ref_Txt(4) = "　　　　　　　　　  　印刷機械、航空機、繊維機械、電装品、事務機械";
    fw::Ref_Txt(5) = "激しい     1.5～3　　粉砕機、農業機械、建設機械、物上げ機械";
}

// A choice to make on an option frame.
std::function<void(const std::string&, fw::GuideLines&)> choose(const char* word, bool withTable) {
    // The lambda keeps the bare pointer, so word has to outlive the static guide table; the string
    // literals passed below do.
    return [word, withTable](const std::string&, fw::GuideLines& g) {
        g(1) = std::string(word) + " を 指定して下さい";
        g(3) = std::string("ﾏｳｽの矢印を ") + word + " の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい";
        if (withTable) shockTable();
    };
}

void inputRow(const std::string& key, fw::GuideLines& g) {
    // Skips the six letters of "txtInp": "txtInp3" gives row 3.
    const int i = static_cast<int>(fw::Val(key.substr(6)));
    g(1) = fw::enterRowLine(Form1, i);
    fw::rowDefaultLine(i, g);
    // A bore of 0 means no minimum. This line is set after rowDefaultLine so that it is the one
    // that stays.
    if (i == 3) {
        g(2) = std::string("ﾍﾞｱﾘﾝｸﾞ内径を指定しない時は 0") + " を 入力して下さい";
        fw::Ref_Txt(1) = "軸の強度から来る ﾍﾞｱﾘﾝｸﾞ内径minです";
    }
}

const fw::GuideTable& guideTable() {
    static const fw::GuideTable kTable{
        .entries =
            {
                {.key = "txtInp", .prefix = true, .lines = inputRow},
                {.key = "Start", .focusToEsc = true, .lines = choose("ショック", true)},
                {.key = "Typ", .focusToEsc = true, .lines = choose("ショック", false)},
                {.key = "Ef", .focusToEsc = true, .lines = choose("荷重係数", true)},
                {.key = "fraEfo", .focusToEsc = true, .lines = choose("静荷重係数", false)},
                {.key = "Efo", .focusToEsc = true, .lines = choose("静荷重係数", false)},
                fw::toCalculateGuide(),
                fw::toMenuGuide(),
            },
        .title = "Sub Sousa",
    };
    return kTable;
}

void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .loadCatalogs = catalogs::d_BeaBa,
                            .settings =
                                [] {
                                    fw::rowsWithDefaults(kRows);
                                    fw::nInp_M = 9;
                                    // The load-factor frames share the place of the first.
                                    if (pm::Control* first = Form1.find("fraEf", 1))
                                        for (int k = 2; k <= 3; ++k)
                                            if (pm::Control* f = Form1.find("fraEf", k))
                                                f->move(first->left(), first->top(), f->width(), f->height());
                                },
                            .title = std::string("機械要素 の 選定    ") + "( 重力 単位 )",
                            .reset = Re_Input,
                        });
}

// What each row refuses (Inp_NG) and what it asks about (Inp_Chk_OK).
bool refusedValue(int i, float v) {
    // Needed first: comparisons with NaN are false, so NaN would pass both the test below and
    // unusualValue.
    if (!std::isfinite(v)) return true;
    // Radial load and life must be above 0. Axial load, bore and speed may be 0 here, though a
    // speed of 0 is still asked about as unusual.
    return (i == 1 || i == 5) ? v <= 0 : v < 0;
}

// The limits themselves pass without a question: a radial load of 10 or 10000 is accepted, 9.9 is
// asked about.
bool unusualValue(int i, float v) {
    switch (i) {
        case 1: return v < 10 || v > 10000;
        case 2: return v > 10000;
        case 3: return v > 100;
        case 4: return v < 1 || v > 2000;
        case 5: return v < 0.1 || v > 10000;
        default: return false;
    }
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(guideTable(), key); }

void emphasise(const std::string& frame, int index, bool on) {
    if (pm::Control* f = Form1.find(frame, index)) {
        f->setForeColor(fw::Color_N(on ? 3 : 9));
        f->setFontBold(on);
    }
}

// The typed text is turned into a number and written back in the common format before it is
// judged. Only a value that is neither refused nor declined moves the entry on.
void inputRowEnter(int i) {
    pm::Control* b = box(i);
    if (!b || i < 1 || i > kRows) return;
    fw::beginRowEntry(*b, i, fw::EmptyBox::Blank);
    const float v = fw::CSng(fw::Val(b->text()));
    b->setText(fw::Str_Keta8(v));
    if (refusedValue(i, v)) {
        fw::refuseAsTyped(i, v);
        return;
    }
    if (unusualValue(i, v) && !fw::confirmUnusual(i, v)) return;
    Inp_Chk_Next();
}

// Stops at the first gap, in the order rows, shock class, load factor, safety level. An empty row
// returns before Draw_Base, so the page stays as it was; a missing choice leaves just the base
// drawing, without an old sheet.
void Inp_Chk_Next() {
    for (int i = 1; i <= kRows; ++i) {
        pm::Control* b = box(i);
        if (b && fw::trimSpaces(b->text()).empty()) {
            Form1.setFocus(*b);
            return;
        }
    }
    Draw_Base();
    if (Typ_Shock < 1) {
        emphasise("fraTyp", -1, true);
        Sousa("Typ");
        return;
    }
    // The smallest factor offered is 1, so a valid choice never falls below this. Typ_Shock is at
    // least 1 here and can index the frame.
    if (Ef < 1) {
        emphasise("fraEf", Typ_Shock, true);
        Sousa("Ef");
        return;
    }
    if (Efo < 0.1f) {
        emphasise("fraEfo", -1, true);
        Sousa("Efo");
        return;
    }
    Sousa("End_Inp");
    // Calc counts itself before it checks its input, so even after a run that ended in a message,
    // later changes recalculate directly.
    if (fw::nCALC > 0)
        Calc();
    else
        show(names::cmdCalc, true);
}

void optTyp_Click(int i) {
    Typ_Shock = i;
    fw::Sousa_Hide_5();
    emphasise("fraTyp", -1, false);
    // All three groups are cleared because Calc lets a higher group win: a 2 left set in optEf3
    // would override a 1.1 chosen in optEf1. The first group has three buttons, hence the null
    // check.
    for (int k = 1; k <= 3; ++k)
        for (int j = 1; j <= 4; ++j)
            if (pm::Control* o = Form1.find("optEf" + fw::NumText(k), j)) o->setValue(0);
    for (int k = 1; k <= 3; ++k) show("fraEf", false, k);
    // The old factor belongs to another class; dropping it makes Inp_Chk_Next ask again.
    Ef = -2;
    show("fraEf", true, i);
    Sousa("Ef");
}

void optEf_Click(int frame, int i) {
    pm::Control* o = Form1.find("optEf" + fw::NumText(frame), i);
    if (!o) return;
    // The caption is the value: the button "1.2" gives 1.2.
    Ef = fw::CSng(fw::Val(o->text()));
    if (frame == 1) show(names::fraRef, false);
    emphasise("fraEf", frame, false);
    if (fw::nCALC == 0)
        show("fraEfo", true);
    else
        Calc();
    Sousa("fraEfo");
}

void optEfo_Click(int i) {
    // Calc reads the level again from the buttons through its own copy of this table in
    // chosenSafety, so the two must agree. Button 1 gives 0.5.
    static const float kLevels[] = {0.5f, 1, 2};
    if (i < 1 || i > 3) return;
    Efo = kLevels[i - 1];
    emphasise("fraEfo", -1, false);
    if (fw::nCALC == 0) {
        if (pm::Control* first = box(1)) Form1.setFocus(*first);
    } else {
        Calc();
    }
    // On a first entry this moves the focus on to the first empty row, or shows 計算 when the rows
    // are already filled.
    Inp_Chk_Next();
}

// Back to the first step. With nCALC at 0, the choices that follow lead through the entry again
// instead of calculating at once.
void Re_Input() {
    fw::PubObj = &Form1;
    fw::nCALC = 0;
    Form1.cls();
    for (int i = 1; i <= kRows; ++i)
        if (pm::Control* b = box(i)) b->setText("");
    Draw_Base();
    for (int i = 1; i <= 3; ++i) {
        for (const char* name : {"optTyp", "optEf1", "optEfo"})
            if (pm::Control* o = Form1.find(name, i)) o->setValue(0);
    }
    Typ_Shock = -2;
    Ef = Efo = -2;
    emphasise("fraTyp", -1, false);
    for (int k = 1; k <= 3; ++k) emphasise("fraEf", k, false);
    emphasise("fraEfo", -1, false);
    Sousa("Start");
}

// Called at the end of the page design, when the controls exist.
void wireHandlers(pm::Page& form) {
    form.on(pm::Event::Load, "", startUp);
    fw::wireInputRows(form, {.sousa = Sousa, .enter = inputRowEnter, .enterAsCommand = true});
    form.on(pm::Event::Click, "optTyp", [](int i) { command([i] { optTyp_Click(i); }); });
    // k is copied into the handler, which runs long after the loop has ended.
    for (int k = 1; k <= 3; ++k)
        form.on(pm::Event::Click, "optEf" + fw::NumText(k), [k](int i) { command([k, i] { optEf_Click(k, i); }); });
    form.on(pm::Event::Click, "optEfo", [](int i) { command([i] { optEfo_Click(i); }); });
    form.on(pm::Event::Click, names::cmdCalc, [](int) {
        command([] {
            show(names::cmdCalc, false);
            Draw_Base();
            Calc();
        });
    });
    form.on(pm::Event::Click, names::mnu_Form1, [](int n) { command([n] { menu(n); }); });
}

}  // namespace groove_single_sizer
