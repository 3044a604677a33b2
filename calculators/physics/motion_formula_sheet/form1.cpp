#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "fw/control_names.h"
#include "fw/display_time_bar.h"
#include "fw/display_time_options.h"
#include "fw/form.h"
#include "fw/form2.h"
#include "fw/guidance.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/page_design.h"
#include "fw/pause_button.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/window_commands.h"
#include "motion_formula_sheet.h"
#include "program.h"

namespace motion_formula_sheet {
namespace {

using pm::ControlKind;
namespace names = fw::names;

// Input rows: caption, value box (its design text the default) and unit,
// under the header row 0.
constexpr fw::InputTableRow kRowTexts[] = {
    {"項目", "数値", "単位"}, {" 外径", "     100", "mm"}, {" 内径", "      80", "mm"}, {" 長さ", "     100", "mm"}};
// Value boxes as wide as an 8-digit value in E notation needs at their
// 9.75 points; the table still ends left of the buttons at x 70.
fw::InputTableLayout inputTable() {
    return {.captionWidth = 25,
            .valueWidth = std::ceil(fw::keta8BoxWidth(9.75)),
            .unitWidth = 12,
            .centredHeading = true};
}

void addButtons(pm::Page& p) {
    auto& calc = p.add(ControlKind::CommandButton, names::cmdCalc);
    calc.setText("計算");
    calc.move(70, 12, 20, 7);
    calc.setVisible(false);
    fw::addPauseButton(p, {.left = 70, .top = 21});
    p.find(names::cmdPause)->setText("中止");
    fw::addPauseLabel(p, {.left = 70, .top = 29});
    // Never shown; its click does nothing.
    auto& draw = p.add(ControlKind::CommandButton, names::cmdDraw);
    draw.setText("作図");
    draw.move(70, 34, 20, 7);
    draw.setVisible(false);
}

// The display time: the bar in tenths of a second and the five options,
// both setting the shared display time; the options leave lblPause alone.
void addDisplayTime(pm::Page& p) {
    fw::addDisplayTimeBar(p, {.left = 150,
                              .top = 8,
                              .slowest = 50,
                              .start = 15,
                              .displayTime = &fw::Wait_Time,
                              .label = fw::TimeLabel::NumberText});
    fw::addDisplayTimeOptions(
        p, {.left = 176, .top = 8, .captions = {" 0.1", " 0.5", " 1", " 3", " 5"}, .displayTime = &fw::Wait_Time});
}

// The trial bar vscKM (10 at the top, 0 at the bottom) with its labels:
// (0) its heading, (1) its value, (2) the bottom end, (3) the top end.
void addTrialBar(pm::Page& p) {
    auto& bar = p.add(ControlKind::VScrollBar, "vscKM");
    bar.move(115, 8, 6.6, 33.1);
    bar.setMin(10);
    bar.setMax(0);
    bar.setValue(5);
    // The heading under the guide's first lines (they end at y 3.8).
    const double places[][2] = {{110, 4}, {123, 22}, {123, 37}, {123, 8}};
    for (int i = 0; i <= 3; ++i) {
        auto& l = p.add(ControlKind::Label, "lblVscKM", i);
        l.setAutoSize(true);
        l.setTransparent(true);
        l.move(places[i][0], places[i][1]);
    }
}

void addResultControls(pm::Page& p) {
    auto& use = p.add(ControlKind::Label, names::lblUse);
    use.setText("採用");
    use.setVisible(false);
    for (int i = 1; i <= 50; ++i) {
        auto& o = p.add(ControlKind::OptionButton, names::optUse, i);
        o.move(14, kTableY + 4 * i, 4, 3.5);
        o.setVisible(false);
    }
    for (int i = 0; i <= 20; ++i) p.add(ControlKind::Label, "lblA", i).setAutoSize(true);
    for (int i = 0; i <= 150; ++i) p.add(ControlKind::Label, names::lblOOF, i).setAutoSize(true);
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    fw::addInputTable(p, kRowTexts, inputTable());
    addButtons(p);
    addDisplayTime(p);
    addTrialBar(p);
    addResultControls(p);
    fw::addReferenceBox(p, 100, 45, 60);
    fw::addHintTimer(p, 100, true);
    // There is no entry 4.
    const std::pair<int, const char*> menu[] = {{0, "(ﾒﾆｭ- ﾊﾞｰ)"},    {1, "       再入力"}, {2, "       Sample"},
                                                {3, "　     公式_1"}, {5, "       印刷"},   {6, "       終了"}};
    for (const auto& [index, caption] : menu) p.add(ControlKind::Menu, names::mnu_Form1, index).setText(caption);
}

void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .settings = [] { fw::nInp = kRows; },
                            .title = std::string("ﾃｽﾄ ﾌﾟﾛｸﾞﾗﾑ") + "    " + "(重力 単位)" + "(SI 単位)",
                            .reset = Inp_Clear,
                        });
}

// Commands run as sequences on this window: one chosen while the
// demonstration waits ends it there and runs after it.
void command(std::function<void()> work) { fw::runOnWindow(Form1, std::move(work)); }

void designWithHandlers(pm::Page& p) {
    design(p);
    p.on(pm::Event::Load, "", startUp);
    p.on(pm::Event::Timer, names::Timer1, [](int) { fw::Sousa_Hide_7(); });
    fw::wireInputRows(p,
                      {.sousa = Sousa, .enter = inputRowEnter, .enterAsCommand = true, .firstRowKeyHidesGuide = true});
    p.on(pm::Event::Change, "vscKM", [](int) {
        pm::Control* bar = Form1.find("vscKM");
        if (pm::Control* shown = Form1.find("lblVscKM", 1); bar && shown) shown->setText(fw::NumText(bar->value()));
    });
    p.on(pm::Event::Click, names::cmdCalc, [](int) { command(Calc_Demo); });
    p.on(pm::Event::Click, names::optUse, [](int k) { command([k] { optUse_Click(k); }); });
    p.on(pm::Event::Click, names::mnu_Form1, [](int n) {
        // The end needs no sequence of its own: it ends at once, also
        // during a wait of the demonstration.
        if (n == 6) {
            fw::endProgram();
            return;
        }
        command([n] { menu(n); });
    });
}

}  // namespace

pm::Page Form1("Form1", designWithHandlers);

}  // namespace motion_formula_sheet
