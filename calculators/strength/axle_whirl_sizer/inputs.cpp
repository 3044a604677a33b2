/*
 * Handles what the user types, from the four input rows to the list of masses, and decides what
 * comes next. An accepted row value is stored and Inp_Chk_Next picks the next step: an empty row,
 * mass entry, a recalculation or the calculate button. Masses go into E_ rows 1 to Ei_MAX, column
 * 1 for the mass and column 2 for its position. The span should be known before a position is
 * entered, since positions are checked against Ls.
 */
#include <cmath>
#include <string>

#include "axle_whirl_sizer.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/input_row_guide.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/page_reset.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/typed_numbers.h"
#include "mass_checks.h"
#include "mass_pages.h"
#include "resets/registry.h"
#include "section_selection/load_editor.h"
#include "svc/services.h"

namespace axle_whirl_sizer {

float Ls = 0, T = 0, Tau_a = 0, Theta_a = 0;

namespace {

// Zero stands for a value not entered yet.
void resetInputs() { Ls = T = Tau_a = Theta_a = 0; }
RESETS_ENTRY("axle_whirl_sizer inputs", resets::Layer::Programs, &resetInputs);

namespace names = fw::names;

pm::Control* box(int i) { return Form1.find(names::txtInp, i); }
pm::Control* massBox(int j) { return Form1.find(names::txtInp_E, j); }

void showInputs(std::string_view name, bool visible, int index = -1) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

float valueOf(pm::Control* b) { return fw::boxValue(b); }

// Spaces alone count as empty, and so does a missing control; a typed 0 counts as filled.
bool filled(pm::Control* b) { return b && !fw::trimSpaces(b->text()).empty(); }

void refuseRow(int i, float v) { fw::refuseAsTyped(i, v); }

// Usual ranges, asked about beyond them.
bool usual(int i, float v) {
    // Both ends are included: a span of 10 passes quietly, 9 brings up the question. The default
    // case is row 4.
    switch (i) {
        case 1: return v >= 10 && v <= 10000;
        case 2: return v >= 0.1f && v <= 100000;
        case 3: return v >= 10 && v <= 200;
        default: return v >= 0.25f && v <= 3;
    }
}

void store(int i, float v) {
    // The null entry makes the index equal the row number, so i must be 1 to 4.
    float* const rows[] = {nullptr, &Ls, &T, &Tau_a, &Theta_a};
    *rows[i] = v;
}

}  // namespace

void inputRowEnter(int i) {
    pm::Control* b = box(i);
    if (!b || i < 1 || i > 4) return;
    fw::beginRowEntry(*b, i, fw::EmptyBox::Blank);
    float v = valueOf(b);
    // In the stress and twist rows 0 means "use the default", 110 or 2.
    if (v == 0 && i >= 3) v = i == 3 ? 110.0f : 2.0f;
    // Written back before the checks, so the box shows the value being judged.
    b->setText(fw::Str_Keta8(v));
    // The span and the torque cannot be 0; nothing takes a negative value.
    if (!std::isfinite(v) || v < 0 || (v == 0 && i <= 2)) return refuseRow(i, v);
    // If the user declines, the value is not stored and the flow stops at this row.
    if (!usual(i, v) && !fw::confirmUnusual(i, v)) return;
    store(i, v);
    // Only the span redraws the sketch.
    if (i == 1) Shaft_Sketch();
    Inp_Chk_Next();
}

void readInputs() {
    for (int i = 1; i <= 4; ++i) store(i, valueOf(box(i)));
}

void massBoxGotFocus(int j) {
    // With masses already listed, the first box gets the text that also offers the calculation;
    // otherwise the key names the box, such as "Inp_E1".
    Sousa(j == 1 && fw::Ei_MAX > 0 ? std::string("End_Input") : "Inp_E" + fw::NumText(j));
    for (int k = 1; k <= 2; ++k)
        if (pm::Control* c = Form1.find(names::txmInp_E, k)) {
            c->setForeColor(fw::Color_N(3));
            c->setFontBold(k == j);
        }
    if (pm::Control* b = massBox(j)) b->setBackColor(fw::Color_N(4));
}

void massBoxLostFocus(int j) {
    if (pm::Control* c = Form1.find(names::txmInp_E, j)) c->setFontBold(false);
    if (pm::Control* b = massBox(j)) b->setBackColor(fw::Color_N(0));
}

// Enter in either box checks that box first. If both are then filled the pair becomes a new mass;
// if not, the focus moves to the first empty box.
void massBoxEnter(int j) {
    pm::Control* b = massBox(j);
    if (!b || j < 1 || j > 2) return;
    fw::Obj_Txm = names::txmInp_E;
    fw::Obj_Txt = names::txtInp_E;
    showInputs(names::fraRef, false);
    showInputs(names::cmdCalc, false);
    b->setBackColor(fw::Color_N(0));
    if (!filled(b) && fw::AN_Mode == -1) b->setText(fw::NumText(fw::Inp_E_Def(j)));
    const float v = valueOf(b);
    if (j == 1) {
        if (!massAccepted(v)) return;
        if (v > 10000 && !fw::confirmUnusual(j, v)) return;
    } else {
        if (!positionAccepted(v, Ls)) return;
        // A position under 1 mm is allowed, but only after the user confirms it.
        if (v < 1 && !fw::confirmUnusual(j, v)) return;
    }
    pm::Control* mass = massBox(1);
    pm::Control* position = massBox(2);
    if (filled(mass) && filled(position)) {
        // A value refused in the other box may still stand there.
        if (j == 2 && !massAccepted(valueOf(mass))) return;
        if (j == 1 && !positionAccepted(valueOf(position), Ls)) return;
        // At the limit the typed pair stays in the boxes and the list is unchanged.
        if (fw::Ei_MAX >= kMaxMasses) {
            svc::services().msgBox("単体質量 は " + fw::NumText(kMaxMasses) + " 個 まで です\r\r追加できません",
                                   svc::kOkOnly | svc::kExclamation, "Private Sub txtInp_E_KeyPress");
            return;
        }
        // Counts up first because rows start at 1: after two masses the next goes to row 3.
        const int row = ++fw::Ei_MAX;
        fw::E_(row, 1) = valueOf(mass);
        fw::E_(row, 2) = valueOf(position);
        // Selects the page holding the new row before Mass_List draws it.
        showMassPageOf(row);
        // Cleared only after both values are in E_; left filled, the next Enter would add the same
        // mass again.
        mass->setText("");
        position->setText("");
        Mass_List();
        showInputs(names::cmdCalc, true);
        Mass_Edit_Open();
        return;
    }
    for (int k = j; k <= 2; ++k) {
        showInputs(names::txmInp_E, true, k);
        showInputs(names::txtInp_E, true, k);
    }
    // Enter in the position box with no mass typed sends the focus back to box 1.
    for (int k = 1; k <= 2; ++k)
        if (pm::Control* empty = massBox(k); empty && !filled(empty)) {
            Form1.setFocus(*empty);
            return;
        }
}

// Clears both boxes, so a half-typed pair is dropped.
void Mass_Edit_Open() {
    if (fw::Ei_MAX > 0) Mass_List();
    for (int i = 1; i <= 2; ++i) showInputs(names::lblRes, false, i);
    showInputs(names::fraInp_E, true);
    for (int j = 1; j <= 2; ++j) {
        showInputs(names::txmInp_E, true, j);
        showInputs(names::txtInp_E, true, j);
        if (pm::Control* b = massBox(j)) b->setText("");
    }
    if (pm::Control* first = massBox(1)) Form1.setFocus(*first);
}

void Inp_Chk_Next() {
    for (int i = 1; i <= 4; ++i)
        if (pm::Control* b = box(i); b && !filled(b)) {
            Form1.setFocus(*b);
            return;
        }
    if (fw::Ei_MAX <= 0) return Mass_Edit_Open();
    // Once results exist, any accepted change refreshes them without the button.
    if (fw::nCALC > 0) return Calc_Nc();
    Sousa("End_Input");
    showInputs(names::cmdCalc, true);
}

void cutMass(int i) {
    Sousa("optCut");
    // The first callback redraws the list; the second runs the follow-up, where Inp_Chk_Next
    // recalculates if masses remain and results existed.
    section_selection::optCut_Click(i, Mass_List, [] {
        // The last mass gone, its speeds are gone from the page too.
        if (fw::Ei_MAX == 0) {
            // Otherwise a later Enter in an input row would recalculate as soon as a new mass is
            // listed, without waiting for the button.
            fw::nCALC = 0;
            fw::Ri_MAX = 0;
            Shaft_Sketch();
            showMassPageControls();
            showInputs("cmdAdd", false);
        }
        Inp_Chk_Next();
    });
}

void Restart_Input() {
    fw::PubObj = &Form1;
    fw::nCALC = 0;
    fw::Ei_MAX = 0;
    fw::Ri_MAX = 0;
    Form1.cls();
    showInputs("cmdAdd", false);
    showInputs(names::cmdCalc, false);
    for (int i = 1; i <= 4; ++i) {
        if (pm::Control* b = box(i)) b->setText("");
        if (pm::Control* c = Form1.find(names::txmInp, i)) c->setForeColor(fw::Color_N(9));
    }
    for (int j = 1; j <= 2; ++j)
        if (pm::Control* b = massBox(j)) b->setText("");
    // Clears every possible row, not just those in use, so no old mass is left behind the count.
    for (int r = 1; r <= kMaxMasses; ++r)
        for (int c = 0; c <= 2; ++c) {
            fw::E_(r, c) = 0;
            fw::E_Txt(r, c).clear();
        }
    // No clearing is asked for here, as cls above has already wiped the page.
    fw::resetPage(&Form1, {.clear = fw::PageReset::Clear::None, .deleteOptions = true});
    showMassPageControls();
    showInputs(names::fraInp_E, true);
    // Set before the sketch, which would otherwise still have the old span.
    Ls = 0;
    Shaft_Sketch();
    // Comes last: with all boxes blank it puts the focus on the first row.
    Inp_Chk_Next();
}

}  // namespace axle_whirl_sizer
