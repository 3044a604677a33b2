/*
 * Builds the main window and connects its events to the calculation. Constructing Form1 hands over
 * designWithHandlers, which adds the controls and then registers the handlers by control name.
 * Loading runs the start-up with Inp_Clear as its reset, while clicks on the calculate button or
 * the menu go through command, which runs the work on this window.
 */
#include <functional>
#include <string>
#include <utility>

#include "endurance_factor_plot.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/page_design.h"
#include "fw/pause_button.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/window_commands.h"
#include "program.h"

namespace endurance_factor_plot {
namespace {

using pm::ControlKind;
namespace names = fw::names;

constexpr int kOptionRows = 50;
// The highest index, not the count: the loop runs from 0 to 90 and makes 91 labels. Inp_Clear lays
// out the grid up to the same index.
constexpr int kValueLabels = 90;

void addResultControls(pm::Page& p) {
    auto& calc = p.add(ControlKind::CommandButton, names::cmdCalc);
    calc.setText("計算");
    calc.move(79.4, 9.5, 10.8, 5.6);
    calc.setVisible(false);
    fw::addPauseButton(p, {.left = 95, .top = 9.5});
    auto& use = p.add(ControlKind::Label, names::lblUse);
    use.setText("採用");
    use.setVisible(false);
    fw::addRowOptions(p, names::optUse, kOptionRows, 5, 40);
    for (int i = 0; i <= kValueLabels; ++i) {
        auto& l = p.add(ControlKind::Label, names::lblOOF, i);
        l.setAutoSize(true);
        // All labels start at one spot; the grid layout in Inp_Clear spreads them over the
        // columns.
        l.move(170, fw::kLabelGridTop);
    }
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    addResultControls(p);
    fw::addReferenceBox(p, 100, 20, 60);
    // The window runs no timer: the start-up hints stay until a menu entry.
    auto& timer = p.add(ControlKind::Timer, names::Timer1);
    timer.setEnabled(false);
    // Caption 0 names the bar itself, so caption n belongs to command n of menu().
    static const char* const menu[] = {"(ﾒﾆｭ- ﾊﾞｰ)",     "       再入力",    "       Sample", "       Sample 2",
                                       "　     Read Me", "　     Read Me 2", "       印刷",   "       終了"};
    fw::addMenu(p, names::mnu_Form1, menu);
}

void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .settings = [] { fw::nInp = 0; },
                            .title = std::string("ﾃｽﾄ ﾌﾟﾛｸﾞﾗﾑ　　") + "( 重力 単位 )" + "( SI 単位 )",
                            .reset = Inp_Clear,
                        });
}

void command(std::function<void()> work) { fw::runOnWindow(Form1, std::move(work)); }

void designWithHandlers(pm::Page& p) {
    design(p);
    p.on(pm::Event::Load, "", startUp);
    p.on(pm::Event::Click, names::cmdCalc, [](int) { command(Calc); });
    p.on(pm::Event::Click, names::mnu_Form1, [](int n) { command([n] { menu(n); }); });
}

}  // namespace

pm::Page Form1("Form1", designWithHandlers);

}  // namespace endurance_factor_plot
