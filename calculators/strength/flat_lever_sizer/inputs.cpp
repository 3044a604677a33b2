/*
 * Takes the five input rows from typing to a calculated result. inputRowEnter checks one row and
 * hands over to Next_Input, which moves to an empty row, recalculates, or offers the calculate
 * button, depending on fw::nCALC. Calc checks the rows again, copies them to W, L, Sa, Dr and Lam,
 * and runs H_Arm_1. Clr_Input sets the counters back to zero, which returns the form to the state
 * before a first calculation.
 */
#include <cmath>

#include "drawing/rectangle.h"
#include "flat_lever_sizer.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/page_reset.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/typed_numbers.h"

namespace flat_lever_sizer {
namespace {

namespace names = fw::names;

pm::Control* box(int i) { return Form1.find(names::txtInp, i); }

void show(std::string_view name, bool visible) {
    if (pm::Control* c = Form1.find(name)) c->setVisible(visible);
}

void focusEsc() {
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
}

float rowValue(int i) {
    pm::Control* b = box(i);
    return fw::boxValue(b);
}

// Values no row takes: the load and the length are positive; no allowance
// is negative (0 takes its standard value); nothing beyond the single range.
bool refused(int i, float v) { return !std::isfinite(v) || v < 0 || (i <= 2 && v == 0); }

// Values taken without asking, bounds included.
bool usual(int i, float v) {
    // Row 3 and row 4 have no lower bound, so their 0 passes without a question; row 5 starts at
    // 1, so 0.5 is asked about.
    switch (i) {
        case 1: return v >= 100 && v <= 5000;
        case 2: return v >= 100 && v <= 2000;
        case 3: return v <= 14;
        case 4: return v <= 500;
        default: return v >= 1 && v <= 300;
    }
}

// The names in Obj_Txm and Obj_Txt are shared state, so they are set here as well: Calc arrives
// without passing through inputRowEnter.
void refuse(int i, float v) {
    fw::Obj_Txm = names::txmInp;
    fw::Obj_Txt = names::txtInp;
    fw::refuseAsTyped(i, v);
}

// The sketch of the thickest allowed proportion, H = 12.5 T.
void sketch() {
    drawing::Gs(41.0991f, 180, 25, 0, 10, 125, 0);
    fw::Moji_XY(0, 136, 16, 10, "H / T が max の 断面");
    fw::Moji_XY(0, 136, 166, 10, "Gs 1.0991, 180, 20, 0, 10, 125, 0");
    fw::Moji_XY(0, 136, 171, 10, "Hmax = 12.5 * T");
}

}  // namespace

void inputRowEnter(int i) {
    pm::Control* b = box(i);
    if (!b || i < 1 || i > 5) return;
    fw::Obj_Txm = names::txmInp;
    fw::Obj_Txt = names::txtInp;
    b->setBackColor(fw::Color_N(0));
    if (b->text().empty() && (fw::Inp_Def_Flag(i) == -1 || fw::AN_Mode == -1)) b->setText(fw::NumText(fw::Inp_Def(i)));
    const float v = rowValue(i);
    // The tidied text is written back before the checks, so a refused value is also shown in the
    // 8-character form.
    b->setText(fw::Str_Keta8(v));
    if (refused(i, v)) {
        refuse(i, v);
        return;
    }
    // The question is put only for unusual values; a declined one stops here and does not move on.
    if (!usual(i, v) && !fw::confirmUnusual(i, v)) return;
    Next_Input();
}

void Next_Input() {
    if (fw::focusFirstEmptyRow(Form1, 5)) return;
    // After a first calculation a completed form recalculates at once; before it, the user has to
    // click the button.
    if (fw::nCALC > 0) {
        Calc();
        return;
    }
    Sousa("End_Inp");
    show(names::cmdCalc, true);
}

void Calc() {
    fw::PubObj = &Form1;
    focusEsc();
    fw::Cls_Hide(Form1);
    fw::Debug_On = -1;
    // A value typed without Enter is checked here as Enter would check it.
    for (int i = 1; i <= 5; ++i) {
        const float v = rowValue(i);
        if (refused(i, v)) {
            refuse(i, v);
            return;
        }
    }
    // Assigned only after every row has passed, so a refusal leaves the inputs of the last
    // calculation in place. H_Arm_1 takes them by reference: a Lam of 0 becomes 250 here, and
    // Graph_Arm then uses 250.
    W = rowValue(1);
    L = rowValue(2);
    Sa = rowValue(3);
    Dr = rowValue(4);
    Lam = rowValue(5);
    H_Arm_1(W, L, Sa, Dr, Lam);
    sketch();
    show("cmdGraph", true);
    Sousa("End");
    ++fw::nCALC;
    show(names::cmdPause, false);
}

void Clr_Input() {
    fw::nCALC = 0;
    fw::Ei_MAX = 0;
    fw::Ri_MAX = 0;
    fw::I_Use = 0;
    fw::PubObj = &Form1;
    fw::Cls_Hide(Form1);
    for (int i = 1; i <= 5; ++i) {
        for (std::string_view name :
             {std::string_view(names::txmInp), std::string_view(names::txtInp), std::string_view(names::txdInp)})
            if (pm::Control* c = Form1.find(name, i)) c->setVisible(true);
        if (pm::Control* b = box(i)) b->setText("");
        if (pm::Control* caption = Form1.find(names::txmInp, i)) caption->setForeColor(fw::Color_N(9));
    }
    if (pm::Control* first = box(1)) Form1.setFocus(*first);
}

void Adopt(int i) {
    focusEsc();
    fw::I_Use = static_cast<int16_t>(i);
    Sousa("End");
    // Table row i has its underline and colour settings at i + 100; they must be set before
    // Print_R draws the table again.
    fw::Row_Under(i + 100) = 1;
    fw::Row_Color(i + 100) = 1;
    Print_R(1);
}

}  // namespace flat_lever_sizer
