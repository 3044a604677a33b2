/*
 * Drives the main window of the linkage search: it takes 26 input rows, guides the user through
 * them and starts the search. Enter, the angle options and the samples fill the boxes; Chk_Next
 * then looks for an empty one and, if there is none, either shows the calculate button or, once
 * Searched is set, calls Calc directly. Work that may replace a running search goes through
 * command, while stop, pause and a few menu entries act at once inside the wait. Sample_Mode,
 * Stop_Flag and Searched are shared with the search, and a stop is a request by flag, not an
 * interruption.
 */
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/fitted_text.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/printing.h"
#include "fw/secondary_page.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/waiting.h"
#include "fw/window_commands.h"
#include "loader_geometry_hunt.h"
#include "program.h"
#include "resets/registry.h"
#include "result_pages.h"

namespace loader_geometry_hunt {

int16_t Sample_Mode = 0;
// Set to -1 by the stop button and by any menu choice; the search itself has to look at it.
int16_t Stop_Flag = 0;
bool Searched = false;
float Wait_Time = 1;

namespace {

namespace names = fw::names;

void resetWindowState() {
    Sample_Mode = 0;
    Stop_Flag = 0;
    Searched = false;
    Wait_Time = 1;
}
RESETS_ENTRY("loader_geometry_hunt", resets::Layer::Programs, &resetWindowState);

pm::Control* box(int i) { return Form1.find(names::txtInp, i); }

// An index of -1 stands for a control that was added without an index, as the frames and single
// labels are.
void show(std::string_view name, bool visible, int index = -1) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

// Every command runs as a sequence on this window: one chosen while a
// search or the read-me animation waits ends that first.
void command(std::function<void()> work) { fw::runOnWindow(Form1, std::move(work)); }

void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .settings = [] { fw::nInp = kRows; },
                            .title = "機構学　　",
                        });
    // With the flag at -1, Enter in an empty box of that row puts in the row's default.
    for (int i = 1; i <= kRows; ++i) fw::Inp_Def_Flag(i) = -1;
    Re_Input();
}

const std::string kClick = " を ｸﾘｯｸして下さい";

// The returned function owns its copy of the word, because it is kept in the static guide table
// long after this call has ended.
std::function<void(const std::string&, fw::GuideLines&)> chooseLines(std::string word) {
    return [word = std::move(word)](const std::string&, fw::GuideLines& g) {
        g(1) = word + " を 指定して下さい";
        g(3) = "ﾏｳｽの矢印を " + word + " の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい";
    };
}

void inputRowLines(const std::string& key, fw::GuideLines& g) {
    // The key is "txtInp" followed by the row number, so the number starts at character 6:
    // "txtInp12" gives row 12. A key shorter than six characters would make substr throw.
    const int i = static_cast<int>(fw::Val(key.substr(6)));
    if (i == 1) {
        g(1) = "縦 角度 を 指定して下さい";
        g(2) = "初めての時は ﾒﾆｭｳﾊﾞ-の Sample を ｸﾘｯｸして下さい";
        g(3) = "ﾏｳｽの矢印を 縦 角度 の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい";
        return;
    }
    g(1) = "ｶ-ｿﾙが 点滅している所に 数値 を 入力して下さい";
    fw::rowDefaultLine(i, g);
}

// Built at the first call and then reused. The keys are the strings passed to Sousa; a txtInp
// entry matches by prefix, which lets one entry serve the numbered rows.
const fw::GuideTable& guideTable() {
    static const fw::GuideTable kTable{
        .entries =
            {
                {.key = "txtInp", .prefix = true, .anyCase = true, .lines = inputRowLines},
                {.key = "Calc",
                 .anyCase = true,
                 .focusToEsc = true,
                 .lines =
                     [](const std::string&, fw::GuideLines& g) {
                         g(1) = "条件を変えて計算中です";
                         const pm::Control* stop = Form1.find("cmdStop");
                         // The same key also serves while no stop button is visible, and then the
                         // line about stopping is left out.
                         if (stop && stop->visible()) g(3) = "中止したい時は　中止" + kClick;
                     }},
                {.key = "Calc_2",
                 .anyCase = true,
                 .focusToEsc = true,
                 .lines = fw::fixedLines({"条件を変えて計算中です", "", "中止したい時は　中止" + kClick})},
                {.key = "optPrint", .anyCase = true, .focusToEsc = true, .lines = chooseLines("採用")},
                {.key = "cmdStop", .anyCase = true, .focusToEsc = true, .lines = chooseLines("結果表示")},
                {.key = "End_Inp",
                 .anyCase = true,
                 .focusToEsc = true,
                 .lines = fw::fixedLines({"数値の変更がなければ 計算" + kClick})},
                {.key = "Use",
                 .anyCase = true,
                 .focusToEsc = true,
                 .lines = fw::fixedLines({"削除、追加がなければ　****" + kClick})},
            },
        .title = "Private Sub Sousa",
    };
    return kTable;
}

void setRow(int i, float v) {
    if (pm::Control* b = box(i)) fw::setFittedText(*b, rowText(i, v));
}

// The sample inputs: every box its default, then the second sample's own.
void fillDefaults() {
    for (int i = 1; i <= kRows; ++i) setRow(i, fw::Inp_Def(i));
}

// Re_Input has to come first: it empties the boxes and sets Sample_Mode to 0, which would undo the
// settings made below. Both samples end by starting the search without the button.
void sample(int which) {
    Re_Input();
    if (which == 1) {
        Sample_Mode = 2;
        if (pm::Control* o = Form1.find("optA_Set", 1)) o->setValue(1);
        fillDefaults();
    } else {
        if (pm::Control* o = Form1.find("optA_Set", 2)) o->setValue(1);
        Sample_Mode = 3;
        fillDefaults();
        // Pairs of row and value laid over the defaults. By rangeRow, 6 and 7 are Min and Max of
        // the first ratio, 9 and 10 of the second, and so on to 21 and 22. The Step rows and the
        // last ratio, rows 24 to 26, keep their defaults.
        static constexpr std::pair<int, float> kSecond[] = {{1, 70},    {5, -30},   {6, 0.8f},  {7, 1},     {9, 0.8f},
                                                            {10, 1},    {12, 0.5f}, {13, 0.8f}, {15, 0.4f}, {16, 0.7f},
                                                            {18, 0.2f}, {19, 0.4f}, {21, 0.1f}, {22, 0.5f}};
        for (const auto& [i, v] : kSecond) setRow(i, v);
    }
    Calc();
}

}  // namespace

// Rows 1 to 5 lose at most 3 leading blanks, the range rows at most 5. An eight-character "
// 95" becomes "   95" in row 1, and "     0.5" becomes "0.5" in row 6.
std::string rowText(int i, float v) {
    const std::string s = fw::Str_Keta8(v);
    // Only blanks of the padding are dropped: a long form such as 1E+08
    // keeps every character (cut at character 4 it read "+08", and the
    // search took the work as 8 mm long).
    const std::size_t from = i <= 5 ? 3 : 5;
    std::size_t cut = 0;
    while (cut < from && cut < s.size() && s[cut] == ' ') ++cut;
    return s.substr(cut);
}

void Sousa(const std::string& key) { fw::showGuide(guideTable(), key); }

// Brings the page back to empty inputs and the explanatory figure. Searched is left as it is, so
// after an earlier search the last Enter that completes the rows starts the next one directly.
void Re_Input() {
    fw::PubObj = &Form1;
    fw::nCALC = 0;
    // The same left edge that the design gives the display time options, in case the frame has
    // been moved since.
    if (pm::Control* wait = Form1.find(names::fraWait)) wait->setLeft(140);
    Sample_Mode = 0;
    clearResultPage();
    for (const char* c : {"lblEnd", "fraPrint", "fraWait", "lblStart", "lblKosuu"}) show(c, false);
    if (pm::Control* n = Form1.find("txtN")) n->setText("");
    for (int i = 1; i <= kRows; ++i)
        if (pm::Control* b = box(i)) fw::setFittedText(*b, "");
    drawExplanatoryFigure();
    if (pm::Control* first = box(1)) Form1.setFocus(*first);
}

// The first empty box in row order gets the focus and ends the check; a box holding just spaces
// counts as empty. With none empty, Searched decides between an immediate search and the button.
void Chk_Next() {
    for (int i = 1; i <= kRows; ++i) {
        pm::Control* b = box(i);
        if (b && fw::trimSpaces(b->text()).empty()) {
            Form1.setFocus(*b);
            return;
        }
    }
    if (Searched) {
        Calc();
        return;
    }
    Sousa("End_Inp");
    show(names::cmdCalc, true);
}

void inputRowEnter(int i) {
    pm::Control* b = box(i);
    if (!b || i < 1 || i > kRows) return;
    fw::Obj_Txm = names::txmInp;
    fw::Obj_Txt = names::txtInp;
    fw::Sousa_Hide_5();
    b->setBackColor(fw::Color_N(0));
    // The default must go in before the next line, which reformats whatever text the box holds.
    if (fw::trimSpaces(b->text()).empty() && (fw::AN_Mode == -1 || fw::Inp_Def_Flag(i) == -1))
        b->setText(fw::NumText(fw::Inp_Def(i)));
    fw::setFittedText(*b, rowText(i, fw::CSng(fw::Val(b->text()))));
    Chk_Next();
}

// Writes the chosen angle into row 1, padded as rowText would pad it, then goes on as Enter would.
// With the other rows filled and a search already made, the click starts a new search.
void optA_Set_Click(int i) {
    if (i < 1 || i > 2) return;
    if (pm::Control* b = box(1)) b->setText(i == 1 ? "   95" : "   70");
    Chk_Next();
}

// Asks the search to end after its current run and opens the choice of result pages.
void cmdStop_Click() {
    Sousa("cmdStop");
    Stop_Flag = -1;
    show("fraPrint", true);
}

void menu(int n) {
    fw::Sousa_Hide_5();
    show(names::fraRef, false);
    // The numbers are positions in the menu list of the design, with 0 for the bar heading, so a
    // change of order there needs the same change here.
    switch (n) {
        case 0: fw::toggleGuidance(); break;
        case 1: Re_Input(); break;
        case 2: sample(1); break;
        case 3: sample(2); break;
        case 4: Read_Me(); break;
        case 5: fw::Printer_Print(); break;
        case 6: fw::endProgram();
        default: break;
    }
}

// Called at the end of the page's design. Handlers that start or replace work wrap it in command;
// those that must act during a wait call their routine directly.
void wireHandlers(pm::Page& form) {
    form.on(pm::Event::Load, "", startUp);
    form.on(pm::Event::GotFocus, names::txtInp, [](int i) {
        Sousa("txtInp" + fw::NumText(i));
        fw::Inp_GotFocus(i);
    });
    form.on(pm::Event::LostFocus, names::txtInp, [](int i) { fw::Inp_LostFocus(i); });
    form.onKey(names::txtInp, [](int i, int& key) {
        if (key != pm::kKeyEnter) return;
        // Clearing the key uses up the Enter, so the box does not process it as well.
        key = 0;
        command([i] { inputRowEnter(i); });
    });
    form.on(pm::Event::Click, "optA_Set", [](int i) { command([i] { optA_Set_Click(i); }); });
    form.on(pm::Event::Click, names::cmdCalc, [](int) { command(Calc); });
    // Called directly: through command the waiting search would be ended first, instead of
    // finishing its run and leaving its results to be shown.
    form.on(pm::Event::Click, "cmdStop", [](int) { cmdStop_Click(); });
    // The pause acts at once, inside the wait it holds.
    form.on(pm::Event::Click, names::cmdPause, [](int) { fw::Pause_Chg(); });
    form.on(pm::Event::Click, "optPrint", [](int i) { command([i] { optPrint_Click(i); }); });
    form.on(pm::Event::Click, names::optUse, [](int i) { command([i] { optUse_Click(i); }); });
    form.on(pm::Event::Click, names::mnu_Form1, [](int n) {
        // Every entry ends a running search after its run.
        Sample_Mode = static_cast<int16_t>(n);
        Stop_Flag = -1;
        // Printing, guidance mode and the end act at once; the others
        // abandon what waits.
        if (n == 0 || n == 5 || n == 6)
            menu(n);
        else
            command([n] { menu(n); });
    });
}

}  // namespace loader_geometry_hunt
