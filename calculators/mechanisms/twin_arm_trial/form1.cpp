/*
 * Builds the main window and connects its events to the calculation, animation, guidance and menu
 * functions. Form1 gets designWithHandlers as its builder, which places the controls first and
 * then binds the handlers. The Load event runs startUp, which hands Form_Reset to the framework as
 * the reset step. Button, adopt and menu clicks pass through command, so they can end a waiting
 * animation before they do their own work.
 */
#include <functional>
#include <string>
#include <utility>

#include "fw/control_names.h"
#include "fw/display_time_bar.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/page_design.h"
#include "fw/pause_button.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/waiting.h"
#include "fw/window_commands.h"
#include "program.h"
#include "twin_arm_trial.h"

namespace twin_arm_trial {
namespace {

using pm::ControlKind;
namespace names = fw::names;

// clang-format off
constexpr fw::InputTableRow kInputRows[] = {
    {"項目",         "数値",      "単位"},
    {" 負荷",        "    10　",  "kg"},
    {" ｽﾄﾛｰｸ",       "   100",    "mm"},
    {" 移動時間",    "     5",    "sec"},
    {" ｱｰﾑ 1 重量",  "     5",    "kg"},
    {" ｱｰﾑ 2 重量",  "     5",    "kg"},
};
// clang-format on

void addInputRows(pm::Page& p) {
    // Neighbouring columns overlap slightly: the captions end at 14.8 + 22.5 = 37.3, while the
    // values begin at 37.0.
    fw::addInputTable(p, kInputRows,
                      {.left = 14.8, .top = 9.5, .captionWidth = 22.5, .valueWidth = 15.1, .unitWidth = 8.7,
                       .centredHeadingValue = true, .valueLeft = 37.0, .unitLeft = 51.9});
}

// Both buttons start hidden. Calculation is offered once the rows are filled, and the animation
// once Calc has drawn its results.
void addCommands(pm::Page& p) {
    auto& calc = p.add(ControlKind::CommandButton, names::cmdCalc);
    calc.setText("計算");
    calc.move(79.4, 9.5, 20, 7);
    calc.setVisible(false);
    auto& draw = p.add(ControlKind::CommandButton, names::cmdDraw);
    draw.setText("動画");
    draw.move(179.9, 25.4, 20, 7);
    draw.setVisible(false);
    fw::addPauseButton(p, {.left = 79.4, .top = 18});
    // The result of find is used without a null check, so addPauseButton has to run first.
    p.find(names::cmdPause)->setText("中止");
}

// The animation's wait: 1 s at the top, 0 at the bottom, shown with the
// animation.
void addWaitBar(pm::Page& p) {
    // The bar counts tenths of a second: start 1 gives T_Wait 0.1, and slowest 10 gives 1 s.
    fw::addDisplayTimeBar(p, {.left = 206.4, .top = 6.4, .slowest = 10, .start = 1, .displayTime = &T_Wait});
    p.find("vscT_Wait")->setVisible(false);
    for (int i = 0; i <= 5; ++i) p.find(names::lblT_Wait, i)->setVisible(false);
}

// Controls of the window template that this program never shows.
void addTemplateControls(pm::Page& p) {
    fw::addCutUseColumn(p, 50, kTableX - 6, kTableX - 6, kTableY);
    for (int i = 0; i <= 20; ++i) p.add(ControlKind::Label, "lblA", i).setAutoSize(true);
    for (int i = 0; i <= 80; ++i) p.add(ControlKind::Label, "lblM", i).setVisible(false);
    for (int i = 0; i <= 10; ++i) {
        p.add(ControlKind::Label, "lblRes", i).setVisible(false);
        p.add(ControlKind::Label, "lblRem", i).setVisible(false);
    }
    p.add(ControlKind::Label, "lblRes_1").setVisible(false);
    // The last index, 150, matches lastLabel in Form_Reset's grid layout; change the two together.
    for (int i = 0; i <= 150; ++i) p.add(ControlKind::Label, names::lblOOF, i).setAutoSize(true);
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    addInputRows(p);
    addCommands(p);
    addWaitBar(p);
    addTemplateControls(p);
    fw::addReferenceBox(p, 15.9, 140.8, 60);
    auto& timer = p.add(ControlKind::Timer, names::Timer1);
    timer.setInterval(100);
    timer.setEnabled(true);
    // A text's position is the number that menu(n) switches on: 1 resets, 2 runs the sample, 7
    // ends. Inserting an entry shifts those cases and the test for 7 in the click handler.
    static const char* const menu[] = {"(ﾒﾆｭ- ﾊﾞｰ)",     "       再入力",    "       Sample", "       Sample 2",
                                       "　     Read Me", "　     Read Me 2", "       印刷",   "       終了"};
    fw::addMenu(p, names::mnu_Form1, menu);
}

void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .settings = [] { fw::nInp = kRows; },
                            .title = std::string("ﾃｽﾄ ﾌﾟﾛｸﾞﾗﾑ") + "    " + "(重力 単位)",
                            .reset = Form_Reset,
                        });
}

// Commands run as sequences on this window: one chosen while the animation
// waits ends it there and runs after it.
void command(std::function<void()> work) { fw::runOnWindow(Form1, std::move(work)); }

void designWithHandlers(pm::Page& p) {
    design(p);
    p.on(pm::Event::Load, "", startUp);
    // Enter on a row can start Calc through Inp_Chk_Next, so it runs as a command too and can end
    // an animation.
    fw::wireInputRows(p, {.sousa = Sousa, .enter = inputRowEnter, .enterAsCommand = true});
    p.on(pm::Event::Click, names::cmdCalc, [](int) { command(Calc); });
    p.on(pm::Event::Click, names::cmdDraw, [](int) { command(cmdDraw_Click); });
    // The row number is captured by value because the work may run after this handler's argument
    // is gone.
    p.on(pm::Event::Click, names::optUse, [](int k) { command([k] { optUse_Click(k); }); });
    p.on(pm::Event::Click, names::mnu_Form1, [](int n) {
        // The end needs no sequence: it ends at once, also during a wait.
        if (n == 7) fw::endProgram();
        command([n] { menu(n); });
    });
}

}  // namespace

pm::Page Form1("Form1", designWithHandlers);

}  // namespace twin_arm_trial
