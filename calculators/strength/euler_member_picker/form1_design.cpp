// The controls of the main window.
#include <initializer_list>

#include "euler_member_picker.h"
#include "fw/control_names.h"
#include "fw/guidance.h"
#include "fw/page_design.h"
#include "pm/page.h"

namespace euler_member_picker {

void wireHandlers(pm::Page& form);

namespace {

using pm::ControlKind;
namespace names = fw::names;

constexpr int kAdoptRows = 50;

// Input rows: caption, value box (its design text the default) and unit,
// under the header row 0, right of the support-type picture.
constexpr fw::InputTableRow kInputRows[] = {
    {"項目", "数値", "単位"},
    {" 支持 Type(1～5)", "       1", "-"},
    {" L 取り付け長さ", "    2000", "mm"},
    {" Pk 座屈荷重", "   10000", "N"},
};
// The value boxes hold an 8-digit value in E notation.
constexpr fw::InputTableLayout kTable{.left = 132,
                                      .top = 14,
                                      .captionWidth = 30,
                                      .valueWidth = 23,
                                      .unitWidth = 12,
                                      .pitch = 6,
                                      .height = 5.5,
                                      .centredHeading = true,
                                      .centredUnits = true};

pm::Control& addButton(pm::Page& p, std::string_view name, int index, const char* caption, double left, double width) {
    auto& b = p.add(ControlKind::CommandButton, std::string(name), index);
    b.setText(caption);
    b.move(left, 52, width, 6);
    b.setVisible(false);
    return b;
}

void addButtons(pm::Page& p) {
    addButton(p, names::cmdCalc, -1, "計算", 137, 20);
    addButton(p, "cmdPrint", 1, "材質順表示", 161, 21);
    addButton(p, "cmdPrint", 2, "価格順表示", 183, 21);
    // Present in the window and never shown.
    addButton(p, names::cmdDraw, -1, "作図", 137, 20);
    addButton(p, names::cmdPause, -1, "Pause", 161, 20);
    auto& running = p.add(ControlKind::Label, names::lblPause);
    running.move(137, 59, 30, 4);
    running.setVisible(false);
}

void addResultControls(pm::Page& p) {
    for (int i : {1, 2}) {
        auto& l = p.add(ControlKind::Label, names::lblRes, i);
        l.setAutoSize(true);
        l.setTransparent(true);
        l.move(137, i == 1 ? 40 : 45);
        // The note fits left of the frame line in the smaller size.
        if (i == 2) l.setFontSize(8);
        l.setVisible(false);
    }
    auto& use = p.add(ControlKind::Label, names::lblUse);
    use.setText("採用");
    use.setAutoSize(true);
    use.setTransparent(true);
    use.move(22, 85);
    use.setVisible(false);
    fw::addRowOptions(p, names::optUse, kAdoptRows, 25, 90);
}

void addMenu(pm::Page& p) {
    static const char* const entries[] = {"(ﾒﾆｭ-ﾊﾞｰ)",      "       再入力", "       Sample",
                                          "       Read Me", "       印刷",   "       終了"};
    fw::addMenu(p, names::mnu_Form1, entries);
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    fw::addInputTable(p, kInputRows, kTable);
    addButtons(p);
    addResultControls(p);
    fw::addReferenceBox(p, 140, 62, 60);
    fw::addHintTimer(p, 2000, true);
    addMenu(p);
    wireHandlers(p);
}

}  // namespace

pm::Page Form1("Form1", design);

}  // namespace euler_member_picker
