#include <functional>
#include <utility>

#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/page_design.h"
#include "fw/state.h"
#include "fw/window_commands.h"
#include "program.h"
#include "round_bar_rules/bar_rules.h"
#include "round_bar_rules/bar_window.h"
#include "strut_curve_overlay.h"

namespace strut_curve_overlay {

const round_bar_rules::ValueBar kDiameterBar{.bar = "vscD",
                                             .labels = "lblD",
                                             .heading = "D",
                                             .left = 137.6,
                                             .top = 10.6,
                                             .height = 24.6,
                                             .topLabel = 13.8,
                                             .valueLabel = 21.2,
                                             .bottomLabel = 28.6,
                                             .topValue = 100,
                                             .bottomValue = 10,
                                             .start = 50};

namespace {

using pm::ControlKind;
namespace names = fw::names;

void addEndConditions(pm::Page& p) {
    auto& frame = p.add(ControlKind::Frame, "fraSiji");
    frame.setText("支持方法");
    frame.move(80.4, 6.4, 24.6, 21.4);
    for (int i = 1; i <= 4; ++i) {
        auto& o = p.add(ControlKind::OptionButton, "optSiji", i);
        o.setText(round_bar_rules::kEndConditions[i - 1].name);
        o.setContainer("fraSiji");
        o.move(2, 3.5 + 4.4 * (i - 1), 20, 4);
        o.setForeColor(fw::Color_N(9));
    }
}

void addCommands(pm::Page& p) {
    auto& sk = p.add(ControlKind::CommandButton, "cmdSk");
    sk.setText("坐屈許容のｸﾞﾗﾌ");
    sk.move(155.6, 30.7, 29.9, 5.6);
    sk.setBackColor(0x00FFFF);
    sk.setVisible(false);
    auto& calc = p.add(ControlKind::CommandButton, names::cmdCalc);
    calc.setText("計算");
    calc.move(140.8, 131.2, 10.8, 5.6);
    calc.setVisible(false);
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    round_bar_rules::addBarRows(p, {.headerTop = 7.4, .lengthDefault = "3000"});
    addEndConditions(p);
    round_bar_rules::addValueBar(p, kDiameterBar);
    addCommands(p);
    fw::addReferenceBox(p, 110, 40, 60);
    // The window runs no timer: the start-up hints stay until a menu entry.
    p.add(ControlKind::Timer, names::Timer1).setEnabled(false);
    static const char* const menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)",      "       再入力", "       Sample",
                                       "　     Read Me", "       印刷",   "       終了"};
    fw::addMenu(p, names::mnu_Form1, menu);
}

void startUp(int) { round_bar_rules::startBarWindow(Form1, kProgram, Inp_Clear); }

void command(std::function<void()> work) { fw::runOnWindow(Form1, std::move(work)); }

// All four end conditions black, the chosen one red.
void endConditionClicked(int index) {
    for (int i = 1; i <= 4; ++i)
        if (pm::Control* o = Form1.find("optSiji", i)) o->setForeColor(fw::Color_N(i == index ? 1 : 9));
    Inp_Next();
}

void designWithHandlers(pm::Page& p) {
    design(p);
    p.on(pm::Event::Load, "", startUp);
    round_bar_rules::wireBarRows(p, Sousa, Inp_Next);
    p.on(pm::Event::Click, "optSiji", [](int i) { endConditionClicked(i); });
    p.on(pm::Event::Change, "vscD", [](int) { round_bar_rules::barMoved(Form1, kDiameterBar, Inp_Next); });
    p.on(pm::Event::Click, names::cmdCalc, [](int) { command(Calc); });
    p.on(pm::Event::Click, "cmdSk", [](int) { command(Sk_Page); });
    p.on(pm::Event::Click, names::mnu_Form1, [](int n) { command([n] { menu(n); }); });
}

}  // namespace

pm::Page Form1("Form1", designWithHandlers);

}  // namespace strut_curve_overlay
