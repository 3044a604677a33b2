/*
 * Builds the main window of the slider drive program and ties its controls to the calculation
 * code. Form1 is given one design function, which first places the controls and then registers the
 * handlers. The Load handler runs the framework start-up, which receives the row settings and
 * Form_Reset; after that, clicks and row entries lead to the direction, row, calculation, graph
 * and menu functions. Controls are found again by name and index, so the names and indices used
 * here must agree with those the other functions look up.
 */
#include <string>

#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/input_rows.h"
#include "fw/page_design.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "pm/page.h"
#include "program.h"
#include "slider_drive_sizer.h"

namespace slider_drive_sizer {
namespace {

using pm::ControlKind;
namespace names = fw::names;

// Row i starts at 9.5 + 5.3 * i: the headings at 9.5, the first input at 14.8 and the sixth at
// 41.3, ending at 46.6.
constexpr double kRowTop = 9.5, kRowPitch = 5.3;
constexpr int kAdoptButtons = 50;

// One line of the input grid. Entry 0 holds the column headings; entries 1 to 6 are inputs whose
// index also selects the limits in verdict() and the field in store(), so reordering them means
// changing both.
struct Row {
    const char* caption;
    const char* value;  // the default, taken into Inp_Def by Form_Ini
    const char* unit;
};
// clang-format off
constexpr Row kInputRows[] = {
    {"項目",               "数値",        "単位"},
    {" ﾜ-ｸ 質量",          "    1000",    "kg"},
    {" ｽﾄﾛ-ｸ ",            "    2000",    "mm"},
    {" 片道 移動時間",     "       2",    "sec"},
    {" ｺﾝﾛｯﾄﾞL / ｸﾗﾝｸR",   "       2.5",  "-"},
    {" 摩擦係数",          "       0.15", "-"},
    {" 駆動部 効率",       "       0.9",  "-"},
};
// clang-format on

void addInputRows(pm::Page& p) {
    // Neighbouring boxes overlap by 0.3 so that no gap shows between columns: the caption ends at
    // 69.9 + 33.1 = 103.0 while the value starts at 102.7.
    for (int i = 0; i <= 6; ++i) {
        const double top = kRowTop + kRowPitch * i;
        auto& caption = p.add(ControlKind::TextBox, names::txmInp, i);
        caption.setText(kInputRows[i].caption);
        caption.move(69.9, top, 33.1, kRowPitch);
        auto& value = p.add(ControlKind::TextBox, names::txtInp, i);
        value.setText(kInputRows[i].value);
        value.setAlign(pm::TextAlign::Right);
        value.move(102.7, top, 22.5, kRowPitch);
        // The heading box is left out, so the tab order follows the input rows from 1.
        if (i > 0) value.setTabIndex(i);
        auto& unit = p.add(ControlKind::TextBox, names::txdInp, i);
        unit.setText(kInputRows[i].unit);
        unit.move(124.9, top, 8.7, kRowPitch);
    }
}

pm::Control& addFrame(pm::Page& p, const char* name, const char* caption, double left, double top, double width,
                      double height) {
    auto& frame = p.add(ControlKind::Frame, name);
    frame.setText(caption);
    frame.move(left, top, width, height);
    return frame;
}

// Left and top count from the frame's corner, not the page's. Options sharing a name are told
// apart by index, which is what the click handler receives.
pm::Control& addOption(pm::Page& p, const char* name, int index, const char* frame, const char* caption, double left,
                       double top, double width) {
    auto& o = p.add(ControlKind::OptionButton, name, index);
    o.setText(caption);
    o.setContainer(frame);
    o.move(left, top, width, 4);
    return o;
}

// The direction of motion, with the two small sketches below its options
// (the frame ends above the top of their crank marks, at y 19).
void addDirection(pm::Page& p) {
    addFrame(p, "Frame1", "", 18.5, 8.3, 45, 10.5);
    auto& heading = p.add(ControlKind::Label, "lblHoukou");
    heading.setText("      移動方向     ");
    heading.setContainer("Frame1");
    heading.setAutoSize(true);
    heading.setForeColor(fw::Color_N(3));
    heading.setFontUnderline(true);
    heading.move(6, .8);
    // Index 1 becomes a direction of 0 degrees and index 2 one of 90 in optHoukou_Click.
    addOption(p, "optHoukou", 1, "Frame1", "水平", 3, 5.5, 16);
    addOption(p, "optHoukou", 2, "Frame1", "垂直", 25, 5.5, 16);
}

void addCommands(pm::Page& p) {
    auto& calc = p.add(ControlKind::CommandButton, names::cmdCalc);
    calc.setText("計算");
    calc.move(144.2, 7.9, 18, 6);
    // Stays hidden until a direction is chosen and no row is empty; Inp_Chk_Next then shows it.
    calc.setVisible(false);
    auto& graph = addFrame(p, "fraGraph", "グラフ", 143.9, 14.8, 30, 14);
    // Calc shows the graph choice only after a successful result; a reset, a new direction or
    // refused values hide it again.
    graph.setVisible(false);
    addOption(p, "optGraph", 1, "fraGraph", "ﾜ-ｸ 関係", 2, 4, 26);
    addOption(p, "optGraph", 2, "fraGraph", "ｺﾝﾛｯﾄﾞｸﾗﾝｸ", 2, 8.5, 26);
}

// Controls of the shared window design that this window only hides.
void addUnusedControls(pm::Page& p) {
    auto& use = p.add(ControlKind::Label, names::lblUse);
    use.setText("採用");
    use.setVisible(false);
    fw::addRowOptions(p, names::optUse, kAdoptButtons, 27, 74);
}

void design(pm::Page& p) {
    p.setMaximised(true);
    p.setBackColor(pm::kWhite);
    p.setCaption("Form1  slider_drive_sizer");
    fw::addFrameworkControls(p, {.guideCaptions = {"操"}});
    addDirection(p);
    addInputRows(p);
    addCommands(p);
    fw::addReferenceBox(p, 70.1, 50.3, 120);
    addUnusedControls(p);
    fw::addHintTimer(p, 2000, false);
    static const char* const menu[] = {
        ".",         "        再入力", "     Sample (水平移動)", "     Sample (垂直移動)", "     Read Me",
        "     印刷", "     終了"};
    fw::addMenu(p, names::mnu_Form1, menu);
}

// Form_Reset is handed over as a step rather than called here, so the framework decides when it
// runs.
void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .settings =
                                [] {
                                    // Must equal the number of input rows, kRows in form1.cpp,
                                    // since an empty box or a 0 there is replaced by Inp_Def(i).
                                    fw::rowsWithDefaults(6);
                                    fw::nInp_M = 11;
                                },
                            .title = std::string("機構学　　") + "( SI 単位 )",
                            .reset = Form_Reset,
                        });
}

void designWithHandlers(pm::Page& p) {
    design(p);
    p.on(pm::Event::Load, "", startUp);
    p.on(pm::Event::Click, "optHoukou", [](int i) {
        // Form_Reset sets both options to 0 after putting Houkou back to -1. The value test keeps
        // a click reported for a cleared option from choosing a direction again.
        if (pm::Control* o = Form1.find("optHoukou", i); o && o->value() != 0) optHoukou_Click(i);
    });
    p.on(pm::Event::Click, "optGraph", [](int i) {
        // The same test keeps clearing a graph option from opening its page.
        if (pm::Control* o = Form1.find("optGraph", i); o && o->value() != 0) optGraph_Click(i);
    });
    p.on(pm::Event::Click, names::cmdCalc, [](int) { Calc(); });
    fw::wireInputRows(p, {.sousa = Sousa, .enter = inputRowEnter, .firstRowKeyHidesGuide = true});
    p.on(pm::Event::Click, names::mnu_Form1, [](int n) { menu(n); });
    p.on(pm::Event::Timer, names::Timer1, [](int) { fw::Sousa_Hide_5(); });
}

}  // namespace

pm::Page Form1("Form1", designWithHandlers);

}  // namespace slider_drive_sizer
