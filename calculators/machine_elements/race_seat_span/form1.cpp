/*
 * Runs the window that takes one allowable surface pressure and prints the seat table. Enter in
 * row 1 reaches inputRowEnter, which checks the value, stores it in pa and calls Inp_Chk_Next.
 * That reveals the calculate button until a first calculation has run; from then on, with
 * fw::nCALC above 0, each accepted entry recalculates at once. Re_Input sets the count back to 0,
 * and the Sample command fills in the default and calculates without waiting for the button.
 */
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "catalogs/ball_bearings.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/page_design.h"
#include "pm/font.h"
#include "fw/printing.h"
#include "fw/secondary_page.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/window_commands.h"
#include "program.h"
#include "race_seat_span.h"
#include "resets/registry.h"

namespace race_seat_span {

// 0 means no pressure has been taken yet; Calc_Bh then falls back to kDefaultPressure.
float pa = 0;

namespace {

using pm::ControlKind;
namespace names = fw::names;

// Above this the pressure is asked for.
constexpr float kUsualPressure = 140;

void resetState() { pa = 0; }
RESETS_ENTRY("race_seat_span", resets::Layer::Programs, &resetState);

pm::Control* box() { return Form1.find(names::txtInp, 1); }

// A name the page does not hold is skipped without an error.
void show(std::string_view name, bool visible, int index = -1) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

void focusEsc() {
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
}

void command(std::function<void()> work) { fw::runOnWindow(Form1, std::move(work)); }

// The six letters of "txtInp" are cut off and the rest is the row number, so "txtInp1" gives row
// 1.
void inputRow(const std::string& key, fw::GuideLines& g) {
    const int i = static_cast<int>(fw::Val(key.substr(6)));
    g(1) = fw::enterRowLine(Form1, i);
    fw::rowDefaultLine(i, g);
}

const fw::GuideTable& guideTable() {
    static const fw::GuideTable kTable{
        .entries =
            {
                {.key = "txtInp", .prefix = true, .lines = inputRow},
                {.key = "Start",
                 .focusToEsc = true,
                 .lines =
                     [](const std::string&, fw::GuideLines& g) {
                         g(3) = "数値を入れずに Enter を ｸﾘｯｸ すると  " + fw::NumText(fw::Inp_Def(1)) +
                                "  が 入力 されます";
                     }},
                {.key = "Sample", .focusToEsc = true},
                {.key = "End_Inp",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({std::string("数値の変更がなければ 計算") + " を ｸﾘｯｸして下さい"})},
                {.key = "Calc",
                 .focusToEsc = true,
                 .lines =
                     fw::fixedLines({std::string("数値の変更がなければ ﾒﾆｭｳﾊﾞ- の いずれか") + " を ｸﾘｯｸして下さい"})},
            },
        .title = "Sub Sousa",
    };
    return kTable;
}

// The bearing catalogs are loaded here because both widthsRepresentable and fillSeatTable read
// them.
void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .loadCatalogs = catalogs::d_BeaBa,
                            .settings =
                                [] {
                                    fw::nInp = 1;
                                    fw::Inp_Def_Flag(1) = -1;
                                },
                            .title = std::string("機械要素    ") + "( SI 単位 )",
                            .reset = Re_Input,
                        });
}

// Input row 1 under its header row 0, and the fixed note under it.
void addInputRow(pm::Page& p) {
    constexpr fw::InputTableRow kRows[] = {{"項目", "数値", "単位"}, {" ﾊｳｼﾞﾝｸﾞ許容面圧", "100", "N/mm^2"}};
    const fw::InputTableLayout kTable{.captionWidth = 32,
                                      .valueWidth = std::ceil(fw::keta8BoxWidth(pm::FontSpec{}.size)),
                                      .unitWidth = 14,
                                      .centredHeading = true};
    fw::addInputTable(p, kRows, kTable);
    auto& note = p.add(ControlKind::TextBox, "txmRem");
    note.setText("受圧面積は 安全のため 投影面積の１/２で 計算しています");
    note.setForeColor(fw::Color_N(1));
    // Two pitches down clears the header row and the single input row, with 1 mm to spare.
    note.move(kTable.left, kTable.top + 2 * kTable.pitch + 1, 100, kTable.pitch);
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    addInputRow(p);
    auto& calc = p.add(ControlKind::CommandButton, names::cmdCalc);
    calc.setText("計算");
    calc.move(75, 12, 20, 7);
    // Stays hidden until Inp_Chk_Next finds the row filled; Calc_Bh hides it again.
    calc.setVisible(false);
    fw::addReferenceBox(p, 95, 112, 40);
    fw::addHintTimer(p, 2000, true);
    static const char* const captions[] = {"(ﾒﾆｭ-ﾊﾞｰ)",      "       再入力", "       Sample",
                                           "       Read Me", "       印刷",   "       終了"};
    fw::addMenu(p, names::mnu_Form1, captions);

    p.on(pm::Event::Load, "", startUp);
    p.on(pm::Event::Timer, names::Timer1, [](int) { fw::Sousa_Hide_5(); });
    fw::wireInputRows(p, {.sousa = Sousa, .enter = inputRowEnter, .enterAsCommand = true});
    p.on(pm::Event::Click, names::cmdCalc, [](int) { command(Calc_Bh); });
    p.on(pm::Event::Click, names::mnu_Form1, [](int n) { command([n] { menu(n); }); });
}

}  // namespace

pm::Page Form1("Form1", design);

void Sousa(const std::string& key) { fw::showGuide(guideTable(), key); }

void inputRowEnter(int i) {
    pm::Control* b = box();
    if (!b || i != 1) return;
    fw::beginRowEntry(*b, 1, fw::EmptyBox::Blank);
    // Text that is no number reads as 0 and so becomes the default below; "1e39" exceeds a float
    // and is caught by the finite check.
    float v = fw::CSng(fw::Val(b->text()));
    // 0 stands for the usual pressure.
    if (v == 0) v = kDefaultPressure;
    b->setText(fw::Str_Keta8(v));
    // A negative pressure gives negative widths, one too near 0 widths
    // beyond any number: refused.
    if (!(v > 0) || !std::isfinite(v) || !widthsRepresentable(v)) {
        fw::refuseAsTyped(1, v);
        return;
    }
    // 140 itself passes unasked. Declining returns before pa is assigned, so the former pressure
    // and its table stay.
    if (v > kUsualPressure && !fw::confirmUnusual(1, v)) return;
    pa = v;
    Inp_Chk_Next();
}

void Inp_Chk_Next() {
    if (fw::focusFirstEmptyRow(Form1, 1, fw::EmptyBox::Blank)) return;
    if (fw::nCALC > 0) {
        Calc_Bh();
        return;
    }
    Sousa("End_Inp");
    show(names::cmdCalc, true);
}

// The order matters: PubObj must point at this page before Draw_Seat, which clears whatever page
// it names, and the box takes the focus last because the "Start" guidance moves it to Esc.
void Re_Input() {
    fw::PubObj = &Form1;
    focusEsc();
    fw::nCALC = 0;
    if (pm::Control* b = box()) b->setText("");
    Form1.cls();
    Sousa("Start");
    for (std::string_view name : {names::txmInp, names::txtInp, names::txdInp}) show(name, true, 1);
    show("txmRem", true);
    Draw_Seat(140, 135);
    if (pm::Control* b = box()) Form1.setFocus(*b);
}

// Entry 1 is the first command, since caption 0 is only the bar's heading.
void menu(int n) {
    static const fw::MenuBar kBar{
        .commands = {Re_Input,
                     [] {
                         // Clears the count and the box first, so the sample always starts as a
                         // first calculation.
                         Re_Input();
                         Sousa("Sample");
                         if (pm::Control* b = box()) {
                             b->setText(fw::Str_Keta8(fw::Inp_Def(1)));
                             // Read back from the box, so the calculation uses exactly the number
                             // shown; inputRowEnter and its checks are not involved.
                             pa = fw::CSng(fw::Val(b->text()));
                             b->setBackColor(Form1.backColor());
                         }
                         Calc_Bh();
                     },
                     Read_Me_Bh, fw::Printer_Print, fw::endProgram},
    };
    fw::runMenu(Form1, kBar, n);
}

}  // namespace race_seat_span
