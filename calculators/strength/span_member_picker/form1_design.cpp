/*
 * Builds the section window's controls, one helper per group, and connects them to their handlers
 * at the end. Buttons, result labels and option buttons are created hidden, and the input and
 * calculation code shows them by name and index when their step is reached. Names and indexes are
 * therefore the link between this layout and the handlers, and changing one here breaks the lookup
 * there.
 */
#include "fw/control_names.h"
#include "fw/page_design.h"
#include "pm/page.h"
#include "section_selection/load_editor.h"
#include "span_member_picker.h"

namespace span_member_picker {
namespace {

using pm::ControlKind;
namespace names = section_selection::names;

// One option button is made for each possible result row, up to this number.
constexpr int kOptionRows = 50;

// Input rows: caption box above value box. Rows 1 to 3 stand on the lengths
// schematic, rows 4 to 6 in the allowance frame.
struct Row {
    const char* caption;
    const char* design;  // the default, taken into Inp_Def by Form_Ini
    double captionLeft, captionTop, boxLeft, boxTop;
};
// clang-format off
constexpr Row kRows[] = {
    {"支点左長さmm", "1000", 23, 9.5, 23, 16},
    {"支点間距離mm", "2000", 52, 9.5, 52, 16},
    {"支点右長さmm", "500",  83, 9.5, 85, 16},
    {"応力N/mm^2",   "140",  3,  4,   3,  10},
    {"撓み mm",      "",     27, 4,   27, 10},
    {"細長比",       "250",  51, 4,   51, 10},
};
// clang-format on
constexpr int kAllowanceRow = 4;

// Control indexes run from 1 to 6 while kRows starts at 0, so box i takes its data from kRows[i -
// 1].
void addInputRows(pm::Page& p) {
    auto& frame = p.add(ControlKind::Frame, "fraMax");
    frame.setText("許容値 (max)");
    // Rows 4 to 6 are laid out to fit in this frame: the last box starts at 51 and is 16 wide,
    // ending at 67 of 72.
    frame.move(20, 55, 72, 18);
    for (int i = 1; i <= 6; ++i) {
        const Row& r = kRows[i - 1];
        auto& caption = p.add(ControlKind::TextBox, names::txmInp, i);
        caption.setText(r.caption);
        caption.setBorderless(true);
        caption.move(r.captionLeft, r.captionTop, 22, 4.5);
        auto& box = p.add(ControlKind::TextBox, names::txtInp, i);
        // Row 5 starts empty because its default depends on the three lengths.
        box.setText(r.design);
        box.setAlign(pm::TextAlign::Right);
        box.move(r.boxLeft, r.boxTop, 16, 5);
        // The Tab key follows the row numbers, the same order in which Next_Input looks for an
        // empty box.
        box.setTabIndex(i);
        // The frame has to be added before the boxes that name it as their container.
        if (i >= kAllowanceRow) {
            caption.setContainer("fraMax");
            box.setContainer("fraMax");
        }
    }
}

// An index of -1 stands for a control that is not one of a numbered set; show() looks it up with
// the same -1. The button stays hidden until a handler shows it.
pm::Control& addButton(pm::Page& p, std::string_view name, int index, const char* caption, double top,
                       double height = 6, double width = 40) {
    auto& b = p.add(ControlKind::CommandButton, std::string(name), index);
    b.setText(caption);
    b.move(155, top, width, height);
    b.setVisible(false);
    return b;
}

void addButtons(pm::Page& p) {
    // The tops and heights stack without overlap: 83 to 89, 90 to 96, 97 to 102, 102 to 107, then
    // 109 to 116. A taller button means moving those under it.
    addButton(p, names::cmdAdd, -1, "負荷 追加", 83);
    addButton(p, names::cmdCalc, -1, "材料 選定", 90);
    addButton(p, "cmdPrint", 1, "材質順 表示", 97, 5);
    addButton(p, "cmdPrint", 2, "価格順 表示", 102, 5);
    addButton(p, names::cmdDraw, -1, "指定材での 応力と撓み作図 ", 109, 7, 48);
    // Present in the window and never used.
    auto& pause = p.add(ControlKind::CommandButton, names::cmdPause);
    pause.setText("Pause");
    pause.move(155, 120, 20, 6);
    pause.setVisible(false);
    auto& running = p.add(ControlKind::Label, names::lblPause);
    running.move(155, 127, 30, 4);
    running.setVisible(false);
}

// Auto-sizing lets the label grow with text set later, so only its left and top are given.
void addLabel(pm::Page& p, std::string_view name, int index, const char* caption, double left, double top) {
    auto& l = p.add(ControlKind::Label, std::string(name), index);
    l.setText(caption);
    l.setAutoSize(true);
    l.setTransparent(true);
    l.move(left, top);
    l.setVisible(false);
}

void addResultControls(pm::Page& p) {
    addLabel(p, names::lblRes, 1, "", 29, 79);
    addLabel(p, names::lblRes, 2, "", 73, 79);
    addLabel(p, names::lblUse, -1, "採用", 17, 90);
    for (int i = 1; i <= kOptionRows; ++i) {
        auto& o = p.add(ControlKind::OptionButton, names::optUse, i);
        // The buttons step down by 4: the first at 94, the last at 290. The result table's rows
        // need the same pitch to stay beside them.
        o.move(20, 90 + 4 * i, 4, 3.5);
        o.setVisible(false);
    }
    addLabel(p, "lblOptIuse", -1, "", 5, 90);
    addLabel(p, "lblOptIcut", -1, "", 105, 15);
}

void addReferenceBox(pm::Page& p) {
    auto& frame = p.add(ControlKind::Frame, names::fraRef);
    frame.setText("参考");
    // Only the frame is hidden; the label inside it has no visibility setting of its own.
    frame.move(96, 55, 60, 10);
    frame.setVisible(false);
    auto& text = p.add(ControlKind::Label, names::lblRef);
    text.setAutoSize(true);
    text.setContainer(names::fraRef);
    text.move(2, 4);
}

void addMenu(pm::Page& p) {
    // The entries are indexed 0 to 5, with the menu's title at 0. The loop bound is written out,
    // so a new entry needs both changed.
    static const char* const entries[] = {"(ﾒﾆｭ-ﾊﾞｰ)",      "       再入力", "       Sample",
                                          "       Read Me", "       印刷",   "       終了"};
    for (int i = 0; i <= 5; ++i) p.add(ControlKind::Menu, names::mnu_Form1, i).setText(entries[i]);
}

void design(pm::Page& p) {
    p.setMaximised(true);
    p.setBackColor(pm::kWhite);
    p.setCaption("Form1");
    fw::addFrameworkControls(p, {.guideCaptions = {"操"}});
    addInputRows(p);
    section_selection::addLoadEditorControls(p);
    addButtons(p);
    addResultControls(p);
    addReferenceBox(p);
    auto& timer = p.add(ControlKind::Timer, names::Timer1);
    timer.setInterval(2000);
    timer.setEnabled(true);
    addMenu(p);
    // Comes last, when the controls added above exist to be connected.
    wireHandlers(p);
}

}  // namespace

pm::Page Form1("Form1", design);

}  // namespace span_member_picker
