/*
 * Connects the window's events to the calculation and the input checks. The Load handler has to
 * run before the others, because it stores the page and its parameters in the shared state that
 * they dereference. Clicks then either calculate at once or pass through the checks first, while
 * menu items are looked up by number in a table of routines.
 */
#include <array>
#include <string>

#include "catalogs/steel_catalog.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/printing.h"
#include "fw/secondary_page.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/window_commands.h"
#include "fw/window_handlers.h"
#include "window_state.h"

// The window's start-up, menu and handlers.
namespace strut_chart {
namespace {

using namespace detail;
namespace names = fw::names;

fw::WindowRoutines routines() { return {.sousa = Sousa, .calc = Calc}; }

// The colours change first, so the new choice shows even when CHECK_INPUT then refuses the rows.
void endConditionClicked() {
    colourEndConditions();
    if (params().family == Family::FlatBar)
        fw::Re_Calc(*state().form, routines());
    else
        CHECK_INPUT();
}

// Inp_Clear has to come before the defaults are written, so that the reset can't undo them.
void fillDefaults() {
    Inp_Clear();
    if (state().form) fw::writeDefaults(*state().form, rowCount());
}

void sample() {
    fillDefaults();
    Calc();
}

// The defaults, sized when the user clicks 計算.
void sampleToCalculate() {
    fillDefaults();
    show(names::cmdCalc, -1, true);
    Sousa("End_Inp");
}

// The hint labels stay off the printout; each shows again as it was.
void printWindow() {
    const std::array<int, 2> hidden = params().printHidden;
    bool wasVisible[2] = {false, false};
    for (int k = 0; k < 2; ++k) {
        pm::Control* l = ctl(names::lblRem, hidden[k]);
        // A label the window lacks counts as not visible, and show() then skips it.
        wasVisible[k] = l && l->visible();
        show(names::lblRem, hidden[k], false);
    }
    auto restore = [&] {
        // The page may no longer be loaded after printing, and then there are no labels to put
        // back.
        if (!state().form || !state().form->loaded()) return;
        for (int k = 0; k < 2; ++k) show(names::lblRem, hidden[k], wasVisible[k]);
    };
    // A failed print must still bring the labels back before the exception goes on to the caller.
    try {
        fw::Printer_Print();
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

void startUp() {
    const StrutParams& p = params();
    fw::Start_Up(*state().form, fw::StartUpSteps{
                                    .program = p.program,
                                    .loadCatalogs = [] { catalogs::Katakou_Data(); },
                                    .settings = [&p] { fw::rowsWithDefaults(static_cast<int>(p.rows.size())); },
                                    .title = std::string("ｵﾒｶﾞ法による坐屈計算(鋼材)     ") + "( 重力 単位 )",
                                    .reset = Inp_Clear,
                                });
}

}  // namespace

void menu(int n) {
    // The position in commands is the menu number counted from 1: menu(2) runs sample and menu(6)
    // runs printWindow. Inserting an entry renumbers those after it.
    static const fw::MenuBar kBar{
        .commands = {Inp_Clear, sample, sampleToCalculate, Zakutsu_Page, Omega_Page, printWindow, fw::endProgram},
        .hidesReference = true};
    if (state().form) fw::runMenu(*state().form, kBar, n);
}

namespace detail {

// The handlers of the window, wired by the design.
void wire(pm::Page& p, const StrutParams& params) {
    // Only the addresses of p and params are kept, so both must outlive the window's use.
    p.on(pm::Event::Load, "", [&p, &params](int) {
        state().form = &p;
        state().params = &params;
        startUp();
    });
    fw::wireInputRows(p, {.sousa = Sousa, .enter = inputStep});
    p.on(pm::Event::Click, "optSiji", [](int) { endConditionClicked(); });
    p.on(pm::Event::Click, "optT", [](int) { Calc(); });
    p.on(pm::Event::Click, "optZ", [](int) { Calc(); });
    p.on(pm::Event::Click, names::cmdCalc, [](int) { Calc(); });
    p.on(pm::Event::Click, names::optUse, [](int i) { fw::optUse_Click(*state().form, i, state().useNo, routines()); });
    p.on(pm::Event::Click, names::mnu_Form1, [](int n) { menu(n); });
}

}  // namespace detail

}  // namespace strut_chart
