/*
 * Checks what the user types and steps through the inputs: titles, then screen extents, then
 * points. Each Enter handler fills in or tidies its box and refuses or keeps the value; Inp_Next
 * then picks the first thing still missing, or redraws or offers the graph. Accepted points go to
 * the shared table E_ with their count in Ei_MAX, and nCALC tells whether a graph has been drawn
 * since the last Inp_Clear. The accepted Xmin and Ymin are remembered apart from the boxes,
 * because Xmax and Ymax are checked against them.
 */
#include <cmath>
#include <string>
#include <string_view>

#include "decade_grid_plotter.h"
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
#include "pm/text_metrics.h"
#include "resets/registry.h"
#include "section_selection/load_editor.h"
#include "svc/services.h"

namespace decade_grid_plotter {
namespace {

namespace names = fw::names;

// The extents last accepted, against which Xmax and Ymax are checked.
float g_xminAccepted = 0, g_yminAccepted = 0;

// Without this an Xmin from earlier work could refuse a new Xmax. At 0 an Xmax of 30 passes the
// check even before Xmin is entered, and the size of the region is left to graphRefusal.
void resetExtents() { g_xminAccepted = g_yminAccepted = 0; }
RESETS_ENTRY("decade_grid_plotter extents", resets::Layer::Programs, &resetExtents);

// The least point value: the log axes raise anything smaller to it, and a
// list of such values would leave them no range.
constexpr float kLeastPoint = 0.00001f;
// Point values above this are confirmed.
constexpr float kUsualPoint = 100;

pm::Control* findInputs(std::string_view name, int index = -1) { return Form1.find(name, index); }

void showInputs(std::string_view name, bool visible, int index = -1) {
    if (pm::Control* c = findInputs(name, index)) c->setVisible(visible);
}

// A box holding only spaces counts as empty, and so does a control that was not found.
bool filled(const pm::Control* b) { return b && !fw::trimSpaces(b->text()).empty(); }

float valueOf(pm::Control* b) { return fw::boxValue(b); }

void focus(pm::Control* c) {
    if (c) Form1.setFocus(*c);
}

// Clears both ends of the range too. With no option set, penCode falls back to width .0001 and
// colour 0.
void unsetOptions(std::string_view name, int first, int last) {
    for (int k = first; k <= last; ++k)
        if (pm::Control* o = findInputs(name, k)) o->setValue(0);
}

// Returns false in every case, so a check can refuse and return in one statement. The index alone
// does not tell an extent box from a point box, which is why both Enter handlers set Obj_Txm and
// Obj_Txt before they get here.
bool refuse(int i, float v, const std::string& prompt) {
    fw::Msg_Prompt = prompt;
    fw::Inp_NG(i, v);
    return false;
}

// A point value: above 0 and finite, and not below the least the axes
// showInputs; a large one is confirmed when asked for.
bool pointAccepted(int i, float v, bool confirmLarge = true) {
    // Written as a negated comparison so that NaN is refused along with 0 and negative values; the
    // next line then only has infinity left to catch.
    if (!(v > 0)) return refuse(i, v, fw::typedValuePrompt(i));
    if (!std::isfinite(v)) return refuse(i, v, fw::typedValuePrompt(i));
    if (v < kLeastPoint) return refuse(i, v, fw::typedValuePrompt(i) + "\r\r0.00001 以上 の数値 を 入力して下さい");
    if (v > kMostPoint) return refuse(i, v, fw::typedValuePrompt(i) + "\r\r100000000 以下 の数値 を 入力して下さい");
    // 100 passes without a question, 100.5 asks. pointEnter turns the question off when it checks
    // the other box of the pair again.
    if (confirmLarge && v > kUsualPoint) {
        fw::Inp_Chk_OK(i, v);
        if (fw::Ans_OK == 1) return true;
        // Not taken: the box must not hand it to the pair later.
        if (pm::Control* b = findInputs(names::txtInp_E, i)) b->setText("");
        return false;
    }
    return true;
}

}  // namespace

// Lower edges are clamped: an Xmin of 30 becomes 55. Upper edges are refused unless strictly above
// the accepted lower edge, then capped: with Xmin 60, an Xmax of 60 is refused and 250 becomes
// 210. A lower edge is not compared with an upper one already entered; graphRefusal measures the
// region when the graph is drawn.
ExtentResult applyExtent(int i, float v, float xminAccepted, float yminAccepted) {
    switch (i) {
        case 1: return {std::fmin(std::fmax(v, 55.0f), 180.0f)};
        case 2:
            if (!(v > xminAccepted)) return {v, "Xmin <= Xmax"};
            return {std::fmin(v, 210.0f)};
        case 3: return {std::fmin(std::fmax(v, 0.0f), 130.0f)};
        default:
            if (!(v > yminAccepted)) return {v, "Ymin <= Ymax"};
            return {std::fmin(v, 160.0f)};
    }
}

std::string titleLimitText() {
    return "半角 " + fw::NumText(kTitleCells) + " 文字 (全角 " + fw::NumText(kTitleCells / 2) + " 文字) まで";
}

void captionEnter(int i) {
    pm::Control* box = findInputs("txtM", i);
    if (!box || i < 1 || i > 2) return;
    // The default keeps a letter between its spaces, so the box counts as filled and Inp_Next does
    // not stop at it again.
    if (!filled(box)) box->setText(i == 1 ? " X " : " Y ");
    // Seven full-width characters take 14 cells and pass; eight take 16 and are refused.
    if (pm::cellCount(box->text()) > kTitleCells) {
        // The box and the graph title would lose its end: the user
        // shortens it, the focus staying in the box.
        svc::services().msgBox(std::string(i == 1 ? "X" : "Y") + "方向 の文字 は " + titleLimitText() +
                                   " です\r\r短く して 入力して下さい",
                               svc::kOkOnly | svc::kExclamation, "Private Sub txtM_KeyPress");
        box->setBackColor(fw::Color_N(4));
        return focus(box);
    }
    if (i == 1) return focus(findInputs("txtM", 2));
    Inp_Next();
}

void extentEnter(int i) {
    pm::Control* box = findInputs(names::txtInp, i);
    if (!box || i < 1 || i > 4) return;
    fw::Obj_Txm = names::txmInp;
    fw::Obj_Txt = names::txtInp;
    fw::Sousa_Hide_5();
    box->setBackColor(fw::Color_N(0));
    // Comes before the value is read, so an empty box is checked as its default and not as a typed
    // number.
    if (!filled(box) && (fw::AN_Mode == -1 || fw::Inp_Def_Flag(i) == -1)) box->setText(fw::NumText(fw::Inp_Def(i)));
    // The text is put into its display form first and the value read back from it, so the number
    // checked below is the one the box shows.
    box->setText(fw::Str_Keta8(valueOf(box)));
    const float v = valueOf(box);
    const ExtentResult r = applyExtent(i, v, g_xminAccepted, g_yminAccepted);
    if (!r.refusal.empty()) {
        refuse(i, v, r.refusal);
        return;
    }
    if (r.value != v) box->setText(fw::Str_Keta8(r.value));
    // Stored only after acceptance and after clamping, so Xmax is compared with the edge really in
    // use and a refused entry leaves the old limit standing.
    if (i == 1) g_xminAccepted = r.value;
    if (i == 3) g_yminAccepted = r.value;
    Inp_Next();
}

void pointEnter(int i) {
    pm::Control* box = findInputs(names::txtInp_E, i);
    if (!box || i < 1 || i > 2) return;
    fw::Obj_Txm = names::txmInp_E;
    fw::Obj_Txt = names::txtInp_E;
    // The graph button stays hidden while a pair is incomplete or refused; it returns once the
    // pair is stored or the list turns out to be full.
    showInputs(names::cmdCalc, false);
    box->setBackColor(fw::Color_N(0));
    // With two points stored, an empty X box becomes 3 * 11 = 33 and an empty Y box 3 * 22 = 66,
    // so successive defaults rise and stay distinct.
    if (fw::AN_Mode == -1 && !filled(box)) box->setText(fw::NumText((fw::Ei_MAX + 1) * fw::Inp_E_Def(i)));
    if (!pointAccepted(i, valueOf(box))) return;
    pm::Control* x = findInputs(names::txtInp_E, 1);
    pm::Control* y = findInputs(names::txtInp_E, 2);
    // Enter in either box may complete the pair; as long as one is empty, the focus goes there and
    // nothing is stored.
    if (!filled(x)) return focus(x);
    if (!filled(y)) return focus(y);
    // The value of the other box was refused or changed after its Enter.
    if (!pointAccepted(i == 1 ? 2 : 1, valueOf(i == 1 ? y : x), false)) return;
    if (fw::Ei_MAX >= kMaxPoints) {
        svc::services().msgBox("ﾃﾞ-ﾀ は " + fw::NumText(kMaxPoints) + " 個 まで です\r\r追加できません",
                               svc::kOkOnly | svc::kExclamation, "Private Sub txtInp_E_KeyPress");
        // The full list can still be drawn.
        showInputs(names::cmdCalc, true);
        return;
    }
    // The new point goes at the end. Inp_E_Start then prints the list, which sorts the rows by X,
    // so this row number does not stay tied to the point.
    const int row = ++fw::Ei_MAX;
    fw::E_(row, 1) = valueOf(x);
    fw::E_(row, 2) = valueOf(y);
    x->setText("");
    y->setText("");
    showInputs(names::cmdCalc, true);
    // The graph no longer shows the list: it waits for ｸﾞﾗﾌ 作成.
    Form1.cls();
    Inp_E_Start();
}

// Callers that changed the points pass true and wipe the page beforehand; addClick passes false
// because the printed list still holds.
void Inp_E_Start(bool relist) {
    if (relist) List_Inp_Table();
    showInputs(names::lblUse, false);
    showInputs(names::fraInp_E, true);
    for (int k = 1; k <= 2; ++k)
        if (pm::Control* b = findInputs(names::txtInp_E, k)) b->setText("");
    focus(findInputs(names::txtInp_E, 1));
}

void addClick() {
    showInputs("cmdAdd", false);
    for (int r = 1; r <= kMaxPoints; ++r)
        if (pm::Control* o = findInputs(names::optUse, r)) o->setValue(0);
    // The list on the page is unchanged.
    Inp_E_Start(false);
}

// The order of the checks is the order of input: titles, extents, points. It is safe to call after
// any accepted input, since it looks at the present state and not at which box was left.
void Inp_Next() {
    for (int i = 1; i <= 2; ++i)
        if (pm::Control* b = findInputs("txtM", i); b && !filled(b)) return focus(b);
    for (int i = 1; i <= 4; ++i)
        if (pm::Control* b = findInputs(names::txtInp, i); b && !filled(b)) return focus(b);
    if (fw::Ei_MAX <= 0) return Inp_E_Start();
    // Once a graph has been drawn, a changed extent, pen or point list is drawn again without the
    // button.
    if (fw::nCALC > 0) return Draw_Graph();
    Sousa("End_Inp_E");
    showInputs(names::cmdCalc, true);
}

void cutPoint(int i) {
    if (i < 1 || i > fw::Ei_MAX) return;
    Form1.cls();
    // Before the last point goes, its mark and the heading are hidden here, because List_Inp_Table
    // returns early on an empty list and would leave them on the page.
    if (fw::Ei_MAX == 1) {
        showInputs(names::cmdCalc, false);
        showInputs(names::lblCut, false);
        showInputs(names::optCut, false, 1);
        if (pm::Control* o = findInputs(names::optCut, 1)) o->setValue(0);
    }
    section_selection::optCut_Click(i, List_Inp_Table, Inp_Next);
}

// Clears the page, the titles and the pen options but leaves the points and extents; Inp_Clear
// empties those itself.
void Page_Clear() {
    Form1.cls();
    showInputs(names::fraInp_E, false);
    fw::resetPage(&Form1, {.clear = fw::PageReset::Clear::None, .deleteOptions = true});
    for (int i = 1; i <= 2; ++i)
        if (pm::Control* b = findInputs("txtM", i)) b->setText("");
    unsetOptions("optWidth", 1, 2);
    unsetOptions("optColor", 0, 3);
}

void Inp_Clear() {
    fw::PubObj = &Form1;
    // Both counts go to 0 before anything else, so that Inp_Next asks for points again instead of
    // redrawing.
    fw::nCALC = 0;
    fw::Ei_MAX = 0;
    resetExtents();
    showInputs("cmdAdd", false);
    // Nothing is left to draw.
    showInputs(names::cmdCalc, false);
    Page_Clear();
    for (int i = 1; i <= 4; ++i) {
        if (pm::Control* b = findInputs(names::txtInp, i)) b->setText("");
        if (pm::Control* c = findInputs(names::txmInp, i)) c->setForeColor(fw::Color_N(9));
    }
    for (int i = 1; i <= 2; ++i) {
        if (pm::Control* b = findInputs(names::txtInp_E, i)) b->setText("");
        if (pm::Control* c = findInputs(names::txmInp_E, i)) c->setForeColor(fw::Color_N(9));
    }
    if (pm::Control* f = findInputs(names::fraInp_E)) f->setForeColor(fw::Color_N(9));
    for (int r = 1; r <= kMaxPoints; ++r)
        for (int c = 0; c <= 2; ++c) {
            fw::E_(r, c) = 0;
            fw::E_Txt(r, c).clear();
        }
    // Focus on the first title box restarts the input sequence.
    focus(findInputs("txtM", 1));
}

}  // namespace decade_grid_plotter
