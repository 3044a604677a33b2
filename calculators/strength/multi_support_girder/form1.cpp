/*
 * Drives the main window: start-up, the checks on a typed row, the choice of the next step and the
 * clearing of the window. Enter in a row reaches inputRowEnter, which formats and checks the value
 * before Next_Input takes over. Next_Input goes to the first empty row, recalculates, or makes the
 * calculate button visible. The last two are told apart by fw::nCALC, which Clr_Input sets back to
 * 0.
 */
#include <cmath>
#include <functional>
#include <utility>

#include "catalogs/steel_catalog.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/typed_numbers.h"
#include "fw/window_commands.h"
#include "multi_support_girder.h"
#include "program.h"
#include "resets/registry.h"

namespace multi_support_girder {

int16_t Last_Mnu = 0;

namespace {

namespace names = fw::names;
// Has to match the number of rows addInputRows creates: inputRowEnter ignores a higher row, and
// Clr_Input would leave it filled.
constexpr int kRows = 7;

void resetWindow() { Last_Mnu = 0; }

RESETS_ENTRY("multi_support_girder", resets::Layer::Programs, &resetWindow);

pm::Control* box(int i) { return Form1.find(names::txtInp, i); }

void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .loadCatalogs = [] { catalogs::Katakou_Data(); },
                            .settings =
                                [] {
                                    fw::rowsWithDefaults(kRows);
                                    fw::nInp_E = 3;
                                    fw::nInp_M = 9;
                                },
                            .title = "材料力学( SI 単位 )",
                            .reset = Clr_Input,
                        });
}

// Every command works on this window and runs as a sequence: chosen while
// a search waits, it abandons that search and runs after it.
void command(std::function<void()> work) { fw::runOnWindow(Form1, std::move(work)); }

// What an entered 0 becomes in the box: the row's default (row 3: 3000).
std::string zeroReplacement(int i) { return i == 3 ? "  3000" : "   " + fw::NumTextSigned(fw::Inp_Def(i)); }

// Values kept only after the user confirms them.
bool unusual(int i, float a) {
    switch (i) {
        case 1: return a != 2;
        case 2: return a < 3 || a > 6;
        case 3: return a > 3000;
        case 4: return a > 1000;
        default: return false;
    }
}

}  // namespace

void wireHandlers(pm::Page& form) {
    form.on(pm::Event::Load, "", startUp);
    fw::wireInputRows(form,
                      {.sousa = Sousa, .enter = inputRowEnter, .enterAsCommand = true, .leaveHidesReference = true});
    form.on(pm::Event::Click, names::cmdCalc, [](int) { command(Calc); });
    form.on(pm::Event::Click, names::mnu_Form1, [](int n) { command([n] { menu(n); }); });
}

void show(std::string_view name, int index, bool visible) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

float rowValue(int i) {
    pm::Control* b = box(i);
    return fw::boxValue(b);
}

// Zero passes, because inputRowEnter replaces it with a default. NaN needs the isfinite test,
// since v < 0 is false for it.
bool refusedRowValue(int, float v) { return !std::isfinite(v) || v < 0; }

void inputRowEnter(int i) {
    pm::Control* b = box(i);
    if (!b || i < 1 || i > kRows) return;
    fw::Obj_Txm = names::txmInp;
    fw::Obj_Txt = names::txtInp;
    fw::Sousa_Hide_5();
    b->setBackColor(fw::Color_N(0));
    if (b->text().empty() && (fw::AN_Mode == -1 || fw::Inp_Def_Flag(i) == -1))
        b->setText(fw::NumTextSigned(fw::Inp_Def(i)));
    b->setText(fw::Str_Keta8(fw::Val(b->text())));
    // Read back after the formatting, so that the checks below judge the number the box now shows.
    const float a = rowValue(i);
    if (refusedRowValue(i, a)) {
        fw::refuseAsTyped(i, a);
        return;
    }
    if (a == 0) b->setText(zeroReplacement(i));
    // Without the confirmation the value stays in the box and no next step is taken.
    if (unusual(i, a) && !fw::confirmUnusual(i, a)) return;
    Next_Input();
}

void Next_Input() {
    if (fw::focusFirstEmptyRow(Form1, kRows)) return;
    // With no row empty, a positive nCALC recalculates at once; otherwise the button appears and
    // the user starts the calculation.
    if (fw::nCALC > 0) {
        Calc();
        return;
    }
    Sousa("End_Inp");
    show(names::cmdCalc, -1, true);
}

void Clr_Input() {
    fw::PubObj = &Form1;
    // Back to 0 so that filling the rows again ends at the calculate button, not in an immediate
    // recalculation.
    fw::nCALC = 0;
    fw::Ei_MAX = 0;
    Form1.cls();
    for (int i = 1; i <= kRows; ++i) {
        if (pm::Control* b = box(i)) {
            b->setText("");
            b->setVisible(true);
        }
        if (pm::Control* caption = Form1.find(names::txmInp, i)) caption->setForeColor(fw::Color_N(9));
    }
    fw::Cls_Use_Cut();
    show(names::cmdCalc, -1, false);
    if (pm::Control* first = box(1)) Form1.setFocus(*first);
}

}  // namespace multi_support_girder
