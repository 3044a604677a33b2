/*
 * Lays out the window of the comparison table: the shared bar-window form with two scroll bars,
 * one for the length and one for the diameter, and a calculate button that starts hidden. The
 * handlers given to buildBarWindow connect the rows, bars and menu to the functions that check,
 * calculate and clear. Both bars are defined ahead of Form1 because its design takes their
 * addresses.
 */
#include "fw/control_names.h"
#include "program.h"
#include "round_bar_rules/bar_window.h"
#include "strut_equation_review.h"

namespace strut_equation_review {

// The larger value is at the top, so the bar runs from 2000 down to 100 and starts at 1000 in
// steps of 100. The top is only a first setting: Calc moves it to the longest length typed.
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
// Top, height and label positions repeat those of the length bar, so the two stand level.
const round_bar_rules::ValueBar kDiameterBar = round_bar_rules::diameterBar(
    {.left = 147.1, .top = 19.1, .height = 29.9, .topLabel = 22.2, .valueLabel = 33.9, .bottomLabel = 42.3});

namespace {

using pm::ControlKind;
namespace names = fw::names;

void addCommand(pm::Page& p) {
    auto& calc = p.add(ControlKind::CommandButton, names::cmdCalc);
    calc.setText("計算");
    calc.move(86.8, 8.5, 10.8, 5.6);
    calc.setVisible(false);
}

void designWithHandlers(pm::Page& p) {
    round_bar_rules::buildBarWindow(
        p,
        {.rows = {.headerTop = 9.5, .lengthDefault = "2000"},
         .bars = {&kLengthBar, &kDiameterBar},
         .beforeBars = addCommand,
         .referenceLeft = 160,
         .referenceTop = 20,
         .referenceWidth = 40,
         .menu = {"(ﾒﾆｭ-ﾊﾞｰ)", "       再入力", "       Sample", "       Sample 2", "       印刷", "       終了"}},
        {.program = &kProgram, .reset = Inp_Clear, .next = Inp_Next, .calc = Calc, .sousa = Sousa, .menu = menu});
}

}  // namespace

pm::Page Form1("Form1", designWithHandlers);

}  // namespace strut_equation_review
