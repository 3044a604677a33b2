/*
 * Takes the ten input rows from typed text to stored values and decides what the user does next.
 * Enter in a row fills in a default, checks the value, stores it and passes on to Inp_Chk_Next.
 * That function goes to an empty row, the load editor, the calculation or the calculation button,
 * in this order. Restart_Input puts values, loads and controls back to the beginning and ends with
 * the same decision.
 */
#include <cmath>
#include <string>

#include "axle_multiload_sizer.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/input_row_guide.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/page_reset.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/typed_numbers.h"
#include "shaft_selection.h"
#include "svc/services.h"

namespace axle_multiload_sizer {
namespace {

namespace names = fw::names;

pm::Control* box(int i) { return Form1.find(names::txtInp, i); }

void showInputs(std::string_view name, bool visible, int index = -1) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

float rowValue(int i) {
    pm::Control* b = box(i);
    return fw::boxValue(b);
}

bool mountingChosen() {
    for (int k = 1; k <= 2; ++k)
        if (pm::Control* o = Form1.find("optTyp_Set", k); o && o->value() != 0) return true;
    return false;
}

// A fiftieth of a percent of the whole length, as rows 6 and 9 take for 0.
std::string lengthFraction() { return fw::NumText(fw::Pround_Sig(U15 / 500, 2)) + " "; }

// The array follows the row numbers, with an unused entry 0, so i must be 1 to 10. The total
// length is renewed on each call, and limits derived from it see the latest segments.
void store(int i, float v) {
    float* const rows[] = {nullptr, &U12, &U24, &U45, &Tq, &Sm_Max, &Y_Mid_Max, &Twist_Max, &Xs, &Ys_Max, &As_Max};
    *rows[i] = v;
    U15 = U12 + U24 + U45;
}

void refuse(int i, float v) { fw::refuseAsTyped(i, v); }

// What a typed 0 becomes in box i (empty: stays 0).
std::string zeroText(int i) {
    // Rows 6 and 9 take a share of the whole length, so the lengths must be stored before them.
    // Row 2 does not get here with 0, as inputRowEnter refuses it first.
    switch (i) {
        case 5: return "140";
        case 6:
        case 9: return lengthFraction();
        case 7: return "2";
        case 10: return "0.01";
        default: return "0";
    }
}

// The row's own checks; false leaves the value unstored.
bool accepted(int i, float v) {
    // Impossible values are refused outright; merely unusual ones pass if the user confirms them.
    // A span of 0 or less is refused, for example, while 12000 leads to a question.
    switch (i) {
        case 1:
        case 3:
            if (v < 0) return refuse(i, v), false;
            return v <= 10000 || fw::confirmUnusual(i, v);
        case 2:
            if (v <= 0) return refuse(i, v), false;
            return v <= 10000 || fw::confirmUnusual(i, v);
        case 4:
            if (v < 0) return refuse(i, v), false;
            return true;
        case 5: return (v >= 50 && v <= 160) || fw::confirmUnusual(i, v);
        case 6: return (v >= 1 && v <= 100) || fw::confirmUnusual(i, v);
        case 7: return v >= 0.2f || fw::confirmUnusual(i, v);
        // The usual range moves with the beam: for a total length of 2300 mm it runs from 2.3 to
        // 230 mm.
        case 9: return (v >= U15 / 1000 && v <= 0.1f * U15) || fw::confirmUnusual(i, v);
        case 10: return v >= 0.001f || fw::confirmUnusual(i, v);
        default: return true;
    }
}

}  // namespace

void inputRowEnter(int i) {
    pm::Control* b = box(i);
    if (!b || i < 1 || i > 10) return;
    fw::Obj_Txm = names::txmInp;
    fw::Obj_Txt = names::txtInp;
    fw::Sousa_Hide_5();
    b->setBackColor(fw::Color_N(0));
    // An empty box first takes its stored default and is then treated like typed text, so a
    // default of 0 still goes through the zero rule below.
    if (fw::trimSpaces(b->text()).empty()) b->setText(fw::NumText(fw::Inp_Def(i)));
    float v = rowValue(i);
    if (!std::isfinite(v)) return refuse(i, v);
    if (v == 0) {
        if (i == 2) return refuse(i, v);
        b->setText(zeroText(i));
        v = rowValue(i);
    }
    // The direction is asked for at row 1 alone; the typed value stays in the box but is not
    // stored until one is chosen.
    if (i == 1 && !mountingChosen()) {
        svc::services().msgBox("取付方向 を 指定して下さい", svc::kOkOnly, "Private Sub txtInp_KeyPress");
        return;
    }
    if (!accepted(i, v)) return;
    store(i, v);
    // Row 3 completes the three segments, so the sketch can be drawn to the new lengths.
    if (i == 3) Shaft_Sketch();
    // Clearing the slope limit leaves row 10 empty, so Inp_Chk_Next leads there before it goes on
    // to a calculation.
    if (i == 7)
        if (pm::Control* slope = box(10)) slope->setText("");
    Inp_Chk_Next();
}

// Every box read into its value, as Calc takes them.
void readInputs() {
    for (int i = 1; i <= 10; ++i) store(i, rowValue(i));
}

// The order matters: loads are asked for once the rows are full, and a calculation that has
// already been made is repeated at once, without waiting for the button.
void Inp_Chk_Next() {
    if (fw::focusFirstEmptyRow(Form1, 10, fw::EmptyBox::Blank)) return;
    if (fw::Ei_MAX <= 0) return Load_Edit_Open();
    if (fw::nCALC > 0) return Calc();
    Sousa("End_Input");
    showInputs(names::cmdCalc, true);
}

void Restart_Input() {
    fw::PubObj = &Form1;
    // Both counts go to 0 before the redraw below, so Print_Fuka finds no loads and Inp_Chk_Next
    // cannot start a calculation.
    fw::nCALC = 0;
    fw::Ei_MAX = 0;
    Form1.cls();
    showInputs("cmdAdd", false);
    for (int i = 1; i <= 10; ++i) {
        if (pm::Control* b = box(i)) b->setText("");
        if (pm::Control* c = Form1.find(names::txmInp, i)) c->setForeColor(fw::Color_N(9));
    }
    for (int j = 1; j <= 4; ++j)
        if (pm::Control* b = Form1.find(names::txtInp_E, j)) b->setText("");
    for (int r = 1; r <= 50; ++r)
        for (int c = 0; c <= 4; ++c) {
            fw::E_(r, c) = 0;
            fw::E_Txt(r, c).clear();
        }
    fw::resetPage(&Form1, {.clear = fw::PageReset::Clear::None, .deleteOptions = true});
    Load_Kind = 0;
    // With U24 at 0, chooseKind turns down a load kind until the span has been entered again.
    U12 = U24 = U45 = U15 = 0;
    Adopted = {};
    // With no loads the list draws nothing but hides its page frame.
    Print_Fuka();
    Shaft_Sketch();
    for (const char* name : {"txtmFukaichi", "cmdAdd", "cmdForm2", "lblCut"}) showInputs(name, false);
    for (int k = 1; k <= 2; ++k)
        if (pm::Control* o = Form1.find("optTyp", k)) o->setValue(0);
    if (pm::Control* horizontal = Form1.find("optTyp_Set", 1)) horizontal->setValue(1);
    showInputs("fraTyp", true);
    showInputs("fraInp_E", true);
    showInputs(names::cmdCalc, false);
    Inp_Chk_Next();
}

}  // namespace axle_multiload_sizer
