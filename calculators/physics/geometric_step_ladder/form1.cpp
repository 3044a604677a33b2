/*
 * Lays out the table window and connects its two events. Loading runs startUp, which hands
 * Form_Reset to the framework; that builds and prints the whole table, since there is nothing to
 * enter. Menu clicks go through runOnWindow to menu.
 */
#include <functional>
#include <string>
#include <utility>

#include "fw/control_names.h"
#include "fw/page_design.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/window_commands.h"
#include "geometric_step_ladder.h"
#include "program.h"

namespace geometric_step_ladder {
namespace {

using pm::ControlKind;
namespace names = fw::names;

void design(pm::Page& p) {
    fw::designMainWindow(p);
    fw::addReferenceBox(p, 120, 20, 60);
    // The window runs no timer.
    auto& timer = p.add(ControlKind::Timer, names::Timer1);
    timer.setEnabled(false);
    // Entry 0 is the bar's caption. Entries 1 and 2 must keep the order of the commands in menu's
    // kBar: print, then end.
    static const char* const menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)", "       印刷", "       終了"};
    fw::addMenu(p, names::mnu_Form1, menu);
}

void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .settings = [] { fw::nInp = 0; },
                            .title = "",
                            .reset = Form_Reset,
                        });
}

void designWithHandlers(pm::Page& p) {
    design(p);
    pm::Page* page = &p;
    p.on(pm::Event::Load, "", startUp);
    // The handler outlives this call, so it keeps a pointer to the page, which is the global
    // Form1.
    p.on(pm::Event::Click, names::mnu_Form1, [page](int n) { fw::runOnWindow(*page, [n] { menu(n); }); });
}

}  // namespace

pm::Page Form1("Form1", designWithHandlers);

}  // namespace geometric_step_ladder
