/*
 * Builds the main window and connects its events to the calculation. designWithHandlers lays out
 * the controls, then binds load, clicks, keys, menu and timer to functions working on the shared
 * Form1 and on W, L, Sa, Dr and Lam. Loading runs the start-up with Clr_Input as its reset; Enter
 * in a row goes to inputRowEnter, the calculate button to Calc, the graph button to openGraph. The
 * graph relies on the Lam left by a calculation, so its button is created hidden and Calc shows
 * it.
 */
#include <string>

#include "flat_lever_sizer.h"
#include "fw/control_names.h"
#include "fw/display_time_options.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/input_rows.h"
#include "fw/page_design.h"
#include "fw/pause_button.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/window_handlers.h"
#include "graphs/graph_pages.h"
#include "program.h"
#include "resets/registry.h"

namespace flat_lever_sizer {

float W = 0, L = 0, Sa = 0, Dr = 0, Lam = 0;
float T_Wait = 0;

namespace {

using pm::ControlKind;
namespace names = fw::names;

// The table has at most 18 rows, one per entry of kThicknesses, so 50 leaves room to spare.
constexpr int kOptionRows = 50;

// Registered below with the resets registry; a new window variable defined above needs its line
// here too.
void resetWindow() {
    W = L = Sa = Dr = Lam = 0;
    T_Wait = 0;
}

RESETS_ENTRY("flat_lever_sizer", resets::Layer::Programs, &resetWindow);

// clang-format off
constexpr fw::InputTableRow kRows[] = {
    {"項目",           "数値", "単位"},
    {" 負荷",          "500",  "kg"},
    {" 片持ち梁長さ",  "700",  "mm"},
    {" 応力 max",      "14",   "kgf/mm^2"},
    {" たわみ率 min",  "300",  "-"},
    {" 細長比 max",    "250",  "-"},
};
// clang-format on

pm::Control& addButton(pm::Page& p, fw::ControlName name, const char* caption, double top) {
    // Created hidden: Next_Input or the second sample shows the button once the rows are filled.
    auto& b = p.add(ControlKind::CommandButton, name);
    b.setText(caption);
    b.move(78, top, 20, 6);
    b.setVisible(false);
    return b;
}

void addCommands(pm::Page& p) {
    addButton(p, names::cmdCalc, "計算", 17);
    auto& graph = p.add(ControlKind::CommandButton, "cmdGraph");
    graph.setText("ｸﾞﾗﾌ");
    graph.move(78, 25, 20, 6);
    graph.setVisible(false);
    fw::addPauseButton(p,
                       {.left = 78, .top = 33, .width = 20, .height = 6, .click = [] { fw::cmdPause_Click(Form1); }});
    fw::addPauseLabel(p, {.left = 78, .top = 40});
    // The options write through the pointer into T_Wait and count from 1, so option 4 sets it to
    // 3.
    fw::addDisplayTimeOptions(p, {.left = 102,
                                  .top = 12,
                                  .captions = {" 0.1", " 0.5", " 1", " 3", " 5"},
                                  .preset = 2,
                                  .displayTime = &T_Wait,
                                  .showsTimeInPauseLabel = true});
}

// Controls of the shared window design that this window never shows.
void addUnusedControls(pm::Page& p) {
    for (int i = 1; i <= 2; ++i) {
        auto& res = p.add(ControlKind::Label, names::lblRes, i);
        res.setVisible(false);
        if (i == 2) res.setText("応力と撓みは材料の自重を含みます");
    }
    p.add(ControlKind::Label, "lblRem_2").setVisible(false);
    auto& use = p.add(ControlKind::Label, names::lblUse);
    use.setText("採用");
    use.setVisible(false);
    // Starts at kTblY like the result table, so both move together when that constant changes.
    fw::addRowOptions(p, names::optUse, kOptionRows, 19, kTblY);
    fw::addHintTimer(p, 20000, false);
    fw::addReferenceBox(p, 102, 52, 30);
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    // Wide enough for an 8-digit value in E notation.
    fw::addInputTable(p, kRows, {.valueWidth = 23});
    addCommands(p);
    addUnusedControls(p);
    // Entry 0 is the heading; entries 1 to 6 must keep the order of the commands in menu(), so
    // that 2 runs the sample and 6 ends the program.
    static const char* const menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)",      "       再入力", "       Sample", "       Sample 2",
                                       "　     Read Me", "       印刷",   "       終了"};
    fw::addMenu(p, names::mnu_Form1, menu);
}

void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .settings = [] { fw::rowsWithDefaults(5); },
                            .title = std::string("材料力学") + "( 重力 単位 )",
                            .reset = Clr_Input,
                        });
}

void openGraph() {
    // Drawing goes to the page PubObj points at, so it is switched before Graph_Arm runs; Calc and
    // Clr_Input point it back at Form1.
    fw::PubObj = &graphs::Form_Graph;
    graphs::Form_Graph.show();
    Graph_Arm();
}

void designWithHandlers(pm::Page& p) {
    design(p);
    p.on(pm::Event::Load, "", startUp);
    p.on(pm::Event::Click, names::cmdCalc, [](int) { Calc(); });
    p.on(pm::Event::Click, "cmdGraph", [](int) { openGraph(); });
    fw::wireInputRows(p, {.sousa = Sousa});
    // Any key in the first row also takes the lower guide lines away.
    p.onKey(names::txtInp, [](int i, int& key) {
        if (i == 1) fw::Sousa_Hide_5();
        if (key != pm::kKeyEnter) return;
        key = 0;
        inputRowEnter(i);
    });
    p.on(pm::Event::Click, names::optUse, [](int i) { Adopt(i); });
    p.on(pm::Event::Click, names::mnu_Form1, [](int n) { menu(n); });
    p.on(pm::Event::Timer, names::Timer1, [](int) { fw::Sousa_Hide_7(); });
}

}  // namespace

pm::Page Form1("Form1", designWithHandlers);

}  // namespace flat_lever_sizer
