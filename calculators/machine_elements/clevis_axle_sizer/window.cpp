/*
 * Runs the pin window from the choice of a kind to the printed result. optTYP_Click lays out the
 * rows for the kind, inputRowEnter checks each value, and Inp_Next_Pin leads to the next empty
 * box, the calculate button or, once a calculation has run, straight to Calc_Pin. Calc_Pin rereads
 * every box, searches for a diameter, then draws the figure and the table. The routines share the
 * kind, the row count fw::nInp and the calculation count fw::nCALC, so a kind must be chosen
 * before rows are read.
 */
#include <cmath>
#include <string>

#include "clevis_axle_sizer.h"
#include "drawing/kit_state.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/input_row_guide.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/page_design.h"
#include "fw/page_reset.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/text.h"
#include "fw/typed_numbers.h"
#include "pins/pin_print.h"
#include "pins/pin_sizing.h"
#include "resets/registry.h"
#include "shaft_drawings/shaft_drawings.h"

namespace clevis_axle_sizer {

// 0 until a kind is chosen, then 1 for the cantilever or 2 for both ends held. Reset_Pin leaves it
// alone, so the chosen layout survives a reset.
int Pin_Typ = 0;
// The adopted row, 1 to 50, or 0 for none.
int Use_Row = 0;

namespace {

void resetWindowState() {
    Pin_Typ = 0;
    Use_Row = 0;
}
RESETS_ENTRY("clevis_axle_sizer window", resets::Layer::Programs, &resetWindowState);

namespace names = fw::names;

pm::Control* box(int i) { return Form1.find(names::txtInp, i); }

void show(std::string_view name, bool visible, int index = -1) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

void focusEsc() {
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
}

float rowValue(int i) {
    pm::Control* b = box(i);
    return fw::boxValue(b);
}

// One input row as layOutRows writes it; def also stands in for a blank box in rows 1 to 3.
struct RowText {
    const char* caption;
    const char* unit;
    float def;
};

// clang-format off
constexpr RowText kCantilever[kCantileverRows] = {
    {" ﾋﾟﾝ 負荷",            "kgf",      250},
    {" ﾍﾞｱﾘﾝｸﾞ 巾 max",      "mm",       50},
    {" ﾋﾟﾝ許容曲げ応力",      "kgf/mm^2", 20},
    {" ﾍﾞｱﾘﾝｸﾞ許容面圧",      "kgf/mm^2", 5},
    {" ﾍﾞｱﾘﾝｸﾞ 巾 / 内径",    "-",        0.8f},
    {" ﾌﾗﾝｼﾞ暑さ / 内径",     "-",        0.1f},
    {" 負荷位置/ﾍﾞｱﾘﾝｸﾞ巾",   "-",        0.5f},
    {" 隙間 / 内径",          "-",        0.05f},
};
// The first five rows match the cantilever's, which lets Calc_Pin read them once for both kinds.
// Row 6 differs: clearance ratio here, flange ratio there.
constexpr RowText kBothEnds[kBothEndsRows] = {
    {" ﾋﾟﾝ 負荷",            "kgf",      250},
    {" ﾍﾞｱﾘﾝｸﾞ 巾 max",      "mm",       50},
    {" ﾋﾟﾝ許容曲げ応力",      "kgf/mm^2", 20},
    {" ﾍﾞｱﾘﾝｸﾞ許容面圧",      "kgf/mm^2", 5},
    {" ﾍﾞｱﾘﾝｸﾞ 巾 / 内径",    "-",        0.8f},
    {" 隙間 / 内径",          "-",        0.05f},
};
// clang-format on

// The ranges a row takes without a question: [low, high].
struct Range {
    float low, high;
};

// Values outside are questioned, not refused. Row 3 ends at the limit refused enforces, so
// anything above it never reaches the question.
Range usualRange(int i) {
    switch (i) {
        case 1: return {1, 10000};
        case 2: return {1, 200};
        case 3: return {1, kMaxBendingStress};
        case 4: return {1, 5};
        case 5: return {0.5f, 1};
        case 6: return {0.05f, 0.2f};
        case 7: return {0.5f, 1};
        default: return {0.1f, 10};
    }
}

std::string bendingLimitPrompt() {
    return "ﾋﾟﾝ許容曲げ応力 は " + fw::NumText(kMaxBendingStress) + " (kgf/mm^2) 以下 にして下さい";
}

// A value the search cannot take: zero, negative, not a number, or an
// allowable bending stress above the search's limit. Refused with its
// message and the focus back in the box.
bool refused(int i, float v) {
    fw::Obj_Txm = names::txmInp;
    fw::Obj_Txt = names::txtInp;
    // The finite test is needed as well, because NaN <= 0 is false.
    if (!std::isfinite(v) || v <= 0) {
        fw::refuseAsTyped(i, v);
        return true;
    }
    if (i == 3 && v > kMaxBendingStress) {
        fw::Msg_Prompt = bendingLimitPrompt();
        fw::Inp_NG(i, v);
        return true;
    }
    return false;
}

// The kind's captions, units and defaults in rows 1..nInp; the rows past
// them hidden.
void layOutRows(int kind) {
    Pin_Typ = kind;
    const RowText* rows = kind == 1 ? kCantilever : kBothEnds;
    fw::nInp = kind == 1 ? kCantileverRows : kBothEndsRows;
    // Covers the longer layout so that every flag is cleared; the skip below keeps the index
    // within the six entries of kBothEnds.
    for (int i = 1; i <= kCantileverRows; ++i) {
        fw::Inp_Def_Flag(i) = 0;
        if (i > fw::nInp) continue;
        const RowText& r = rows[i - 1];
        if (pm::Control* c = Form1.find(names::txmInp, i)) c->setText(r.caption);
        if (pm::Control* c = Form1.find(names::txdInp, i)) c->setText(r.unit);
        fw::Inp_Def(i) = r.def;
    }
    // Enter alone in the first three rows takes the default.
    for (int i = 1; i <= 3; ++i) fw::Inp_Def_Flag(i) = -1;
    fw::setInputRowsVisible(Form1, 0, fw::nInp, true);
    fw::setInputRowsVisible(Form1, fw::nInp + 1, kCantileverRows, false);
    // For a call that did not come from a click on the button; one already set is left alone.
    if (pm::Control* o = Form1.find("optTYP", kind); o && o->value() != 1) o->setValue(1);
}

}  // namespace

// Clears the page before drawing, so anything to be shown with the figure must be printed
// afterwards.
void Fig_Pin() {
    fw::Cls_Use_Pub(Form1);
    drawing::Ko = 2;
    shaft_drawings::gShaft_End(0, 100, 100, 0, 20);
}

void Reset_Pin() {
    fw::PubObj = &Form1;
    // Back at 0, a full set of rows waits for the calculate button instead of calculating at once.
    fw::nCALC = 0;
    Use_Row = 0;
    fw::Cls_Use_Pub(Form1);
    show(names::cmdCalc, false);
    for (int i = 1; i <= fw::nInp; ++i) {
        if (pm::Control* b = box(i)) b->setText("");
        if (pm::Control* c = Form1.find(names::txmInp, i)) c->setForeColor(fw::Color_N(9));
    }
    Fig_Pin();
    fw::Moji_XY(1, 100, 50, 16, "未完成です");
}

void optTYP_Click(int kind) {
    if (kind != 1 && kind != 2) return;
    layOutRows(kind);
    Inp_Next_Pin();
}

void Inp_Next_Pin() {
    // True means a box is still empty and now has the focus, so nothing further happens yet.
    if (fw::focusFirstEmptyRow(Form1, fw::nInp)) return;
    if (fw::nCALC > 0) return Calc_Pin();
    Sousa("End_Inp");
    show(names::cmdCalc, true);
}

void inputRowEnter(int i) {
    pm::Control* b = box(i);
    if (!b || i < 1 || i > fw::nInp) return;
    fw::beginRowEntry(*b, i);
    float v = rowValue(i);
    // Zero, typed or from a blank box, becomes the default in the flagged rows 1 to 3; in the
    // others it stays 0 and is refused below.
    if (v == 0 && fw::Inp_Def_Flag(i) == -1) v = fw::Inp_Def(i);
    // Written back before the checks, so the box shows the value being judged even when it is
    // refused.
    b->setText(fw::Str_Keta8(v));
    if (refused(i, v)) return;
    const Range r = usualRange(i);
    if ((v < r.low || v > r.high) && !fw::confirmUnusual(i, v)) return;
    Inp_Next_Pin();
}

void Calc_Pin() {
    fw::PubObj = &Form1;
    focusEsc();
    show(names::cmdCalc, false);
    Form1.cls();
    if (Pin_Typ != 1 && Pin_Typ != 2) return;
    // A box changed without Enter is checked as Enter checks it.
    for (int i = 1; i <= fw::nInp; ++i)
        if (refused(i, rowValue(i))) return Fig_Pin();
    // refused has passed every row by now, so the search gets finite values above 0 and a bending
    // stress within the limit. The usual ranges are not asked about again.
    const float P = rowValue(1), B_max = rowValue(2), Sm_max = rowValue(3), p_a = rowValue(4), B_D = rowValue(5);
    float D = 0;
    if (Pin_Typ == 1)
        D = pins::D_Pin_1(P, B_max, Sm_max, p_a, B_D, rowValue(6), rowValue(7), rowValue(8));
    else
        D = pins::D_Pin_2(P, B_max, Sm_max, p_a, B_D, rowValue(6));
    // Follows the search and precedes the table, since it wipes the page.
    Fig_Pin();
    // No diameter passes: the search said so; no earlier pin's table.
    if (D > 0) {
        if (Pin_Typ == 1)
            pins::Print_Pin_F();
        else
            pins::Print_Pin_B();
    }
    Sousa("Calc");
    // Counts a search that found no pin too, but not a refused one, which returned above. From
    // here on each accepted row recalculates.
    ++fw::nCALC;
}

void optUse_Click(int i) {
    if (i < 1 || i > 50) return;
    focusEsc();
    Use_Row = i;
    Sousa("optUse");
    // The offset of 100 matches the numbering of the table's rows: row 3 is marked at 103.
    fw::Row_Under(i + 100) = 1;
    fw::Row_Color(i + 100) = 1;
}

}  // namespace clevis_axle_sizer
