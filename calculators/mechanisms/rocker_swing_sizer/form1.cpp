/*
 * Builds the main window of the rocker swing calculation and connects its events to the functions
 * that do the work. Form1 is given designWithHandlers, which places the controls and then
 * registers the handlers. Loading the page runs the start-up sequence, which is handed Form_Reset
 * as its reset step. Button, graph, menu and row events pass through the framework's command
 * route, so they can interrupt the opening animation. The 計算 button and the graph frame start
 * hidden and are shown from the input code as the entries progress.
 */
#include <string>

#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/input_rows.h"
#include "fw/page_design.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/waiting.h"
#include "fw/window_commands.h"
#include "program.h"
#include "rocker_swing_sizer.h"

namespace rocker_swing_sizer {
namespace {

using pm::ControlKind;
namespace names = fw::names;

// The number of input rows without the heading: kInputRows must hold one entry more. It also goes
// to fw::nInp at start-up and has to agree with kInputsRows in the input code.
constexpr int kRows = 5;
constexpr int kOptionRows = 50;

// One line of the input table. Entry 0 is the heading, so entry i belongs to input row i and its
// controls carry the same index.
struct Row {
    const char* caption;
    const char* value;  // the default, taken into Inp_Def by Form_Ini
    const char* unit;
};
// clang-format off
constexpr Row kInputRows[] = {
    {"項目",               "数値",       "単位"},
    {" 負荷 慣性ﾓ-ﾒﾝﾄ",    "     100",   "kg*m^2"},
    {" 負荷 搖動角度",     "      90",   "deg"},
    {" 負荷 ｱ-ﾑ 半径",     "    1000",   "mm"},
    {" 往復時間 (sec)",    "       6",   "sec"},
    {" ｺﾝﾛｯﾄﾞL / ｸﾗﾝｸR",  "       3.5", ""},
};
// clang-format on

void addTitle(pm::Page& p) {
    auto& t = p.add(ControlKind::TextBox, "Text1");
    t.setText("水平 旋回");
    t.setBorderless(true);
    t.setForeColor(fw::Color_N(1));
    t.setFontUnderline(true);
    t.move(50, 13, 30, 5.3);
}

void addInputRows(pm::Page& p) {
    for (int i = 0; i <= kRows; ++i) {
        // Rows are 5.3 high and follow without a gap, from 14.8 for the heading to 14.8 + 5.3 * 5
        // = 41.3 for row 5. Neighbouring boxes overlap by 0.2: the caption ends at 93.1 + 32 =
        // 125.1 and the value starts at 124.9.
        const double top = 14.8 + 5.3 * i;
        auto& caption = p.add(ControlKind::TextBox, names::txmInp, i);
        caption.setText(kInputRows[i].caption);
        caption.move(93.1, top, 32, 5.3);
        auto& value = p.add(ControlKind::TextBox, names::txtInp, i);
        value.setText(kInputRows[i].value);
        value.setAlign(pm::TextAlign::Right);
        value.move(124.9, top, 23.5, 5.3);
        // The heading's value box gets no tab index, so the input rows take 1 to 5.
        if (i > 0) value.setTabIndex(i);
        auto& unit = p.add(ControlKind::TextBox, names::txdInp, i);
        unit.setText(kInputRows[i].unit);
        unit.move(148.2, top, 14, 5.3);
    }
}

void addCommands(pm::Page& p) {
    auto& calc = p.add(ControlKind::CommandButton, names::cmdCalc);
    calc.setText("計算");
    calc.move(169.3, 30.7, 20, 6);
    // Stays hidden until Inp_Chk_Next finds no empty row.
    calc.setVisible(false);

    auto& graph = p.add(ControlKind::Frame, "fraGraph");
    graph.setText("グラフ");
    graph.move(168.3, 13.8, 30, 14);
    // Shown after a successful Calc, and hidden again by a refused one or by Form_Reset.
    graph.setVisible(false);
    const char* const pages[] = {"ﾜ-ｸ 関係", "ｺﾝﾛｯﾄﾞｸﾗﾝｸ"};
    for (int i = 1; i <= 2; ++i) {
        auto& o = p.add(ControlKind::OptionButton, "optGraph", i);
        // The options are numbered from 1 and the array from 0. Their tops at 4.5 and 9 with a
        // height of 4.2 end at 13.2, inside the frame's height of 14.
        o.setText(pages[i - 1]);
        o.setContainer("fraGraph");
        o.move(2, 4.5 * i, 26, 4.2);
    }
    fw::addReferenceBox(p, 94.2, 56.1, 60);
}

// Controls of the shared window design that this window never shows.
void addUnusedControls(pm::Page& p) {
    auto& draw = p.add(ControlKind::CommandButton, names::cmdDraw);
    draw.setText("作図");
    draw.setVisible(false);
    auto& pause = p.add(ControlKind::CommandButton, names::cmdPause);
    pause.setText("Pause");
    pause.setVisible(false);
    p.add(ControlKind::Label, names::lblPause).setVisible(false);
    auto& use = p.add(ControlKind::Label, names::lblUse);
    use.setText("採用");
    use.setVisible(false);
    for (int i = 1; i <= kOptionRows; ++i) p.add(ControlKind::OptionButton, names::optUse, i).setVisible(false);
    p.add(ControlKind::Label, "lblOptIuse").setVisible(false);
    fw::addHintTimer(p, 2000, false);
}

void design(pm::Page& p) {
    p.setMaximised(true);
    p.setBackColor(pm::kWhite);
    p.setCaption("Form1  rocker_swing_sizer");
    fw::addFrameworkControls(p, {.guideCaptions = {"操"}});
    addTitle(p);
    addInputRows(p);
    addCommands(p);
    addUnusedControls(p);
    static const char* const menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)",    "        再入力", "     Sample",
                                       "     Read Me", "     印刷",      "     終了"};
    fw::addMenu(p, names::mnu_Form1, menu);
}

void startUp() {
    // The steps are handed over as callbacks, and the framework decides when each runs. Form_Reset
    // is therefore also what puts the window into its first state.
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .settings = [] { fw::nInp = kRows; },
                            .title = std::string("機構学　　") + "( SI 単位 )",
                            .reset = Form_Reset,
                        });
}

// Every command runs on the main window as a sequence: chosen during a wait
// of the opening animation, it cuts the animation short and then runs.
void command(std::function<void()> work) { fw::runOnWindow(Form1, std::move(work)); }

void designWithHandlers(pm::Page& p) {
    design(p);
    p.on(pm::Event::Load, "", [](int) { fw::Run_Sequence(startUp); });
    p.on(pm::Event::Click, names::cmdCalc, [](int) { command(Calc); });
    p.on(pm::Event::Click, "optGraph", [](int i) {
        // The option's value is checked so that a click event from one that is not selected starts
        // nothing. The index is captured by value, so the work stays valid even if it runs after
        // this handler has returned.
        const pm::Control* o = Form1.find("optGraph", i);
        if (o && o->value() == 1) command([i] { optGraph_Click(i); });
    });
    fw::wireInputRows(p, {.sousa = Sousa, .enter = inputRowEnter, .enterAsCommand = true});
    p.on(pm::Event::Click, names::mnu_Form1, [](int n) { command([n] { menu(n); }); });
    // The timer calls its function directly and not as a command, so a tick does not cut the
    // opening animation short.
    p.on(pm::Event::Timer, names::Timer1, [](int) { fw::Sousa_Hide_5(); });
}

}  // namespace

pm::Page Form1("Form1", designWithHandlers);

}  // namespace rocker_swing_sizer
