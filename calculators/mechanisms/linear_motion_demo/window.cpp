/*
 * Runs the input page of a slider study: it reads seven boxes, checks them and hands them to
 * runStudy, which gives its figures back through showFigure. Enter in a box goes through
 * inputRowEnter to Inp_Chk_Next, which moves to an empty box, offers the calculate button, or
 * restarts the study when a figure has already been drawn. Figure_Count carries that last decision
 * between calls, and Wait_Time carries the display time from figure to figure. Calc_Slider
 * corrects the ranges before checking them and leaves the shown results alone until the check has
 * passed.
 */
#include <string>
#include <string_view>

#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/display_time_options.h"
#include "fw/fitted_text.h"
#include "fw/form.h"
#include "fw/input_row_guide.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/page_reset.h"
#include "fw/rounding.h"
#include "fw/shown_number.h"
#include "fw/state.h"
#include "fw/typed_numbers.h"
#include "fw/waiting.h"
#include "linear_motion_demo.h"
#include "resets/registry.h"
#include "svc/services.h"

namespace linear_motion_demo {

// Number of the last figure drawn, and also a flag: while it is not 0, Enter with no empty box
// left recalculates without the button.
int Figure_Count = 0;
float Wait_Time = 1;

namespace {

using namespace slider_line_study;
namespace names = fw::names;

// These values must stay equal to the initialisers above, so that a reset gives the same state as
// a fresh start.
void resetWindowState() {
    Figure_Count = 0;
    Wait_Time = 1;
}
RESETS_ENTRY("linear_motion_demo window", resets::Layer::Programs, &resetWindowState);

pm::Control* box(int i) { return Form1.find(names::txtInp, i); }

void show(std::string_view name, bool visible) {
    if (pm::Control* c = Form1.find(name)) c->setVisible(visible);
}

void setText(std::string_view name, const std::string& text) {
    if (pm::Control* c = Form1.find(name)) c->setText(text);
}

float boxValue(int i) {
    pm::Control* b = box(i);
    return fw::boxValue(b);
}

void focusEsc() {
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
}

// The result boxes with their captions, the pause button and its label and
// the display time: what a study shows.
constexpr std::string_view kStudyControls[] = {"txmR1_Lw",      "txtL1_R1",      "txmR2_R1",    "txtRetio_L2",
                                               "txmH_St",       "txtH_St",       "txmN",        "txtN",
                                               names::cmdPause, names::lblPause, names::fraWait};

// Boxes are read by position: 1 is R1, 2 to 4 hold Min, Max and Step of the first range, 5 to 7
// those of the second. Calc_Slider writes corrections back to boxes 2 and 3 and relies on the same
// numbering.
StudyInputs readInputs() {
    return {.R1 = boxValue(1),
            .l1r1 = {boxValue(2), boxValue(3), boxValue(4)},
            .retio = {boxValue(5), boxValue(6), boxValue(7)}};
}

std::string refusalText(Refusal r) {
    switch (r) {
        case Refusal::R1NotPositive: return "R1 が 0 以下 です  訂正して下さい";
        case Refusal::L1R1StepZero:
        case Refusal::RetioStepZero: return "Step が 0 です  訂正して下さい";
        case Refusal::RetioMinNotPositive: return "Retio_L2 の Min が 0 以下 です  訂正して下さい";
        case Refusal::TooLarge: return "この数値では 計算できません  数値を 見直して下さい";
        case Refusal::None: break;
    }
    return {};
}

// The message, then the focus back into the box to correct; the page and
// the results of the last study stay as they are.
void refuse(Refusal r) {
    svc::services().msgBox(refusalText(r), svc::kOkOnly | svc::kExclamation, "Sub Calc_Slider");
    if (pm::Control* b = box(boxOf(r))) Form1.setFocus(*b);
}

// Callback of runStudy. The texts and the count are set before the drawing, and the wait comes
// last so that the finished figure stays up for the display time.
void showFigure(const Figure& f) {
    setText("txtL1_R1", fw::ShownNumber(f.l1r1, 3));
    setText("txtRetio_L2", fw::ShownNumber(f.retio, 3));
    // Taken anew for each figure, ahead of the label and the wait that use it.
    fw::takeChosenDisplayTime(Form1, Wait_Time);
    setText(names::lblPause, fw::NumText(Wait_Time) + "(sec) 間隔 で 作図 中");
    setText("txtH_St", fw::NumText(f.hOverSt));
    Figure_Count = f.n;
    setText("txtN", fw::NumText(static_cast<float>(f.n)));
    drawFigure(f);
    fw::Wait_Sec(Wait_Time);
}

}  // namespace

// Drops at most 3 leading blanks for box 1 and 5 for the others. From "     0.5", box 1 gets "
// 0.5" and box 2 gets "0.5"; an empty string comes back empty.
std::string boxText(int i, float v) {
    const std::string s = fw::Str_Keta8(v);
    // Only blanks of the padding are dropped: a long form such as 1E+30
    // keeps every character.
    const std::size_t from = i == 1 ? 3 : 5;
    std::size_t cut = 0;
    while (cut < from && cut < s.size() && s[cut] == ' ') ++cut;
    return s.substr(cut);
}

void Inp_Reset() {
    fw::PubObj = &Form1;
    // Without this, filling the emptied boxes again would start a study at once instead of
    // offering the button.
    Figure_Count = 0;
    fw::nCALC = 0;
    fw::Cls_Use_Pub(Form1);
    for (std::string_view name : kStudyControls) show(name, false);
    show(names::cmdCalc, false);
    for (int i = 1; i <= kRows; ++i)
        if (pm::Control* b = box(i)) fw::setFittedText(*b, "");
    if (pm::Control* first = box(1)) Form1.setFocus(*first);
}

void Inp_Chk_Next() {
    if (fw::focusFirstEmptyRow(Form1, kRows)) return;
    if (Figure_Count != 0) {
        Calc_Slider();
        return;
    }
    // Reached when no row is empty and no figure has been drawn yet: the user starts the first
    // study with the button.
    Sousa("End_Inp");
    show(names::cmdCalc, true);
}

void inputRowEnter(int i) {
    pm::Control* b = box(i);
    if (!b || i < 1 || i > kRows) return;
    fw::beginRowEntry(*b, i);
    // The typed text is read as a number and written back in the box's own layout, so the box
    // shows the value that was understood.
    fw::setFittedText(*b, boxText(i, fw::CSng(fw::Val(b->text()))));
    Inp_Chk_Next();
}

void Calc_Slider() {
    fw::PubObj = &Form1;
    StudyInputs in = readInputs();
    // The ranges are corrected before the check, and a changed bound goes back into its box so
    // that the page shows what is really studied.
    const Corrections c = correctRanges(in);
    if (c.min)
        if (pm::Control* b = box(2)) fw::setFittedText(*b, boxText(1, in.l1r1.min));
    if (c.max)
        if (pm::Control* b = box(3)) fw::setFittedText(*b, boxText(1, in.l1r1.max));
    if (const Refusal r = checkInputs(in); r != Refusal::None) {
        refuse(r);
        return;
    }
    focusEsc();
    show(names::cmdCalc, false);
    for (std::string_view name : kStudyControls) show(name, true);
    Sousa("Calc");
    // Cleared once the inputs are accepted; showFigure then sets it again, so it stays 0 if no
    // figure is drawn.
    Figure_Count = 0;
    runStudy(in, showFigure);
}

}  // namespace linear_motion_demo
