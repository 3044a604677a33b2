/*
 * Collects the parts of the turntable one at a time and keeps them in the shared tables fw::E_ and
 * fw::E_Txt. A part is entered in the order material, section, axis, then rows 1 to 8; the click
 * handlers record each choice in Chosen, and Step_Next leads to the first one still open. rowEnter
 * checks a typed value and moves to the next empty row, and once none is left appendPart writes
 * the form as row Parts + 1. cutPart takes a row out again and closes the gap, so rows 1 to Parts
 * stay contiguous.
 */
#include <cmath>
#include <string>

#include "fw/control_names.h"
#include "fw/convert.h"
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
#include "swivel_inertia/swivel_inertia.h"
#include "turntable_mass_layout.h"

namespace turntable_mass_layout {

// Holds the choices for the part being entered. Parts already accepted do not depend on it; they
// live in rows 1 to Parts of the tables.
Choice Chosen;
int Parts = 0;

namespace {

void resetChoice() {
    Chosen = {};
    Parts = 0;
}
RESETS_ENTRY("turntable_mass_layout list", resets::Layer::Programs, &resetChoice);

namespace names = fw::names;
using swivel_inertia::kMaxParts;

// Index of the last column, so a table row has 15 columns to clear or move. loadExample clears the
// same range with a literal 14, and the two have to agree.
constexpr int kInputsLastColumn = 14;
const char* const kDash = "     -";

pm::Control* box(int i) { return Form1.find(names::txtInp_E, i); }

void showInputs(std::string_view name, bool visible, int index = -1) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

void focus(pm::Control* c) {
    if (c) Form1.setFocus(*c);
}

bool filled(pm::Control* b) { return b && !fw::trimSpaces(b->text()).empty(); }
float valueOf(pm::Control* b) { return fw::boxValue(b); }

void unset(const char* name, int first, int last) {
    for (int k = first; k <= last; ++k)
        if (pm::Control* o = Form1.find(name, k)) o->setValue(0);
}

void setRow(int i, const char* caption, const char* value, const char* unit) {
    if (pm::Control* c = Form1.find(names::txmInp_E, i)) c->setText(caption);
    if (pm::Control* b = box(i)) b->setText(value);
    if (pm::Control* u = Form1.find("txdInp_E", i)) u->setText(unit);
}

void emptyRows() {
    for (int i = 1; i <= 8; ++i)
        if (pm::Control* b = box(i)) b->setText("");
}

void showRows(bool visible) {
    for (int i = 0; i <= 9; ++i) {
        showInputs(names::txmInp_E, visible, i);
        showInputs(names::txtInp_E, visible, i);
        showInputs("txdInp_E", visible, i);
    }
}

void captionBlue(const char* frame) {
    if (pm::Control* f = Form1.find(frame)) f->setForeColor(fw::Color_N(3));
}

void refuse(int i, float v, const std::string& why) {
    fw::Msg_Prompt = why.empty() ? fw::typedValuePrompt(i) : why;
    fw::Inp_NG(i, v);
}

bool confirmed(int i, float v) {
    fw::Inp_Chk_OK(i, v);
    return fw::Ans_OK == 1;
}

// The dimension rows a section takes (1..3).
bool isDimension(int i) { return i >= 1 && i <= Chosen.dimensions; }

// AN mode's default of an empty row.
const char* defaultText(int i) {
    static const char* const kDefaults[5][4] = {{"", "", "", ""},
                                                {"", "100", "", ""},
                                                {"", "200", " 10", ""},
                                                {"", "150", "100", ""},
                                                {"", "200", "100", " 10"}};
    // Rows 5 to 8 have no default. An empty one goes on with whatever value its empty box yields,
    // and rowEnter turns a 0 in row 8 into 1.
    if (i == 4) return "1000";
    if (i >= 1 && i <= 3 && Chosen.section >= 1 && Chosen.section <= 4) return kDefaults[Chosen.section][i];
    return "";
}

// The wall of a pipe against the sizes typed so far; empty when it leaves a
// hollow (or a size is still missing).
std::string wallProblem() {
    const int s = Chosen.section;
    if (s != swivel_inertia::kRoundPipe && s != swivel_inertia::kRectanglePipe) return {};
    for (int k = 1; k <= Chosen.dimensions; ++k)
        if (!filled(box(k)) || !(valueOf(box(k)) > 0)) return {};
    return swivel_inertia::wallRefusal(s, valueOf(box(1)), valueOf(box(2)), valueOf(box(3)));
}

// The checks of row i on Enter; false when refused or not confirmed.
bool rowAccepted(int i, float v) {
    // Tested before the ranges because a NaN makes every comparison below false and would slip
    // through tests such as v <= 0.
    if (!std::isfinite(v)) {
        refuse(i, v, "");
        return false;
    }
    switch (i) {
        case 1:
        case 2:
        case 3:
            if (!isDimension(i)) return true;
            if (v <= 0) {
                refuse(i, v, "");
                return false;
            }
            // A bad wall is refused here only on the section's last dimension row, which is the
            // wall for both pipes. If the user goes back and shrinks row 1 so that the wall no
            // longer fits, this row passes and appendPart catches it.
            if (const std::string wall = wallProblem(); !wall.empty() && i == Chosen.dimensions) {
                refuse(i, v, wall);
                return false;
            }
            return true;
        case 4:
            if (v <= 0) {
                refuse(i, v, "");
                return false;
            }
            // Between 1 and 10000 the value passes without a question. 0.5 or 12000 is unusual but
            // possible, so the user has to confirm it.
            return !(v < 1 || v > 10000) || confirmed(i, v);
        case 5:
        case 6:
            if (v < 0) {
                refuse(i, v, "");
                return false;
            }
            return !(v > 10000) || confirmed(i, v);
        case 8:
            if (v < 0) {
                refuse(i, v, "");
                return false;
            }
            if (v > 1000) {
                svc::services().msgBox("個数 " + fw::NumText(v) + " でも  OK ?", svc::kOkCancel, "個数");
                return confirmed(i, v);
            }
            return true;
        // Row 7, stored as the angle, ends here: any finite value is accepted, negative ones
        // included.
        default: return true;
    }
}

// Both checks come before Parts is raised, so a refused part leaves the list and its count as they
// were.
void appendPart() {
    // A size changed after the wall was typed.
    if (const std::string wall = wallProblem(); !wall.empty()) {
        focus(box(Chosen.dimensions));
        return refuse(Chosen.dimensions, valueOf(box(Chosen.dimensions)), wall);
    }
    if (Parts >= kMaxParts) {
        svc::services().msgBox("部品 は " + fw::NumText(kMaxParts) + " 個 まで です\r\r追加できません",
                               svc::kOkOnly | svc::kExclamation, "部品 追加");
        return;
    }
    Sousa("End_Inp_E");
    const int n = ++Parts;
    // The whole row is zeroed first because columns 8 and 9 are written only for sections that
    // have those sizes, and columns 12 to 14 are not written here at all.
    for (int c = 0; c <= kInputsLastColumn; ++c) {
        fw::E_(n, c) = 0;
        fw::E_Txt(n, c).clear();
    }
    fw::E_(n, 0) = static_cast<float>(Chosen.section);
    fw::E_Txt(n, 0) = sectionName(Chosen.section);
    // Box numbers and columns run in different orders: box 8 goes to column 1, boxes 5 to 7 to
    // columns 4 to 6, boxes 1 to 3 to columns 7 to 9, and box 4 to column 10. A round bar 100
    // across and 1000 long gets 100 in column 7 and 1000 in column 10.
    fw::E_(n, 1) = valueOf(box(8));
    // Read from the text box and not from Chosen.gravity, which is set only for a listed material;
    // a typed value takes the same path this way.
    fw::E_(n, 2) = valueOf(Form1.find("txtEw"));
    fw::E_Txt(n, 3) = Chosen.axisLetter;
    fw::E_(n, 4) = valueOf(box(5));
    fw::E_(n, 5) = valueOf(box(6));
    fw::E_(n, 6) = valueOf(box(7));
    fw::E_(n, 7) = valueOf(box(1));
    if (Chosen.dimensions >= 2) fw::E_(n, 8) = valueOf(box(2));
    if (Chosen.dimensions >= 3) fw::E_(n, 9) = valueOf(box(3));
    fw::E_(n, 10) = valueOf(box(4));
    fw::E_(n, 11) = valueOf(Form1.find("txtW"));
    showInputs(names::cmdCalc, true);
}

}  // namespace

std::string sectionName(int section) {
    switch (section) {
        case 1: return "丸";
        case 2: return "丸 ﾊﾟｲﾌﾟ";
        case 3: return "矩形";
        case 4: return "矩形 ﾊﾟｲﾌﾟ";
        default: return "";
    }
}

void Inp_Box_Clear() {
    emptyRows();
    for (const char* name : {"lblW", "txtW", "cmdCalc", "cmdDraw", "lblCut", "fraPrint"}) showInputs(name, false);
    for (int i = 1; i <= kMaxParts; ++i) showInputs(names::optCut, false, i);
    unset("optJiku", 1, 3);
    unset("optSection", 1, 4);
    // Only button 15 is released here, and Chosen is left alone. Inp_Clear adds the rest: it
    // releases all 15 buttons and resets Chosen.
    unset("optZAI", 15, 15);
    for (int i = 1; i <= 3; ++i)
        if (pm::Control* c = Form1.find(names::txmInp_E, i)) c->setText(" 寸法 " + fw::NumText(i));
}

void Inp_Clear() {
    fw::PubObj = &Form1;
    // Has to be 0 before the Sousa call at the end, since the guidance for "ZAI" writes its
    // reference lines only then.
    fw::nCALC = 0;
    Parts = 0;
    Form1.cls();
    emptyRows();
    for (int i = 1; i <= 8; ++i)
        if (pm::Control* c = Form1.find(names::txmInp_E, i)) c->setForeColor(fw::Color_N(9));
    for (int r = 1; r <= kMaxParts; ++r)
        for (int c = 0; c <= kInputsLastColumn; ++c) {
            fw::E_(r, c) = 0;
            fw::E_Txt(r, c).clear();
        }
    Inp_Box_Clear();
    showRows(false);
    Chosen = {};
    showAllPictures();
    for (const char* name : {"txtEw", "txtW"})
        if (pm::Control* b = Form1.find(name)) b->setText("");
    unset("optZAI", 1, 15);
    fw::D_(0, 0) = 0;
    captionBlue("fraZAI");
    Sousa("ZAI");
}

void materialClick(int k) {
    fw::Sousa_Hide_5();
    Chosen.material = k;
    // Dropping the section makes Step_Next ask for it again. The axis needs no reset here because
    // sectionClick clears it.
    Chosen.section = 0;
    for (const char* name : {"txtW", "lblW"}) showInputs(name, false);
    // Emptied for every new material, so a piece mass typed for an earlier part does not reach
    // column 11 of the next one.
    if (pm::Control* w = Form1.find("txtW")) w->setText("");
    showInputs(names::fraRef, false);
    unset("optSection", 1, 4);
    for (int i = 1; i <= 3; ++i)
        if (pm::Control* c = Form1.find(names::txmInp_E, i)) c->setText("");
    pm::Control* gravity = Form1.find("txtEw");
    if (k <= swivel_inertia::kMaterialCount) {
        // The button number indexes the table directly, so the order of the optZAI buttons and of
        // kMaterials must match.
        Chosen.gravity = swivel_inertia::kMaterials[k].gravity;
        Sousa("ZAI_1_13");
        if (gravity) gravity->setText(fw::NumTextSigned(Chosen.gravity));
    } else if (k == 14) {
        if (gravity) gravity->setText("");
        focus(gravity);
        Sousa("ZAI_14");
    } else {
        if (gravity) gravity->setText("");
        for (const char* name : {"txtW", "lblW"}) showInputs(name, true);
        focus(Form1.find("txtW"));
        Sousa("ZAI_15");
    }
}

void gravityEnter() {
    pm::Control* b = Form1.find("txtEw");
    if (!b) return;
    b->setBackColor(fw::Color_N(0));
    const double v = fw::Val(b->text());
    if (v == 0) {
        focus(b);
        svc::services().msgBox("比重 = 0", svc::kOkOnly, "");
        return;
    }
    // Values from 0.01 to 10 pass at once: 7.85 goes on, while 11.3 brings up the question and
    // returns to the box unless it is answered with OK.
    if (!(v >= 0.01 && v <= 10)) {
        const int answer = svc::services().msgBox("比重 = " + fw::NumTextD(v) + " でも  OK ?",
                                                  svc::kOkCancel | svc::kExclamation, "txtEw_KeyPress");
        if (answer != svc::kAnswerOk) return focus(b);
    }
    Step_Next();
}

void pieceMassEnter() {
    pm::Control* b = Form1.find("txtW");
    if (!b) return;
    if (!filled(b)) {
        focus(b);
        svc::services().msgBox("単重を入力してください", svc::kOkOnly, "単重");
        return;
    }
    // A piece weighs something: 0 or less would leave the part without mass.
    if (const double v = fw::Val(b->text()); !(v > 0) || !std::isfinite(fw::CSng(v))) {
        focus(b);
        svc::services().msgBox("単重 = " + fw::NumTextD(v) + " です\r\r0 より 大きい値を入力して下さい",
                               svc::kOkOnly | svc::kExclamation, "単重");
        return;
    }
    Step_Next();
}

// The tests run in the order of entry, so the first open choice wins. After cutPart the material
// is still set but section and axis are 0, and the section is asked for next.
void Step_Next() {
    if (Chosen.material == 0) {
        captionBlue("fraZAI");
        unset("optSection", 1, 4);
        unset("optJiku", 1, 3);
    } else if (Chosen.section == 0) {
        captionBlue("fraSection");
        Sousa("Section");
    } else if (Chosen.axis == 0) {
        captionBlue("fraJiku");
        Sousa("Jiku");
    } else {
        focus(box(1));
    }
}

void sectionClick(int s) {
    Chosen.section = s;
    showInputs(names::fraRef, false);
    // Must be 0 before the Step_Next call at the end, which then asks for the axis instead of
    // jumping to row 1.
    Chosen.axis = 0;
    emptyRows();
    showInputs(names::cmdDraw, false);
    unset("optJiku", 1, 3);
    showInputs("fraJiku", true);
    showChosenPicture(s);
    Chosen.dimensions = swivel_inertia::dimensionCount(s);
    switch (s) {
        case 1:
            setRow(1, " 外径", "", "mm");
            setRow(2, " -", "   -", "-");
            setRow(3, " -", "   -", "-");
            break;
        case 2:
            setRow(1, " 外径", "", "mm");
            setRow(2, " 板厚", "", "mm");
            setRow(3, " -", "   -", "-");
            break;
        case 3:
            setRow(1, " Ｈ 高さ", "", "mm");
            setRow(2, " Ｂ 外幅", "", "mm");
            setRow(3, " -", "   -", "-");
            break;
        default:
            setRow(1, " Ｈ 高さ", "", "mm");
            setRow(2, " Ｂ 外幅", "", "mm");
            setRow(3, " 板厚", "", "mm");
            break;
    }
    Step_Next();
}

void axisClick(int a) {
    // The axis belongs to a section, and choosing one clears it: before a
    // section it is not taken, and the rows stay hidden (they would stand
    // over the four pictures still shown in their grid).
    if (Chosen.section == 0) {
        unset("optJiku", 1, 3);
        Chosen.axis = 0;
        Step_Next();
        return;
    }
    Sousa("optJiku");
    Chosen.axis = a;
    showInputs(names::fraRef, false);
    Chosen.axisLetter = a == 1 ? "X" : a == 2 ? "Y" : "Z";
    showInputs(names::cmdDraw, false);
    // This also wipes the dash marks that sectionClick put into unused dimension rows; rowEnter
    // writes them back when the last real dimension is entered.
    emptyRows();
    showRows(true);
    focus(box(1));
    Step_Next();
}

void rowGotFocus(int i) {
    // Once the list has a part, row 1 leaves the guidance as it stands, so the lines axisClick has
    // just put up are not replaced.
    if (!(i == 1 && Parts > 0)) Sousa("Inp_E" + fw::NumTextSigned(i));
    for (int k = 1; k <= 8; ++k)
        if (pm::Control* c = Form1.find(names::txmInp_E, k)) c->setForeColor(fw::Color_N(3));
    if (pm::Control* b = box(i)) b->setBackColor(fw::Color_N(4));
}

void rowLostFocus(int i) {
    showInputs(names::fraRef, false);
    if (pm::Control* b = box(i)) b->setBackColor(fw::Color_N(0));
}

void rowEnter(int i) {
    pm::Control* b = box(i);
    if (!b || i < 1 || i > 8) return;
    fw::Obj_Txm = names::txmInp_E;
    fw::Obj_Txt = names::txtInp_E;
    showInputs(names::cmdDraw, false);
    b->setBackColor(fw::Color_N(0));
    if (!filled(b) && fw::AN_Mode == -1) b->setText(defaultText(i));
    float v = valueOf(b);
    if (i == 8 && v == 0) v = 1;
    // The box is rewritten before the checks, so it shows the value being judged, including a
    // default or the count of 1 put in for 0.
    b->setText(fw::Str_Keta8(v));
    if (!rowAccepted(i, v)) return;
    const int s = Chosen.section;
    // A round bar has one dimension, so rows 2 and 3 get a dash. The search below looks for empty
    // boxes, and without the dashes it would stop at row 2.
    if (i == 1 && s == swivel_inertia::kRoundBar) {
        box(2)->setText(kDash);
        box(3)->setText(kDash);
        focus(box(4));
    }
    if (i == 2 && (s == swivel_inertia::kRoundPipe || s == swivel_inertia::kRectangle)) {
        box(3)->setText(kDash);
        focus(box(4));
    }
    // Runs on Enter in any row, not just the last. Correcting row 4 while the other seven are
    // filled therefore appends the part at once.
    for (int k = 1; k <= 8; ++k)
        if (!filled(box(k))) return focus(box(k));
    appendPart();
}

void cutPart(int k) {
    if (k < 1 || k > Parts) return;
    unset("optSection", 1, 4);
    unset("optJiku", 1, 3);
    Chosen.section = Chosen.axis = 0;
    // Runs before Parts is lowered and goes one past the list, but not beyond kMaxParts, hiding
    // and releasing each button it finds.
    for (int i = 1; i <= Parts + 1 && i <= kMaxParts; ++i)
        if (pm::Control* o = Form1.find(names::optCut, i)) {
            o->setVisible(false);
            o->setValue(0);
        }
    // With 5 parts and k = 2, rows 3 to 5 move to 2 to 4, and the old row 5 is cleared below.
    // Going upward matters: each row is copied before it is overwritten.
    for (int r = k; r < Parts; ++r)
        for (int c = 0; c <= kInputsLastColumn; ++c) {
            fw::E_(r, c) = fw::E_(r + 1, c);
            fw::E_Txt(r, c) = fw::E_Txt(r + 1, c);
        }
    for (int c = 0; c <= kInputsLastColumn; ++c) {
        fw::E_(Parts, c) = 0;
        fw::E_Txt(Parts, c).clear();
        fw::O_(Parts, c) = 0;
        fw::O_Txt(Parts, c).clear();
    }
    --Parts;
    Print_E();
    Step_Next();
}

}  // namespace turntable_mass_layout
