/*
 * Takes the six input rows from the Enter key to stored values and steers the user to what is
 * needed next. inputRowEnter checks and stores one row, then Next_Input goes to the first empty
 * box, the choice of load kind, the load entry or the section search. The lengths go to beam_si
 * and the allowances to the window's limits, while fw::Ei_MAX and fw::nCALC tell whether loads are
 * listed and whether a search has already run. Clr_Input returns all this to the empty state.
 */
#include <cmath>

#include "beam_solvers/beam_si.h"
#include "form1_internal.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/trig.h"
#include "section_selection/load_editor.h"
#include "span_member_picker.h"

namespace span_member_picker {
namespace {

namespace names = section_selection::names;

// Null when the window has no such box, which the callers check for.
pm::Control* box(int i) { return Form1.find(names::txtInp, i); }

// The deflection of a 1/500 ratio over the longest of the three lengths.
float deflectionDefault() { return fw::Pround_Sig(fw::Max3(beam_si::U12, beam_si::U24, beam_si::U45) / 500, 2); }

// What a 0 in rows 4 to 6 becomes.
float replacementOfZero(int i) {
    // Asked for rows 4 to 6 only, so the default case is row 6.
    switch (i) {
        case 4: return 140;
        case 5: return deflectionDefault();
        default: return 250;
    }
}

// The values taken without asking, bounds included.
bool accepted(int i, float v) {
    // Row 2 takes 100 and 10000 silently and asks about 99. Overhangs have no range here; negative
    // values have been refused before this is called.
    switch (i) {
        case 1:
        case 3: return true;
        case 2: return v >= 100 && v <= 10000;
        case 4: return v >= 50 && v <= 160;
        case 5: return v >= 1 && v <= 100;
        default: return v >= 100 && v <= 250;
    }
}

void store(int i, float v) {
    switch (i) {
        case 1: beam_si::U12 = v; break;
        case 2: beam_si::U24 = v; break;
        case 3: beam_si::U45 = v; break;
        case 4: Sm_max = v; break;
        case 5: Y_max = v; break;
        default: Sr_max = v; break;
    }
}

}  // namespace

void show(std::string_view name, int index, bool visible) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

bool refusedRowValue(int i, float v) {
    // No length or allowance is negative, and the span is never 0.
    return !std::isfinite(v) || v < 0 || (i == 2 && v == 0);
}

// An empty or missing box reads as 0, so callers that must tell blank from zero look at the text.
float rowValue(int i) {
    pm::Control* b = box(i);
    return b ? fw::CSng(fw::Val(b->text())) : 0.0f;
}

// The order matters: fill in a default, refuse impossible values, replace a zero allowance, ask
// about unusual values, and only then store. An early return leaves the stored value as it was.
void inputRowEnter(int i) {
    pm::Control* b = box(i);
    if (!b || i < 1 || i > 6) return;
    fw::Obj_Txm = names::txmInp;
    fw::Obj_Txt = names::txtInp;
    fw::Sousa_Hide_5();
    b->setBackColor(fw::Color_N(0));
    // If no default applies, the box stays blank and reads as 0. Row 1 or 3 then stores 0, but
    // Next_Input still finds the box empty and asks for it again.
    if (b->text().empty() && (fw::AN_Mode == -1 || fw::Inp_Def_Flag(i) == -1)) b->setText(fw::NumText(fw::Inp_Def(i)));
    float v = rowValue(i);
    if (refusedRowValue(i, v)) {
        fw::Msg_Prompt = fw::typedValuePrompt(i);
        fw::Inp_NG(i, v);
        return;
    }
    // The replacement still passes the range check below. For row 5, a longest length of 2000
    // gives 4 and is accepted, while 300 gives 0.6, under the minimum of 1, and asks.
    if (i >= 4 && v == 0) {
        v = replacementOfZero(i);
        b->setText(fw::NumText(v));
    }
    if (!accepted(i, v)) {
        fw::Inp_Chk_OK(i, v);
        // Any answer other than 1 keeps the old stored value and does not move on.
        if (fw::Ans_OK != 1) return;
    }
    store(i, v);
    // The third length completes the beam. The store has to come first, because the sketch stops
    // early while the stored span is 0.
    if (i == 3) Beam_Sketch();
    // Rows other than 3 do not redraw, so the total is brought up to date here too.
    beam_si::U15 = beam_si::U12 + beam_si::U24 + beam_si::U45;
    Next_Input();
}

void Next_Input() {
    // Searches from row 1 each time, so a blank left higher up is asked for before later rows.
    for (int i = 1; i <= 6; ++i) {
        pm::Control* b = box(i);
        if (b && b->text().empty()) {
            Form1.setFocus(*b);
            return;
        }
    }
    pm::Control* kinds = Form1.find(names::fraTyp);
    // The kind is asked for the first load; loads listed without one (the
    // sample's) go on to the search.
    if (section_selection::Load_Typ <= 0 && fw::Ei_MAX == 0) {
        if (kinds) {
            kinds->setFontBold(true);
            kinds->setForeColor(fw::Color_N(3));
        }
        Sousa("Typ");
        return;
    }
    if (kinds) kinds->setFontBold(false);
    if (fw::Ei_MAX > 0) {
        if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
        // After an earlier search, a changed row recalculates at once; before the first one, the
        // user gets the button instead.
        if (fw::nCALC > 0) {
            Calc();
        } else {
            Sousa("End_Input");
            show(names::cmdCalc, -1, true);
        }
        return;
    }
    // Reached with a load kind chosen and no load listed yet.
    Input_Load();
}

void Input_Load() {
    Sousa("Input_Inp_E");
    List_Load();
    show(names::lblUse, -1, false);
    show(names::lblRes, 1, false);
    show(names::lblRes, 2, false);
    show(names::fraTyp, -1, true);
    show(names::fraInp_E, -1, true);
    for (int j = 1; j <= 3; ++j)
        if (pm::Control* field = Form1.find(names::txtInp_E, j)) field->setText("");
}

void List_Load() { loadEditor().listLoads(); }

// Resets counters, boxes, load table and buttons together, since a leftover in one would be taken
// as input by the others.
void Clr_Input() {
    fw::nCALC = 0;
    fw::Ei_MAX = 0;
    fw::Ri_MAX = 0;
    Form1.cls();
    fw::I_Use = 0;
    show(names::cmdAdd, -1, false);
    for (int i = 1; i <= 6; ++i) {
        if (pm::Control* b = box(i)) b->setText("");
        if (pm::Control* caption = Form1.find(names::txmInp, i)) caption->setForeColor(fw::Color_N(9));
    }
    for (int j = 1; j <= 3; ++j) {
        if (pm::Control* field = Form1.find(names::txtInp_E, j)) field->setText("");
        if (pm::Control* caption = Form1.find(names::txmInp_E, j)) caption->setForeColor(fw::Color_N(9));
    }
    if (pm::Control* frame = Form1.find(names::fraInp_E)) frame->setForeColor(fw::Color_N(9));
    // Clears all fifty rows, not just the listed ones, as the load count is already 0 by now.
    for (int r = 1; r <= 50; ++r) {
        for (int j = 0; j <= 3; ++j) {
            fw::E_(r, j) = 0;
            fw::E_Txt(r, j).clear();
        }
    }
    // Must precede the sketch, which would otherwise go on to read the emptied boxes as lengths.
    beam_si::U24 = 0;
    Beam_Sketch();
    Sort_Mode = 1;
    show(names::fraTyp, -1, true);
    show(names::fraInp_E, -1, true);
    show(names::lblRem, 2, true);
    fw::hideUseCut(&Form1);
    // A search button left from before the reset would search an empty list.
    for (std::string_view name : {names::cmdDraw, names::cmdAdd, names::cmdCalc}) show(name, -1, false);
    show(names::lblRes, 1, false);
    show(names::lblRes, 2, false);
    show("cmdPrint", 1, false);
    show("cmdPrint", 2, false);
    for (int k = 1; k <= 3; ++k)
        if (pm::Control* option = Form1.find(names::optTyp, k)) option->setValue(0);
    // Done last, so that entry starts again at row 1 after the controls have been reset.
    if (pm::Control* first = box(1)) Form1.setFocus(*first);
}

}  // namespace span_member_picker
