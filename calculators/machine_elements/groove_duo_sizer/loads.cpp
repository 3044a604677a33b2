/*
 * Keeps the list of radial loads: takes typed entries, deletes marked rows, reduces the list to
 * one resultant and prints it a page at a time. The loads live in rows 1..nFuka of fw::E_, without
 * gaps, and Fuka_Page selects the rows shown. Adding or deleting a load changes these first and
 * then redraws through Print_Fuka_Fr. Once a calculation has been made (fw::nCALC above 0), adding
 * a load or turning the page also runs Calc.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "fw/column_fit.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/input_row_guide.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/typed_numbers.h"
#include "groove_duo_sizer.h"
#include "svc/services.h"

namespace groove_duo_sizer {

namespace {

namespace names = fw::names;

void showLoads(std::string_view name, bool visible, int index = -1) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

pm::Control* loadBox(int i) { return Form1.find(names::txtInp_E, i); }

// A missing box counts as empty, so loadBoxEnter stops before it would dereference one.
bool empty(pm::Control* b) { return !b || fw::trimSpaces(b->text()).empty(); }

void focusFirstEmpty() {
    for (int k = 1; k <= 2; ++k)
        if (pm::Control* b = loadBox(k); b && empty(b)) {
            Form1.setFocus(*b);
            return;
        }
}

}  // namespace

// Checked both before the entry boxes open and before a row is appended, so nFuka stays within
// kMaxLoads, the number of delete markers.
bool loadListFull() {
    if (nFuka < kMaxLoads) return false;
    svc::services().msgBox("負荷は " + fw::NumText(kMaxLoads) + " 個 までです\r\rこれ以上 追加できません",
                           svc::kOkOnly | svc::kExclamation, "Sub Fuka_Add");
    return true;
}

// Sums loads and moments in double, then divides: 500 at 50, 400 at 200 and 300 at 300 give F =
// 1200, moment 195000 and xF = 162.5.
bool resultantOf(Resultant& out) {
    double F = 0, moment = 0;
    for (int i = 1; i <= nFuka; ++i) {
        F += fw::E_(i, 1);
        moment += static_cast<double>(fw::E_(i, 1)) * fw::E_(i, 2);
    }
    // Loads that cancel leave no resultant to place.
    if (!std::isfinite(F) || !std::isfinite(moment) || std::fabs(F) < 1e-6) return false;
    out.F = fw::CSng(F);
    out.xF = fw::CSng(moment / F);
    // The quotient can overflow float although both sums are finite; out has already been written
    // in that case, so callers must look at the return value.
    return std::isfinite(out.xF);
}

void loadBoxEnter(int i) {
    pm::Control* b = loadBox(i);
    if (!b || i < 1 || i > 2) return;
    fw::Obj_Txm = names::txmInp_E;
    fw::Obj_Txt = names::txtInp_E;
    if (empty(b) && fw::AN_Mode == -1) b->setText(fw::NumText(fw::Inp_E_Def(i)));
    const float v = fw::CSng(fw::Val(b->text()));
    b->setText(fw::Str_Keta8(v));
    if (!std::isfinite(v) || (i == 1 && v == 0)) {
        fw::refuseAsTyped(i, v);
        return;
    }
    // The limits themselves pass unasked. A position may be negative, to the left of the outer
    // face it is measured from, but is questioned sooner on that side, below -1000.
    const bool unusual = i == 1 ? (v > 10000 || v < -10000) : (v > 10000 || v < -1000);
    if (unusual && !fw::confirmUnusual(i, v)) return;
    // The boxes may be filled in either order; a row is appended only when both hold text.
    if (empty(loadBox(1)) || empty(loadBox(2))) {
        focusFirstEmpty();
        return;
    }
    if (loadListFull()) return;
    ++nFuka;
    // Rounds up to the page holding the new row: load 8 is on page 1, load 9 on page 2.
    Fuka_Page = (nFuka + kLoadsShown - 1) / kLoadsShown;
    for (int k = 1; k <= 2; ++k) {
        fw::E_(nFuka, k) = fw::boxValue(loadBox(k));
        loadBox(k)->setText("");
    }
    Print_Fuka_Fr();
    if (fw::nCALC > 0) {
        Calc();
        return;
    }
    showLoads(names::cmdCalc, true);
    Sousa("End_Inp");
    if (pm::Control* first = loadBox(1)) Form1.setFocus(*first);
}

void loadBoxGotFocus(int i) {
    if (i == 1 && nFuka > 0)
        Sousa("End_Inp");
    else
        Sousa("Inp_E" + fw::NumTextSigned(static_cast<int16_t>(i)));
    for (int k = 1; k <= 2; ++k)
        if (pm::Control* caption = Form1.find(names::txmInp_E, k)) caption->setForeColor(fw::Color_N(3));
    fw::Inp_E_GotFocus(i);
}

void loadBoxLostFocus(int i) { fw::Inp_E_LostFocus(i); }

void Fuka_Add() {
    fw::PubObj = &Form1;
    if (loadListFull()) return;
    Print_Fuka_Fr();
    showLoads(names::fraInp_E, true);
    for (int k = 1; k <= 2; ++k)
        if (pm::Control* b = loadBox(k)) b->setText("");
    if (pm::Control* first = loadBox(1)) Form1.setFocus(*first);
}

void cutLoad(int i) {
    if (i < 1 || i > nFuka) return;
    pm::Control* o = Form1.find(names::optCut, i);
    // An unset marker deletes nothing, so resetting it below cannot remove a second row even if
    // that calls this handler again.
    if (!o || o->value() == 0) return;
    Sousa("Cut");
    // Moves the later rows up in ascending order, so each is copied before it is overwritten:
    // deleting row 2 of 5 moves rows 3 to 5 into 2 to 4.
    for (int r = i; r < nFuka; ++r)
        for (int c = 0; c <= 2; ++c) {
            fw::E_(r, c) = fw::E_(r + 1, c);
            fw::E_Txt(r, c) = fw::E_Txt(r + 1, c);
        }
    // Clears the vacated last row while nFuka still points at it; the count drops afterwards.
    for (int c = 0; c <= 2; ++c) {
        fw::E_(nFuka, c) = 0;
        fw::E_Txt(nFuka, c).clear();
    }
    --nFuka;
    // The deleted row's marker goes back to unset.
    o->setValue(0);
    Print_Fuka_Fr();
    Chk_Next();
}

int loadPages() { return std::max(1, (nFuka + kLoadsShown - 1) / kLoadsShown); }

void Print_Fuka_Fr() {
    fw::PubObj = &Form1;
    Midasi_BeaBa();
    pm::Control* pages = Form1.find("vscFuka");
    if (nFuka <= 0) {
        showLoads(names::lblCut, false);
        for (int m = 1; m <= kMaxLoads; ++m) showLoads(names::optCut, false, m);
        if (pages) pages->setVisible(false);
        return;
    }
    // Deleting the ninth load while page 2 is shown leaves one page, so the page falls back to 1.
    Fuka_Page = std::clamp(Fuka_Page, 1, loadPages());
    // Page 2 of 11 loads shows rows 9 to 11.
    const int first = (Fuka_Page - 1) * kLoadsShown + 1, last = std::min(nFuka, first + kLoadsShown - 1);
    for (int r = 0; r <= nFuka; ++r)
        for (int c = 0; c <= 2; ++c) {
            fw::O_(r, c) = fw::E_(r, c);
            fw::O_Txt(r, c) = fw::E_Txt(r, c);
        }
    fw::Col_Keta(1) = 1;
    fw::Col_Width(1) = 14;
    fw::Head_Txt(1, 1) = "Fr ﾗｼﾞｱﾙ負荷";
    fw::Head_Txt(2, 1) = " kgf";
    fw::Col_Keta(2) = 1;
    fw::Col_Width(2) = 10;
    fw::Head_Txt(1, 2) = "負荷位置";
    fw::Head_Txt(2, 2) = " mm";
    // Loads of eight digits in E notation widen their column.
    fw::fitColumnWidths(1, 2, first, last, 2, 10);
    // The extra gap is counted from the page's first row: on page 2 it falls at row 14.
    for (int r = first + 1; r <= last; ++r) {
        fw::Row_Color(r) = 0;
        fw::Row_Space(r) = (r - first) % 5 == 0 ? .5f : 0;
    }
    fw::PrintJL_2(Fuka_X, Fuka_Y, 10, 0, 2, -first, last, 2);
    if (pm::Control* cut = Form1.find(names::lblCut)) {
        cut->move(Fuka_X - 8, Fuka_Y + 5);
        cut->setVisible(true);
    }
    // Markers are numbered by load, not by place on the page, so cutLoad gets the list row
    // directly.
    for (int m = 1; m <= kMaxLoads; ++m) {
        pm::Control* o = Form1.find(names::optCut, m);
        if (!o) continue;
        const bool shown = m >= first && m <= last;
        if (shown) {
            o->setLeft(Fuka_X - 5);
            o->setTop(fw::Row_Y(m));
        }
        o->setVisible(shown);
    }
    if (!pages) return;
    pages->setVisible(loadPages() > 1);
    if (loadPages() <= 1) return;
    // Beside the list, with the loads shown above it.
    const float right = fw::Col_X(3);
    pages->move(right + 1, Fuka_Y, 4.5, fw::Row_Y(last) + fw::Moji_H(10) + 1.5f - Fuka_Y);
    // The range is set before the value, so that the page lies within it.
    if (pages->max() != loadPages()) pages->setMax(loadPages());
    if (pages->value() != Fuka_Page) pages->setValue(Fuka_Page);
    // Above the list's top rule.
    fw::Moji_XY(3, Fuka_X, Fuka_Y - 1.8f, 8,
                "負荷 " + fw::NumText(first) + " ～ " + fw::NumText(last) + " / " + fw::NumText(nFuka) + " 個");
}

void vscFuka_Change() {
    const pm::Control* pages = Form1.find("vscFuka");
    // Returns when the bar already agrees with Fuka_Page, so setting it from Print_Fuka_Fr starts
    // no second redraw.
    if (!pages || static_cast<int>(pages->value()) == Fuka_Page) return;
    Fuka_Page = static_cast<int>(pages->value());
    // The page is drawn afresh: the list's rows are not drawn over the
    // page shown before.
    if (fw::nCALC > 0) {
        Calc();
        return;
    }
    Cls_Cut();
    Print_Fuka_Fr();
}

}  // namespace groove_duo_sizer
