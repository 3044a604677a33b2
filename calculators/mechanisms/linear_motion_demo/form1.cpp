#include <functional>
#include <string>

#include "fw/control_names.h"
#include "fw/display_time_options.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/input_rows.h"
#include "fw/page_design.h"
#include "fw/pause_button.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/waiting.h"
#include "fw/window_commands.h"
#include "linear_motion_demo.h"
#include "program.h"

namespace linear_motion_demo {
namespace {

using pm::ControlKind;
namespace names = fw::names;

constexpr double kRowHeight = 5.3;

pm::Control& addBox(pm::Page& p, const std::string& name, int index, const std::string& text, double left, double top,
                    double width) {
    auto& c = p.add(ControlKind::TextBox, name, index);
    c.setText(text);
    c.move(left, top, width, kRowHeight);
    return c;
}

// R1 in the input table; the two ratio rows with Min, Max and Step beside.
void addInputs(pm::Page& p) {
    static constexpr fw::InputTableRow kTable[] = {{"項目", "数値", "単位"}, {" R1", "1000", "mm"}};
    fw::addInputTable(p, kTable,
                      {.left = 24.3, .top = 11.6, .captionWidth = 8.5, .valueWidth = 12.7, .unitWidth = 9.5});
    static constexpr double kLefts[] = {55.0, 73.0, 87.8, 102.7};
    static constexpr const char* kHeads[] = {"", "Min", "Max", "Step"};
    static constexpr const char* kHeadNames[] = {"Text4", "Text1", "Text2", "Text3"};
    for (int k = 0; k < 4; ++k)
        addBox(p, kHeadNames[k], -1, kHeads[k], kLefts[k], 11.6, k == 0 ? kLefts[1] - kLefts[0] : 14.8)
            .setAlign(pm::TextAlign::Center);
    struct RangeRow {
        int captionIndex;
        const char* caption;
        int first;  // its Min box; Max and Step follow
        double top;
        const char* design[3];
    };
    static constexpr RangeRow kRanges[] = {{2, "L1 / R1", 2, 16.9, {"1.15", "1.3", "0.05"}},
                                           {9, "Retio_L2", 5, 22.2, {"0.5", "1.5", "0.05"}}};
    for (const RangeRow& r : kRanges) {
        addBox(p, std::string(names::txmInp), r.captionIndex, r.caption, kLefts[0], r.top, kLefts[1] - kLefts[0]);
        for (int k = 0; k < 3; ++k) {
            auto& box = addBox(p, std::string(names::txtInp), r.first + k, r.design[k], kLefts[k + 1], r.top, 14.8);
            box.setAlign(pm::TextAlign::Right);
            box.setTabIndex(r.first + k);
        }
    }
}

// The four result boxes under their captions, hidden until a study runs.
void addResults(pm::Page& p) {
    struct Shown {
        const char *captionName, *caption, *box;
        double left;
    };
    static constexpr Shown kShown[] = {{"txmR1_Lw", "L1 / R1", "txtL1_R1", 24.3},
                                       {"txmR2_R1", "Retio_L2", "txtRetio_L2", 41.3},
                                       {"txmH_St", "H / St", "txtH_St", 58.2},
                                       {"txmN", "作図個数", "txtN", 76.2}};
    for (const Shown& s : kShown) {
        auto& caption = addBox(p, s.captionName, -1, s.caption, s.left, 30.7, 16.9);
        caption.setAlign(pm::TextAlign::Center);
        caption.setVisible(false);
        auto& box = addBox(p, s.box, -1, "", s.left, 36.0, 16.9);
        box.setAlign(pm::TextAlign::Right);
        box.setVisible(false);
    }
}

void addCommands(pm::Page& p) {
    // The frame's caption stands on its top edge: the frame starts below
    // the pause button so the button does not hide it.
    fw::addDisplayTimeOptions(p, {.left = 123.8,
                                  .top = 8.6,
                                  .captions = {" 0.1", " 0.5", " 1", " 3", " 5"},
                                  .preset = 3,
                                  .displayTime = &Wait_Time});
    if (pm::Control* frame = p.find(names::fraWait)) frame->setText("待ち時間");
    fw::addPauseButton(p, {.left = 125.9, .top = 1.1, .width = 21.4});
    // Below the date line a printout's header writes at the top right.
    fw::addPauseLabel(p, {.left = 149, .top = 4.5});
    auto& calc = p.add(ControlKind::CommandButton, names::cmdCalc);
    calc.setText("計算");
    calc.move(176.0, 5.6, 20, 6);
    calc.setVisible(false);
    // The option rows of the shared window design; this window lists nothing.
    auto& use = p.add(ControlKind::Label, names::lblUse);
    use.setText("採用");
    use.setVisible(false);
    fw::addRowOptions(p, names::optUse, 50, 20, 80);
    fw::addHintTimer(p, 2000, false);
    fw::addReferenceBox(p, 120, 50, 80);
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    addInputs(p);
    addResults(p);
    addCommands(p);
    static const char* const menu[] = {
        "(ﾒﾆｭ-ﾊﾞｰ)",    "        再入力", "     Sample", "     Sample 2",
        "　   Read Me", "     印刷",      "     終了",   "                                                        .",
        " PD"};
    fw::addMenu(p, names::mnu_Form1, menu);
}

// The default-value hint goes under the second guide line: in the top line
// it would run into the first guide line and, once a study has run, into
// the pause button and its label.
void placeDefaultHint() {
    if (pm::Control* hint = Form1.find(names::lblSousa, 3)) hint->move(15, 8.75);
}

void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .settings = [] { fw::rowsWithDefaults(kRows); },
                            .title = "Velkandro  近似直線運動機構    ",
                            .reset =
                                [] {
                                    placeDefaultHint();
                                    Inp_Reset();
                                },
                        });
}

void designWithHandlers(pm::Page& p) {
    design(p);
    pm::Page* page = &p;
    auto command = [page](std::function<void()> work) { fw::runOnWindow(*page, std::move(work)); };
    p.on(pm::Event::Load, "", startUp);
    fw::wireInputRows(p, {.sousa = Sousa, .enter = inputRowEnter, .enterAsCommand = true});
    p.on(pm::Event::Click, names::cmdCalc, [command](int) { command(Calc_Slider); });
    p.on(pm::Event::Click, names::optUse, [command](int i) { command([i] { optUse_Click(i); }); });
    p.on(pm::Event::Click, names::mnu_Form1, [command](int n) { command([n] { menu(n); }); });
    p.on(pm::Event::Timer, names::Timer1, [](int) { fw::Sousa_Hide_5(); });
}

}  // namespace

pm::Page Form1("Form1", designWithHandlers);

}  // namespace linear_motion_demo
