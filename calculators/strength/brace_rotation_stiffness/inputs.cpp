/*
 * Reads and checks the two input rows and puts the page back to a known state between steps. Enter
 * in a row goes through inputRowEnter to Inp_Chk_Next, which asks for the next empty row,
 * recalculates or asks for a tie member. Page_Clear empties the drawing but leaves the adopted
 * members alone, whereas Restart_Input also drops them.
 */
#include <cmath>

#include "brace_rotation_stiffness.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/typed_numbers.h"
#include "value_pages/value_pages.h"
#include "window.h"

namespace brace_rotation_stiffness {
namespace {

namespace names = fw::names;

pm::Control* inputBox(int i) { return Form1.find(names::txtInp, i); }

// Taken without asking: tie length 100 to 10000 mm, torque 1 to 10000 N*m.
bool usual(int i, float v) { return i == 1 ? v >= 100 && v <= 10000 : v >= 1 && v <= 10000; }

}  // namespace

float rowValue(int i) {
    pm::Control* b = inputBox(i);
    return fw::boxValue(b);
}

// True means refused. NaN fails v > 0 and infinity fails isfinite, so both are turned away along
// with zero and negative values.
bool refuseRow(int i, float v) {
    if (v > 0 && std::isfinite(v)) return false;
    fw::Obj_Txm = fw::names::txmInp;
    fw::Obj_Txt = fw::names::txtInp;
    fw::refuseAsTyped(i, v);
    return true;
}

void inputRowEnter(int i) {
    pm::Control* b = inputBox(i);
    if (!b || i < 1 || i > 2) return;
    fw::beginRowEntry(*b, i);
    const float v = rowValue(i);
    // The box is rewritten with the number as it was read, before any check, so the user sees the
    // value being judged.
    b->setText(fw::Str_Keta8(v));
    if (refuseRow(i, v)) return;
    if (!usual(i, v) && !fw::confirmUnusual(i, v)) return;
    Inp_Chk_Next();
}

void Inp_Chk_Next() {
    if (fw::focusFirstEmptyRow(Form1, 2)) return;
    // With members already adopted, a changed length or torque recalculates at once.
    if (fw::nCALC > 0 && memberCount() > 0)
        Calc_Twist();
    else
        Sousa("End_Input");
}

void Page_Clear() {
    fw::PubObj = &Form1;
    Form1.cls();
    Brace_Sketch();
    for (const char* name : {"txmIuse", "txmIcut"}) show(name, false);
    // Covers pick and delete buttons alike, so a shorter list leaves no buttons over from a longer
    // one.
    for (int i = 1; i <= kLastMember; ++i) setOption("optIuse", i, false, false);
    for (int i = 1; i <= 3; ++i) {
        show("lblSize", false, i);
        show("txtSize", false, i);
    }
    // The kind buttons are unset but stay visible: the last argument makes setOption ignore the
    // one before it.
    for (int k = 1; k <= 9; ++k) setOption("optZa", k, false, true);
    value_pages::showPageControls(Form1, 1, 1);
}

void Restart_Input() {
    fw::nCALC = 0;
    fw::PubObj = &Form1;
    Form1.cls();
    for (int i = 1; i <= 2; ++i) {
        if (pm::Control* b = inputBox(i)) b->setText("");
        if (pm::Control* caption = Form1.find(fw::names::txmInp, i)) caption->setForeColor(fw::Color_N(9));
    }
    Page_Clear();
    // Drops the members by moving the end mark; it must come before Inp_Chk_Next, which looks at
    // the member count.
    fw::Ei_MAX = kCandidates;
    show("cmdUse", false);
    show("cmdCut", false);
    clearSizeBoxes();
    Inp_Chk_Next();
}

void show(const char* name, bool visible, int index) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

void setOption(const char* name, int index, bool visible, bool keepVisibility) {
    pm::Control* o = Form1.find(name, index);
    if (!o) return;
    o->setValue(0);
    if (!keepVisibility) o->setVisible(visible);
}

void clearSizeBoxes() {
    for (int i = 1; i <= 3; ++i) {
        show("lblSize", false, i);
        if (pm::Control* b = Form1.find("txtSize", i)) {
            b->setText("");
            b->setVisible(false);
        }
        if (pm::Control* c = Form1.find("lblSize", i)) c->setText("");
    }
}

void focusEsc() {
    if (pm::Control* esc = Form1.find(fw::names::txtEsc)) Form1.setFocus(*esc);
}

}  // namespace brace_rotation_stiffness
