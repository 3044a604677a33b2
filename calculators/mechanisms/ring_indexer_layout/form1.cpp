/*
 * Builds the main window of the ring indexer layout and connects its events to the calculation,
 * the drawing and the menu. The controls are laid out first, then the handlers are attached, and
 * the Load event runs the start-up with this program's row count, title and reset. Work started by
 * Enter in a row, a stroke option, a button or the menu passes through one wrapper that runs it on
 * Form1.
 */
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "fw/control_names.h"
#include "fw/display_time_bar.h"
#include "fw/display_time_options.h"
#include "fw/fitted_text.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/page_design.h"
#include "fw/pause_button.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/window_commands.h"
#include "program.h"
#include "ring_indexer_layout.h"

namespace ring_indexer_layout {
namespace {

using pm::ControlKind;
namespace names = fw::names;

// clang-format off
constexpr fw::InputTableRow kInputRows[] = {
    {"項目",      "数値", "単位"},
    {" ﾜｰｸ Do",   "15",   "mm"},
    {" ﾜｰｸ Di",   "12",   "mm"},
    {" ﾜｰｸ H",    "20",   "mm"},
    {" 型 Do",    "50",   "mm"},
    {" 型 Di",    "16",   "mm"},
    {" 型 H",     "30",   "mm"},
    {" 型 穴 h",  "5",    "mm"},
};
// clang-format on
constexpr double kRowTops[] = {5.3, 10.6, 15.9, 21.2, 26.5, 31.8, 37.0, 42.3};

// The table stands clear of the printout's date column (x 1 to 3.8), its
// unit boxes wide enough for "単位", its value boxes for the longest value
// a row takes (8.888889E+07) at the least size a fitted text is written.
void addInputRows(pm::Page& p) {
    // kRowTops holds one height per table row, heading included: eight for the heading and seven
    // inputs. A new input needs a height there too, and the last row must end above the stroke
    // frame at 50.8.
    fw::addInputTable(p, kInputRows,
                      {.left = 4.5,
                       .captionWidth = 17,
                       .valueWidth = std::ceil(fw::keta8BoxWidth(fw::kLeastFittedFontSize)),
                       .unitWidth = 8.5,
                       .centredHeadingValue = true,
                       .tops = kRowTops});
    // Rows 4 to 7 come with the reset.
    for (int i = 4; i <= kRows; ++i)
        for (auto name : {names::txmInp, names::txtInp, names::txdInp}) p.find(name, i)->setVisible(false);
}

// The options are placed relative to their frame, not the page: the last one starts at 4.5 + 4.3 *
// 5 = 26 and ends at 30, just inside the frame's height of 31. Index i stands for a stroke of 75 +
// 25 * i mm.
void addStrokes(pm::Page& p) {
    auto& frame = p.add(ControlKind::Frame, "fraSt");
    frame.setText("ｽﾄﾛｰｸ");
    frame.move(2.1, 50.8, 20, 31);
    const char* const captions[] = {" 75", "100", "125", "150", "175", "200"};
    for (int i = 0; i <= 5; ++i) {
        auto& o = p.add(ControlKind::OptionButton, "optSt", i);
        o.setText(captions[i]);
        o.setContainer("fraSt");
        o.move(2, 4.5 + 4.3 * i, 16, 4);
        // Index 1 makes 100 the stroke selected at the start.
        if (i == 1) o.setValue(1);
    }
}

// Both buttons start hidden. They fill the column between the stroke frame, which ends at 81.8,
// and the pause button at 98.4.
void addCommands(pm::Page& p) {
    auto& draw = p.add(ControlKind::CommandButton, names::cmdDraw);
    draw.setText("作図");
    draw.move(2.1, 83.6, 20, 6.5);
    draw.setVisible(false);
    auto& calc = p.add(ControlKind::CommandButton, names::cmdCalc);
    calc.setText("計算");
    calc.move(2.1, 91.0, 20, 6.5);
    calc.setVisible(false);
}

// Controls of the window template that this program never shows: the pause
// button, the display time, adopt and delete buttons, note labels.
void addTemplateControls(pm::Page& p) {
    fw::addPauseButton(p, {.left = 2.1, .top = 98.4});
    // The control is looked up by name and used without a null check, so the helper that adds it
    // has to run first; the same holds for the lookups below.
    p.find(names::cmdPause)->setText("中止");
    fw::addDisplayTimeOptions(p, {.left = 176, .top = 8, .captions = {" 0.1", " 0.5", " 1", " 3", " 5"}});
    p.find(names::fraWait)->setVisible(false);
    fw::addDisplayTimeBar(p, {.left = 206.4, .top = 6.4});
    p.find("vscT_Wait")->setVisible(false);
    for (int i = 0; i <= 5; ++i) p.find(names::lblT_Wait, i)->setVisible(false);
    fw::addCutUseColumn(p, 50, 0, 0, 0);
    for (int i = 0; i <= 10; ++i) p.add(ControlKind::Label, "lblRem", i).setVisible(false);
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    addInputRows(p);
    addStrokes(p);
    addCommands(p);
    addTemplateControls(p);
    fw::addReferenceBox(p, 40, 180, 60);
    fw::addHintTimer(p, 100, true);
    static const char* const menu[] = {"(ﾒﾆｭ- ﾊﾞｰ)",     "       再入力", "       Sample", "       Sample 2",
                                       "　     Read Me", "       印刷",   "       終了"};
    // Item 0 is the heading, so the commands count from 1 and the last is 6, the number the click
    // handler tests for ending the program. Adding an item before it means changing that test.
    fw::addMenu(p, names::mnu_Form1, menu);
}

void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .settings = [] { fw::nInp = kRows; },
                            .title = std::string("(重力 単位)") + "(SI 単位)",
                            .reset = Inp_Reset,
                        });
}

// Takes the work by value and moves it on, so handlers capture their row or item number by copy
// and nothing refers to a handler's locals.
void command(std::function<void()> work) { fw::runOnWindow(Form1, std::move(work)); }

void designWithHandlers(pm::Page& p) {
    design(p);
    p.on(pm::Event::Load, "", startUp);
    p.on(pm::Event::Timer, names::Timer1, [](int) { fw::Sousa_Hide_7(); });
    fw::wireInputRows(p, {.sousa = Sousa});
    p.onKey(names::txtInp, [](int i, int& key) {
        // Runs for every key typed in row 1, not just Enter.
        if (i == 1) fw::Sousa_Hide_5();
        if (key != pm::kKeyEnter) return;
        // Clearing the key marks Enter as used up. It is done before the row's work starts, and
        // the work gets only the row number, not the key reference.
        key = 0;
        command([i] { inputRowEnter(i); });
    });
    // Choosing a stroke recalculates at once, with the same routine as the calculate button.
    p.on(pm::Event::Click, "optSt", [](int) { command(Calc_Layout); });
    p.on(pm::Event::Click, names::cmdCalc, [](int) { command(Calc_Layout); });
    p.on(pm::Event::Click, names::cmdDraw, [](int) { command(Draw_Form2); });
    p.on(pm::Event::Click, names::mnu_Form1, [](int n) {
        // Ending is called directly, outside the wrapper that the other items run in.
        if (n == 6) fw::endProgram();
        command([n] { menu(n); });
    });
}

}  // namespace

pm::Page Form1("Form1", designWithHandlers);

}  // namespace ring_indexer_layout
