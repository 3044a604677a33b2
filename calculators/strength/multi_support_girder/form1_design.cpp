/*
 * Lays out the main window: input rows, calculate button, labels and menu. The name and index
 * given to a control here are what the handlers use to find it, so txtInp i is the box that
 * rowValue(i) reads. Some controls start hidden and are shown later by name. The handlers are
 * wired after the window's controls have been added.
 */
#include "fw/control_names.h"
#include "fw/page_design.h"
#include "multi_support_girder.h"
#include "pm/page.h"

namespace multi_support_girder {

// Declared here because multi_support_girder.h does not offer it; design below calls it.
void wireHandlers(pm::Page& form);

namespace {

using pm::ControlKind;
namespace names = fw::names;

// Input rows: caption box left of value box; rows 1 to 6 under the beam's
// heading, row 7 under the outer load's.
struct Row {
    const char* caption;
    const char* design;  // the default, taken into Inp_Def by Form_Ini
};
// clang-format off
constexpr Row kInputRows[] = {
    {" 個数",        "2"},
    {" 支点 個数",   "3"},
    {" 梁 全長",     "2000"},
    {" 質量(kg/m)",  "6.92"},
    {" Ix (cm^4)",   "75.3"},
    {" Zx (cm^3)",   "20.1"},
    {" 質量(kg/m)",  "1000"},
};
// clang-format on
constexpr double kRowTop = 15, kRowPitch = 6, kOuterLoadGap = 7;

// Rows 1 to 6 run from 15 to 45 in steps of 6. Row 7 gets 7 more for the heading above it: 15 + 36
// + 7 = 58.
double rowTop(int i) { return kRowTop + kRowPitch * (i - 1) + (i == 7 ? kOuterLoadGap : 0); }

void addLabel(pm::Page& p, std::string_view name, int index, const char* caption, double left, double top,
              bool visible) {
    auto& l = p.add(ControlKind::Label, std::string(name), index);
    l.setText(caption);
    l.setAutoSize(true);
    l.setTransparent(true);
    l.move(left, top);
    l.setVisible(visible);
}

void addInputRows(pm::Page& p) {
    // The headings stand 1 mm in from the rows, the rows clear of the
    // printed header's date (x 1 to 3.8), which stays drawn on the page.
    addLabel(p, "Label2", -1, "ﾌﾚ-ﾑ", 5, rowTop(1) - 4.5, true);
    addLabel(p, "Label3", -1, "外部 負荷", 5, rowTop(7) - 4.5, true);
    for (int i = 1; i <= 7; ++i) {
        const Row& r = kInputRows[i - 1];
        // The caption and the value box share index i, so Clr_Input reaches both with one row
        // number.
        auto& caption = p.add(ControlKind::TextBox, names::txmInp, i);
        caption.setText(r.caption);
        caption.setBorderless(true);
        caption.move(4, rowTop(i), 23, 4.5);
        auto& box = p.add(ControlKind::TextBox, names::txtInp, i);
        box.setText(r.design);
        box.setAlign(pm::TextAlign::Right);
        box.move(28, rowTop(i), 16, 5);
        box.setTabIndex(i);
    }
}

void addButtonsAndLabels(pm::Page& p) {
    auto& calc = p.add(ControlKind::CommandButton, names::cmdCalc);
    calc.setText("計算");
    calc.move(110, 5, 20, 6);
    // Hidden until Next_Input finds no empty row; Clr_Input hides it again.
    calc.setVisible(false);
    addLabel(p, "lblKeisanchuu", -1, "さぐり計算中", 110, 12, false);
    addLabel(p, names::lblRem, 1, "支点は 等間隔 です", 3, 68, true);
    addLabel(p, names::lblRem, 2, "負荷は 梁の自重と 全長に掛かる 等分布負荷 です", 3, 72, true);
    addLabel(p, names::lblRes, 1, "", 118, 146, false);
}

void addMenu(pm::Page& p) {
    // The eight entries after the heading stand in the order of the eight commands in menu's kBar,
    // so a change here needs the same change there.
    static const char* const entries[] = {"(ﾒﾆｭ-ﾊﾞｰ)",         "        再入力",    "     Sample 支点3",
                                          "     Sample 支点4", "     Sample 支点5", "     Sample 支点6",
                                          "　   Read Me",      "     印刷",         "     終了"};
    fw::addMenu(p, names::mnu_Form1, entries);
}

void design(pm::Page& p) {
    p.setMaximised(true);
    p.setBackColor(pm::kWindowBackground);
    p.setCaption("Form1");
    fw::addFrameworkControls(p, {.guideCaptions = {"操"}});
    addInputRows(p);
    addButtonsAndLabels(p);
    fw::addReferenceBox(p, 120, 15, 60);
    addMenu(p);
    wireHandlers(p);
}

}  // namespace

pm::Page Form1("Form1", design);

}  // namespace multi_support_girder
