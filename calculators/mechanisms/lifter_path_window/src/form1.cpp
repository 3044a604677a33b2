/*
 * Builds the page shared by the plain and the ranked sweep and routes its events to the window's
 * routines. The design step adds the controls, taking sizes, defaults and extra frames from the
 * chosen variant, so configure has to run before it. Handlers are attached after the controls;
 * clicks pass through a wrapper bound to this window, while the timer calls its routine directly.
 * Controls that make sense only later, such as the progress boxes and the replay button, are
 * created hidden and shown by the sweep.
 */
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "fw/control_names.h"
#include "fw/display_time_options.h"
#include "fw/fitted_text.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/page_design.h"
#include "fw/pause_button.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/window_commands.h"
#include "lifter_path_window/window.h"
#include "window_state.h"

namespace lifter_path_window {
namespace {

using pm::ControlKind;
namespace names = fw::names;

// Stands for the plain variant until configure replaces it. The design, the start-up and the sweep
// read it, so a change after the design would leave the controls of the former variant on the
// page.
Variant chosen{{"lifter_path_sweep"}, false};

constexpr double kPitch = 5.3, kBoxHeight = 5.3;
// Room for "単位" with the box's margins.
constexpr double kUnitWidth = 9;
constexpr double kRatioColumns[] = {75.1, 90.0, 104.8};
// The tops lie one box height apart, 15.9 + 5.3 = 21.2, so the rows touch.
constexpr double kRatioTops[] = {15.9, 21.2, 26.5};

pm::Control& box(pm::Page& p, const std::string& name, int index, const char* text, double left, double top,
                 double width) {
    auto& b = p.add(ControlKind::TextBox, name, index);
    b.setText(text);
    b.move(left, top, width, kBoxHeight);
    return b;
}

// The R1 row and the three Min / Max / Step rows; the value boxes' design
// texts are the defaults Form_Ini takes. The R1 box holds the longest R1
// (1.234568E+07) at the least size a fitted text is written.
void addInputs(pm::Page& p) {
    const extended_coupler::SweepInputs d =
        chosen.ranked ? extended_coupler::rankedDefaults() : extended_coupler::plainDefaults();
    // Rounded up to a whole mm so the longest text still fits. The unit column starts at the right
    // edge of the R1 box and moves with it.
    const double r1Width = std::ceil(fw::keta8BoxWidth(fw::kLeastFittedFontSize)), unitLeft = 31.8 + r1Width;
    box(p, names::txmInp, 0, "項目", 22.2, 10.6, 9.6).setAlign(pm::TextAlign::Center);
    box(p, names::txtInp, 0, "数値", 31.8, 10.6, r1Width).setAlign(pm::TextAlign::Center);
    box(p, names::txdInp, 0, "単位", unitLeft, 10.6, kUnitWidth).setAlign(pm::TextAlign::Center);
    box(p, names::txmInp, 1, " R1", 22.2, 15.9, 9.6);
    auto& r1 = box(p, names::txtInp, 1, fw::NumText(static_cast<int>(d.R1)).c_str(), 31.8, 15.9, r1Width);
    r1.setAlign(pm::TextAlign::Right);
    r1.setTabIndex(1);
    box(p, names::txdInp, 1, "mm", unitLeft, 15.9, kUnitWidth);
    box(p, "Text4", -1, "項目", 57.2, 10.6, 17.9).setAlign(pm::TextAlign::Center);
    box(p, "Text1", -1, "Min", 75.1, 10.6, 14.9).setAlign(pm::TextAlign::Center);
    box(p, "Text2", -1, "Max", 90.0, 10.6, 14.8).setAlign(pm::TextAlign::Center);
    box(p, "Text3", -1, "Step", 104.8, 10.6, 14.8).setAlign(pm::TextAlign::Center);
    const struct {
        int captionIndex;
        const char* caption;
        extended_coupler::Range range;
    } rows[] = {{2, " L1 / R1", d.l1r1}, {9, " Retio_L2", d.retio}, {3, " R2 / R1", d.r2r1}};
    // The caption index does not give the value boxes: Retio_L2 has caption 9 but stands in the
    // second row and owns boxes 5 to 7.
    for (int r = 0; r < 3; ++r) {
        box(p, names::txmInp, rows[r].captionIndex, rows[r].caption, 57.2, kRatioTops[r], 17.9);
        const float values[] = {rows[r].range.min, rows[r].range.max, rows[r].range.step};
        for (int c = 0; c < 3; ++c) {
            // Box 1 is R1, so the ranges start at 2: row 1, column 2 gives 2 + 3 + 2 = 7, the
            // Retio_L2 step, and the last is 10. readInputs relies on this order.
            const int i = 2 + 3 * r + c;
            auto& v = box(p, names::txtInp, i, fw::NumText(values[c]).c_str(), kRatioColumns[c], kRatioTops[r], 14.9);
            v.setAlign(pm::TextAlign::Right);
            // The tab order follows the box index, so the cursor runs from R1 along each range in
            // turn.
            v.setTabIndex(i);
        }
    }
}

// A caption above its value box, both hidden until a sweep calls showProgress.
void progress(pm::Page& p, const char* captionName, const char* caption, const char* boxName, double left) {
    auto& c = box(p, captionName, -1, caption, left, 34.9, 19);
    c.setAlign(pm::TextAlign::Center);
    c.setVisible(false);
    auto& b = box(p, boxName, -1, "", left, 40.2, 19);
    b.setAlign(pm::TextAlign::Center);
    b.setVisible(false);
}

void addCommands(pm::Page& p) {
    auto& calc = p.add(ControlKind::CommandButton, names::cmdCalc);
    calc.setText("計算");
    calc.move(22.2, chosen.ranked ? 22.2 : 29.6, 20, 7);
    // Hidden until Inp_Chk_Next finds no empty row; the replay button below stays hidden until a
    // sweep has ended.
    calc.setVisible(false);
    auto& draw = p.add(ControlKind::CommandButton, names::cmdDraw);
    draw.setText("作図");
    draw.move(163.0, 6.4, 20, 7);
    draw.setVisible(false);
    fw::addPauseButton(p, {.left = 124.4, .top = 1.3});
    fw::addPauseLabel(p, {.left = 57.2, .top = 47});
    progress(p, "txmR1_Lw", "L1 / R1", "txtL1_R1", 57.2);
    progress(p, "txmRetio_L2", "Retio_L2", "txtRetio_L2", 76.1);
    progress(p, "txmR2_R1", " R2 / R1", "txtR2_R1", 95.2);
    if (chosen.ranked) progress(p, "txmN", "OK 個数", "txtN", 115.4);
    fw::addDisplayTimeOptions(p, {.left = 136.5,
                                  .top = chosen.ranked ? 9.5 : 11.6,
                                  .width = 22,
                                  .height = 42,
                                  .captions = {" 0.1", " 0.5", " 1", " 3", " 5", "10"},
                                  .firstIndex = 0,
                                  .preset = 2,
                                  .visible = true,
                                  .unitTop = 36,
                                  .displayTime = &state().displayTime});
}

// Sort options, page options and the adopt column (the plain window has
// only the hidden adopt column).
void addPageControls(pm::Page& p) {
    fw::addRowOptions(p, names::optUse, 50, 14, 75);
    // As wide as its text: a wider label would cover the first row.
    auto& use = p.add(ControlKind::Label, names::lblUse);
    use.setText("採用");
    use.setAutoSize(true);
    use.setVisible(false);
    // The plain page ends here and has no sort or page options, so code that looks them up must
    // accept that they are missing.
    if (!chosen.ranked) return;
    auto& narabi = p.add(ControlKind::Frame, "fraNarabi");
    narabi.setText("表示");
    narabi.move(158.8, 15.9, 30, 17);
    const char* sorts[] = {"L1　　 昇順", "H / St 昇順", "H / St 降順"};
    // Indices start at 1 because the handler passes them on unchanged as the sort choice; the
    // caption array starts at 0, hence i - 1.
    for (int i = 1; i <= 3; ++i) {
        auto& o = p.add(ControlKind::OptionButton, "optNarabi", i);
        o.setText(sorts[i - 1]);
        o.move(160.3, 15.9 + 4.5 * i - 1, 27, 4);
    }
    auto& print = p.add(ControlKind::Frame, "fraPrint");
    print.setText("結果表示");
    print.move(158.8, 33.9, 30, 13);
    // Shown by the first click on a sort option and hidden again by Inp_Reset.
    print.setVisible(false);
    const char* pages[] = {"最初のペ-ジ", "次の ペ-ジ"};
    for (int i = 1; i <= 2; ++i) {
        auto& o = p.add(ControlKind::OptionButton, "optPrint", i);
        o.setText(pages[i - 1]);
        o.move(160.3, 33.9 + 4.5 * i - 1, 27, 4);
        // The next-page option stays hidden until a sweep records its 21st row.
        o.setVisible(i == 1);
    }
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    addInputs(p);
    addCommands(p);
    addPageControls(p);
    fw::addReferenceBox(p, 15.9, 140.8, 60);
    fw::addHintTimer(p, 2000, false);
    // The position in this list is the number menu() receives, 1 for the reset and 5 for printing,
    // so a reordering has to change the switch there and the test for 6 below.
    static const char* const menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)",      "       再入力", "       Sample", "       Sample 2",
                                       "       Read Me", "       印刷",   "       終了"};
    fw::addMenu(p, names::mnu_Form1, menu);
}

// Inp_Reset empties the input boxes, so the defaults have to be taken from their design texts
// before it runs.
void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = chosen.program,
                            .settings = [] { fw::rowsWithDefaults(kInputs); },
                            .title = std::string("機構学　　") + "Marovane",
                            .reset = Inp_Reset,
                        });
}

void command(std::function<void()> work) { fw::runOnWindow(Form1, std::move(work)); }

void designWithHandlers(pm::Page& p) {
    design(p);
    p.on(pm::Event::Load, "", startUp);
    fw::wireInputRows(p, {.sousa = Sousa, .enter = inputRowEnter, .enterAsCommand = true});
    p.on(pm::Event::Click, names::cmdCalc, [](int) { command(Calc); });
    p.on(pm::Event::Click, names::cmdDraw, [](int) { command(cmdDraw_Click); });
    // The index is captured by value, so the work stays valid even if it runs after this handler
    // has returned.
    p.on(pm::Event::Click, "optNarabi", [](int i) { command([i] { optNarabi_Click(i); }); });
    p.on(pm::Event::Click, "optPrint", [](int i) { command([i] { optPrint_Click(i); }); });
    p.on(pm::Event::Click, names::optUse, [](int i) { command([i] { optUse_Click(i); }); });
    p.on(pm::Event::Timer, names::Timer1, [](int) { fw::Sousa_Hide_5(); });
    p.on(pm::Event::Click, names::mnu_Form1, [](int n) {
        // Tested outside the wrapper so that ending does not depend on the command being run. The
        // switch in menu() has no case for 6.
        if (n == 6) fw::endProgram();  // at once, also during a wait
        command([n] { menu(n); });
    });
}

}  // namespace

void configure(const Variant& v) { chosen = v; }
const Variant& variant() { return chosen; }

// Defined after chosen in the same file, so the variant is already initialised when this
// constructor runs.
pm::Page Form1("Form1", designWithHandlers);

}  // namespace lifter_path_window
