/*
 * Takes the window from typed rows to a search. An entered row is checked, stored through its
 * target pointer and followed by Next_Input, which picks the next step: an empty row, the load
 * kind, a load, or the search. What differs between the beams comes from twin_, while the load
 * count, result count and allowances are globals shared with the search and the result list.
 * Clr_Input returns all of this to the empty state, and the sample starts from it too.
 */
#include "section_selection/selection_window.h"

#include <cmath>

#include "beam_solvers/beam_si.h"
#include "catalogs/steel_catalog.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/typed_numbers.h"
#include "fw/waiting.h"
#include "resets/registry.h"

namespace section_selection {

// 0 stands for "not given": the search refuses it for Sm_max and Y_max and replaces it by 500 for
// Sr_max. The guidance also recognises the allowance rows by the addresses of these three
// variables.
float Sm_max = 0, Y_max = 0, Sr_max = 0;
// 1 is the order by material; the guidance describes any other value as the order by price.
int16_t Sort_Mode = 1;
// Number of the menu entry run last, 2 being the sample; Sousa words the adoption hint by it.
int16_t Last_Mnu = 0;

namespace {

// Repeats the initial values above, so a changed default has to be changed in both places.
void resetWindowState() {
    Sm_max = Y_max = Sr_max = 0;
    Sort_Mode = 1;
    Last_Mnu = 0;
}

RESETS_ENTRY("section window", resets::Layer::Modules, &resetWindowState);

}  // namespace

float rowValue(const pm::Page& form, int i) {
    pm::Control* b = const_cast<pm::Page&>(form).find(names::txtInp, i);
    return fw::boxValue(b);
}

// The finite test is needed because NaN compares false with everything and would pass both tests
// after it.
bool refusedRowValue(const SelectionRow& row, float v) {
    // No length or allowance is negative, and a length the beam needs is never 0.
    return !std::isfinite(v) || v < 0 || (row.zeroRefused && v == 0);
}

// The callbacks hold this, so they are good just as long as the window stays at its address.
SelectionWindow::SelectionWindow(const SelectionTwin& twin)
    : twin_(twin),
      editor_({
          .form = twin.form,
          .beam = twin.beam,
          .sousa = [this](const std::string& key) { Sousa(key); },
          .sketch = [this] { twin_.sketch(); },
          .nextInput = [this] { Next_Input(); },
          .redraw = [this] { redrawPage(); },
      }) {}

// A result list shown (its adopt column up) is drawn again with the loads;
// else the loads alone.
void SelectionWindow::redrawPage() const {
    // The count alone does not tell whether results are on screen: Input_Load hides the adopt
    // column but leaves Ri_MAX as it was.
    const pm::Control* use = twin_.form->find(names::lblUse);
    if (fw::Ri_MAX > 0 && use && use->visible())
        printList();
    else
        List_Load();
}

// A control that the form lacks is passed over, which lets both twins run the same calls.
void SelectionWindow::show(std::string_view name, int index, bool visible) const {
    if (pm::Control* c = twin_.form->find(name, index)) c->setVisible(visible);
}

void SelectionWindow::unsetAdoptOptions(int last) const {
    for (int i = 1; i <= last; ++i)
        if (pm::Control* option = twin_.form->find(names::optUse, i)) option->setValue(0);
}

// The target is written after the last check, so a refused or unconfirmed value leaves the earlier
// one in force.
void SelectionWindow::inputRowEnter(int i) const {
    const int rows = static_cast<int>(twin_.rows.size());
    if (i < 1 || i > rows) return;
    pm::Control* b = twin_.form->find(names::txtInp, i);
    if (!b) return;
    const SelectionRow& row = twin_.rows[i - 1];
    fw::beginRowEntry(*b, i);
    float v = rowValue(*twin_.form, i);
    if (refusedRowValue(row, v)) {
        fw::refuseAsTyped(i, v);
        return;
    }
    // The replacement is also written to the box, so box and target agree, and it still goes
    // through the range check below.
    if (v == 0 && row.zeroBecomes) {
        v = row.zeroBecomes();
        b->setText(row.replacementSigned ? fw::NumTextSigned(v) : fw::NumText(v));
    }
    // A row that sets least must set most as well, since most is called without a test of its own.
    if (row.least && (v < row.least() || v > row.most()) && !fw::confirmUnusual(i, v)) return;
    *row.target = v;
    if (i == sketchRow()) twin_.sketch();
    // The two-support length is the sum of its three parts: 500, 1000 and 500 give 2000.
    if (twin_.beam == BeamKind::TwoSupports) beam_si::U15 = beam_si::U12 + beam_si::U24 + beam_si::U45;
    Next_Input();
}

// Number, from 1, of the last row outside the allowance frame. If rows 1 to 3 lie outside and 4 to
// 6 inside, it is 3; with none outside it is 0, which matches no row.
int SelectionWindow::sketchRow() const {
    int last = 0;
    for (std::size_t r = 0; r < twin_.rows.size(); ++r)
        if (!twin_.rows[r].inAllowanceFrame) last = static_cast<int>(r) + 1;
    return last;
}

void SelectionWindow::Next_Input() const {
    pm::Page& form = *twin_.form;
    if (fw::focusFirstEmptyRow(form, static_cast<int>(twin_.rows.size()))) return;
    pm::Control* kinds = form.find(names::fraTyp);
    // The kind is asked for the first load; loads listed without one (the
    // sample's) go on to the search.
    if (Load_Typ <= 0 && fw::Ei_MAX == 0) {
        if (kinds) {
            kinds->setFontBold(true);
            kinds->setForeColor(fw::Color_N(3));
        }
        Sousa("Typ");
        return;
    }
    if (kinds) kinds->setFontBold(false);
    if (fw::Ei_MAX > 0) {
        if (pm::Control* esc = form.find(names::txtEsc)) form.setFocus(*esc);
        // Once nCALC is above 0 a changed input searches again at once; before that the search
        // button is only offered.
        if (fw::nCALC > 0) {
            Calc();
        } else {
            Sousa("End_Input");
            show(names::cmdCalc, -1, true);
        }
        return;
    }
    Input_Load();
}

// The three load fields are emptied but the chosen kind is kept, so another load of the same kind
// can follow.
void SelectionWindow::Input_Load() const {
    Sousa(twin_.inputLoadKey);
    List_Load();
    show(names::lblUse, -1, false);
    show(names::lblRes, 1, false);
    show(names::lblRes, 2, false);
    if (twin_.inputLoadHidesListButtons) {
        show("cmdPrint", 1, false);
        show("cmdPrint", 2, false);
        show(names::cmdDraw, -1, false);
    }
    show(names::fraTyp, -1, true);
    show(names::fraInp_E, -1, true);
    for (int j = 1; j <= 3; ++j)
        if (pm::Control* field = twin_.form->find(names::txtInp_E, j)) field->setText("");
}

void SelectionWindow::List_Load() const { editor_.listLoads(); }

void SelectionWindow::Clr_Input() const {
    pm::Page& form = *twin_.form;
    fw::nCALC = 0;
    fw::Ei_MAX = 0;
    fw::Ri_MAX = 0;
    form.cls();
    editor_.clearPages();
    fw::I_Use = 0;
    show(names::cmdAdd, -1, false);
    for (int i = 1; i <= static_cast<int>(twin_.rows.size()); ++i) {
        if (pm::Control* b = form.find(names::txtInp, i)) b->setText("");
        if (pm::Control* caption = form.find(names::txmInp, i)) caption->setForeColor(fw::Color_N(9));
    }
    for (int j = 1; j <= 3; ++j) {
        if (pm::Control* field = form.find(names::txtInp_E, j)) field->setText("");
        if (pm::Control* caption = form.find(names::txmInp_E, j)) caption->setForeColor(fw::Color_N(9));
    }
    if (pm::Control* frame = form.find(names::fraInp_E)) frame->setForeColor(fw::Color_N(9));
    // Starts at row 1 because row 0 is the section's own weight, which the search fills in itself.
    for (int r = 1; r <= 50; ++r) {
        for (int j = 0; j <= 3; ++j) {
            fw::E_(r, j) = 0;
            fw::E_Txt(r, j).clear();
        }
    }
    // The sketch stays bare until its length is entered again.
    (twoSupports() ? beam_si::U24 : beam_si::U45) = 0;
    twin_.sketch();
    // Next_Input takes any value of 0 or less as "no kind chosen", so it will ask for the kind
    // again.
    if (twin_.resetClearsLoadKind) Load_Typ = -2;
    Sort_Mode = 1;
    show(names::fraTyp, -1, true);
    show(names::fraInp_E, -1, true);
    // One twin shows the position note again, the other hides the moment note.
    if (twin_.resetShowsPositionNote) {
        show(names::lblRem, 2, true);
    } else {
        show(names::lblRem, 1, false);
    }
    fw::hideUseCut(&form);
    // A search button left from before the reset would search an empty list.
    for (std::string_view name : {names::cmdDraw, names::cmdAdd, names::cmdCalc}) show(name, -1, false);
    show(names::lblRes, 1, false);
    show(names::lblRes, 2, false);
    show("cmdPrint", 1, false);
    show("cmdPrint", 2, false);
    for (int k = 1; k <= 3; ++k)
        if (pm::Control* option = form.find(names::optTyp, k)) option->setValue(0);
    if (pm::Control* first = form.find(names::txtInp, 1)) form.setFocus(*first);
}

}  // namespace section_selection
