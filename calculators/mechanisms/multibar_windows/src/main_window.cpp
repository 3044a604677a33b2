/*
 * Builds and wires the controls that surround the input rows of a multibar window: the calculate
 * button, the menu and the shared events. A window first adds its controls, then attaches handlers
 * that keep a pointer to its page, so the page must outlive them. Menu clicks go to the window's
 * own menu function, which can pass the item number to runMenu along with its table of actions.
 */
#include "multibar_windows/main_window.h"

#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/messages.h"
#include "fw/page_design.h"
#include "fw/printing.h"
#include "fw/window_commands.h"
#include "multibar_windows/shared.h"

namespace multibar_windows {

namespace names = fw::names;

void addCommandControls(pm::Page& window) {
    auto& calc = window.add(pm::ControlKind::CommandButton, names::cmdCalc);
    calc.setText("計算");
    calc.move(0, 9.3, 14, 5.5);
    // Stays hidden until the rows are complete; rowEnter and the Sample 2 command show it.
    calc.setVisible(false);
    addTemplateControls(window);
    static const char* const menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)", "     再入力", "     Sample",   "     Sample 2",
                                       "     印刷", "　  Read Me", "　  Read Me 2", "     終了"};
    fw::addMenu(window, names::mnu_Form1, menu);
}

void onOptionSet(pm::Page& window, const char* name, void (*click)(int)) {
    pm::Page* page = &window;
    window.on(pm::Event::Click, name, [page, name, click](int k) {
        // A click that finds its option at 0 is ignored, so an option set back to 0 after use does
        // not start its work again.
        const pm::Control* o = page->find(name, k);
        if (o && o->value() == 1) fw::runOnWindow(*page, [click, k] { click(k); });
    });
}

void wireCommonEvents(pm::Page& window, void (*menu)(int)) {
    pm::Page* page = &window;
    window.on(pm::Event::Timer, names::Timer1, [](int) { fw::Sousa_Hide_5(); });
    window.on(pm::Event::Click, names::optUse,
              [page](int k) { fw::runOnWindow(*page, [page, k] { optUse_Click(*page, k); }); });
    window.on(pm::Event::Click, names::mnu_Form1, [page, menu](int n) {
        // The menu heading (0), printing (4) and the exit (7) are called directly; the other items
        // run through runOnWindow.
        if (n == 0 || n == 4 || n == 7)
            menu(n);
        else
            fw::runOnWindow(*page, [menu, n] { menu(n); });
    });
}

void runMenu(pm::Page& window, int n, const WindowMenu& menu) {
    pm::Page* page = &window;
    // The commands stand in the order of menu items 1 to 7; the heading, item 0, has none.
    const fw::MenuBar bar{.commands = {menu.reset, menu.sample,
                                       [page, &menu] {
                                           menu.fillDefaults();
                                           show(*page, names::cmdCalc, true);
                                           menu.sousa("End_Inp");
                                           show(*page, names::fraRef, false);
                                       },
                                       fw::Printer_Print, [] { Read_Me(1); }, [] { Read_Me(2); }, fw::endProgram},
                          .hidesReference = true};
    fw::runMenu(window, bar, n);
}

}  // namespace multibar_windows
