/*
 * Carries out the window's menu entries. Each choice first makes Form1 the current page, then runs
 * one action, and last records its number in Last_Mnu for the guidance to read. The sample entry
 * fills boxes, beam lengths, allowances and load table itself, then goes through the sketch, the
 * search and an adoption.
 */
#include "beam_solvers/beam_si.h"
#include "form1_internal.h"
#include "fw/form.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/printing.h"
#include "fw/read_me.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "section_selection/load_editor.h"
#include "span_member_picker.h"

namespace span_member_picker {
namespace {

namespace names = section_selection::names;

// The sample beam's loads: kind, magnitude, position, range. Its deflection
// allowance of 4 mm is the 1/500 value of the 2000 mm span.
// clang-format off
constexpr float kSampleLoads[][4] = {
    {2, 1000,  300, 2500},
    {1, 5000,    0,    0},
    {1, 10000, 2000,   0},
    {2, 2000, 1200, 2000},
    {3, 200,  1800,    0},
};
// clang-format on
constexpr int kAdoptedSampleRow = 3;

void Sample() {
    // Clearing comes first, since it would wipe the values filled in below.
    Clr_Input();
    Sort_Mode = 1;
    for (int i = 1; i <= 6; ++i)
        if (pm::Control* box = Form1.find(names::txtInp, i)) box->setText(fw::NumText(fw::Inp_Def(i)));
    // Overrides the default just written to row 5.
    if (pm::Control* deflection = Form1.find(names::txtInp, 5)) deflection->setText("4");
    // Setting a box's text does not run the Enter step, so the lengths and allowances are stored
    // here from the boxes. The total becomes 1000 + 2000 + 500 = 3500.
    beam_si::U12 = rowValue(1);
    beam_si::U24 = rowValue(2);
    beam_si::U45 = rowValue(3);
    beam_si::U15 = beam_si::U12 + beam_si::U24 + beam_si::U45;
    Sm_max = rowValue(4);
    Y_max = rowValue(5);
    Sr_max = rowValue(6);
    int row = 0;
    for (const auto& load : kSampleLoads) {
        // Raised before use, so the loads fill rows 1 to 5 and the count ends at 5.
        ++row;
        for (int j = 0; j <= 3; ++j) fw::E_(row, j) = load[j];
    }
    fw::Ei_MAX = static_cast<int16_t>(row);
    Beam_Sketch();
    Calc();
    // Adopting needs the list that Calc has just built; with no such control nothing is adopted.
    if (pm::Control* adopt = Form1.find(names::optUse, kAdoptedSampleRow)) adopt->setValue(1);
}

// The drawing button stays off the printout and comes back as it was.
void printWindow() {
    pm::Control* draw = Form1.find(names::cmdDraw);
    const bool shown = draw && draw->visible();
    if (draw) draw->setVisible(false);
    // Looks the button up again instead of keeping the pointer, and does nothing if the form was
    // unloaded during printing.
    auto restore = [shown] {
        if (!Form1.loaded()) return;
        if (pm::Control* d = Form1.find(names::cmdDraw)) d->setVisible(shown);
    };
    try {
        fw::Printer_Print_Btn();
    } catch (...) {
        // A failed printout must also give the button back before the error travels on.
        restore();
        throw;
    }
    restore();
}

}  // namespace

void menu(int n) {
    fw::PubObj = &Form1;
    fw::Sousa_Hide_5();
    switch (n) {
        case 0: fw::toggleGuidance(); break;
        case 1: Clr_Input(); break;
        case 2: Sample(); break;
        case 3: fw::Show_Read_Me(Read_Me); break;
        case 4: printWindow(); break;
        default: fw::endProgram();
    }
    // Set after the action, so the adoption made inside Sample still sees the entry chosen before
    // it; only a later adoption sees 2 and hides the list buttons.
    Last_Mnu = static_cast<int16_t>(n);
}

}  // namespace span_member_picker
