/*
 * Builds the main window of the load graph: the shared bar-window layout, with the end-condition
 * buttons added before the bar and two hidden command buttons after it. Typed rows, the bar and
 * the menu reach the calculation through the handlers given to buildBarWindow, while a click on an
 * end condition recolours the four buttons and goes on to Inp_Next. The choice itself is kept in
 * the option buttons, where endCondition() reads it back.
 */
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/window_commands.h"
#include "program.h"
#include "round_bar_rules/bar_rules.h"
#include "round_bar_rules/bar_window.h"
#include "strut_curve_overlay.h"

namespace strut_curve_overlay {

const round_bar_rules::ValueBar kDiameterBar = round_bar_rules::diameterBar(
    {.left = 137.6, .top = 10.6, .height = 24.6, .topLabel = 13.8, .valueLabel = 21.2, .bottomLabel = 28.6});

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
        // Positions count from the frame's corner. The fourth button starts at 3.5 + 4.4 * 3 =
        // 16.7 and ends at 20.7, just inside the frame's height of 21.4.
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

// All four end conditions black, the chosen one red.
void endConditionClicked(int index) {
    for (int i = 1; i <= 4; ++i)
        if (pm::Control* o = Form1.find("optSiji", i)) o->setForeColor(fw::Color_N(i == index ? 1 : 9));
    Inp_Next();
}

void designWithHandlers(pm::Page& p) {
    // The menu captions count from 0, and that number reaches menu(), so their order must match
    // the command list there.
    round_bar_rules::buildBarWindow(
        p,
        {.rows = {.headerTop = 7.4, .lengthDefault = "3000"},
         .bars = {&kDiameterBar},
         .beforeBars = addEndConditions,
         .afterBars = addCommands,
         .referenceLeft = 110,
         .referenceTop = 40,
         .referenceWidth = 60,
         .menu = {"(ﾒﾆｭ-ﾊﾞｰ)", "       再入力", "       Sample", "　     Read Me", "       印刷", "       終了"}},
        {.program = &kProgram, .reset = Inp_Clear, .next = Inp_Next, .calc = Calc, .sousa = Sousa, .menu = menu});
    p.on(pm::Event::Click, "optSiji", [](int i) { endConditionClicked(i); });
    p.on(pm::Event::Click, "cmdSk", [](int) { fw::runOnWindow(Form1, Sk_Page); });
}

}  // namespace

pm::Page Form1("Form1", designWithHandlers);

}  // namespace strut_curve_overlay
