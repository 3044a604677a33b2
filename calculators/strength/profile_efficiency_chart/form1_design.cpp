/*
 * Builds the main window: hidden input headings, buttons, adopt column, side-list labels, timer
 * and menu, in that order, and then connects the handlers. The design function is given to the
 * global Form1, so the page and its construction steps belong together. Many controls start hidden
 * or stacked on one spot and are shown, moved or filled by the calculation, the reset and the
 * result lister.
 */
#include "fw/control_names.h"
#include "fw/display_time_bar.h"
#include "fw/display_time_options.h"
#include "fw/page_design.h"
#include "fw/pause_button.h"
#include "pm/page.h"
#include "profile_efficiency_chart.h"

namespace profile_efficiency_chart {

// Defined with the handlers; design calls it once the controls have been added.
void wireHandlers(pm::Page& form);

namespace {

using pm::ControlKind;
namespace names = fw::names;

// Rows that can carry an adopt option; Print_R skips the option for a row past this number.
constexpr int kOptionRows = 50;
// Must agree with lastLabel in Clr_Input, which spreads these labels over the side-list columns.
constexpr int kSideListLabels = 150;
// The buttons stand in a row over the chart, whose frame begins at 20 mm.
constexpr double kButtonsTop = 10, kButtonWidth = 18;

// Returns the new button so that the caller can add a colour or hide it in the same statement.
pm::Control& addButton(pm::Page& p, std::string_view name, int index, const char* caption, double left) {
    auto& b = p.add(ControlKind::CommandButton, std::string(name), index);
    b.setText(caption);
    b.move(left, kButtonsTop, kButtonWidth, 7);
    return b;
}

void addButtons(pm::Page& p) {
    addButton(p, "cmdGraph", 1, "Ix / Ww", 120).setBackColor(0xC0FFFF);
    addButton(p, "cmdGraph", 2, "Zx / Ww", 140).setBackColor(0xFFFF80);
    // Hidden from the start, as the calculation runs when the window loads. It can share its place
    // with the next button because neither is shown.
    addButton(p, names::cmdCalc, -1, "計算", 100).setVisible(false);
    // Present in the window; its click does nothing.
    addButton(p, names::cmdDraw, -1, "作図", 100).setVisible(false);
    fw::addPauseButton(p, {.left = 160, .top = kButtonsTop, .width = kButtonWidth});
    fw::addPauseLabel(p, {.left = 160, .top = 5});
    // The bar counts in tenths of a second: start 15 is 1.5 s and slowest 50 is 5 s. The bar and
    // the options below write to the same T_Wait, so the last one used decides.
    fw::addDisplayTimeBar(
        p, {.left = 206, .top = 5, .slowest = 50, .start = 15, .displayTime = &T_Wait, .label = fw::TimeLabel::Plain});
    fw::addDisplayTimeOptions(p, {.left = 180,
                                  .top = 20,
                                  .width = kButtonWidth,
                                  .captions = {" 0.1", " 0.5", " 1", " 3", " 5"},
                                  .preset = 2,
                                  .displayTime = &T_Wait});
}

// The header row of the input rows, hidden: the window has no inputs.
void addHeaderRow(pm::Page& p) {
    const char* const captions[] = {"項目", "数値", "単位"};
    const fw::ControlName rowNames[] = {names::txmInp, names::txtInp, names::txdInp};
    for (int k = 0; k < 3; ++k) {
        auto& b = p.add(ControlKind::TextBox, rowNames[k], 0);
        b.setText(captions[k]);
        b.move(20 + 20 * k, 10, 20, 5);
        b.setVisible(false);
    }
}

void addAdoptColumn(pm::Page& p) {
    auto& use = p.add(ControlKind::Label, names::lblUse);
    use.setText("採用");
    use.setAutoSize(true);
    use.move(12, 26);
    use.setVisible(false);
    // Left 15 and top 30 match the place where Print_R later puts the options and begins its list.
    fw::addRowOptions(p, names::optUse, kOptionRows, 15, 30);
}

void addMenu(pm::Page& p) {
    static const char* const entries[] = {"(ﾒﾆｭ- ﾊﾞｰ)", "　     Read Me", "       印刷", "       終了"};
    fw::addMenu(p, names::mnu_Form1, entries);
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    addHeaderRow(p);
    addButtons(p);
    addAdoptColumn(p);
    fw::addReferenceBox(p, 206, 140, 60);
    // Runs from 0 to 150 inclusive, 151 labels. They all start on one spot until Clr_Input lays
    // them out in columns.
    for (int i = 0; i <= kSideListLabels; ++i) {
        auto& l = p.add(ControlKind::Label, names::lblOOF, i);
        l.setAutoSize(true);
        l.move(206, fw::kLabelGridTop);
    }
    // Its ticks do nothing.
    auto& timer = p.add(ControlKind::Timer, names::Timer1);
    timer.setInterval(100);
    timer.setEnabled(true);
    addMenu(p);
    wireHandlers(p);
}

}  // namespace

pm::Page Form1("Form1", design);

}  // namespace profile_efficiency_chart
