/*
 * Lays out the main window for a chosen pair of ball bearings and connects its events to the
 * calculation code. Form1 is constructed with design, which places the input rows, the two series
 * frames, the buttons and the menu, and then registers the handlers. The Load event runs startUp,
 * which hands the framework the catalogue loader, the settings and Re_Input. Calculation, series
 * and menu clicks go through command, while the pause button and the hint timer act directly.
 */
#include <string>

#include "ball_bearings/pair_life.h"
#include "catalogs/ball_bearings.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/input_rows.h"
#include "fw/page_design.h"
#include "fw/pause_button.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/waiting.h"
#include "fw/window_commands.h"
#include "groove_duo_endurance.h"
#include "program.h"
#include "resets/registry.h"
#include "rows.h"

namespace groove_duo_endurance {

int16_t No_1 = 0, No_2 = 0;

namespace {

using pm::ControlKind;
namespace names = fw::names;

// Returns the window's own state to its initial values. State added at namespace scope needs its
// line here too.
void resetWindow() { No_1 = No_2 = 0; }
RESETS_ENTRY("groove_duo_endurance", resets::Layer::Programs, &resetWindow);

// The controls stand right of the drawing area (which ends at x 204).
constexpr double kLeft = 206;

// The series of each bearing: a frame with the side's name over six options.
void addSeriesChoice(pm::Page& p, int side) {
    // Sides count from 1 but control indexes from 0. Side 2 gives k = 1, so its frame starts at
    // 206 + 24 = 230, two units right of the first frame, which ends at 228.
    const int k = side - 1;
    // The two frames share one name and differ by index. The options need a name per side, because
    // their index already tells the series.
    const std::string frame = "fraKeiretu", option = side == 1 ? "optKeiretu_1" : "optKeiretu_2";
    auto& f = p.add(ControlKind::Frame, frame, k);
    f.setText("系列");
    f.move(kLeft + 24 * k, 52, 22, 40);
    auto& label = p.add(ControlKind::Label, "lblKeiretu", k);
    label.setText(side == 1 ? "左側" : "右側");
    label.setContainer(frame, k);
    label.move(3, 4.5, 12, 4.5);
    const char* captions[] = {"60", "62", "63", "67", "68", "69"};
    // The last option (i = 5) starts at 34.5 and ends at 39, just inside the frame's height of 40.
    // A seventh would need a taller frame.
    for (int i = 0; i <= 5; ++i) {
        auto& o = p.add(ControlKind::OptionButton, option, i);
        o.setText(captions[i]);
        o.setContainer(frame, k);
        o.move(3, 9.5 + 5 * i, 15, 4.5);
    }
}

void addCommands(pm::Page& p) {
    auto& calc = p.add(ControlKind::CommandButton, names::cmdCalc);
    calc.setText("計算");
    calc.move(kLeft, 95, 22, 7);
    calc.setVisible(false);
    fw::addPauseButton(p, {.left = kLeft, .top = 104, .width = 22, .height = 7});
    fw::addPauseLabel(p, {.left = kLeft, .top = 112});
    auto& use = p.add(ControlKind::Label, names::lblUse);
    use.setText("採用");
    use.setVisible(false);
    fw::addHintTimer(p, 20000, false);
}

void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .loadCatalogs = catalogs::d_BeaBa,
                            .settings =
                                [] {
                                    // The count comes from kRows, the same table design draws
                                    // from, so the two cannot drift apart.
                                    fw::rowsWithDefaults(static_cast<int>(kRows.size()));
                                    // The pair's table under the heading sketch.
                                    ball::Tbl_X = 12;
                                    ball::Tbl_Y = 58;
                                },
                            .title = std::string("機械要素 の 選定    ") + "( 重力 単位 )",
                            .reset = Re_Input,
                        });
}

void command(std::function<void()> work) { fw::runOnWindow(Form1, std::move(work)); }

void design(pm::Page& p) {
    fw::designMainWindow(p);
    tapered_pair::addPairInputRows(p, kRows, kLeft, 12);
    addSeriesChoice(p, 1);
    addSeriesChoice(p, 2);
    addCommands(p);
    // An entry's position is the number passed to menu (2 is Sample, 3 is Sample 2), so reordering
    // the entries means changing menu as well.
    static const char* const entries[] = {"(ﾒﾆｭ-ﾊﾞｰ)",       "       再入力", "       Sample",
                                          "       Sample 2", "       印刷",   "       終了"};
    fw::addMenu(p, names::mnu_Form1, entries);

    p.on(pm::Event::Load, "", startUp);
    p.on(pm::Event::Click, names::cmdCalc, [](int) { command(Calc_Pair); });
    p.on(pm::Event::Click, names::cmdPause, [](int) { fw::Pause_Chg(); });
    p.on(pm::Event::Click, "optKeiretu_1", [](int i) { command([i] { optKeiretu_Click(1, i); }); });
    p.on(pm::Event::Click, "optKeiretu_2", [](int i) { command([i] { optKeiretu_Click(2, i); }); });
    // No Enter handler is given here. The rows' key handler is registered separately below, so
    // that it can hide the hint lines before the entry is processed.
    fw::wireInputRows(p, {.sousa = Sousa});
    // Any key in the first row hides the guide's lines from 7 on.
    p.onKey(names::txtInp, [enter = fw::enterRunsOnWindow(p, inputRowEnter)](int i, int& key) {
        if (i == 1) fw::Sousa_Hide_7();
        enter(i, key);
    });
    p.on(pm::Event::Click, names::mnu_Form1, [](int n) { command([n] { menu(n); }); });
    p.on(pm::Event::Timer, names::Timer1, [](int) { fw::Sousa_Hide_7(); });
}

}  // namespace

pm::Page Form1("Form1", design);

}  // namespace groove_duo_endurance
