/*
 * Runs the input side of the window: Re_Inp empties the rows, inputRowEnter checks one row, and
 * Inp_Chk_Next either moves to the next empty row, recalculates or waits for the button.
 * Calc_Rail_Window reads the boxes again, writes the results and refills the stress table. Two
 * shared values steer this: fw::nCALC above 0 means a calculation has succeeded since Re_Inp, and
 * fw::Ri_MAX above 0 means there is a table to print. Cls_Page must come before the calculation,
 * so that the results land on the cleared page.
 */
#include <cmath>
#include <string>

#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/input_row_guide.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/page_design.h"
#include "fw/page_reset.h"
#include "fw/pause_button.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/typed_numbers.h"
#include "graphs/curves.h"
#include "graphs/linear_axes.h"
#include "rail_rating.h"
#include "rail_tread_capacity.h"
#include "resets/registry.h"
#include "svc/services.h"

namespace rail_tread_capacity {

int Use_Row = 0;

namespace {

// Registered below so that the adopted row can be reset without running Re_Inp.
void resetWindowState() { Use_Row = 0; }
RESETS_ENTRY("rail_tread_capacity window", resets::Layer::Programs, &resetWindowState);

namespace names = fw::names;

constexpr int kWindowRows = 4;
constexpr int kConverterStart = 40;
constexpr double kGridColumns[] = {206, 216, 226, 236, 246};

pm::Control* box(int i) { return Form1.find(names::txtInp, i); }

// A name without an index is looked up with -1; a control that is not found is passed over
// silently.
void show(std::string_view name, bool visible, int index = -1) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

void setText(std::string_view name, int index, const std::string& text) {
    if (pm::Control* c = Form1.find(name, index)) c->setText(text);
}

void focusEsc() {
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
}

// The boxes are the only store of the inputs: each call reads the text again, so an edit counts
// even before Enter.
float rowValue(int i) {
    pm::Control* b = box(i);
    return fw::boxValue(b);
}

// The ranges a row takes without a question.
bool usual(int i, float v) {
    // Rows 1 and 2 are the hardnesses, 3 the diameter and 4 the width. A hardness of 0.5 or a
    // diameter of 20000 is only asked about, not refused.
    switch (i) {
        case 1:
        case 2: return v >= 1 && v <= 1000;
        case 3: return v >= 1 && v <= 10000;
        default: return v >= 1 && v <= 100;
    }
}

// Sets the shared control names itself, because Calc_Rail_Window comes here without going through
// beginRowEntry.
void refuse(int i, float v) {
    fw::Obj_Txm = names::txmInp;
    fw::Obj_Txt = names::txtInp;
    fw::refuseAsTyped(i, v);
}

std::string trimmedNumber(float v) { return fw::trimSpaces(fw::NumText(v)); }

}  // namespace

void gHRC_HB() {
    // Its top 2.5 mm lower: the axis title "HB" stays clear of the guide line
    // lblSousa(3) along the page's top; the foot stays where it was, over
    // the graphs' titles.
    graphs::Grid_0(130, 180, 130, 177.5f, 40, 60, 350, 650, "HRC", "HB");
    // Five points, 5 HRC apart: k = 1 gives 40 HRC and 369 HB, k = 5 gives 60 HRC and 652 HB. They
    // replace whatever the shared table E_ held.
    for (int k = 1; k <= 5; ++k) {
        const float hrc = 35 + 5 * static_cast<float>(k);
        fw::E_(k, 1) = hrc;
        fw::E_(k, 2) = HB_HRC(hrc);
    }
    fw::Ei_MAX = 5;
    graphs::Grid_D_Line_E(0.9f);
    fw::Tx_X = 210;
    fw::Tx_Y = 20;
    fw::Moji_Next(1, 0, 10, "HRC = 60 の 時 HB = " + trimmedNumber(HB_HRC(60)));
}

void Cls_Page() {
    fw::PubObj = &Form1;
    fw::resetPage(&Form1, {.clear = fw::PageReset::Clear::Current,
                           .releasePause = true,
                           .pauseButtonReset = true,
                           .hidePause = true,
                           .guides = fw::PageReset::Guides::Emptied,
                           .pauseCaption = "中止",
                           .sideListLast = 120});
    // Drawn after the reset, so that each cleared page carries the chart again.
    gHRC_HB();
}

void vsc1_Change() {
    pm::Control* bar = Form1.find("vsc1");
    if (!bar) return;
    const float hrc = static_cast<float>(bar->value());
    setText("lblVsc1", 0, "HRC HB");
    setText("lblVsc1", 1, trimmedNumber(hrc) + "  " + trimmedNumber(HB_HRC(hrc)));
}

void Re_Inp() {
    fw::PubObj = &Form1;
    fw::nCALC = 0;
    // With both of these at 0, Print_R shows its message instead of a table.
    fw::Ri_MAX = 0;
    fw::R_(0, 0) = 0;
    Use_Row = 0;
    Cls_Page();
    setText("lblT_Wait", 1, "0");
    setText("lblT_Wait", 2, "5");
    fw::layOutLabelGrid(Form1, {.columnLefts = std::span<const double>(kGridColumns), .lastLabel = 150, .rowShift = 2});
    focusEsc();
    if (pm::Control* bar = Form1.find("vsc1")) {
        // Upside down: 10 HRC at the top, 60 at the bottom.
        bar->setMax(10);
        bar->setMin(60);
        // Set after both limits, so that the starting value falls inside the new range.
        bar->setValue(kConverterStart);
    }
    vsc1_Change();
    setText("lblVsc1", 2, "10");
    setText("lblVsc1", 3, "60");
    for (int i = 1; i <= kWindowRows; ++i) {
        for (const auto& name : {names::txmInp, names::txtInp, names::txdInp}) show(name, true, i);
        setText(names::txtInp, i, "");
        if (pm::Control* c = Form1.find(names::txmInp, i)) c->setForeColor(fw::Color_N(9));
    }
    show(names::cmdCalc, true);
    if (pm::Control* first = box(1)) Form1.setFocus(*first);
}

void inputRowEnter(int i) {
    pm::Control* b = box(i);
    if (!b || i < 1 || i > kWindowRows) return;
    fw::beginRowEntry(*b, i);
    const float v = rowValue(i);
    // The box is rewritten with the number as read before it is judged, so unreadable text such as
    // "abc" is refused as 0.
    b->setText(fw::Str_Keta8(v));
    // Zero is refused here, though Calc_Rail_Window lets it through for rows left empty.
    if (!std::isfinite(v) || v <= 0) return refuse(i, v);
    // A declined value ends the entry here: nothing is recalculated and the earlier results stay.
    if (!usual(i, v) && !fw::confirmUnusual(i, v)) return;
    Inp_Chk_Next();
}

void Inp_Chk_Next() {
    if (fw::focusFirstEmptyRow(Form1, kWindowRows)) return;
    // After a first successful calculation a completed row updates the results at once; before
    // that the user has to press the button.
    if (fw::nCALC > 0) return Calc_Rail_Window();
    Sousa("End_Inp");
    show(names::cmdCalc, true);
}

void Calc_Rail_Window() {
    fw::PubObj = &Form1;
    focusEsc();
    show(names::cmdPause, true);
    if (pm::Control* bar = Form1.find("vscT_Wait")) setText("lblT_Wait", 0, fw::NumText(bar->value() / 10.0f));
    // Empty rows count as 0; a value typed without Enter is checked as
    // Enter checks it.
    for (int i = 1; i <= kWindowRows; ++i)
        if (const float v = rowValue(i); !std::isfinite(v) || v < 0) {
            show(names::cmdPause, false);
            return refuse(i, v);
        }
    const RailRating r = Calc_Rail(rowValue(1), rowValue(2), rowValue(3), rowValue(4));
    show(names::cmdPause, false);
    // Values within the usual ranges can still overflow: HRC 1000 in both rows with Dw 100 and Bw
    // 20 passes the float range when Sc is squared. Returning here leaves the result labels, the
    // table and nCALC untouched.
    if (!std::isfinite(r.F)) {
        svc::services().msgBox("この数値では 計算できません  数値を 見直して下さい", svc::kOkOnly | svc::kExclamation,
                               "Sub Calc_Rail");
        return;
    }
    fw::Lbl_Rem(1, 60, 20, 0, 0, "ﾚｰﾙ  硬度 = " + trimmedNumber(r.Hr) + " (HB)");
    fw::Lbl_Rem(2, 60, 26, 0, 0, "ﾎｲｰﾙ 硬度 = " + trimmedNumber(r.Hw) + " (HB)");
    fw::Lbl_Rem(3, 60, 32, 0, 0, "許容面圧圧縮応力 = " + trimmedNumber(r.Sc) + " (kgf/mm^2)");
    fw::Lbl_Rem(4, 60, 38, 0, 0, "許容ﾎｲｰﾙ荷重     = " + trimmedNumber(r.F) + " (kgf)");
    // Sets Ri_MAX to 13, which cmdCalc_Click and cmdDraw_Click test before they draw.
    Fill_Stress_Table();
    show(names::cmdDraw, true);
    Sousa("End");
    // Reached only when the rating succeeded, so a refused or overflowing input does not switch on
    // recalculation at Enter.
    ++fw::nCALC;
}

// The table and the graphs each take the page on their own: drawn over one
// another, neither could be read.
void cmdCalc_Click() {
    Cls_Page();
    Calc_Rail_Window();
    if (fw::Ri_MAX > 0) Print_R(0);
}

}  // namespace rail_tread_capacity
