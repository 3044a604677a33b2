/*
 * Runs the main window: start-up, the guide lines, Enter in the input boxes, the menu and the
 * buttons. Enter in a stroke box moves on to the range boxes; Enter in a range box rewrites its
 * number and calls Inp_Chk_Next, which goes to the first empty box, offers the calculate button,
 * or searches at once when fw::nCALC shows an earlier search. Inp_Reset returns the window to its
 * state before a search and sets that count to 0. Work that must not run inside a waiting search
 * goes through command(), which abandons the search first.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "bent_search_window/bent_search_window.h"
#include "bent_search_window/data_pages.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/fitted_text.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/page_reset.h"
#include "fw/printing.h"
#include "fw/secondary_page.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/typed_numbers.h"
#include "fw/waiting.h"
#include "fw/window_commands.h"
#include "resets/registry.h"
#include "svc/services.h"

namespace bent_search_window {

namespace {

namespace names = fw::names;

// What Enter takes in an empty stroke or link-angle box (the design-time
// texts, read at load before the reset empties the stroke box).
float strokeDefaultValue = kStrokeDefault;
float linkAngleDefaultValue = kLinkAngleDefault;
// Menu entry 8 flips it; endDisplay in search.cpp offers the data page button only while it is
// true.
bool testFlag = false;

void resetWindowState() {
    strokeDefaultValue = kStrokeDefault;
    linkAngleDefaultValue = kLinkAngleDefault;
    testFlag = false;
}
RESETS_ENTRY("bent_search_window", resets::Layer::Programs, &resetWindowState);

pm::Control* boxForm1(int i) { return Form1.find(names::txtInp, i); }

void showForm1(std::string_view name, bool visible, int index = -1) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

// Every command runs as a sequence on this window: one chosen while a
// search waits abandons it and runs after it.
void command(std::function<void()> work) { fw::runOnWindow(Form1, std::move(work)); }

// The fallback serves both a missing control and a box of blanks, so an emptied design text still
// leaves a usable default. The design texts " 1500" and " 15" give 1500 and 15.
float designValue(std::string_view name, int index, float fallback) {
    pm::Control* c = Form1.find(name, index);
    if (!c || fw::trimSpaces(c->text()).empty()) return fallback;
    return fw::boxValue(c);
}

void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = variant().program,
                            .settings =
                                [] {
                                    fw::rowsWithDefaults(kRows);
                                    strokeDefaultValue = designValue("txtSt", 1, kStrokeDefault);
                                    linkAngleDefaultValue = designValue("txtSt", 2, kLinkAngleDefault);
                                },
                            .title = std::string(20, ' ') + "機構学　　" + "Marovane",
                            .reset = Inp_Reset,
                        });
}

const std::string kClick = " を ｸﾘｯｸして下さい";

// The word is moved into the closure, since the guide table keeps the function long after this
// call's argument is gone.
std::function<void(const std::string&, fw::GuideLines&)> chooseLines(std::string word) {
    return [word = std::move(word)](const std::string&, fw::GuideLines& g) {
        g(1) = word + " を 指定して下さい";
        g(3) = "ﾏｳｽの矢印を " + word + " の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい";
    };
}

std::string defaultLine(float v) {
    return "数値を入れずに Enter を ｸﾘｯｸ すると " + fw::NumText(v) + " が 入力 されます";
}

void inputRowLines(const std::string& key, fw::GuideLines& g) {
    g(1) = "ｶ-ｿﾙが 点滅している所に 数値 を 入力して下さい";
    g(2) = "初めての時は ﾒﾆｭｳﾊﾞ-の Sample を ｸﾘｯｸ";
    const int i = fw::rowOfKey(key);
    if (i >= 1 && i <= kRows && fw::Inp_Def_Flag(i) == -1) g(3) = defaultLine(fw::Inp_Def(i));
}

void strokeLines(const std::string&, fw::GuideLines& g) {
    g(1) = "ｽﾄﾛ-ｸ を 入力して下さい";
    if (variant().strokeDefault) g(3) = defaultLine(strokeDefaultValue);
}

const fw::GuideTable& guideTable() {
    // Built once, at the first call. The entry for txtInp matches by prefix, as its keys carry the
    // row number that inputRowLines takes out again.
    static const fw::GuideTable kTable{
        .entries =
            {
                {.key = "txtInp", .prefix = true, .lines = inputRowLines},
                {.key = "txtSt", .lines = strokeLines},
                {.key = "Calc",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({"条件を変えて計算中です", "仕様を満足するものを計算中",
                                          "                表示時間の変更は 表示時間のﾎﾞﾀﾝのｸﾘｯｸで !!!"})},
                {.key = "optPrint", .focusToEsc = true, .lines = chooseLines("採用")},
                {.key = "End", .focusToEsc = true, .lines = chooseLines("結果表示")},
                {.key = "End_Inp", .focusToEsc = true, .lines = fw::fixedLines({"数値の変更がなければ 計算" + kClick})},
            },
        .title = "Private Sub Sousa",
    };
    return kTable;
}

// The boxes of both samples: the stroke and every range its default.
void fillSample() {
    // The reset has to come first: it empties the stroke box filled on the next line.
    Inp_Reset();
    if (pm::Control* st = Form1.find("txtSt", 1)) st->setText("1500");
    for (int i = 1; i <= kRows; ++i) {
        const std::string s = fw::Str_Keta8(fw::Inp_Def(i));
        // Drops the first 4 characters of the formatted number: a text of 8 keeps its last 4. A
        // text of 4 or fewer is taken whole, as substr would give nothing or throw.
        if (pm::Control* b = boxForm1(i)) b->setText(s.size() > 4 ? s.substr(4, 10) : s);
    }
}

void sample(bool search) {
    fillSample();
    if (search) {
        Calc_Search();
        return;
    }
    showForm1(names::cmdCalc, true);
    Sousa("End_Inp");
}

void toggleTestFlag() {
    testFlag = !testFlag;
    showForm1("lblTEST", testFlag);
}

}  // namespace

bool testFlagOn() { return testFlag; }

void Sousa(const std::string& key) {
    fw::showGuide(guideTable(), key);
    fw::keepHintClearOfFirstLine(Form1, 88);
    // The second guide line stands right under the first: at its usual
    // top it would reach into the boxes of the window's top row.
    constexpr double kSecondLineLeft = 15, kSecondLineTop = 4.6;
    if (pm::Control* second = Form1.find(names::lblSousa, 2)) second->move(kSecondLineLeft, kSecondLineTop);
}

void Inp_Reset() {
    fw::PubObj = &Form1;
    // At 0, Inp_Chk_Next offers the button again once the boxes are full, instead of starting a
    // search by itself.
    fw::nCALC = 0;
    clearPages();
    fw::Cls_Use_Pub(Form1);
    for (const char* c :
         {"fraPrint", "cmdPause", "lblPause", "cmdDataPrint", "txmN_OK", "txtN_OK", "txmnCalc", "txtnCalc", "fraWait"})
        showForm1(c, false);
    for (int i = 1; i <= 6; ++i) {
        showForm1("txmData", false, i);
        showForm1("txtData", false, i);
    }
    for (int i = 3; i <= 5; ++i) showForm1("optPrint", false, i);
    if (pm::Control* st = Form1.find("txtSt", 1)) st->setText("");
    // A limit standing in the box is left alone; only a blank one becomes 20.
    if (pm::Control* ok = Form1.find("txtN_OK_max"); ok && fw::trimSpaces(ok->text()).empty()) ok->setText("20");
    if (pm::Control* st = Form1.find("txtSt", 1)) Form1.setFocus(*st);
}

void Inp_Chk_Next() {
    if (fw::focusFirstEmptyRow(Form1, kRows)) return;
    // Calc_Search raises this count only for accepted input, so from the first such search on,
    // Enter with all the range boxes full searches again without the button.
    if (fw::nCALC > 0) {
        Calc_Search();
        return;
    }
    Sousa("End_Inp");
    showForm1(names::cmdCalc, true);
}

void inputRowEnter(int i) {
    pm::Control* b = boxForm1(i);
    if (!b || i < 1 || i > kRows) return;
    fw::beginRowEntry(*b, i);
    // beginRowEntry runs before the text is read, so what it leaves in the box is what gets
    // converted. The cut below tests the length first because substr throws when its start lies
    // past the end.
    std::string s = fw::Str_Keta8(fw::CSng(fw::Val(b->text())));
    if (variant().cutRangeText && s.size() > variant().cutFrom) s = s.substr(variant().cutFrom, variant().cutLength);
    fw::setFittedText(*b, s);
    Inp_Chk_Next();
}

void strokeEnter(int i) {
    pm::Control* b = Form1.find("txtSt", i);
    if (!b) return;
    b->setBackColor(fw::Color_N(0));
    b->setForeColor(fw::Color_N(9));
    // Only an empty box is filled, and only for a variant with stroke defaults; box 1 takes the
    // stroke's value, 1500 by design, the other box the link angle's.
    if (variant().strokeDefault && fw::trimSpaces(b->text()).empty())
        b->setText(fw::NumText(i == 1 ? strokeDefaultValue : linkAngleDefaultValue));
    // A long stroke shows whole, written smaller.
    fw::setFittedText(*b, b->text());
    if (pm::Control* first = boxForm1(1)) Form1.setFocus(*first);
}

void okMaxEnter() {
    pm::Control* b = Form1.find("txtN_OK_max");
    if (!b) return;
    // Only the upper limit is tested here, and the number stays as typed; readSearchInput reads
    // the box again when a search starts.
    if (fw::Val(b->text()) > bent_coupler::kMostRows) {
        svc::services().msgBox("個数は 100以下 に して下さい", svc::kOkOnly, "");
        Form1.setFocus(*b);
    }
}

void menuForm1(int n) {
    fw::Sousa_Hide_5();
    showForm1(names::fraRef, false);
    // Case numbers are places in the menu array of form1_design.cpp; moving a caption there means
    // changing them here and in the list of immediate entries in wireHandlers.
    switch (n) {
        case 0: fw::toggleGuidance(); break;
        case 1: Inp_Reset(); break;
        case 2: sample(true); break;
        case 3: sample(false); break;
        case 4: Read_Me(); break;
        case 5: fw::Printer_Print(); break;
        case 6:
        case 7: fw::endProgram();
        case 8: toggleTestFlag(); break;
        default: break;
    }
}

void wireHandlers(pm::Page& form) {
    form.on(pm::Event::Load, "", startUp);
    fw::wireInputRows(form, {.sousa = Sousa, .enter = inputRowEnter, .enterAsCommand = true});
    form.on(pm::Event::GotFocus, "txtSt", [](int i) {
        Sousa("txtSt");
        if (pm::Control* b = Form1.find("txtSt", i)) b->setBackColor(fw::Color_N(4));
    });
    form.on(pm::Event::LostFocus, "txtSt", [](int i) {
        if (pm::Control* b = Form1.find("txtSt", i)) b->setBackColor(fw::Color_N(0));
    });
    form.onKey("txtSt", [](int i, int& key) {
        if (key != pm::kKeyEnter) return;
        // Zeroing the key uses up the Enter, so that nothing after this handler acts on it. The
        // index is captured by value because the work may run after the handler has returned.
        key = 0;
        command([i] { strokeEnter(i); });
    });
    form.onKey("txtN_OK_max", [](int, int& key) {
        if (key != pm::kKeyEnter) return;
        key = 0;
        // Called directly, not through command(), so entering a limit does not abandon a waiting
        // search, which reads this box through currentOkMax as it runs.
        okMaxEnter();
    });
    form.on(pm::Event::Click, names::cmdCalc, [](int) { command(Calc_Search); });
    form.on(pm::Event::Click, "cmdDataPrint", [](int) { command(openDataPages); });
    // The pause acts at once, inside the wait it holds.
    form.on(pm::Event::Click, names::cmdPause, [](int) { fw::Pause_Chg(); });
    form.on(pm::Event::Click, "optPrint", [](int i) { command([i] { optPrint_Click(i); }); });
    form.on(pm::Event::Click, names::optUse, [](int i) { command([i] { optUse_Click(i); }); });
    form.on(pm::Event::Click, names::mnu_Form1, [](int n) {
        // Guidance mode, printing, the end and the test flag act at once;
        // the others abandon what waits.
        if (n == 0 || n == 5 || n == 6 || n == 7 || n == 8)
            menuForm1(n);
        else
            command([n] { menuForm1(n); });
    });
}

}  // namespace bent_search_window
