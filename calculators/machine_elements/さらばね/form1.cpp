/*
 * Builds the window and ties its events to the chart. Form1 is created with designWithHandlers,
 * which lays out the controls and registers the handlers; the Load event runs startUp, which hands
 * the framework the catalog loaders and Reset_Sara. After that the series options and the menu
 * lead to Calc_Tawami. The catalogs must be loaded before the first drawing, because the chart
 * takes its row count from them.
 */
#include <string>

#include "disc_spring_chart.h"
#include "fw/control_names.h"
#include "fw/display_time_options.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/page_design.h"
#include "fw/page_reset.h"
#include "fw/pause_button.h"
#include "fw/printing.h"
#include "fw/result_lister.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/waiting.h"
#include "fw/window_commands.h"
#include "fw/window_handlers.h"
#include "program.h"
#include "springs/disc_spring_tables.h"

namespace disc_spring_chart {
namespace {

using pm::ControlKind;
namespace names = fw::names;

// The display time the hidden interval frame would set.
float g_displayTime = 0;

void addSeries(pm::Page& p) {
    auto& frame = p.add(ControlKind::Frame, "fraTYP");
    frame.setText("種類");
    // 1 mm above its first place: the chart's title of the load axis
    // stands at y 21.8 under it.
    frame.move(18.0, 6.4, 48, 15);
    static const char* const series[] = {"軽荷重用 さらばね", "重荷重用 さらばね"};
    for (int i = 1; i <= 2; ++i) {
        auto& o = p.add(ControlKind::OptionButton, "optTYP", i);
        o.setText(series[i - 1]);
        o.setContainer("fraTYP");
        // Measured inside the frame: the options start at 4 and 9, and the second ends at 13.5,
        // within the frame's height of 15.
        o.move(3, 4 + 5 * (i - 1), 42, 4.5);
    }
    // The light series is chosen when the window opens (before any handler).
    p.find("optTYP", 1)->setValue(1);
}

// cmdCalc, cmdDraw and lblUse start hidden and this window's own routines never show them;
// Calc_Tawami shows the pause button for the time of a drawing.
void addButtons(pm::Page& p) {
    auto& calc = p.add(ControlKind::CommandButton, names::cmdCalc);
    calc.setText("計算");
    calc.move(174, 10, 20, 7);
    calc.setVisible(false);
    auto& draw = p.add(ControlKind::CommandButton, names::cmdDraw);
    draw.setText("作図");
    draw.setVisible(false);
    fw::addPauseButton(p, {.left = 174, .top = 18});
    p.add(ControlKind::Label, names::lblPause).setVisible(false);
    fw::addDisplayTimeOptions(
        p, {.left = 174, .top = 30, .captions = {"0.1", "0.5", "1", "3", "5"}, .displayTime = &g_displayTime});
    auto& use = p.add(ControlKind::Label, names::lblUse);
    use.setText("採用");
    use.setVisible(false);
    fw::addRowOptions(p, names::optUse, 50, 14, 40);
    auto& timer = p.add(ControlKind::Timer, names::Timer1);
    timer.setInterval(100);
    timer.setEnabled(false);
    fw::addReferenceBox(p, 174, 70, 28);
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    addSeries(p);
    addButtons(p);
    static const char* const menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)", "       再入力", "       開始", "       印刷", "       終了"};
    fw::addMenu(p, names::mnu_Form1, menu);
}

void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .loadCatalogs =
                                [] {
                                    // Both catalogs are loaded at the start, since a click on
                                    // optTYP only switches between the two tables.
                                    springs::d_Sarabane_L();
                                    springs::d_Sarabane_H();
                                },
                            .settings = [] { fw::nInp = 0; },
                            .title = "機械要素 の 選定    ( 重力 単位 )",
                            .reset = Reset_Sara,
                        });
}

// The framework's handlers the window carries: with no input boxes, no
// adopt button shown and the interval frame hidden, nothing reaches them.
const fw::WindowRoutines& routines() {
    // Static because callers get a reference to it, which has to outlive this call.
    static const fw::WindowRoutines kRoutines{
        .sousa = Sousa,
        .calc = Calc_Tawami,
        .lister = [](int showOptions, int) { fw::Print_R(fw::bearingTemplateListing(20, 40, showOptions)); },
    };
    return kRoutines;
}

void designWithHandlers(pm::Page& p) {
    design(p);
    p.on(pm::Event::Load, "", startUp);
    fw::wireInputRows(p, {.sousa = Sousa});
    // The index of the clicked option is not passed on: Calc_Tawami reads the series from the
    // option's value, which must therefore be set before this handler runs.
    p.on(pm::Event::Click, "optTYP", [](int) { Calc_Tawami(); });
    p.on(pm::Event::Click, names::cmdCalc, [](int) { Calc_Tawami(); });
    p.on(pm::Event::Click, names::cmdPause, [](int) { fw::Pause_Chg(); });
    p.on(pm::Event::Click, names::optUse, [](int i) { fw::optUse_Click(Form1, i, fw::I_Use, routines()); });
    p.on(pm::Event::Click, names::mnu_Form1, [](int n) { menu(n); });
}

}  // namespace

pm::Page Form1("Form1", designWithHandlers);

void Re_Calc() { fw::Re_Calc(Form1, routines()); }

// Sets the counters back to the state at opening and clears the page. It does not set optTYP
// itself, so the start command draws whichever series is chosen at that moment.
void Reset_Sara() {
    fw::PubObj = &Form1;
    fw::nCALC = 0;
    fw::Ri_MAX = 0;
    fw::I_Use = 0;
    Cls_Sara();
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
}

// Calc_Tawami calls this too before each drawing, so it leaves nCALC alone: clearing the count
// here would lose the runs made since the last reset.
void Cls_Sara() {
    fw::resetPage(&Form1, fw::kClsUsePub);
    // The pause flag is cleared together with the button's text and colour, so that the button
    // shows the state the flag holds.
    fw::Pause_On = 0;
    if (pm::Control* pause = Form1.find(names::cmdPause)) {
        pause->setText("Puase");
        pause->setBackColor(fw::kPauseRunningBack);
        pause->setVisible(false);
    }
    if (pm::Control* calc = Form1.find(names::cmdCalc)) calc->setVisible(false);
    for (int i = 1; i <= 9; ++i)
        if (pm::Control* l = Form1.find(names::lblSousa, i)) l->setText("");
}

void menu(int n) {
    // The commands follow the captions after the menu's heading: 1 resets, 2 resets and draws, 3
    // prints, 4 ends the program. A new caption needs its command at the same place.
    static const fw::MenuBar kBar{.commands = {Reset_Sara,
                                               [] {
                                                   // The reset comes first, so nCALC is 1 after each
                                                   // start, however many drawings went before.
                                                   Reset_Sara();
                                                   Calc_Tawami();
                                               },
                                               fw::Printer_Print, fw::endProgram},
                                  .hidesReference = true};
    fw::runMenu(Form1, kBar, n);
}

}  // namespace disc_spring_chart
