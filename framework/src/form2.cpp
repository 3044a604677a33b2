#include "fw/form2.h"

#include <string>

#include "fw/control_names.h"
#include "fw/ctl.h"
#include "fw/display_time_options.h"
#include "fw/form.h"
#include "fw/page_design.h"
#include "fw/pause_button.h"
#include "fw/printing.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/waiting.h"
#include "resets/registry.h"

namespace fw {

float Wait_Time = 0;

namespace {
void resetWaitTime() { Wait_Time = 0; }
RESETS_ENTRY("second window", resets::Layer::Framework, &resetWaitTime);
}  // namespace

namespace {

using pm::ControlKind;

constexpr int kLastGridCell = 120;
constexpr double kGridRowShift = 2;
constexpr double kGridLefts[] = {206, 216, 228, 246};
constexpr int kUseOptions = 50, kUseRows = 10;
constexpr double kUseLeft = 177.8, kUseTop = 142.9, kUseStep = 4.2;

pm::Control& addLabel(pm::Page& p, ControlName name, int index, const char* caption) {
    auto& l = p.add(ControlKind::Label, name, index);
    l.setText(caption);
    l.setAutoSize(true);
    l.setTransparent(true);
    return l;
}

void addHidden(pm::Page& p, ControlKind kind, ControlName name, int index, const char* caption) {
    auto& c = p.add(kind, name, index);
    c.setText(caption);
    c.setVisible(false);
}

// The pause button, the display-time frame between it and its running
// label, all hidden until a program shows them.
void addWaitChoice(pm::Page& p) {
    addPauseButton(p, {.left = 205.3, .top = 36.0, .width = 21.4, .height = 5.6});
    addDisplayTimeOptions(p, {.left = 206.4,
                              .top = 5.3,
                              .width = 22,
                              .height = 30,
                              .captions = {" 0.1", " 0.5", " 1", " 3", " 5"},
                              .preset = 3,
                              .blueCaption = true,
                              .layout = {.left = 2, .top = 4, .dy = 4.2, .width = 16},
                              .unitLeft = 2,
                              .unitTop = 25.5,
                              .transparentUnit = true,
                              .displayTime = &Wait_Time,
                              .showsTimeInPauseLabel = true});
    addPauseLabel(p, {.left = 205.3, .top = 43, .transparent = true});
}

void addUseGrid(pm::Page& p) {
    for (int i = 1; i <= kUseOptions; ++i) {
        auto& o = p.add(ControlKind::OptionButton, names::optUse, i);
        o.move(kUseLeft + kUseStep * ((i - 1) / kUseRows), kUseTop + kUseStep * ((i - 1) % kUseRows), 4, 4);
        o.setVisible(false);
    }
    auto& heading = addLabel(p, names::lblUse, -1, "採用");
    heading.setForeColor(pm::kRed);
    heading.move(kUseLeft, kUseTop - 5);
    heading.setVisible(false);
}

void design(pm::Page& p) {
    p.setBackColor(pm::kWhite);
    p.setSize(269, 191);
    for (int i = 0; i <= kLastGridCell; ++i)
        p.add(ControlKind::Label, names::lblOOF, i).move(kGridLefts[0], kLabelGridTop);
    addWaitChoice(p);
    addUseGrid(p);
    addHidden(p, ControlKind::CommandButton, names::cmdDraw, -1, "作図");
    addHidden(p, ControlKind::CommandButton, names::cmdCalc, -1, "計算");
    for (int i = 0; i <= 10; ++i) {
        addHidden(p, ControlKind::Label, names::lblRem, i, "");
        addHidden(p, ControlKind::Label, names::lblRes, i, "");
    }
    addFrameworkControls(p, {.focusLabel = true, .transparentLabels = true});
    auto& name = addLabel(p, names::lblForm2, -1, "Form2");
    name.move(250, 1);
    name.setVisible(false);
    static const char* const menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)", "        <--- 戻る", "     印刷 ", "     終了"};
    for (int i = 0; i <= 3; ++i) p.add(ControlKind::Menu, names::mnu_Form2, i).setText(menu[i]);
}

void load(int) {
    PubObj = &Form2;
    Form2.show();
    Form2.setCaption(Pro_Date + "  " + Author_Lbl + "     " + Pro_Name + "     " + "Form2");
    Form_Ini();
    Sousa_Hide_7();
    // The value grid: four columns, rows 2 mm lower than on Form1.
    layOutLabelGrid(Form2, {.columnLefts = kGridLefts, .lastLabel = kLastGridCell, .rowShift = kGridRowShift});
}

// Back to Form1: the page the program is drawing on (PubObj, usually this
// window) is unloaded. While PubObj is the main window itself, this window
// is the one unloaded, so the main window keeps what it holds. A sequence
// still drawing on the page (a graph series, an animation) is abandoned at
// its wait: it would go on drawing on Form1.
void back() {
    Abandon_Running();
    pm::Page* current = PubObj && PubObj != MainForm ? PubObj : &Form2;
    backToMainForm(*current);
}

// Closing the window takes this window away, whatever page is current.
void closeWindow() {
    Abandon_Running();
    backToMainForm(Form2);
}

// The window's name label, where a program shows it, stays off the paper.
void print() {
    PubObj = &Form2;
    pm::Control* name = Form2.find(names::lblForm2);
    const bool shown = name && name->visible();
    if (name) name->setVisible(false);
    Printer_Print();
    if (name) name->setVisible(shown);
}

void hideUseOptions(int) {
    for (int i = 1; i <= kUseOptions; ++i)
        if (pm::Control* o = Ctl(names::optUse, i)) o->setVisible(false);
}

void designWithHandlers(pm::Page& p) {
    design(p);
    p.on(pm::Event::Load, "", load);
    p.on(pm::Event::Click, names::optUse, hideUseOptions);
    onSecondaryMenu(p, names::mnu_Form2, {.back = back, .print = print});
    p.on(pm::Event::Close, "", [](int) { closeWindow(); });
}

}  // namespace

pm::Page Form2("Form2", designWithHandlers);

}  // namespace fw
