#include "size_series/main_window.h"

#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/page_design.h"
#include "fw/state.h"

namespace size_series {

namespace names = fw::names;

pm::Control& addCommandButton(pm::Page& p, fw::ControlName name, const char* caption, double left, double top) {
    auto& b = p.add(pm::ControlKind::CommandButton, name);
    b.setText(caption);
    b.move(left, top, 22, 6.5);
    b.setVisible(false);
    return b;
}

void addTimerAndMenu(pm::Page& p) {
    auto& timer = p.add(pm::ControlKind::Timer, names::Timer1);
    timer.setEnabled(false);
    static const char* const menuCaptions[] = {"(ﾒﾆｭ-ﾊﾞｰ)",    "        再入力", "     Sample", "     Sample 2",
                                               "     Read Me", "     印刷",      "     終了"};
    fw::addMenu(p, names::mnu_Form1, menuCaptions);
}

void wireWindow(pm::Page& window, const WindowEvents& events) {
    pm::Page* page = &window;
    auto onWindow = [page](const std::function<void()>& work) {
        fw::PubObj = page;
        work();
    };
    window.on(pm::Event::Load, "", [start = events.startUp](int) { start(); });
    window.on(pm::Event::Close, "", [](int) { fw::endProgram(); });
    window.on(pm::Event::Click, names::cmdCalc, [onWindow, calc = events.calc](int) { onWindow(calc); });
    window.on(pm::Event::Click, names::cmdDraw, [draw = events.draw](int) { draw(); });
    window.on(pm::Event::GotFocus, names::txtInp, [onWindow, sousa = events.sousa](int i) {
        onWindow([&sousa, i] {
            sousa("txtInp" + std::to_string(i));
            fw::Inp_GotFocus(i);
        });
    });
    window.on(pm::Event::LostFocus, names::txtInp,
              [onWindow, leave = events.leaveRow](int i) { onWindow([&leave, i] { leave(i); }); });
    window.onKey(names::txtInp, [onWindow, enter = events.enterRow](int i, int& key) {
        if (key != pm::kKeyEnter) return;
        key = 0;
        onWindow([&enter, i] { enter(i); });
    });
    window.on(pm::Event::Click, names::mnu_Form1,
              [onWindow, menu = events.menu](int n) { onWindow([&menu, n] { menu(n); }); });
}

}  // namespace size_series
