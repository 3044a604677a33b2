/*
 * Carries out the window's menu commands: guidance on or off, clearing, filling in a sample,
 * printing and ending. menuCommand checks that the entry has a caption, runs the command and then
 * records it in Last_Mnu, which the guide text reads. The sample writes the same boxes and shared
 * beam and load tables that normal input fills.
 */
#include "beam_solvers/beam_si.h"
#include "family_window_internal.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/printing.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "pm/page.h"

namespace section_selection::family_window {
namespace {

constexpr int kAdoptedSampleRow = 2;

// Clearing comes first, then the default lengths go into the boxes and are read back from there,
// so boxes and beam_si agree. A cantilever uses U45 alone.
void Sample() {
    const FamilyCheckDesign& d = design();
    Clr_Input();
    const int n = static_cast<int>(d.lengthRows.size());
    fw::writeDefaults(form(), n, fw::BoxText::Plain);
    if (d.rules.beam == BeamKind::TwoSupports) {
        beam_si::U12 = boxValue(names::txtInp, 1);
        beam_si::U24 = boxValue(names::txtInp, 2);
        beam_si::U45 = boxValue(names::txtInp, 3);
        beam_si::U15 = beam_si::U12 + beam_si::U24 + beam_si::U45;
    } else {
        beam_si::U45 = boxValue(names::txtInp, 1);
    }
    int row = 0;
    for (const SampleLoad& load : d.sampleLoads) {
        ++row;
        for (int j = 0; j <= 3; ++j) fw::E_(row, j) = load[static_cast<std::size_t>(j)];
    }
    // The count is set before List_Load, after the rows are in fw::E_. The calculation and the
    // guide take a count of 0 as no loads given.
    fw::Ei_MAX = static_cast<int16_t>(row);
    List_Load();
    if (pm::Control* channels = form().find("optZAI", 3)) channels->setValue(1);
    if (pm::Control* adopt = form().find(names::optUse, kAdoptedSampleRow)) adopt->setValue(1);
    // Under the result table, at its left edge: beside row 2 the note ran
    // over the frame line.
    if (d.sampleNote) fw::Moji_XY(1, 80, 144, 10, d.sampleNote);
    if (d.sampleHidesAdd) show(names::cmdAdd, -1, false);
}

// The two buttons stay off the printout and come back as they were.
void printWindow() {
    pm::Control* draw = form().find("cmdForm2");
    pm::Control* add = form().find(names::cmdAdd);
    const bool drawShown = draw && draw->visible(), addShown = add && add->visible();
    if (draw) draw->setVisible(false);
    if (add) add->setVisible(false);
    auto restore = [drawShown, addShown] {
        // If the window was unloaded while printing, there are no buttons left to bring back.
        if (!form().loaded()) return;
        show("cmdForm2", -1, drawShown);
        show(names::cmdAdd, -1, addShown);
    };
    try {
        fw::Printer_Print();
    } catch (...) {
        restore();
        // The error goes on to the caller once the buttons are back.
        throw;
    }
    restore();
}

}  // namespace

void menuCommand(int entry) {
    fw::PubObj = &form();
    pm::Control* item = form().find(names::mnu_Form1, entry);
    // An entry without a caption is not a command.
    if (!item || item->text().find_first_not_of(' ') == std::string::npos) return;
    fw::Sousa_Hide_5();
    switch (entry) {
        case 0: fw::toggleGuidance(); break;
        case 1: Clr_Input(); break;
        case 2: Sample(); break;
        case 3: printWindow(); break;
        default: fw::endProgram();
    }
    // Recorded once the command has returned, so a print that throws leaves the earlier value.
    Last_Mnu = static_cast<int16_t>(entry);
}

}  // namespace section_selection::family_window
