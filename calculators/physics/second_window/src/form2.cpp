/*
 * Builds the second window, on which graphs and sheets are drawn, and connects its controls to
 * their handlers. The page is given designWithHandlers, which creates the controls first and then
 * attaches the events. On loading, the window becomes the current drawing page fw::PubObj and its
 * value labels are laid out. The menu leads back to the main form or to the printer. Wait_Time,
 * the display time between drawings, is shared with the rest of the program and goes back to 0
 * with the registered reset.
 */
#include "second_window/form2.h"

#include <string>

#include "fw/ctl.h"
#include "fw/form.h"
#include "fw/page_design.h"
#include "fw/printing.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/waiting.h"
#include "fw/window_handlers.h"
#include "resets/registry.h"

namespace second_window {

float Wait_Time = 0;

namespace {
void resetWaitTime() { Wait_Time = 0; }
const resets::Entry kReset{"second window", resets::Layer::Modules, &resetWaitTime};
}  // namespace

namespace {

using pm::ControlKind;

// Labels run from 0 to this index, 121 in all; design and load must use the same last index.
constexpr int kLastGridCell = 120;
constexpr double kGridRowShift = 2;
constexpr double kGridLefts[] = {206, 216, 228, 246};
constexpr int kUseOptions = 50, kUseRows = 10;
constexpr double kUseLeft = 177.8, kUseTop = 142.9, kUseStep = 4.2;
// Colours have blue in the high byte and red in the low one: 0xFF0000 is blue, 0xFF is red.
constexpr pm::Colour kPaleGreen = 0xC0FFC0, kBlue = 0xFF0000, kRed = 0xFF;

pm::Control& addLabel(pm::Page& p, const char* name, int index, const char* caption) {
    auto& l = p.add(ControlKind::Label, name, index);
    l.setText(caption);
    l.setAutoSize(true);
    l.setTransparent(true);
    return l;
}

// For controls that exist from the start but stay out of sight until a program shows them.
void addHidden(pm::Page& p, ControlKind kind, const char* name, int index, const char* caption) {
    auto& c = p.add(kind, name, index);
    c.setText(caption);
    c.setVisible(false);
}

void addWaitChoice(pm::Page& p) {
    auto& pause = p.add(ControlKind::CommandButton, "cmdPause");
    pause.setText("Pause");
    pause.setBackColor(kPaleGreen);
    pause.move(205.3, 36.0, 21.4, 5.6);
    pause.setVisible(false);
    auto& frame = p.add(ControlKind::Frame, "fraWait");
    frame.setText("表示時間");
    frame.setForeColor(kBlue);
    frame.move(206.4, 5.3, 22, 30);
    frame.setVisible(false);
    static const char* const seconds[] = {" 0.1", " 0.5", " 1", " 3", " 5"};
    for (int i = 1; i <= 5; ++i) {
        auto& o = p.add(ControlKind::OptionButton, "optWait", i);
        o.setText(seconds[i - 1]);
        // Inside the frame, so the position that follows is relative to fraWait, not to the page.
        o.setContainer("fraWait");
        o.move(2, 4 + 4.2 * (i - 1), 16, 4);
        // The third choice, 1 second, is marked at the start.
        if (i == 3) o.setValue(1);
    }
    auto& unit = addLabel(p, "lblWait", -1, "(単位 秒)");
    unit.setContainer("fraWait");
    unit.move(2, 25.5);
    auto& running = addLabel(p, "lblPause", -1, "");
    running.move(205.3, 43);
    running.setVisible(false);
}

void addUseGrid(pm::Page& p) {
    for (int i = 1; i <= kUseOptions; ++i) {
        auto& o = p.add(ControlKind::OptionButton, "optUse", i);
        // Filled column by column, ten to a column: option 11 starts the second column at the top,
        // and option 50 lands at 177.8 + 4 * 4.2 = 194.6 from the left and 142.9 + 9 * 4.2 = 180.7
        // from the top.
        o.move(kUseLeft + kUseStep * ((i - 1) / kUseRows), kUseTop + kUseStep * ((i - 1) % kUseRows), 4, 4);
        o.setVisible(false);
    }
    auto& heading = addLabel(p, "lblUse", -1, "採用");
    heading.setForeColor(kRed);
    heading.move(kUseLeft, kUseTop - 5);
    heading.setVisible(false);
}

void design(pm::Page& p) {
    p.setBackColor(pm::kWhite);
    p.setSize(269, 191);
    // All the labels are stacked on one spot here; load spreads them over the four columns.
    for (int i = 0; i <= kLastGridCell; ++i)
        p.add(ControlKind::Label, "lblOOF", i).move(kGridLefts[0], fw::kLabelGridTop);
    addWaitChoice(p);
    addUseGrid(p);
    addHidden(p, ControlKind::CommandButton, "cmdDraw", -1, "作図");
    addHidden(p, ControlKind::CommandButton, "cmdCalc", -1, "計算");
    for (int i = 0; i <= 10; ++i) {
        addHidden(p, ControlKind::Label, "lblRem", i, "");
        addHidden(p, ControlKind::Label, "lblRes", i, "");
    }
    fw::addFrameworkControls(p, {.focusLabel = true, .transparentLabels = true});
    auto& name = addLabel(p, "lblForm2", -1, "Form2");
    name.move(250, 1);
    name.setVisible(false);
    static const char* const menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)", "        <--- 戻る", "     印刷 ", "     終了"};
    for (int i = 0; i <= 3; ++i) p.add(ControlKind::Menu, "mnu_Form2", i).setText(menu[i]);
}

// Form2 becomes PubObj before the framework calls, since Form_Ini and Sousa_Hide_7 are given no
// page.
void load(int) {
    fw::PubObj = &Form2;
    Form2.show();
    Form2.setCaption(fw::Pro_Date + "  " + fw::Author_Lbl + "     " + fw::Pro_Name + "     " + "Form2");
    fw::Form_Ini();
    fw::Sousa_Hide_7();
    // The value grid: four columns, rows 2 mm lower than on Form1.
    fw::layOutLabelGrid(Form2, {.columnLefts = kGridLefts, .lastLabel = kLastGridCell, .rowShift = kGridRowShift});
}

// Back to Form1. A sequence still drawing on this page (a graph series, an
// animation) is abandoned at its wait: it would go on drawing on Form1.
void back() {
    fw::Abandon_Running();
    fw::backToMainForm(Form2);
}

void print() {
    // Printer_Print takes no page either, so the current one is set first.
    fw::PubObj = &Form2;
    fw::Printer_Print();
}

// Choosing any one option hides all fifty; which one was clicked does not matter here.
void hideUseOptions(int) {
    for (int i = 1; i <= kUseOptions; ++i)
        if (pm::Control* o = fw::Ctl("optUse", i)) o->setVisible(false);
}

void designWithHandlers(pm::Page& p) {
    // The controls must exist before handlers are attached, and no handler can run while the marks
    // are being set.
    design(p);
    p.on(pm::Event::Load, "", load);
    p.on(pm::Event::Click, "cmdPause", [](int) { fw::Pause_Chg(); });
    p.on(pm::Event::Click, "optWait", [](int) { fw::optWait_Click(Form2, Wait_Time); });
    p.on(pm::Event::Click, "optUse", hideUseOptions);
    fw::onSecondaryMenu(p, "mnu_Form2", {.back = back, .print = print});
}

}  // namespace

pm::Page Form2("Form2", designWithHandlers);

}  // namespace second_window
