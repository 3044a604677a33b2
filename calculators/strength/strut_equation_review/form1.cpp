#include <functional>
#include <utility>

#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/page_design.h"
#include "fw/state.h"
#include "fw/window_commands.h"
#include "program.h"
#include "round_bar_rules/bar_window.h"
#include "strut_equation_review.h"

namespace strut_equation_review {

const round_bar_rules::ValueBar kLengthBar{.bar = "vscL",
                                           .labels = "lblL",
                                           .heading = "長さ",
                                           .left = 123.8,
                                           .top = 19.1,
                                           .height = 29.9,
                                           .topLabel = 22.2,
                                           .valueLabel = 33.9,
                                           .bottomLabel = 42.3,
                                           .topValue = 2000,
                                           .bottomValue = 100,
                                           .start = 1000,
                                           .smallChange = 100};
const round_bar_rules::ValueBar kDiameterBar{.bar = "vscD",
                                             .labels = "lblD",
                                             .heading = "D",
                                             .left = 147.1,
                                             .top = 19.1,
                                             .height = 29.9,
                                             .topLabel = 22.2,
                                             .valueLabel = 33.9,
                                             .bottomLabel = 42.3,
                                             .topValue = 100,
                                             .bottomValue = 10,
                                             .start = 50};

namespace {

using pm::ControlKind;
namespace names = fw::names;

void design(pm::Page& p) {
    fw::designMainWindow(p);
    round_bar_rules::addBarRows(p, {.headerTop = 9.5, .lengthDefault = "2000"});
    auto& calc = p.add(ControlKind::CommandButton, names::cmdCalc);
    calc.setText("計算");
    calc.move(86.8, 8.5, 10.8, 5.6);
    calc.setVisible(false);
    round_bar_rules::addValueBar(p, kLengthBar);
    round_bar_rules::addValueBar(p, kDiameterBar);
    fw::addReferenceBox(p, 160, 20, 40);
    // The window runs no timer: the start-up hints stay until a menu entry.
    p.add(ControlKind::Timer, names::Timer1).setEnabled(false);
    static const char* const menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)",       "       再入力", "       Sample",
                                       "       Sample 2", "       印刷",   "       終了"};
    fw::addMenu(p, names::mnu_Form1, menu);
}

void startUp(int) { round_bar_rules::startBarWindow(Form1, kProgram, Inp_Clear); }

void command(std::function<void()> work) { fw::runOnWindow(Form1, std::move(work)); }

void designWithHandlers(pm::Page& p) {
    design(p);
    p.on(pm::Event::Load, "", startUp);
    round_bar_rules::wireBarRows(p, Sousa, Inp_Next);
    p.on(pm::Event::Change, "vscL", [](int) { round_bar_rules::barMoved(Form1, kLengthBar, Inp_Next); });
    p.on(pm::Event::Change, "vscD", [](int) { round_bar_rules::barMoved(Form1, kDiameterBar, Inp_Next); });
    p.on(pm::Event::Click, names::cmdCalc, [](int) { command(Calc); });
    p.on(pm::Event::Click, names::mnu_Form1, [](int n) { command([n] { menu(n); }); });
}

}  // namespace

pm::Page Form1("Form1", designWithHandlers);

}  // namespace strut_equation_review
