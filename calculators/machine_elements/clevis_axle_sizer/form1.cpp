/*
 * Builds the pin sizer's window and ties its controls to the routines that do the work. design
 * places the controls with the value rows and the calculate button hidden; choosing a pin kind
 * later brings up the rows. designWithHandlers then adds the handlers: loading the page runs
 * startUp, while clicks and Enter go to the routines of window.cpp and menu.cpp. Those routines
 * find their controls again by name and index on Form1, so the names given here must match theirs.
 */
#include <string>

#include "clevis_axle_sizer.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/page_design.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/window_commands.h"
#include "program.h"

namespace clevis_axle_sizer {
namespace {

using pm::ControlKind;
namespace names = fw::names;

// Captions and units are set when a pin kind is chosen; the rows stay out
// of sight until then.
// clang-format off
constexpr fw::InputTableRow kRows[] = {
    {"項目", "数値", "単位"},
    {"", "", ""}, {"", "", ""}, {"", "", ""}, {"", "", ""},
    {"", "", ""}, {"", "", ""}, {"", "", ""}, {"", "", ""},
};
// clang-format on

void addKindFrame(pm::Page& p) {
    auto& frame = p.add(ControlKind::Frame, "fraTYP");
    frame.setText("ピンの種類");
    frame.move(16.9, 8.5, 33, 17);
    const char* const kinds[] = {"片持ち   ピン", "両端支持 ピン"};
    // Counts from 1 because the index is the pin kind itself, 1 cantilever and 2 held at both
    // ends, as optTYP_Click receives it. The tops fall at 4.5 and 9.5.
    for (int i = 1; i <= 2; ++i) {
        auto& o = p.add(ControlKind::OptionButton, "optTYP", i);
        o.setText(kinds[i - 1]);
        o.setContainer("fraTYP");
        o.move(2, 5 * i - 0.5, 29, 4.5);
    }
}

void addCommands(pm::Page& p) {
    // Hidden until Inp_Next_Pin finds no empty row left.
    auto& calc = p.add(ControlKind::CommandButton, names::cmdCalc);
    calc.setText("計算");
    calc.move(175.9, 10.6, 20, 6);
    calc.setVisible(false);
    auto& draw = p.add(ControlKind::CommandButton, names::cmdDraw);
    draw.setText("作図");
    draw.move(175.9, 18, 20, 6);
    draw.setVisible(false);
    auto& use = p.add(ControlKind::Label, names::lblUse);
    use.setText("採用");
    use.setAutoSize(true);
    use.move(19, 75);
    use.setVisible(false);
    // optUse_Click accepts rows 1 to 50, so the count here and the limit there must change
    // together.
    fw::addRowOptions(p, names::optUse, 50, 20, 80);
    auto& timer = p.add(ControlKind::Timer, names::Timer1);
    timer.setInterval(20000);
    timer.setEnabled(false);
    fw::addReferenceBox(p, 120, 60, 80);
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    addKindFrame(p);
    fw::addInputTable(p, kRows, {.left = 52.9, .top = 9.5, .captionWidth = 38.1, .valueWidth = 25.4, .unitWidth = 20});
    fw::setInputRowsVisible(p, 0, kCantileverRows, false);
    addCommands(p);
    // Entry 0 is the "." caption and entry 1 runs the first command of the bar in menu.cpp, so
    // both lists must keep the same order.
    static const char* const menu[] = {
        ".",           "       再入力", "       Sample", "       Sample 2", "　     Read Me", "　     Read Me 2",
        "       印刷", "       終了"};
    fw::addMenu(p, names::mnu_Form1, menu);
}

void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .settings =
                                [] {
                                    // With no rows in use Reset_Pin has no box to empty, and
                                    // inputRowEnter turns every row away until a kind is chosen.
                                    fw::nInp = 0;
                                    fw::Tbl_X0 = 25;
                                    fw::Tbl_Y0 = 80;
                                },
                            .title = std::string("機械要素 の 選定    ") + "( 重力 単位 )",
                            .reset = Reset_Pin,
                        });
}

void designWithHandlers(pm::Page& p) {
    design(p);
    p.on(pm::Event::Load, "", startUp);
    fw::wireInputRows(p, {.sousa = Sousa, .enter = inputRowEnter, .enterAsCommand = true});
    fw::wireClickCommands(p, {{"optTYP", optTYP_Click},
                              {names::cmdCalc, [](int) { Calc_Pin(); }},
                              {names::optUse, optUse_Click},
                              {names::mnu_Form1, menu}});
}

}  // namespace

pm::Page Form1("Form1", designWithHandlers);

}  // namespace clevis_axle_sizer
