/*
 * Builds the Form1 window and carries each user action towards Calc. Loading the page runs
 * startUp, which sets up the wire table and the row defaults; a value entered in a box goes
 * through inputRowEnter to Inp_Opt_Next, a grade click through gradeClick. Both paths stop at the
 * first row without a positive value. Two shared states steer them: jZAI, the chosen grade, and
 * fw::nCALC, whose nonzero value lets a changed input recalculate at once instead of first showing
 * the calculate button.
 */
#include <cmath>
#include <string>

#include "coil_spring_chart.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/page_design.h"
#include "fw/page_reset.h"
#include "fw/pen.h"
#include "fw/printing.h"
#include "fw/read_me.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/window_commands.h"
#include "program.h"
#include "resets/registry.h"
#include "springs/spring_wire_table.h"

namespace coil_spring_chart {

// Holds twice the option's index, so the four grades give 2, 4, 6 and 8. Reset_Bane leaves it
// alone: the grade outlasts a cleared input.
int jZAI = 0;

namespace {

using pm::ControlKind;
namespace names = fw::names;

constexpr int kRows = 5;

void resetWindow() { jZAI = 0; }
RESETS_ENTRY("coil_spring_chart", resets::Layer::Programs, &resetWindow);

// Rows 1 and 2 on the left, 3 to 5 in a second block with its own heading
// (row 100) on the right.
void addInputRows(pm::Page& p) {
    // Entry 0 is the heading and entry i becomes row i. The moves below dereference find() without
    // a null check, so the table must keep kRows + 1 entries.
    const fw::InputTableRow rows[] = {{"項目", "数値", "単位"},          {" ｽﾄﾛ-ｸ", "100", "mm"},
                                      {" ｺｲﾙ 径", "30", "mm"},           {" ばね の 力 min", "0.1", "kgf"},
                                      {" ばね の 力 max", "100", "kgf"}, {" 巻数 max", "40", "mm"}};
    // The value boxes hold an eight-digit value in E notation; the unit
    // boxes (mm, kgf) narrowed so the left block ends before the right one.
    const fw::InputTableLayout left{.left = 5, .top = 12, .valueWidth = 22.6, .unitWidth = 14};
    fw::addInputTable(p, rows, left);
    constexpr double kRightBlock = 72;
    const double shift = kRightBlock - left.left;
    // Two pitches up puts row 3 level with row 1, 4 with 2 and 5 with 3; the shift of 72 - 5 = 67
    // carries them across.
    for (int i = 3; i <= kRows; ++i) {
        for (std::string_view name : {names::txmInp, names::txtInp, names::txdInp}) {
            pm::Control& c = *p.find(name, i);
            c.move(c.left() + shift, c.top() - 2 * left.pitch, c.width(), c.height());
        }
    }
    for (std::string_view name : {names::txmInp, names::txtInp, names::txdInp}) {
        const pm::Control& heading = *p.find(name, 0);
        auto& c = p.add(ControlKind::TextBox, std::string(name), 100);
        c.setText(heading.text());
        c.setAlign(heading.align());
        c.move(heading.left() + shift, heading.top(), heading.width(), heading.height());
    }
}

void addGrades(pm::Page& p) {
    auto& frame = p.add(ControlKind::Frame, "fraZAI");
    frame.setText("線材 材質");
    frame.move(143, 10, 26, 24);
    static const char* const grades[] = {"SWPA", "SWPB", "SUS A", "SUS B"};
    // The index doubles as the grade number that gradeClick turns into jZAI. Positions count from
    // the frame: the last button starts at 4 + 4.7 * 3 = 18.1 and ends at 22.6, within the frame's
    // height of 24.
    for (int i = 1; i <= 4; ++i) {
        auto& o = p.add(ControlKind::OptionButton, "optZAI", i);
        o.setText(grades[i - 1]);
        o.setContainer("fraZAI");
        o.move(3, 4 + 4.7 * (i - 1), 21, 4.5);
    }
}

void addButtons(pm::Page& p) {
    auto& calc = p.add(ControlKind::CommandButton, names::cmdCalc);
    calc.setText("計算");
    calc.move(174, 12, 20, 7);
    calc.setVisible(false);
    auto& pause = p.add(ControlKind::CommandButton, names::cmdPause);
    pause.setText("Pause");
    pause.setVisible(false);
    p.add(ControlKind::Label, names::lblPause).setVisible(false);
    auto& use = p.add(ControlKind::Label, names::lblUse);
    use.setText("採用");
    use.setVisible(false);
    fw::addRowOptions(p, names::optUse, 50, 214, 10);
    fw::addReferenceBox(p, 174, 22, 28);
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    addInputRows(p);
    addGrades(p);
    addButtons(p);
    // Entry 0 is the bar's own caption; entries 1 to 6 must stay in the order of kBar's commands
    // in menu().
    static const char* const menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)",      "       再入力", "       Sample", "       Sample 2",
                                       "　     Read Me", "       印刷",   "       終了"};
    fw::addMenu(p, names::mnu_Form1, menu);
}

void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .loadCatalogs = springs::d_SWP,
                            .settings =
                                [] {
                                    fw::rowsWithDefaults(kRows);
                                    fw::Tbl_X0 = 20;
                                    fw::Tbl_Y0 = 80;
                                },
                            .title = "機械要素 の 選定    " + std::string(20, ' ') + "( 重力 単位 )",
                            .reset = Reset_Bane,
                        });
}

pm::Control& box(int i) { return *Form1.find(names::txtInp, i); }

// Quiet ranges; a value outside asks first. Zero and below are refused.
bool usual(int i, float v) {
    switch (i) {
        case 1: return v >= 1 && v <= 1000;
        case 2: return v >= 0.1f && v <= 1000;
        case 3: return v >= 1 && v <= 10000;
        case 4: return v >= 1 && v <= 1000;
        default: return v >= 3 && v <= 100;
    }
}

// The number is cut to single precision and written back before it is tested, so the box shows
// what was judged: 1e-50 becomes 0 and is refused. A refused or unconfirmed value returns before
// Inp_Opt_Next, so this entry starts no calculation.
void inputRowEnter(int i) {
    if (i < 1 || i > kRows) return;
    pm::Control& b = box(i);
    fw::beginRowEntry(b, i);
    const float v = fw::CSng(fw::Val(b.text()));
    b.setText(fw::Str_Keta8(v));
    if (!usableValue(v)) {
        fw::refuseAsTyped(i, v);
        return;
    }
    if (!usual(i, v) && !fw::confirmUnusual(i, v)) return;
    Inp_Opt_Next();
}

void gradeClick(int i) {
    fw::PubObj = &Form1;
    // Stored before the rows are checked, so the choice is kept when a value is still needed: the
    // third option gives 6 even with empty boxes.
    jZAI = 2 * i;
    // A grade chosen before the values only guides to them.
    if (fw::focusFirstRowWithoutPositiveValue(Form1, kRows)) return;
    Calc();
}

void designWithHandlers(pm::Page& p) {
    design(p);
    p.on(pm::Event::Load, "", startUp);
    fw::wireInputRows(p, {.sousa = Sousa, .enter = inputRowEnter});
    p.on(pm::Event::Click, "optZAI", gradeClick);
    p.on(pm::Event::Click, names::cmdCalc, [](int) { Calc(); });
    p.on(pm::Event::Click, names::mnu_Form1, [](int n) { menu(n); });
}

void selectGrade(int i) {
    if (pm::Control* o = Form1.find("optZAI", i)) o->setValue(1);
}

void sample() {
    // Must come first: Reset_Bane empties the rows that writeDefaults then fills.
    Reset_Bane();
    fw::writeDefaults(Form1, kRows);
    selectGrade(1);
    Sousa("End_Inp");
    if (pm::Control* ref = Form1.find(names::fraRef)) ref->setVisible(false);
    Calc();
}

void sample2() {
    Reset_Bane();
    fw::writeDefaults(Form1, kRows);
    selectGrade(1);
    // Has to follow Reset_Bane, which hides the button. Unlike sample, this routine makes no call
    // of Calc itself.
    if (pm::Control* calc = Form1.find(names::cmdCalc)) calc->setVisible(true);
    Sousa("End_Inp");
    if (pm::Control* ref = Form1.find(names::fraRef)) ref->setVisible(false);
}

}  // namespace

pm::Page Form1("Form1", designWithHandlers);

void Reset_Bane() {
    fw::PubObj = &Form1;
    // With the count back at 0, the next complete input brings up the calculate button instead of
    // recalculating at once.
    fw::nCALC = 0;
    fw::Ri_MAX = 0;
    fw::Cls_Use_Pub(Form1);
    if (pm::Control* calc = Form1.find(names::cmdCalc)) calc->setVisible(false);
    for (int i = 1; i <= kRows; ++i) {
        box(i).setText("");
        if (pm::Control* caption = Form1.find(names::txmInp, i)) caption->setForeColor(fw::Color_N(9));
    }
    Form1.setFocus(box(1));
}

void Inp_Opt_Next() {
    // A box left holding a refused value is asked for again as an empty one
    // is: the chart is calculated only from values it can take.
    if (fw::focusFirstRowWithoutPositiveValue(Form1, kRows)) return;
    pm::Control* frame = Form1.find("fraZAI");
    // Grade codes start at 2, so 1 or less means none is chosen yet; the frame's caption changes
    // colour to point there.
    if (jZAI <= 1) {
        if (frame) frame->setForeColor(fw::Color_N(3));
        Sousa("ZAI");
        return;
    }
    if (frame) frame->setForeColor(fw::Color_N(9));
    if (fw::nCALC != 0) {
        Calc();
        return;
    }
    if (pm::Control* calc = Form1.find(names::cmdCalc)) calc->setVisible(true);
    Sousa("End_Inp");
}

void menu(int n) {
    static const fw::MenuBar kBar{.commands = {Reset_Bane, sample, sample2, [] { fw::Show_Read_Me(Read_Me_Formula); },
                                               fw::Printer_Print, fw::endProgram},
                                  .hidesReference = true};
    fw::runMenu(Form1, kBar, n);
}

}  // namespace coil_spring_chart
