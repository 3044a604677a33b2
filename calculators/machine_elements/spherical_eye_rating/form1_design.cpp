/*
 * Builds the controls of the rating page and defines the page object itself. design adds the input
 * table, buttons, safety factor bar, type frame, adopt buttons and labels, then calls wireHandlers
 * to attach the behaviour. The other code reaches these controls by name and index through
 * Form1.find, so a changed name or index must be changed there too. Several controls start hidden
 * and are shown as the user gets from input to result to adopted size.
 */
#include "fw/control_names.h"
#include "fw/display_time_bar.h"
#include "fw/display_time_options.h"
#include "fw/guidance.h"
#include "fw/page_design.h"
#include "fw/pause_button.h"
#include "pm/page.h"
#include "spherical_eye_rating.h"

namespace spherical_eye_rating {

void wireHandlers(pm::Page& form);

namespace {

using pm::ControlKind;
namespace names = fw::names;

// The highest index, not the count: the loop in design runs from 0 to 150, and Re_Input lays out
// labels up to the same 150.
constexpr int kSideListLabels = 150;

// The header row and the one input row: caption, value (its design text
// the default) and unit.
constexpr fw::InputTableRow kRows[] = {{"項目", "数値", "単位"}, {" 回転数 揺動回数", "100", "/min"}};
constexpr fw::InputTableLayout kTable{.captionWidth = 30, .unitWidth = 12, .centredHeading = true};

pm::Control& addLabel(pm::Page& p, const char* name, int index, const char* caption, double left, double top) {
    auto& l = p.add(ControlKind::Label, name, index);
    l.setText(caption);
    l.setAutoSize(true);
    l.setTransparent(true);
    l.move(left, top);
    return l;
}

// The safety factor: whole numbers from 8 at the top to 2 at the bottom.
void addSafetyBar(pm::Page& p) {
    auto& bar = p.add(ControlKind::VScrollBar, "vsc0");
    bar.move(160, 9, 5, 30);
    // Min is larger than max on purpose of direction: the top end gives 8 and the bottom end 2, as
    // the labels beside the bar show.
    bar.setMin(8);
    bar.setMax(2);
    bar.setSmallChange(1);
    bar.setLargeChange(1);
    bar.setValue(3);
    addLabel(p, "lblVsc0", 0, "安全率", 156, 4);
    // Repeats the start value 3 set above; vsc0_Change rewrites this label, index 1, when the bar
    // moves.
    addLabel(p, "lblVsc0", 1, "f = 3", 166, 22).setForeColor(0xFF0000);
    addLabel(p, "lblVsc0", 2, "8", 166, 9);
    addLabel(p, "lblVsc0", 3, "2", 166, 35);
}

void addButtons(pm::Page& p) {
    auto& calc = p.add(ControlKind::CommandButton, names::cmdCalc);
    calc.setText("計算");
    calc.move(134, 12, 18, 7);
    // Inp_Chk_Next shows it once the input row is filled.
    calc.setVisible(false);
    fw::addPauseButton(p, {.left = 134, .top = 21, .width = 18, .height = 6});
    fw::addPauseLabel(p, {.left = 134, .top = 28});
    // This bar and the options below are given the same Disp_Time, so they are two ways of setting
    // one value.
    fw::addDisplayTimeBar(p, {.left = 208, .top = 5, .slowest = 50, .start = 15, .displayTime = &Disp_Time});
    fw::addDisplayTimeOptions(p, {.left = 182,
                                  .top = 5,
                                  .width = 22,
                                  .captions = {" 0.1", " 0.5", " 1", " 3", " 5"},
                                  .preset = 2,
                                  // inside the frame's right border
                                  .layout = {.width = 18},
                                  .displayTime = &Disp_Time});
}

// The type drawn: female or male thread; hidden until a size is adopted.
void addTypeFrame(pm::Page& p) {
    auto& frame = p.add(ControlKind::Frame, "fraTYP");
    frame.setText("ﾀｲﾌﾟ");
    frame.move(146, 41, 24, 15);
    frame.setVisible(false);
    const char* const captions[] = {"NHS", "NOS"};
    for (int i = 1; i <= 2; ++i) {
        auto& o = p.add(ControlKind::OptionButton, "optTyp", i);
        o.setText(captions[i - 1]);
        o.setContainer("fraTYP");
        // Relative to the frame: the tops are 4.5 and 9.5, so the second button ends at 14, inside
        // the frame's height of 15.
        o.move(3, 5 * i - 0.5, 18, 4.5);
        // One type is chosen from the start, as Draw_Rod_End passes type 0 when neither button is
        // set.
        if (i == 1) o.setValue(1);
    }
}

void addAdoptOptions(pm::Page& p) {
    auto& use = p.add(ControlKind::Label, names::lblUse);
    use.setText("採用");
    use.setAutoSize(true);
    use.move(12, 75);
    use.setVisible(false);
    // The 50 must equal kAdoptButtons in calc.cpp, the limit on printed rows. Print_R moves each
    // button it shows to the height of its table row.
    fw::addRowOptions(p, names::optUse, 50, 14, 75);
}

// lblRem(0..10): texts placed by the program (the drawing's scale).
void addRemarkLabels(pm::Page& p) {
    // Index 6 carries the scale text, written by Draw_Rod_End and hidden again by Re_Input.
    for (int i = 0; i <= 10; ++i) {
        auto& l = p.add(ControlKind::Label, names::lblRem, i);
        l.setAutoSize(true);
        l.setTransparent(true);
        l.setVisible(false);
    }
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    fw::addInputTable(p, kRows, kTable);
    addButtons(p);
    addSafetyBar(p);
    addTypeFrame(p);
    addAdoptOptions(p);
    addRemarkLabels(p);
    fw::addReferenceBox(p, 208, 176, 46);
    // The labels are stacked on one spot here; Re_Input spreads them over the five columns.
    for (int i = 0; i <= kSideListLabels; ++i) {
        auto& l = p.add(ControlKind::Label, names::lblOOF, i);
        l.setAutoSize(true);
        l.move(206, fw::kLabelGridTop);
    }
    fw::addHintTimer(p, 100, true);
    static const char* const menu[] = {"(ﾒﾆｭ- ﾊﾞｰ)",     "       再入力", "       Sample", "       Sample 2",
                                       "　     Read Me", "       印刷",   "       終了"};
    fw::addMenu(p, names::mnu_Form1, menu);
    // Comes last, so values set while building, such as the bar's 3, are in place before a handler
    // is attached.
    wireHandlers(p);
}

}  // namespace

pm::Page Form1("Form1", design);

}  // namespace spherical_eye_rating
