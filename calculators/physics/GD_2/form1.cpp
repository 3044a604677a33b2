#include <functional>
#include <string>
#include <utility>

#include "fw/control_names.h"
#include "fw/display_time_options.h"
#include "fw/form2.h"
#include "fw/messages.h"
#include "fw/page_design.h"
#include "fw/pause_button.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/window_commands.h"
#include "gd_2.h"
#include "program.h"

namespace gd_2 {
namespace {

using pm::ControlKind;
namespace names = fw::names;

constexpr double kRight = 212;  // left edge of the controls at the right

void addShowControls(pm::Page& p) {
    fw::addDisplayTimeOptions(p, {.left = kRight,
                                  .top = 15,
                                  .captions = {" 0.1", " 0.5", " 1", " 3", " 5"},
                                  .preset = 4,
                                  .displayTime = &fw::Wait_Time,
                                  .showsTimeInPauseLabel = true});
    auto& calc = p.add(ControlKind::CommandButton, names::cmdCalc);
    calc.setText("計算");
    calc.move(kRight, 55, 21.4, 7);
    calc.setVisible(false);
    fw::addPauseButton(p, {.left = kRight, .top = 64, .width = 21.4});
    fw::addPauseLabel(p, {.left = kRight, .top = 72});
    // Never shown; its click does nothing.
    auto& draw = p.add(ControlKind::CommandButton, names::cmdDraw);
    draw.setText("作図");
    draw.move(kRight, 80, 21.4, 7);
    draw.setVisible(false);
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    addShowControls(p);
    fw::addReferenceBox(p, 150, 20, 60);
    // The window runs no timer: the start-up hints stay until a menu entry.
    p.add(ControlKind::Timer, names::Timer1).setEnabled(false);
    static const char* const menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)",      "       再入力",    "       Sample", "       Sample 2",
                                       "　     Read Me", "　     Read Me 2", "       印刷",   "       終了"};
    fw::addMenu(p, names::mnu_Form1, menu);
}

void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .settings = [] { fw::nInp = 0; },
                            .title = "( 重力 単位 )",
                            .reset = Inp_Clear,
                        });
}

// Commands run as sequences on this window: one chosen while the show
// waits ends the show there and runs after it.
void command(std::function<void()> work) { fw::runOnWindow(Form1, std::move(work)); }

void designWithHandlers(pm::Page& p) {
    design(p);
    p.on(pm::Event::Load, "", startUp);
    p.on(pm::Event::Click, names::cmdCalc, [](int) { command(Slide_Show); });
    p.on(pm::Event::Click, names::mnu_Form1, [](int n) {
        // The end needs no sequence of its own: it ends at once, also
        // during a wait of the show.
        if (n == 7) {
            fw::endProgram();
            return;
        }
        command([n] { menu(n); });
    });
}

}  // namespace

pm::Page Form1("Form1", designWithHandlers);

}  // namespace gd_2
