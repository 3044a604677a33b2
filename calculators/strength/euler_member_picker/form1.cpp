// Start-up, input rows, menu and event wiring of the main window.
#include <cmath>
#include <functional>
#include <utility>

#include "catalogs/steel_catalog.h"
#include "euler_member_picker.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/input_row_guide.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/printing.h"
#include "fw/secondary_page.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/window_commands.h"
#include "program.h"
#include "resets/registry.h"

namespace euler_member_picker {
namespace {

namespace names = fw::names;

// Drives the main window from typing to calculation. Enter in a row runs inputRowEnter, which
// checks the value and hands over to Inp_Chk_Next; that moves to the first empty row,
// recalculates, or offers the calculate button. fw::nCALC, shared with Calc, decides between the
// last two, so Inp_Clear zeroes it on a reset. wireHandlers ties these steps, the order and adopt
// buttons and the menu to the form's events.
constexpr int kForm1Rows = 3;

// Order 1 lists by material and 2 by price, matching the indexes of the two cmdPrint buttons.
void resetWindow() { Display_Order = 1; }

RESETS_ENTRY("euler_member_picker", resets::Layer::Programs, &resetWindow);

pm::Control* box(int i) { return Form1.find(names::txtInp, i); }

// An index of -1 addresses a control that stands alone, such as cmdCalc.
void showForm1(std::string_view name, int index, bool visible) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

// The guidance lines 5 and 6 stand one under the other.
void placeGuideLines() {
    if (pm::Control* sixth = Form1.find(names::lblSousa, 6)) sixth->move(126, 9.5);
}

void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .loadCatalogs = [] { catalogs::Katakou_Data(); },
                            .settings = [] { fw::rowsWithDefaults(kForm1Rows); },
                            .title = "材料力学( SI 単位 )",
                            .reset =
                                [] {
                                    placeGuideLines();
                                    Inp_Clear();
                                },
                        });
}

// Every command runs as a sequence on this window.
void command(std::function<void()> work) { fw::runOnWindow(Form1, std::move(work)); }

// The values taken without asking, bounds included: support types 1..5,
// lengths 100..10000 mm, loads 10..50000 N.
bool usual(int i, float v) {
    switch (i) {
        case 1: return v >= 1 && v <= 5;
        case 2: return v >= 100 && v <= 10000;
        default: return v >= 10 && v <= 50000;
    }
}

}  // namespace

void inputRowEnter(int i) {
    pm::Control* b = box(i);
    if (!b || i < 1 || i > kForm1Rows) return;
    fw::beginRowEntry(*b, i, fw::EmptyBox::Blank);
    const float v = fw::CSng(fw::Val(b->text()));
    b->setText(fw::Str_Keta8(v));
    // No support type, length or load is zero or negative.
    if (!std::isfinite(v) || v <= 0) {
        // The finite test is needed beside v <= 0: 1E+40 overflows single precision to infinity,
        // which counts as positive.
        fw::refuseAsTyped(i, v);
        return;
    }
    // A confirmed value goes on even when unusable: type 7 passes here on OK and is stopped later
    // by Calc.
    if (!usual(i, v) && !fw::confirmUnusual(i, v)) return;
    Inp_Chk_Next();
}

void Inp_Chk_Next() {
    if (fw::focusFirstEmptyRow(Form1, kForm1Rows, fw::EmptyBox::Blank)) return;
    // A count above zero means results already stand, so a changed value recalculates at once
    // without the button.
    if (fw::nCALC > 0) {
        Calc();
        return;
    }
    showForm1(names::cmdCalc, -1, true);
    Sousa("End_Input");
}

// The boxes are blanked and nCALC zeroed before the closing Inp_Chk_Next, which therefore starts
// at row 1 and cannot set off a calculation.
void Inp_Clear() {
    fw::PubObj = &Form1;
    fw::nCALC = 0;
    fw::Ri_MAX = 0;
    Form1.cls();
    for (int i = 1; i <= kForm1Rows; ++i) {
        if (pm::Control* b = box(i)) b->setText("");
        if (pm::Control* caption = Form1.find(names::txmInp, i)) caption->setForeColor(fw::Color_N(9));
    }
    // Draw_Type also takes the adopt buttons out of sight.
    Draw_Type();
    Display_Order = 1;
    showForm1(names::lblRes, 1, false);
    showForm1(names::lblRes, 2, false);
    Inp_Chk_Next();
}

void Sample() {
    Inp_Clear();
    fw::writeDefaults(Form1, kForm1Rows);
    Calc();
}

void menu(int n) {
    // The position is the menu index: 1 is Inp_Clear, 5 ends the program. Keep the order equal to
    // the entries in addMenu, whose entry 0 is the heading.
    static const fw::MenuBar kBar{.commands = {Inp_Clear, Sample, Read_Me_Text, fw::Printer_Print, fw::endProgram}};
    fw::runMenu(Form1, kBar, n);
}

void wireHandlers(pm::Page& form) {
    form.on(pm::Event::Load, "", startUp);
    form.on(pm::Event::Timer, names::Timer1, [](int) { fw::Sousa_Hide_7(); });
    fw::wireInputRows(form, {.sousa = Sousa, .enter = inputRowEnter, .enterAsCommand = true});
    form.on(pm::Event::Click, names::cmdCalc, [](int) { command(Calc); });
    // The index is captured by value, so the queued work does not refer to the handler's own
    // argument.
    form.on(pm::Event::Click, "cmdPrint", [](int k) { command([k] { chooseOrder(k); }); });
    form.on(pm::Event::Click, names::optUse, [](int i) { command([i] { adopt(i); }); });
    form.on(pm::Event::Click, names::mnu_Form1, [](int n) { command([n] { menu(n); }); });
}

}  // namespace euler_member_picker
