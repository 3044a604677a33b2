/*
 * Builds the main window of a wheel and rail load calculator and connects its events.
 * designWithHandlers is the builder given to the Page: it lays out all controls through design()
 * and then ties them, by name and index, to their handlers. On the Load event startUp hands the
 * window's settings, title and reset routine to fw::Start_Up. Other code finds the controls by
 * these same names and indexes, so both sides have to change together.
 */
#include <cmath>
#include <string>

#include "fw/control_names.h"
#include "fw/display_time_bar.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/page_design.h"
#include "fw/pause_button.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/window_commands.h"
#include "pm/font.h"
#include "program.h"
#include "rail_tread_capacity.h"

namespace rail_tread_capacity {
namespace {

using pm::ControlKind;
namespace names = fw::names;

// Rows 5 and 6 stay hidden and unused.
// clang-format off
constexpr fw::InputTableRow kRows[] = {
    {"項目",        "数値",       "単位"},
    {" ﾚｰﾙ  硬度",  "      10",   "HRC"},
    {" ﾎｲｰﾙ 硬度",  "      50",   "HRC"},
    {" ﾎｲｰﾙ 直径",  "     100",   "mm"},
    {" ﾎｲｰﾙ 巾",    "      20",   "mm"},
    {" E",          "",           ""},
    {" F",          "",           ""},
};
// clang-format on

float displayTime = 0;

// An index of -1 marks a single control that is not part of an array. The label is returned so
// that the caller can go on to change it, for example to hide it.
pm::Control& addLabel(pm::Page& p, std::string_view name, int index, const char* caption, double left, double top) {
    auto& l = p.add(ControlKind::Label, std::string(name), index);
    l.setText(caption);
    l.setAutoSize(true);
    l.setTransparent(true);
    l.move(left, top);
    return l;
}

void addButtons(pm::Page& p) {
    // Buttons are 15 wide and placed 17 apart, which leaves a gap of 2; the pause button at 56
    // continues the series.
    auto button = [&p](std::string_view name, const char* caption, double left) {
        auto& b = p.add(ControlKind::CommandButton, std::string(name));
        b.setText(caption);
        b.move(left, 42, 15, 6);
    };
    button(names::cmdCalc, "計算", 5);
    button("cmdData", "数表", 22);
    button(names::cmdDraw, "グラフ", 39);
    fw::addPauseButton(p, {.left = 56, .top = 42, .width = 15, .height = 6});
    // The shared helper creates this button, so its caption is replaced afterwards.
    if (pm::Control* pause = p.find(names::cmdPause)) pause->setText("中止");
    // The display time of the shared window design: nothing here waits.
    fw::addDisplayTimeBar(p, {.left = 120, .top = 60, .slowest = 50, .start = 0, .displayTime = &displayTime});
    // The helper builds the whole bar, so its labels and scroll bar are hidden one by one; a part
    // that is not found is skipped.
    for (int i = 0; i <= 5; ++i)
        if (pm::Control* l = p.find("lblT_Wait", i)) l->setVisible(false);
    if (pm::Control* bar = p.find("vscT_Wait")) bar->setVisible(false);
}

void addConverter(pm::Page& p) {
    addLabel(p, "Label1", -1, "硬度変換", 184, 4);
    auto& bar = p.add(ControlKind::VScrollBar, "vsc1");
    bar.move(186, 10, 4.5, 34);
    // The readout under the bar, clear of the load graph's title (whose
    // glyphs end at x 185.8).
    addLabel(p, "lblVsc1", 0, "HRC HB", 187.5, 45);
    // Index 1 starts empty to take a readout under the heading; indexes 2 and 3 mark the ends of
    // the bar's scale, 10 at the top and 60 at the bottom.
    addLabel(p, "lblVsc1", 1, "", 187.5, 49);
    addLabel(p, "lblVsc1", 2, "10", 191, 10);
    addLabel(p, "lblVsc1", 3, "60", 191, 40);
}

// Creates the result labels and option rows in full number beforehand, empty or hidden, so that
// later code has only to fill, move and show them.
void addResultControls(pm::Page& p) {
    for (int i = 0; i <= 10; ++i) addLabel(p, names::lblRem, i, "", 60, 20).setVisible(false);
    p.add(ControlKind::Label, names::lblRes).setVisible(false);
    for (int i = 0; i <= 20; ++i) addLabel(p, "lblA", i, "", 0, 0).setVisible(false);
    for (int i = 0; i <= 150; ++i) addLabel(p, names::lblOOF, i, "", 206, fw::kLabelGridTop);
    auto& use = addLabel(p, names::lblUse, -1, "採用", 12, 75);
    use.setVisible(false);
    fw::addRowOptions(p, names::optUse, 50, 14, 74);
    auto& cut = addLabel(p, names::lblCut, -1, "削除", 0, 75);
    cut.setVisible(false);
    fw::addRowOptions(p, names::optCut, 50, 0, 74);
    auto& timer = p.add(ControlKind::Timer, names::Timer1);
    timer.setInterval(100);
    // The timer starts switched off; its interval of 100 has no effect until something enables it.
    timer.setEnabled(false);
    fw::addReferenceBox(p, 120, 60, 80);
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    // Values of eight digits in E notation show whole; the units end left of
    // the results at x 60.
    fw::addInputTable(p, kRows,
                      {.left = 5,
                       .top = 10,
                       .captionWidth = 19,
                       .valueWidth = std::ceil(fw::keta8BoxWidth(pm::FontSpec{}.size)),
                       .unitWidth = 9});
    // The 4 is the number of rows in use and has to agree with fw::nInp in startUp and with the
    // count passed to fw::writeDefaults.
    fw::setInputRowsVisible(p, 4, 6, false);
    addButtons(p);
    addConverter(p);
    addResultControls(p);
    static const char* const menu[] = {"(ﾒﾆｭ- ﾊﾞｰ)", "       Sample", "　     Read Me", "       印刷", "       終了"};
    fw::addMenu(p, names::mnu_Form1, menu);
}

// The settings and the reset go in as callbacks, so fw::Start_Up decides when each of them runs.
// The event's index is not needed.
void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .settings =
                                [] {
                                    // Only the first four rows below the heading of kRows are
                                    // inputs; a fifth would need this count raised as well.
                                    fw::nInp = 4;
                                    fw::Tbl_X0 = 20;
                                    fw::Tbl_Y0 = 70;
                                },
                            .title = std::string("ﾃｽﾄ ﾌﾟﾛｸﾞﾗﾑ") + "    (重力 単位)",
                            .reset = Re_Inp,
                        });
}

void designWithHandlers(pm::Page& p) {
    design(p);
    p.on(pm::Event::Load, "", startUp);
    fw::wireInputRows(p, {.sousa = Sousa, .enter = inputRowEnter, .enterAsCommand = true});
    // The single buttons drop the index they are given, while optUse_Click and menu receive it, as
    // it tells them which row or command was chosen.
    fw::wireClickCommands(p, {{names::cmdCalc, [](int) { cmdCalc_Click(); }},
                              {names::cmdDraw, [](int) { cmdDraw_Click(); }},
                              {"cmdData", [](int) { cmdData_Click(); }},
                              {names::optUse, optUse_Click},
                              {names::mnu_Form1, menu}});
    p.on(pm::Event::Change, "vsc1", [](int) { vsc1_Change(); });
}

}  // namespace

pm::Page Form1("Form1", designWithHandlers);

}  // namespace rail_tread_capacity
