/*
 * Runs the window: start-up, guidance texts, menu, printing, and a result list with adopt options.
 * The Load event leads through startUp to Clr_Input, which zeroes the shared fw counters, lays out
 * the side list and ends in Calc, so the series are ready before a chart button is clicked. Click
 * handlers pass their work through command to the window runner. Sousa shows the guidance for a
 * key, and adopt marks a row and then has Print_R print the list again.
 */
#include <functional>
#include <utility>

#include "catalogs/steel_catalog.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/page_design.h"
#include "fw/page_reset.h"
#include "fw/pause_button.h"
#include "fw/printing.h"
#include "fw/read_me.h"
#include "fw/result_lister.h"
#include "fw/secondary_page.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/waiting.h"
#include "fw/window_commands.h"
#include "profile_efficiency_chart.h"
#include "program.h"

namespace profile_efficiency_chart {

// Declared here and again beside the page design, which calls it as its last step; the header
// leaves it out.
void wireHandlers(pm::Page& form);

namespace {

namespace names = fw::names;

// Five columns for 150 labels make 30 to a column, the same step takeFamily uses between the
// captions of one row. It fills the first 120 labels.
constexpr double kSideListLefts[] = {206, 216, 226, 236, 246};

// A control that does not exist is passed over silently. Index -1 addresses a control that was
// added without an index.
void showForm1(std::string_view name, int index, bool visible) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

void focusEsc() {
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
}

// Clr_Input is handed over as the reset step, and since it ends in Calc, the window opens with its
// series and side list already calculated.
void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .loadCatalogs = [] { catalogs::Katakou_Data(); },
                            .settings = [] { fw::nInp = 0; },
                            .title = "ﾃｽﾄ ﾌﾟﾛｸﾞﾗﾑ    (重力 単位)(SI 単位)",
                            .reset = Clr_Input,
                        });
}

// The click handlers capture their index by value, so the work does not depend on the handler's
// own variables still existing when it runs.
void command(std::function<void()> work) { fw::runOnWindow(Form1, std::move(work)); }

// A local static is built on the first call, not during the start of the program, where the order
// of construction against Form1, a global of another source file, would be open. The keys are the
// strings passed to Sousa; a key without an entry brings up a message under the title given here.
const fw::GuideTable& guideTable() {
    static const fw::GuideTable kTable{
        .entries =
            {
                fw::inputRowGuide(Form1, {.anyCase = true}),
                {.key = "Start", .focusToEsc = true},
                fw::toCalculateGuide(),
                {.key = "optUse", .focusToEsc = true, .lines = fw::fixedLines({"文字訂正"})},
                {.key = "Calc",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({"Ix / Ww か Zx / Ww の 何れか を ｸﾘｯｸして下さい"})},
                {.key = "Graph_1",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({"Zx / Ww か ﾒﾆｭｰ の 何れか を ｸﾘｯｸして下さい"})},
                {.key = "Graph_2",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({"Ix / Ww か ﾒﾆｭｰ の 何れか を ｸﾘｯｸして下さい"})},
            },
        .title = "Private Sub Sousa",
    };
    return kTable;
}

// The chart buttons stay off the printout; both showForm1 again after it.
void printWindow() {
    showForm1("cmdGraph", 1, false);
    showForm1("cmdGraph", 2, false);
    // Runs on both the normal and the failing path, so an exception from printing does not leave
    // the window without its chart buttons. It checks loaded() first because the window may be
    // gone by then.
    auto restore = [] {
        if (!Form1.loaded()) return;
        showForm1("cmdGraph", 1, true);
        showForm1("cmdGraph", 2, true);
    };
    try {
        fw::Printer_Print();
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(guideTable(), key); }

// The counters are zeroed before Calc, which adds one to nCALC, so a reset ends with nCALC at 1.
// Ri_MAX at 0 leaves the result lister without rows.
void Clr_Input() {
    fw::PubObj = &Form1;
    fw::nCALC = 0;
    fw::Ei_MAX = 0;
    fw::Ri_MAX = 0;
    fw::I_Use = 0;
    fw::Cls_OOF(Form1);
    if (pm::Control* bar = Form1.find("vscT_Wait")) {
        if (pm::Control* l = Form1.find(names::lblT_Wait, 1)) l->setText(fw::NumText(bar->max()));
        if (pm::Control* l = Form1.find(names::lblT_Wait, 2)) l->setText(fw::NumText(fw::CSng(bar->min() / 10.0)));
    }
    fw::layOutLabelGrid(Form1, {.columnLefts = kSideListLefts, .lastLabel = 150, .rowShift = 2});
    focusEsc();
    Calc();
}

void Read_Me() {
    fw::Form_Read_Me.cls();
    fw::Tx_X = 10;
    // Tx_X and Tx_Y set where the text begins and must be set before the first Moji_Next; the
    // later Tx_Y of 160 moves the last line down the page.
    fw::Tx_Y = 15;
    fw::Moji_Next(-1, 0, -11, "profile_efficiency_chart の プログラムです。");
    fw::Moji_Next(0, 9, 10.5, "profile_efficiency_chart。");
    fw::Moji_Next(0, 1, 10.5, "");
    fw::Tx_Y = 160;
    fw::Moji_Next(1, 1, 9, "このプログラムの計算結果の使用により生じた損害について、作者は責任を負いません。");
}

void menu(int n) {
    // The commands follow the menu entries after the heading at index 0: 1 is Read Me, 2 prints, 3
    // ends the program. An index without a command does nothing.
    static const fw::MenuBar kBar{.commands = {[] { fw::Show_Read_Me(Read_Me); }, printWindow, fw::endProgram},
                                  .hidesReference = true};
    fw::runMenu(Form1, kBar, n);
}

void adopt(int i) {
    fw::PubObj = &Form1;
    focusEsc();
    fw::I_Use = static_cast<int16_t>(i);
    Sousa("optUse");
    // The row's marks have to be set before Print_R, which draws the list with them.
    fw::Row_Under(i) = 1;
    fw::Row_Color(i) = 1;
    Print_R(1);
}

bool Print_R(int withOptions) {
    fw::PubObj = &Form1;
    const int columns = 3;
    const char* const heads[] = {"形鋼", "H mm", "Ix/Ww", "Zx/Ww"};
    for (int j = 0; j <= columns; ++j) fw::Head_Txt(1, j) = heads[j];
    fw::Col_Keta(0) = -1;
    fw::Col_Width(0) = 12;
    for (int j = 1; j <= columns; ++j) {
        // H is printed without decimals, the two ratios with 2.
        fw::Col_Keta(j) = j == 1 ? 0 : 2;
        fw::Col_Width(j) = 8;
    }
    // The options are placed only after the list has been printed, since they take their height
    // from Row_Y. Without rows nothing is printed and the result is false, before an option is
    // touched.
    if (!fw::Print_R({.x0 = 20, .y0 = 30, .columns = columns, .textColumn = true, .rulesEveryFive = true}))
        return false;
    if (withOptions == 0) return true;
    showForm1(names::lblUse, -1, true);
    for (int i = 1; i <= fw::Ri_MAX; ++i) {
        // A row beyond the last existing option is still listed but gets no option.
        if (pm::Control* o = Form1.find(names::optUse, i)) {
            o->move(15, fw::Row_Y(i));
            o->setVisible(true);
        }
    }
    return true;
}

void wireHandlers(pm::Page& form) {
    form.on(pm::Event::Load, "", startUp);
    fw::wireInputRows(form, {.sousa = Sousa});
    form.on(pm::Event::Click, "cmdGraph", [](int i) { command([i] { showGraph(i); }); });
    form.on(pm::Event::Click, names::cmdCalc, [](int) { command(Calc); });
    form.on(pm::Event::Click, names::optUse, [](int i) { command([i] { adopt(i); }); });
    form.on(pm::Event::Click, names::mnu_Form1, [](int n) { command([n] { menu(n); }); });
}

}  // namespace profile_efficiency_chart
