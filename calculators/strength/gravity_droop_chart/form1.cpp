/*
 * Builds the main window and routes its events. A click on a family option runs Calc_ZAI, a click
 * on a beam kind runs Draw_Graph, and the menu leads to clearing, the notes, printing and ending.
 * ZAI and Hari hold the current choices and are shared with the table and the graph page.
 * Clr_Input is both the reset step of start-up and the first menu command, so a fresh start and a
 * re-entry leave the same state.
 */
#include <string>

#include "catalogs/steel_catalog.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/messages.h"
#include "fw/page_design.h"
#include "fw/page_reset.h"
#include "fw/printing.h"
#include "fw/read_me.h"
#include "fw/secondary_page.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/window_commands.h"
#include "gravity_droop_chart.h"
#include "program.h"
#include "resets/registry.h"

namespace gravity_droop_chart {

int16_t ZAI = 0;
int16_t Hari = 0;

namespace {

using pm::ControlKind;
namespace names = fw::names;

constexpr int kOptionRows = 50;

// Covers just the two choices owned by this namespace; the fw:: counters of a calculation are
// zeroed in Clr_Input.
void resetWindow() {
    ZAI = 0;
    Hari = 0;
}

RESETS_ENTRY("gravity_droop_chart", resets::Layer::Programs, &resetWindow);

// clang-format off
constexpr const char* kFamilies[] = {"アングル", "チャンネル", "H形鋼", "丸棒", "配管用 鋼管 SGP",
                                     "ｽｹｼﾞｭ-ﾙ管 Sch 80", "ｽｹｼﾞｭ-ﾙ管 Sch 160", "角   パイプ", "矩形 パイプ"};
// clang-format on

// The family choice: three columns of three above the table.
void addFamilies(pm::Page& p) {
    auto& frame = p.add(ControlKind::Frame, "fraZAI");
    frame.setText("材質");
    frame.move(20, 12, 150, 20);
    // The control index is the family number that the click handler hands to Calc_ZAI, so it runs
    // from 1 while kFamilies is read at i - 1. A reordered caption list would put names on the
    // wrong families.
    for (int i = 1; i <= 9; ++i) {
        auto& o = p.add(ControlKind::OptionButton, "optZAI", i);
        o.setText(kFamilies[i - 1]);
        o.setContainer("fraZAI");
        // Fills down each column before moving right: i = 5 gives column 4 / 3 = 1 and row 4 % 3 =
        // 1, so x = 51 and y = 9.
        o.move(3 + 48 * ((i - 1) / 3), 4 + 5 * ((i - 1) % 3), 45, 4.5);
    }
    auto& kinds = p.add(ControlKind::Frame, "fraHari");
    kinds.setText("グラフ 作成");
    kinds.move(174, 12, 30, 15);
    // A graph needs listed rows, so the beam kinds stay out of sight until a family has been
    // computed.
    kinds.setVisible(false);
    static const char* const beams[] = {"片持ち梁", "両端支持梁"};
    for (int k = 1; k <= 2; ++k) {
        auto& o = p.add(ControlKind::OptionButton, "optHari", k);
        o.setText(beams[k - 1]);
        o.setContainer("fraHari");
        o.move(3, 4 + 5 * (k - 1), 26, 4.5);
    }
}

// Controls of the shared window design that this window never shows.
void addUnusedControls(pm::Page& p) {
    static const std::pair<fw::ControlName, const char*> buttons[] = {
        {names::cmdDraw, "作図"}, {names::cmdPause, "Pause"}, {names::cmdCalc, "計算"}};
    for (const auto& [name, text] : buttons) {
        auto& b = p.add(ControlKind::CommandButton, name);
        b.setText(text);
        b.setVisible(false);
    }
    for (int i = 1; i <= 2; ++i) p.add(ControlKind::Label, names::lblRes, i).setVisible(false);
    for (std::string_view name : {std::string_view("lblRem_2"), std::string_view(names::lblPause)})
        p.add(ControlKind::Label, std::string(name)).setVisible(false);
    auto& use = p.add(ControlKind::Label, names::lblUse);
    use.setText("採用");
    use.setVisible(false);
    for (int i = 1; i <= kOptionRows; ++i) {
        auto& o = p.add(ControlKind::OptionButton, names::optUse, i);
        o.move(14, 40 + 4.4 * i, 4, 3.5);
        o.setVisible(false);
    }
    fw::addHintTimer(p, 20000, false);
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    addFamilies(p);
    addUnusedControls(p);
    fw::addReferenceBox(p, 174, 30, 30);
    // Item 0 is the bar's heading; items 1 to 4 must stay in the order of the commands in menu().
    static const char* const menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)", "        再入力", "　   注意(一度はご覧下さい)", "     印刷",
                                       "     終了"};
    fw::addMenu(p, names::mnu_Form1, menu);
}

void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .loadCatalogs = [] { catalogs::Katakou_Data(); },
                            .settings = [] { fw::nInp = 0; },
                            .title = "材料力学",
                            .reset = Clr_Input,
                        });
}

void designWithHandlers(pm::Page& p) {
    design(p);
    p.on(pm::Event::Load, "", startUp);
    p.on(pm::Event::Click, "optZAI", [](int i) {
        // Draw_Graph leaves fw::PubObj on Form2, so it is put back to the main window before the
        // new family is computed and listed.
        fw::PubObj = &Form1;
        Calc_ZAI(i);
    });
    p.on(pm::Event::Click, "optHari", [](int k) { Draw_Graph(k); });
    p.on(pm::Event::Click, names::optUse, [](int i) { Adopt(i); });
    p.on(pm::Event::Click, names::mnu_Form1, [](int n) { menu(n); });
    p.on(pm::Event::Timer, names::Timer1, [](int) { fw::Sousa_Hide_5(); });
}

}  // namespace

pm::Page Form1("Form1", designWithHandlers);

// With fw::Ri_MAX at 0, Print_R reports that there is nothing to print and Draw_Graph returns at
// once, so no old rows can be shown after a reset. The family prompt comes last, once the page has
// been reset.
void Clr_Input() {
    fw::nCALC = 0;
    fw::Ei_MAX = 0;
    fw::Ri_MAX = 0;
    fw::I_Use = 0;
    ZAI = 0;
    Hari = 0;
    fw::PubObj = &Form1;
    fw::resetPage(&Form1, fw::kClsZai);
    Sousa("ZAI");
}

void Adopt(int i) {
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
    fw::I_Use = static_cast<int16_t>(i);
    Sousa("optUse");
    fw::Row_Under(i + 100) = 1;
    fw::Row_Color(i + 100) = 1;
    // The second argument asks for the totals row; the first is ignored by Print_R.
    Print_R(1, 1);
}

void menu(int n) {
    // Commands are matched to menu items by position: item 1 clears, 2 shows the notes, 3 prints,
    // 4 ends the program.
    static const fw::MenuBar kBar{
        .commands = {Clr_Input, [] { fw::Show_Read_Me(Read_Me); }, fw::Printer_Print, fw::endProgram},
        .hidesReference = true};
    fw::runMenu(Form1, kBar, n);
}

}  // namespace gravity_droop_chart
