#include <string>
#include <string_view>

#include "fw/control_names.h"
#include "fw/guidance.h"
#include "fw/page_design.h"
#include "fw/pause_button.h"
#include "pm/page.h"
#include "sprocket_torque_sizing.h"

namespace sprocket_torque_sizing {

void wireHandlers(pm::Page& form);

namespace {

using pm::ControlKind;
namespace names = fw::names;

// clang-format off
constexpr fw::InputTableRow kRows[] = {
    {"項目",            "数値",  "単位"},
    {" 所要 ﾄﾙｸ",       "100",   "kgf*m"},
    {" Doo max",        "200",   "mm"},
    {" 所要軸間距離",   "180",   "mm"},
};
// clang-format on
constexpr fw::InputTableLayout kTable{.captionWidth = 30, .unitWidth = 12, .centredHeading = true};

pm::Control& addLabel(pm::Page& p, std::string_view name, int index, const char* caption, double left, double top) {
    auto& l = p.add(ControlKind::Label, std::string(name), index);
    l.setText(caption);
    l.setAutoSize(true);
    l.setTransparent(true);
    l.move(left, top);
    return l;
}

// The explanations of the service conditions are up to 141 mm long: their
// labels run from just right of the frame to the frame line, so that a
// window font a little wider than the page metric still shows their last
// words.
constexpr double kNotesLeft = 58, kNotesWidth = 146, kNotesHeight = 3.44;

// The service condition: three options in the frame, each condition's
// explanation (lblKuse, written by the reset) beside the frame.
void addServiceConditions(pm::Page& p) {
    auto& frame = p.add(ControlKind::Frame, "fraKuse");
    frame.setText("使用条件");
    frame.move(kTable.left, 37, 50, 19);
    const char* captions[] = {"平滑な伝動", "多少の衝撃を伴う伝動", "大きな衝撃を伴う伝動"};
    for (int i = 1; i <= 3; ++i) {
        auto& o = p.add(ControlKind::OptionButton, "optKuse", i);
        o.setText(captions[i - 1]);
        o.setContainer("fraKuse");
        o.move(2, 4 + 5.0 * (i - 1), 46, 4.2);
        auto& note = p.add(ControlKind::Label, "lblKuse", i - 1);
        note.setTransparent(true);
        note.move(kNotesLeft, 41.5 + 5.0 * (i - 1), kNotesWidth, kNotesHeight);
    }
}

void addButtons(pm::Page& p) {
    auto& calc = p.add(ControlKind::CommandButton, std::string(names::cmdCalc));
    calc.setText("計算");
    calc.move(80, 14, 20, 7);
    calc.setVisible(false);
    fw::addPauseButton(p, {.left = 104, .top = 14, .width = 20, .height = 7});
    fw::addPauseLabel(p, {.left = 104, .top = 22});
}

// Framework resets address the adopt buttons: present, never shown.
void addAdoptOptions(pm::Page& p) {
    addLabel(p, names::lblUse, -1, "採用", 2, 65).setVisible(false);
    fw::addRowOptions(p, names::optUse, 50, 5, 70);
}

// The drive of a chosen candidate: a strand button beside each candidate
// row (placed by the listing), the driving teeth bar with its labels, the
// sprocket and centre-distance labels and the overall result.
void addDriveStage(pm::Page& p) {
    addLabel(p, "lblRetu", -1, "指定 列", 3, 94).setVisible(false);
    for (int i = 1; i <= 6; ++i) {
        auto& o = p.add(ControlKind::OptionButton, "optRetu", i);
        o.move(14, 100 + 4.5 * i, 4, 3.5);
        o.setVisible(false);
    }
    auto& bar = p.add(ControlKind::VScrollBar, "vscNt");
    bar.move(kTeethBarX, 97, 5, 36);
    bar.setSmallChange(1);
    bar.setLargeChange(5);
    bar.setVisible(false);
    addLabel(p, "lblNt", 0, "駆動側歯数", kTeethCaptionX, 91).setVisible(false);
    addLabel(p, "lblNt", 1, "", kTeethLabelsX, 113).setVisible(false);
    addLabel(p, "lblNt", 2, "", kTeethLabelsX, 97).setVisible(false);
    addLabel(p, "lblNt", 3, "min 9", kTeethLabelsX, 129).setVisible(false);
    for (int i = 0; i <= 5; ++i) addLabel(p, "lblCC", i, "", 20, 136 + 5.0 * i).setVisible(false);
    for (int i = 0; i <= 9; ++i) addLabel(p, "lblRes", i, "", 110, 136 + 5.0 * i).setVisible(false);
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    fw::addInputTable(p, kRows, kTable);
    addServiceConditions(p);
    addButtons(p);
    addAdoptOptions(p);
    addDriveStage(p);
    fw::addReferenceBox(p, 208, 176, 46);
    fw::addHintTimer(p, 20000, true);
    static const char* const menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)",      "       再入力", "       Sample", "       Sample 2",
                                       "　     Read Me", "       印刷",   "       終了"};
    fw::addMenu(p, names::mnu_Form1, menu);
    wireHandlers(p);
}

}  // namespace

pm::Page Form1("Form1", design);

}  // namespace sprocket_torque_sizing
