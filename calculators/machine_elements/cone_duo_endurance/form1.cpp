/*
 * Lays out the window for checking a pair of tapered roller bearings and ties its events to the
 * calculation routines. The design function adds the input rows, the arrangement choice, the two
 * number bars and the commands, then attaches handlers to them. Clicks, bar moves and menu choices
 * go through command to routines such as Calc and vscNo_Change, while loading the window runs
 * startUp. The choices made are held in Haiti, No_1 and No_2, which those routines share.
 */
#include <string>

#include "bearings/tapered_roller_catalog.h"
#include "cone_duo_endurance.h"
#include "fw/control_names.h"
#include "fw/display_time_options.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/input_rows.h"
#include "fw/page_design.h"
#include "fw/pause_button.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/window_commands.h"
#include "fw/window_handlers.h"
#include "program.h"
#include "resets/registry.h"
#include "rows.h"
#include "tapered/pair_life.h"

namespace cone_duo_endurance {

// Haiti 0 means no arrangement chosen yet, since the option buttons are numbered 1 and 2. No_1 and
// No_2 are the registration numbers picked with bars 1 and 2.
int16_t Haiti = 0, No_1 = 1, No_2 = 1;

namespace {

using pm::ControlKind;
namespace names = fw::names;

// Must restore the same values as the initializers above, so that a reset window starts like a
// fresh one.
void resetWindow() {
    Haiti = 0;
    No_1 = No_2 = 1;
}

RESETS_ENTRY("cone_duo_endurance", resets::Layer::Programs, &resetWindow);

// The controls stand right of the drawing area (which ends at x 204).
constexpr double kLeft = 206;

void addChoice(pm::Page& p) {
    auto& f = p.add(ControlKind::Frame, "fraHaiti");
    f.setText("軸受 配置");
    f.move(kLeft, 52, 31, 16);
    // The captions count from 0 but the buttons from 1, hence the i - 1 below.
    const char* captions[] = {"背面組合せ", "正面組合せ"};
    for (int i = 1; i <= 2; ++i) {
        auto& o = p.add(ControlKind::OptionButton, "optHaiti", i);
        o.setText(captions[i - 1]);
        o.setContainer("fraHaiti");
        // Measured inside the frame: the buttons sit at heights 5 and 10 of its 16.
        o.move(2, 5 * i, 27, 4.5);
    }
}

// The registration numbers: 127 at the top, 1 at the bottom.
void addNumberBars(pm::Page& p) {
    for (int k = 1; k <= 2; ++k) {
        auto& bar = p.add(ControlKind::VScrollBar, "vscNo", k);
        bar.move(kLeft + 36 + 14 * (k - 1), 52, 5, 40);
        // Minimum and maximum are swapped on purpose, so moving a bar up raises the number.
        bar.setMin(kLastNo);
        bar.setMax(1);
        bar.setSmallChange(1);
        bar.setLargeChange(10);
        // Matches the starting value of No_1 and No_2, and is set before design attaches the
        // Change handler.
        bar.setValue(1);
        auto& label = p.add(ControlKind::Label, "lblNo", k);
        label.setText("No.");
        label.move(kLeft + 34 + 14 * (k - 1), 93, 13, 4.5);
    }
}

void addCommands(pm::Page& p) {
    auto& calc = p.add(ControlKind::CommandButton, names::cmdCalc);
    calc.setText("計算");
    calc.move(kLeft, 72, 22, 7);
    calc.setVisible(false);
    fw::addPauseButton(p, {.left = kLeft, .top = 81, .width = 22, .height = 7});
    fw::addPauseLabel(p, {.left = kLeft, .top = 89});
    // The display-time frame of the window design, hidden and without effect.
    fw::addDisplayTimeOptions(p, {.left = kLeft, .top = 100, .captions = {" 0", " 1", " 3", " 5", "10"}});
    auto& hint = p.add(ControlKind::Label, names::lblRem);
    // The (21) refers to the result table row holding the two lives, so the text must follow if
    // that row moves.
    hint.setText("(21)基本定格寿命 (h)の小さい方のNo.を大きくしてみて下さい");
    hint.move(20, 62, 120, 4.5);
    hint.setForeColor(fw::Color_N(1));
    hint.setVisible(false);
    auto& use = p.add(ControlKind::Label, names::lblUse);
    use.setText("採用");
    use.setVisible(false);
    fw::addHintTimer(p, 100, false);
    fw::addReferenceBox(p, 60, 12, 30);
}

void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .loadCatalogs = bearings::d_BeaT_Mkr,
                            .settings =
                                [] {
                                    // The framework is told the row count from kRows itself, so
                                    // adding a row there needs no change here.
                                    fw::rowsWithDefaults(static_cast<int>(kRows.size()));
                                    tapered::Tbl_X = 20;
                                    tapered::Tbl_Y = 70;
                                },
                            .title = std::string("機械要素 の 選定    ") + "( 重力 単位 )",
                            .reset = Re_Input,
                        });
}

void command(std::function<void()> work) { fw::runOnWindow(Form1, std::move(work)); }

void design(pm::Page& p) {
    fw::designMainWindow(p);
    tapered_pair::addPairInputRows(p, kRows, kLeft, 12);
    addChoice(p);
    addNumberBars(p);
    addCommands(p);
    static const char* const entries[] = {"(ﾒﾆｭ-ﾊﾞｰ)",   "       再入力",        "       Sample", "       Sample 2",
                                          "　     公式", "      所要寿命の目安", "       印刷",   "       終了"};
    fw::addMenu(p, names::mnu_Form1, entries);

    p.on(pm::Event::Load, "", startUp);
    p.on(pm::Event::Click, names::cmdCalc, [](int) { command(Calc); });
    // The index is captured by value, so the work stays valid even if it runs after the handler
    // has returned.
    p.on(pm::Event::Click, "optHaiti", [](int i) { command([i] { optHaiti_Click(i); }); });
    p.on(pm::Event::Change, "vscNo", [](int k) { command([k] { vscNo_Change(k); }); });
    fw::wireInputRows(p, {.sousa = Sousa, .enter = inputRowEnter});
    p.on(pm::Event::Click, names::mnu_Form1, [](int n) { command([n] { menu(n); }); });
    p.on(pm::Event::Timer, names::Timer1, [](int) { fw::Sousa_Hide_7(); });
}

}  // namespace

pm::Page Form1("Form1", design);

}  // namespace cone_duo_endurance
