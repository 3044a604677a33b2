/*
 * Keeps the input state of the bearing-pair selection window and decides when a calculation may
 * run. Option clicks and entered rows store their value and then call Chk_Next, which asks for the
 * first input still missing. Once the inputs are complete it offers 計算 before the first
 * calculation, and calls Calc directly after one. Re_Input puts the window back to its starting
 * state, at load as well as on request. Calc reads the rows through acceptedRow, so a value takes
 * part only after it has been accepted.
 */
#include <array>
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
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/window_commands.h"
#include "fw/window_handlers.h"
#include "groove_duo_sizer.h"
#include "program.h"
#include "resets/registry.h"

namespace groove_duo_sizer {

int16_t Typ_Keiretu = -1;
// Negative means not chosen yet: Chk_Next compares Shokku and Ef with 1 and Efo with 0.1, so the
// starting values of all three fail its tests.
int16_t Shokku = -2;
float Ef = -2;
float Efo = -2;
// The last menu command. The sample sets it before it calculates, because Calc reads it to decide
// whether to print the sample's notes.
int16_t Menu_No = 0;
// The number of radial loads in use. They fill the rows of fw::E_ from 1 on, with the force in
// column 1 and the position in column 2.
int nFuka = 0;
float Fuka_X = 150, Fuka_Y = 40;
int Fuka_Page = 1;

namespace {

namespace names = fw::names;

// Rows are numbered 1 to 6, so an array of kRows + 1 elements is indexed by row number directly
// and leaves element 0 unused.
constexpr int kRows = 6;

// The text of each input row as last accepted: a refused or cancelled value
// gives way to it, so the page never shows a value the calculation did not
// take.
std::array<std::string, kRows + 1> acceptedText{};

// Repeats the initial values given at the definitions above. A changed default has to be changed
// in both places, and in Re_Input where it sets the same variable.
void resetWindowState() {
    Typ_Keiretu = -1;
    Shokku = -2;
    Ef = -2;
    Efo = -2;
    Menu_No = 0;
    nFuka = 0;
    Fuka_X = 150;
    Fuka_Y = 40;
    Fuka_Page = 1;
    acceptedText = {};
}
RESETS_ENTRY("groove_duo_sizer", resets::Layer::Programs, &resetWindowState);

// Gives null when the page has no such box, so callers test the result before using it.
pm::Control* box(int i) { return Form1.find(names::txtInp, i); }

void showForm1(std::string_view name, bool visible, int index = -1) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

void foreColour(std::string_view name, int index, int16_t colour) {
    if (pm::Control* c = Form1.find(name, index)) c->setForeColor(fw::Color_N(colour));
}

// Every command runs as a sequence on this window: one chosen while a
// stepwise search waits ends that search first.
void command(std::function<void()> work) { fw::runOnWindow(Form1, std::move(work)); }

void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .loadCatalogs = catalogs::d_BeaBa,
                            .settings =
                                [] {
                                    fw::nInp = kRows;
                                    fw::nInp_E = 2;
                                    fw::nInp_M = 9;
                                },
                            .title = std::string("機械要素 の 選定    ") + "( 重力 単位 )",
                        });
    // The three load-factor frames share one place.
    if (pm::Control* first = Form1.find("fraEf", 1))
        for (int k = 2; k <= 3; ++k)
            if (pm::Control* f = Form1.find("fraEf", k))
                f->move(first->left(), first->top(), first->width(), first->height());
    // The load boxes' defaults are read from the texts the page was designed with. This must come
    // before Re_Input, which empties those boxes.
    for (int i = 1; i <= 2; ++i)
        if (pm::Control* b = Form1.find(names::txtInp_E, i)) fw::Inp_E_Def(i) = fw::CSng(fw::Val(b->text()));
    // With the flag at -1, Enter on an empty row fills in that row's default (see inputRowEnter).
    for (int i = 1; i <= kRows; ++i) fw::Inp_Def_Flag(i) = -1;
    Re_Input();
}

// Values refused on entry, and values asked about.
bool refusedValue(int i, float v) {
    // Row 4, the axial load, has no case, so zero and negative values pass. A bore of 0 in rows 2
    // and 3 also passes, as it means that no bore is specified.
    switch (i) {
        case 1: return v <= 0;
        case 2:
        case 3: return v < 0;
        case 5: return v <= 0;
        case 6: return v <= 0 || v > 60000;
        default: return false;
    }
}
bool unusualValue(int i, float v) {
    // Asked only after refusedValue has let the value through, so the lower limits here meet
    // positive values only. In row 1, 5 leads to a question, while 0 has already been refused.
    switch (i) {
        case 1: return v < 10 || v > 10000;
        case 2:
        case 3: return v > 100;
        case 4: return v > 10000;
        case 5: return v < 1 || v > 10000;
        default: return false;
    }
}

const std::string kClick = " を ｸﾘｯｸして下さい";
const std::string kEnter = " を 入力して下さい";

// Guide lines of the option steps: the word W of the step.
std::function<void(const std::string&, fw::GuideLines&)> chooseLines(std::string word) {
    // The word is moved into the returned function, which therefore owns its text and can outlive
    // this call inside the static guide table.
    return [word = std::move(word)](const std::string&, fw::GuideLines& g) {
        g(1) = word + " を 指定して下さい";
        g(3) = "ﾏｳｽの矢印を " + word + " の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい";
    };
}

// The shock classes and their load factors in the reference box.
void loadFactorTable(const std::string& title) {
    fw::Ref_Txt(1) = title;
    fw::Ref_Txt(2) = "殆ど 無し  1　～1.2  電気機械、工作機械、計器類";
    fw::Ref_Txt(3) = "少し 有り　1.2～1.5  鉄道車両、自動車、圧延機、金属機械,製紙機械、";
    fw::Ref_Txt(4) = "　　　　　　　　　  　印刷機械、航空機、繊維機械、電装品、事務機械";
    fw::Ref_Txt(5) = "激しい     1.5～3　　粉砕機、農業機械、建設機械、物上げ機械";
}

void inputRowLines(const std::string& key, fw::GuideLines& g) {
    // Skips the six letters of "txtInp" and reads the row number after them. The prefix match that
    // leads here guarantees that those letters are present.
    const int i = static_cast<int>(fw::Val(key.substr(6)));
    g(1) = fw::enterRowLine(Form1, i);
    if (i == 2 || i == 3) {
        g(2) = std::string("ﾍﾞｱﾘﾝｸﾞ内径を指定しない時は 0") + kEnter;
        if (nFuka == 0) fw::Ref_Txt(1) = "軸の強度から来る ﾍﾞｱﾘﾝｸﾞ内径minです";
    }
    fw::rowDefaultLine(i, g, fw::DefaultText::Signed);
}

const fw::GuideTable& guideTable() {
    auto withTable = [](std::string word, std::string title) {
        // Adds the load-factor table to the ordinary option lines. The table goes to the shared
        // reference texts, so it is written anew each time such a guide is shown.
        return [lines = chooseLines(std::move(word)), title = std::move(title)](const std::string& key,
                                                                                fw::GuideLines& g) {
            lines(key, g);
            loadFactorTable(title);
        };
    };
    // Built once, on the first call. Texts that can change later have to be fetched inside an
    // entry's function and not while the table is built.
    static const fw::GuideTable kTable{
        .entries =
            {
                {.key = "txtInp", .prefix = true, .anyCase = true, .lines = inputRowLines},
                {.key = "Inp_E 1",
                 .anyCase = true,
                 .lines = fw::fixedLines({std::string("ﾗｼﾞｱﾙ荷重の 負荷") + kEnter, "ﾏｲﾅｽ　でも OK"})},
                {.key = "Inp_E 2",
                 .anyCase = true,
                 .lines = fw::fixedLines({std::string("ﾗｼﾞｱﾙ荷重の 負荷位置") + kEnter +
                                          "     左側ﾍﾞｱﾘﾝｸﾞｾﾝﾀより左はﾏｲﾅｽで入力して下さい"})},
                {.key = "End_Inp",
                 .anyCase = true,
                 .lines =
                     [](const std::string&, fw::GuideLines& g) {
                         // Looked up when the guide is shown, so the line follows the caption's
                         // current text.
                         pm::Control* caption = Form1.find(names::txmInp_E, 1);
                         g(1) = (caption ? caption->text() : std::string()) + kEnter;
                         g(2) = "変更,削除,追加 がなければ 計算" + kClick;
                     }},
                {.key = "End",
                 .anyCase = true,
                 .focusToEsc = true,
                 .lines =
                     fw::fixedLines({"追加があれば 追加" + kClick, "追加が無ければ メニュ－バ－の何れか" + kClick})},
                {.key = "Start",
                 .anyCase = true,
                 .focusToEsc = true,
                 .lines = withTable("2個の軸受系列", "ｼｮｯｸ   荷重係数")},
                {.key = "Shokku", .anyCase = true, .focusToEsc = true, .lines = chooseLines("ｼｮｯｸ")},
                {.key = "fraEfo", .anyCase = true, .focusToEsc = true, .lines = chooseLines("静荷重係数")},
                {.key = "Ef",
                 .anyCase = true,
                 .focusToEsc = true,
                 .lines = withTable("荷重係数", "ｼｮｯｸ   　  荷重係数")},
                {.key = "Efo", .anyCase = true, .focusToEsc = true, .lines = chooseLines("静荷重係数")},
                {.key = "Cut",
                 .anyCase = true,
                 .focusToEsc = true,
                 .lines = fw::fixedLines({"変更 が 無ければ  計算" + kClick})},
            },
        .title = "Sub Sousa",
    };
    return kTable;
}

void wireOptions(pm::Page& form) {
    form.on(pm::Event::Click, "optTyp", [](int i) { command([i] { optTyp_Click(i); }); });
    // The option's index is not passed on, because Calc reads the chosen series from the options
    // themselves.
    for (const char* series : {"optKeiretu_1", "optKeiretu_2"})
        form.on(pm::Event::Click, series, [](int) { command(Chk_Next); });
    form.on(pm::Event::Click, "optShokku", [](int i) { command([i] { optShokku_Click(i); }); });
    // Each shock class has its own option group, so the class is fixed here by the group's name
    // and handed over as the first argument.
    form.on(pm::Event::Click, "optEf1", [](int i) { command([i] { optEf_Click(1, i); }); });
    form.on(pm::Event::Click, "optEf2", [](int i) { command([i] { optEf_Click(2, i); }); });
    form.on(pm::Event::Click, "optEf3", [](int i) { command([i] { optEf_Click(3, i); }); });
    form.on(pm::Event::Click, "optEfo", [](int i) { command([i] { optEfo_Click(i); }); });
    form.on(pm::Event::Click, names::optCut, [](int i) { command([i] { cutLoad(i); }); });
    form.on(pm::Event::Change, "vscFuka", [](int) { command(vscFuka_Change); });
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(guideTable(), key); }

// Wipes the drawing and withdraws the options for deleting a load. The heading and the load list
// go with the drawing, so a caller that goes on showing the page must draw them again, as Calc
// does with Midasi_BeaBa and Print_Fuka_Fr.
void Cls_Cut() {
    fw::PubObj = &Form1;
    Form1.cls();
    showForm1(names::fraRef, false);
    showForm1(names::lblCut, false);
    for (int i = 1; i <= kMaxLoads; ++i)
        if (pm::Control* o = Form1.find(names::optCut, i)) {
            o->setValue(0);
            o->setVisible(false);
        }
}

void Re_Input() {
    fw::PubObj = &Form1;
    // With the count at 0, Chk_Next offers 計算 when the inputs are complete and does not calculate
    // at once.
    fw::nCALC = 0;
    nFuka = 0;
    Cls_Cut();
    // The end button takes the height of 計算. Calc hides 計算 at its start and shows the end button
    // only when it finishes.
    if (pm::Control* calc = Form1.find(names::cmdCalc))
        if (pm::Control* end = Form1.find("cmdEnd")) end->setTop(calc->top());
    // 計算 comes back once the inputs are complete again.
    for (const char* b : {"cmdNext", "cmdAdd", "cmdEnd", "cmdCalc"}) showForm1(b, false);
    resetSearchState();
    for (int i = 1; i <= 3; ++i)
        if (pm::Control* o = Form1.find("optTyp", i)) o->setValue(0);
    // Goes through setRowText so that the accepted text is emptied along with the box. Otherwise a
    // refused entry would bring back a value from before the reset.
    for (int i = 1; i <= kRows; ++i) setRowText(i, "");
    for (int i = 1; i <= 2; ++i)
        if (pm::Control* b = Form1.find(names::txtInp_E, i)) b->setText("");
    foreColour(names::fraInp_E, -1, 9);
    for (int r = 1; r <= kMaxLoads; ++r)
        for (int c = 0; c <= 2; ++c) {
            fw::E_(r, c) = 0;
            fw::E_Txt(r, c).clear();
        }
    static const char* const kNotes[] = {"指定された表示時間毎に", "計算結果を表示中です",   "終了のボタンが出るまで",
                                         "お待ち下さい",           "お急ぎの時は表示時間を", "0 にして下さい"};
    for (int k = 0; k <= 5; ++k)
        if (pm::Control* note = Form1.find(names::lblRem, k)) note->setText(kNotes[k]);
    Midasi_BeaBa();
    Typ_Keiretu = -1;
    showForm1(names::cmdPause, false);
    for (const char* group : {"optShokku", "optEf1", "optEfo"})
        for (int i = 1; i <= 3; ++i)
            if (pm::Control* o = Form1.find(group, i)) o->setValue(0);
    Shokku = -2;
    Ef = -2;
    Efo = -2;
    foreColour("fraShokku", -1, 9);
    for (int k = 1; k <= 3; ++k) foreColour("fraEf", k, 9);
    foreColour("fraEfo", -1, 9);
    for (int i = 1; i <= 2; ++i) foreColour(names::txmInp_E, i, 9);
    Sousa("Start");
}

// Checks the inputs in a fixed order and returns at the first one missing: shock class, load
// factor, static load factor, the six rows, then the loads. Callers simply store their value and
// call this again, so the inputs may be given in any order.
void Chk_Next() {
    if (Shokku < 1) {
        foreColour("fraShokku", -1, 3);
        Sousa("Shokku");
        return;
    }
    if (Ef < 1) {
        // Shokku is at least 1 here because of the check above, so it can serve as the frame's
        // index.
        foreColour("fraEf", Shokku, 3);
        Sousa("Ef");
        return;
    }
    // The smallest factor offered is 0.5, so any limit between 0 and that separates a choice from
    // the unset -2.
    if (Efo < 0.1f) {
        foreColour("fraEfo", -1, 3);
        Sousa("Efo");
        return;
    }
    for (int i = 1; i <= kRows; ++i) {
        pm::Control* b = box(i);
        // Only an empty text counts as missing. A 0 entered for a bore is a complete input.
        if (b && fw::trimSpaces(b->text()).empty()) {
            Form1.setFocus(*b);
            return;
        }
    }
    if (nFuka > 0) {
        // After a first calculation, a changed input recalculates at once. Before it, the user
        // starts the calculation with 計算.
        if (fw::nCALC > 0) {
            Calc();
        } else {
            Sousa("End_Inp");
            showForm1(names::cmdCalc, true);
        }
        return;
    }
    // Everything but the loads is present, so the load entry opens with the focus in its first
    // box.
    showForm1(names::fraInp_E, true);
    if (pm::Control* first = Form1.find(names::txtInp_E, 1)) Form1.setFocus(*first);
}

// Handles Enter in a row: fill in the default, normalise the text, refuse or ask, then accept and
// move on. A refusal or a cancelled question restores the last accepted text and returns before
// Chk_Next, so nothing is recalculated.
void inputRowEnter(int i) {
    pm::Control* b = box(i);
    if (!b || i < 1 || i > kRows) return;
    fw::Obj_Txm = names::txmInp;
    fw::Obj_Txt = names::txtInp;
    fw::Sousa_Hide_7();
    b->setBackColor(fw::Color_N(0));
    if (fw::trimSpaces(b->text()).empty() && (fw::AN_Mode == -1 || fw::Inp_Def_Flag(i) == -1))
        b->setText(fw::NumText(fw::Inp_Def(i)));
    const float v = fw::CSng(fw::Val(b->text()));
    b->setText(fw::Str_Keta8(v));
    // The finite test is needed because each comparison with NaN is false, so refusedValue would
    // let NaN through.
    if (!std::isfinite(v) || refusedValue(i, v)) {
        fw::refuseAsTyped(i, v);
        b->setText(acceptedText[i]);
        return;
    }
    if (unusualValue(i, v)) {
        fw::Inp_Chk_OK(i, v);
        // Only the answer 1 accepts an unusual value; any other puts the old text back.
        if (fw::Ans_OK != 1) {
            b->setText(acceptedText[i]);
            return;
        }
    }
    // Has to be stored before Chk_Next, which may run Calc at once, and Calc reads this text. The
    // text is the formatted one, so the calculation uses the value as displayed.
    acceptedText[i] = b->text();
    Chk_Next();
}

// Sets the box and its accepted text together, without the range checks. The sample uses it for
// the defaults and Re_Input for clearing.
void setRowText(int i, const std::string& text) {
    if (i < 1 || i > kRows) return;
    acceptedText[i] = text;
    if (pm::Control* b = box(i)) b->setText(text);
}

// Drops text typed without Enter: with 500 accepted and 700 only typed, the box returns to 500 and
// 500 is used. A row number outside 1 to 6 gives 0.
float acceptedRow(int i) {
    if (i < 1 || i > kRows) return 0;
    // What the calculation takes is what the row shows.
    if (pm::Control* b = box(i); b && b->text() != acceptedText[i]) b->setText(acceptedText[i]);
    return fw::CSng(fw::Val(acceptedText[i]));
}

void optTyp_Click(int i) {
    Typ_Keiretu = static_cast<int16_t>(i);
    showForm1("cmdEnd", false);
    // Only mode 2 lets the user pick a series for each side, so the other modes hide both frames
    // and their labels.
    for (int k = 1; k <= 2; ++k) {
        showForm1("lblKeiretu", i == 2, k);
        showForm1("fraKeiretu", i == 2, k);
    }
    // Modes above 1 offer the display-time choice. Calc hides the frame again when it finishes.
    if (i > 1) showForm1(names::fraWait, true);
    Chk_Next();
}

void optShokku_Click(int i) {
    Shokku = static_cast<int16_t>(i);
    fw::Sousa_Hide_7();
    for (const char* group : {"optEf1", "optEf2", "optEf3"})
        for (int k = 1; k <= 4; ++k)
            if (pm::Control* o = Form1.find(group, k)) o->setValue(0);
    for (int k = 1; k <= 3; ++k) showForm1("fraEf", false, k);
    // A factor belongs to its shock class, so the old one is dropped. Chk_Next then stops at the
    // load factor, and even after an earlier calculation nothing is recalculated until a new
    // factor is picked.
    Ef = -2;
    showForm1("fraEf", true, i);
    Chk_Next();
}

void optEf_Click(int cls, int i) {
    const std::string group = "optEf" + fw::NumText(cls);
    pm::Control* o = Form1.find(group, i);
    // Only an option that is actually set may supply the factor, which is read from its caption:
    // "1.2" gives 1.2.
    if (!o || o->value() == 0) return;
    Ef = fw::CSng(fw::Val(o->text()));
    if (cls == 1) showForm1(names::fraRef, false);
    if (fw::nCALC == 0)
        showForm1("fraEfo", true);
    else
        Calc();
    Chk_Next();
}

void optEfo_Click(int i) {
    // Options 1, 2 and 3 stand for 0.5, 1 and 2; element 0 only fills the unused index. Calc holds
    // the same table, so a change must be made in both. The range check below has to precede the
    // lookup.
    static constexpr float kEfo[] = {0, .5f, 1, 2};
    if (i < 1 || i > 3) return;
    Efo = kEfo[i];
    if (fw::nCALC == 0) {
        if (pm::Control* first = box(1)) Form1.setFocus(*first);
    } else {
        Calc();
    }
    Chk_Next();
}

void wireHandlers(pm::Page& form) {
    form.on(pm::Event::Load, "", startUp);
    form.on(pm::Event::Timer, names::Timer1, [](int) { fw::Sousa_Hide_7(); });
    fw::wireInputRows(form, {.sousa = Sousa, .enter = inputRowEnter, .enterAsCommand = true});
    form.on(pm::Event::GotFocus, names::txtInp_E, [](int i) { loadBoxGotFocus(i); });
    form.on(pm::Event::LostFocus, names::txtInp_E, [](int i) { loadBoxLostFocus(i); });
    // Enter may lead to a calculation, so it runs on the window like the other commands, while the
    // focus events above are handled directly.
    form.onKey(names::txtInp_E, fw::enterRunsOnWindow(form, loadBoxEnter));
    wireOptions(form);
    form.on(pm::Event::Click, names::cmdCalc, [](int) {
        command([] {
            showForm1(names::cmdCalc, false);
            showForm1(names::fraInp_E, false);
            Cls_Cut();
            Calc();
        });
    });
    form.on(pm::Event::Click, "cmdNext", [](int) { command(nextSeries); });
    form.on(pm::Event::Click, names::cmdAdd, [](int) { command(Fuka_Add); });
    form.on(pm::Event::Click, "cmdEnd", [](int) { fw::endProgram(); });
    // The pause acts at once, inside the wait it holds.
    form.on(pm::Event::Click, names::cmdPause, [](int) { fw::cmdPause_Click(Form1); });
    form.on(pm::Event::Click, names::mnu_Form1, [](int n) { command([n] { menu(n); }); });
}

}  // namespace groove_duo_sizer
