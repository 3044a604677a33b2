/*
 * Builds the controls of Form1 from the current variant: input table, buttons, reference box and
 * menu. design() runs the steps and ends by wiring the handlers of form1.cpp. The layout is read
 * from the variant while building, so useVariant has to come before the window loads.
 */
#include <string>
#include <vector>

#include "fw/control_names.h"
#include "fw/display_time_options.h"
#include "fw/guidance.h"
#include "fw/page_design.h"
#include "fw/pause_button.h"
#include "paired_arm_window/paired_arm_window.h"

namespace paired_arm_window {

// Declared here and not in the header; name, namespace and signature must match the definition in
// form1.cpp, or the program does not link.
void wireHandlers(pm::Page& form);

namespace {

using pm::ControlKind;
namespace names = fw::names;

void addRows(pm::Page& p, const Variant& v) {
    // The first entry is the heading line, so the variant's rows follow from the second.
    std::vector<fw::InputTableRow> rows{{"項目", "数値", "単位"}};
    for (const Row& r : v.rows) rows.push_back({r.caption, r.value, r.unit});
    // Widths come from the distance between left edges: with the defaults the caption is 61.4 -
    // 21.2 = 40.2 wide and the value 80.4 - 61.4 = 19.
    fw::addInputTable(p, rows,
                      {.left = v.captionLeft,
                       .top = 9.5,
                       .captionWidth = v.valueLeft - v.captionLeft,
                       .valueWidth = v.unitLeft - v.valueLeft,
                       .unitWidth = 10,
                       .centredHeading = true});
}

void addButtons(pm::Page& p, const Variant& v) {
    auto& calc = p.add(ControlKind::CommandButton, names::cmdCalc);
    calc.setText("計算");
    calc.move(v.calcLeft, 1.3, 11, 6);
    // Hidden until the rows are filled; Inp_Next and the second sample show it.
    calc.setVisible(false);
    auto& draw = p.add(ControlKind::CommandButton, names::cmdDraw);
    draw.setText("作図");
    draw.setVisible(false);
    if (v.pauseAndWait) {
        fw::addPauseButton(p, {.left = 133.6, .top = 1.3, .width = 16});
        fw::addPauseLabel(p, {.left = 133.6, .top = 8.5});
        // Right of the study's text block and above its notes.
        fw::addDisplayTimeOptions(p, {.left = 168,
                                      .top = 13.8,
                                      .width = 20,
                                      .height = 29,
                                      .captions = {" 0.1", " 0.5", " 1", " 3", "10"},
                                      .preset = 3,
                                      .layout = {.top = 4, .dy = 4.2, .width = 15},
                                      .unitTop = 25});
    } else {
        // The pause button exists in both cases, but this branch adds neither its label nor the
        // display-time frame. Code that looks those up must allow for a null result.
        auto& pause = p.add(ControlKind::CommandButton, names::cmdPause);
        pause.setText("Pause");
        pause.setVisible(false);
    }
}

// The adopt buttons of the shared window design, which these windows never show.
void addUnusedControls(pm::Page& p) {
    auto& use = p.add(ControlKind::Label, names::lblUse);
    use.setText("採用");
    use.setVisible(false);
    fw::addRowOptions(p, std::string(names::optUse), 50, 15, 80);
    fw::addHintTimer(p, 100, false);
}

void design(pm::Page& p) {
    const Variant& v = variant();
    fw::designMainWindow(p);
    addRows(p, v);
    addButtons(p, v);
    addUnusedControls(p);
    fw::addReferenceBox(p, 21.2, 40, 100);
    std::vector<const char*> menu;
    // The pointers reach into the variant's own strings, which must stay unchanged while the menu
    // is added.
    for (const std::string& m : v.menu) menu.push_back(m.c_str());
    fw::addMenu(p, std::string(names::mnu_Form1), menu);
    wireHandlers(p);
}

}  // namespace

// The page gets design as a function to run later, since main() chooses the variant after this
// object is constructed.
pm::Page Form1("Form1", design);

}  // namespace paired_arm_window
