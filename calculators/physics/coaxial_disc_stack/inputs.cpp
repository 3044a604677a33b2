/*
 * Takes the input of one part at a time and keeps the part list. A material click or a typed
 * specific gravity fills the gravity box, then Enter in the value rows checks each value and, once
 * all four are filled, appends them to E_ as row Parts. Parts, Gravity and fw::nCALC decide what
 * comes next: choosing a material, entering rows or calculating. Cutting a part closes the gap in
 * the list, so rows 1 to Parts stay in use without holes.
 */
#include <cmath>
#include <string>

#include "coaxial_disc_stack.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/fitted_text.h"
#include "fw/form.h"
#include "fw/input_row_guide.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/typed_numbers.h"
#include "resets/registry.h"
#include "svc/services.h"
#include "swivel_inertia/materials.h"

namespace coaxial_disc_stack {

int Parts = 0;
float Gravity = -2;

namespace {

// Puts back just these two values. The table rows and the window's boxes are emptied by Inp_Clear.
void resetList() {
    Parts = 0;
    Gravity = -2;
}
RESETS_ENTRY("coaxial_disc_stack list", resets::Layer::Programs, &resetList);

namespace names = fw::names;

pm::Control* box(int i) { return Form1.find(names::txtInp_E, i); }
pm::Control* gravityBox() { return Form1.find("txtEw"); }

void showInputs(std::string_view name, bool visible, int index = -1) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

// A missing box counts as empty, and so does one holding only spaces. A typed 0 counts as filled.
bool filled(pm::Control* b) { return b && !fw::trimSpaces(b->text()).empty(); }
float valueOf(pm::Control* b) { return fw::boxValue(b); }

void focus(pm::Control* c) {
    if (c) Form1.setFocus(*c);
}

// The material frame's emphasis: on while a material is to be chosen.
void emphasiseMaterials(bool on) {
    if (pm::Control* f = Form1.find("fraZ")) f->setFontBold(on);
}

// The prompt must be set before Inp_NG is called. An empty reason selects the standard prompt for
// the row.
void refuse(int i, float v, const std::string& why) {
    fw::Msg_Prompt = why.empty() ? fw::typedValuePrompt(i) : why;
    fw::Inp_NG(i, v);
}

bool confirmed(int i, float v) {
    fw::Inp_Chk_OK(i, v);
    return fw::Ans_OK == 1;
}

// The checks of row i on Enter; false when the value was refused or not
// confirmed.
bool rowAccepted(int i, float v) {
    // Comes first because a NaN fails every comparison below and would pass as an ordinary value.
    if (!std::isfinite(v)) {
        refuse(i, v, "");
        return false;
    }
    switch (i) {
        // X may be zero or negative; a value above 1000 needs a confirmation.
        case 1: return !(v > 1000) || confirmed(i, v);
        case 2:
            // A diameter of 0 or below makes no part.
            if (v <= 0) {
                refuse(i, v, "");
                return false;
            }
            return !(v > 1000) || confirmed(i, v);
        case 3: {
            if (v < 0) {
                refuse(i, v, "");
                return false;
            }
            pm::Control* outer = box(2);
            // With D still empty there is nothing to compare with. rowEnter compares the two again
            // once all rows are filled.
            if (filled(outer) && v >= valueOf(outer)) {
                refuse(i, v, " d 内径 は D 外径 より 小さくして下さい");
                return false;
            }
            return true;
        }
        default:
            if (v == 0) {
                refuse(i, v, "");
                return false;
            }
            // A plate to the left of X is as long as one to the right.
            return !(std::fabs(v) > 5000) || confirmed(i, v);
    }
}

}  // namespace

void setRowText(int i, const std::string& text) {
    if (pm::Control* b = box(i)) fw::setFittedText(*b, text);
}

void clearRows() {
    for (int i = 1; i <= 4; ++i) setRowText(i, "");
}

// Clears what is drawn and the controls that go with it, but leaves E_ and Parts alone, so the
// table can be printed again from the list. Draw_Legend calls it first, which means every new
// table starts from an empty page.
void Result_Clear() {
    Form1.cls();
    showInputs(names::lblCut, false);
    showInputs("fraPrint", false);
    for (int i = 1; i <= swivel_inertia::kMaxParts; ++i)
        if (pm::Control* o = Form1.find(names::optCut, i)) {
            o->setValue(0);
            o->setVisible(false);
        }
}

void Inp_Clear() {
    fw::PubObj = &Form1;
    // Back to 0 so that Inp_Next does not calculate on its own before Calc has run for the new
    // list.
    fw::nCALC = 0;
    Parts = 0;
    Form1.cls();
    clearRows();
    for (int i = 1; i <= 4; ++i)
        if (pm::Control* c = Form1.find(names::txmInp_E, i)) c->setForeColor(fw::Color_N(9));
    if (pm::Control* f = Form1.find(names::fraInp_E)) f->setForeColor(fw::Color_N(9));
    for (int r = 1; r <= swivel_inertia::kMaxParts; ++r)
        for (int c = 0; c <= 7; ++c) {
            // Columns 0 to 7 include the results in 6 and 7, and all possible rows are cleared,
            // not just those in use.
            fw::E_(r, c) = 0;
            fw::E_Txt(r, c).clear();
        }
    Draw_Legend();
    Gravity = -2;
    for (int k = 1; k <= 14; ++k)
        if (pm::Control* o = Form1.find("optZ", k)) o->setValue(0);
    if (pm::Control* b = gravityBox()) b->setText("");
    if (pm::Control* b = box(1)) b->setForeColor(fw::Color_N(9));
    Draw_Legend();
    if (pm::Control* f = Form1.find("fraZ")) f->setForeColor(fw::Color_N(3));
    emphasiseMaterials(true);
    showInputs(names::cmdCalc, false);
    Sousa("Ew");
}

// A listed material sets Gravity at once and moves on to row 1. The typed option sets nothing yet:
// it empties the gravity box and waits for gravityEnter, and until then the empty box makes
// rowEnter turn parts away.
void materialClick(int k) {
    pm::Control* chosen = Form1.find("optZ", k);
    if (!chosen || chosen->value() == 0) return;
    fw::Sousa_Hide_5();
    if (k <= swivel_inertia::kMaterialCount) Gravity = swivel_inertia::kMaterials[k].gravity;
    clearRows();
    pm::Control* gravity = gravityBox();
    if (k <= swivel_inertia::kMaterialCount) {
        if (gravity) gravity->setText(fw::NumTextSigned(Gravity));
        showInputs(names::fraInp_E, true);
        focus(box(1));
    } else {
        if (gravity) gravity->setText("");
        focus(gravity);
    }
}

void gravityEnter() {
    pm::Control* b = gravityBox();
    if (!b) return;
    b->setBackColor(fw::Color_N(0));
    const double v = fw::Val(b->text());
    // A value of 0 is refused outright, while others outside 0.01 to 10 are only questioned: 7.85
    // passes, 19.3 asks first.
    if (v == 0) {
        focus(b);
        svc::services().msgBox("比重 = 0", svc::kOkOnly, "");
        return;
    }
    if (!(v >= 0.01 && v <= 10)) {
        const int answer = svc::services().msgBox("比重 = " + fw::NumTextD(v) + " でも  OK ?",
                                                  svc::kOkCancel | svc::kExclamation, "txtInp_KeyPress");
        if (answer != svc::kAnswerOk) {
            focus(b);
            return;
        }
    }
    // Reached only by an accepted value, so a refused one leaves the former Gravity in place.
    Gravity = fw::CSng(v);
    focus(box(1));
}

void rowGotFocus(int i) {
    emphasiseMaterials(false);
    Sousa("Inp_E" + fw::NumTextSigned(i));
    fw::Inp_E_GotFocus(i);
    // A box emptied by a refusal takes the next value at its own size.
    if (pm::Control* b = box(i)) {
        const std::string typed = b->text();
        setRowText(i, typed);
    }
}

// Handles Enter in a value row. The steps go from this row to the whole part: material, the row's
// own check, the first empty row, d against D, room in the list. Each failure returns before Parts
// changes, so no half-entered part gets into the list.
void rowEnter(int i) {
    pm::Control* b = box(i);
    if (!b || i < 1 || i > 4) return;
    fw::Obj_Txm = names::txmInp_E;
    fw::Obj_Txt = names::txtInp_E;
    b->setBackColor(fw::Color_N(0));
    pm::Control* gravity = gravityBox();
    // Tests the box and not Gravity, because the part's specific gravity is taken from the box
    // below.
    if (!filled(gravity)) {
        setRowText(i, "");
        focus(Form1.find(names::txtEsc));
        if (pm::Control* typed = Form1.find("optZ", 14)) typed->setValue(0);
        svc::services().msgBox("部品 材質  を 指定して下さい", svc::kOkOnly, "");
        return;
    }
    const float v = valueOf(b);
    // Written back before the check, so the part is later stored from this rewritten text and not
    // from the digits as typed.
    setRowText(i, fw::Str_Keta8(v));
    if (!rowAccepted(i, v)) return;
    for (int k = 1; k <= 4; ++k)
        if (!filled(box(k))) return focus(box(k));
    // The inner diameter against an outer one changed after it.
    if (valueOf(box(3)) >= valueOf(box(2))) {
        focus(box(3));
        return refuse(3, valueOf(box(3)), " d 内径 は D 外径 より 小さくして下さい");
    }
    // Must stand before the count goes up: the delete options and the clearing loops run to
    // kMaxParts.
    if (Parts >= swivel_inertia::kMaxParts) {
        svc::services().msgBox("部品 は " + fw::NumText(swivel_inertia::kMaxParts) + " 個 まで です\r\r追加できません",
                               svc::kOkOnly | svc::kExclamation, "部品 追加");
        return;
    }
    // Raised first, so Parts is the new part's own row: with 2 parts in the list the values go to
    // row 3. Columns 6 and 7 are filled later by Calc.
    ++Parts;
    for (int k = 1; k <= 4; ++k) fw::E_(Parts, k) = valueOf(box(k));
    fw::E_(Parts, 5) = fw::boxValue(gravity);
    showInputs(names::cmdCalc, true);
    Sousa("End_Inp_E");
    if (pm::Control* c = Form1.find(names::txmInp_E, 4)) {
        c->setFontBold(false);
        c->setForeColor(fw::Color_N(9));
    }
}

// Decides how to go on with a material set. After a first calculation the results are simply
// worked out again; before it, the button is offered. Without a material the focus goes to the
// gravity box if the typed option is on, otherwise the guide asks for a material.
void Inp_Next() {
    if (Gravity != -2) {
        if (fw::nCALC > 0) return Calc();
        Sousa("End_Inp_E");
        showInputs(names::cmdCalc, true);
        return;
    }
    pm::Control* typed = Form1.find("optZ", 14);
    if (typed && typed->value() != 0) return focus(gravityBox());
    Sousa("Ew");
}

void cutPart(int k) {
    if (k < 1 || k > Parts) return;
    Sousa("Cut");
    // Moves each later part up one row, results and texts included, so they stay with their part.
    // Cutting part 2 of 4 moves rows 3 and 4 to 2 and 3, then clears row 4.
    for (int r = k; r < Parts; ++r)
        for (int c = 0; c <= 7; ++c) {
            fw::E_(r, c) = fw::E_(r + 1, c);
            fw::E_Txt(r, c) = fw::E_Txt(r + 1, c);
        }
    for (int c = 0; c <= 7; ++c) {
        fw::E_(Parts, c) = 0;
        fw::E_Txt(Parts, c).clear();
        fw::O_(Parts, c) = 0;
        fw::O_Txt(Parts, c).clear();
    }
    // Lowered only after the clearing above, which uses Parts as the old last row.
    --Parts;
    // An empty list means a full reset, the chosen material included.
    if (Parts == 0) return Inp_Clear();
    Print_Table();
    for (int i = 1; i <= Parts + 2 && i <= swivel_inertia::kMaxParts; ++i)
        if (pm::Control* o = Form1.find(names::optCut, i)) o->setValue(0);
    // Print_Table has cleared the page without drawing the body again. If a calculation was made
    // before, this runs Calc, which restores the drawing for the shorter list.
    Inp_Next();
}

}  // namespace coaxial_disc_stack
