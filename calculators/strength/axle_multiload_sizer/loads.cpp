/*
 * Keeps the list of loads: entry through the editor, removal and display in pages. chooseKind sets
 * the kind and fits the captions and boxes to it; loadBoxEnter checks a box and, once the set is
 * complete, appends a row to E_. Column 0 of E_ holds the kind and columns 1 to 4 hold the four
 * boxes, with Ei_MAX as the count. Print_Fuka sorts that table, so a row number is valid only
 * until the next redraw. After a removal, Inp_Chk_Next decides whether to recalculate or ask for
 * loads.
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
#include "fw/sorting.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/typed_compare.h"
#include "fw/typed_numbers.h"
#include "resets/registry.h"
#include "section_selection/load_editor.h"
#include "shaft_selection.h"
#include "svc/services.h"
#include "value_pages/value_pages.h"

namespace axle_multiload_sizer {

// 0 means nothing chosen, 1 a point load and 2 a uniform load. The number is stored with the load
// in column 0 of E_.
int Load_Kind = 0;

namespace {

void resetKind() { Load_Kind = 0; }
// Registers the reset, so that the kind goes back to 0 with the other program state.
RESETS_ENTRY("axle_multiload_sizer load kind", resets::Layer::Programs, &resetKind);

namespace section_names = section_selection::names;

// Thirteen loads (and the gaps between kinds) end above the window's foot;
// longer lists go in pages of thirteen.
value_pages::Pages Shown(value_pages::Split{13, 13});

pm::Control* loadBox(int j) { return Form1.find(section_names::txtInp_E, j); }

void caption(int j, const char* text) {
    if (pm::Control* c = Form1.find(section_names::txmInp_E, j)) c->setText(text);
}

float boxValue(int j) {
    pm::Control* b = loadBox(j);
    return fw::boxValue(b);
}

// Tells an empty box from a typed 0, which boxValue alone cannot do; position 0 and angle 0 are
// valid entries.
bool filled(int j) {
    pm::Control* b = loadBox(j);
    return b && !fw::trimSpaces(b->text()).empty();
}

void focusBox(int j) {
    if (pm::Control* b = loadBox(j)) Form1.setFocus(*b);
}

void focusEsc() {
    if (pm::Control* esc = Form1.find(section_names::txtEsc)) Form1.setFocus(*esc);
}

// The checks of box j; false stops the entry.
bool checkBox(int j, float v) {
    // A load or a loaded length of 0 would be no load, so boxes 1 and 3 refuse it. Position and
    // angle may be 0.
    if (!std::isfinite(v) || (v == 0 && (j == 1 || j == 3))) {
        fw::refuseAsTyped(j, v);
        return false;
    }
    switch (j) {
        case 1:
            // A negative load also falls under 0.01, so -500 is not refused but has to be
            // confirmed.
            if ((v < 0.01f || std::fabs(v) > 100000) && !fw::confirmUnusual(j, v)) return false;
            focusBox(2);
            return true;
        case 2:
            if ((v < 0 || v > U15) && !fw::confirmUnusual(j, v)) return false;
            // Box 3, the loaded length, is hidden for a point load, so the focus skips from the
            // position to the angle.
            focusBox(Load_Kind == 2 ? 3 : 4);
            return true;
        case 3:
            // The load's right end must stay on the beam. With a total of 2300 mm, a start of 1800
            // and a length of 400 pass, while a length of 600 ends at 2400 and needs confirmation.
            if (!fw::typedAtMost(static_cast<double>(boxValue(2)) + v, U15) && !fw::confirmUnusual(j, v)) return false;
            focusBox(4);
            return true;
        default: focusBox(1); return true;
    }
}

// Moves the four boxes into a new row of E_ and empties them, so the next Enter does not find a
// complete set and append the same load again.
void appendLoad() {
    Sousa("End_Input");
    // The solver's list holds 30 loads: a further one would not be solved.
    if (fw::Ei_MAX >= kMaxLoads) {
        svc::services().msgBox("負荷 は " + fw::NumText(kMaxLoads) + " 個 まで です\r\r追加できません",
                               svc::kOkOnly | svc::kExclamation, "Private Sub txtInp_E_KeyPress");
        focusBox(1);
        return;
    }
    // The count is raised first and the new value is the row, since rows start at 1. With three
    // loads present, the new one goes to row 4.
    const int row = ++fw::Ei_MAX;
    fw::E_(row, 0) = static_cast<float>(Load_Kind);
    for (int j = 1; j <= 4; ++j) {
        fw::E_(row, j) = boxValue(j);
        if (pm::Control* b = loadBox(j)) b->setText("");
        // Captions 2 to 4 disappear after an entry; chooseKind brings back those that fit the
        // kind.
        if (j >= 2) show(section_names::txmInp_E, j, false);
    }
    Print_Fuka();
    show(section_names::cmdCalc, -1, true);
    focusBox(1);
}

const char* kindTitle(float kind) { return kind == 2 ? "等分布 負荷" : "集中　 負荷"; }

void setLoadColumn(int j, const char* line1, const char* line2, int16_t decimals, int16_t width, float band) {
    fw::Head_Txt(1, j) = line1;
    fw::Head_Txt(2, j) = line2;
    fw::Col_Keta(j) = decimals;
    fw::Col_Width(j) = width;
    fw::Col_Band(j) = band;
}

}  // namespace

void show(std::string_view name, bool visible) {
    if (pm::Control* c = Form1.find(name)) c->setVisible(visible);
}

void show(std::string_view name, int index, bool visible) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

// Prepares the editor for one kind of load. Text left in the boxes is dropped, because the first
// box changes its unit between N and N/m.
void chooseKind(int k) {
    // The focus leaves the load boxes before they are emptied and box 3 is possibly hidden.
    focusEsc();
    // Without a span there is no beam to load, so both options are cleared and Load_Kind keeps its
    // former value.
    if (U24 == 0) {
        svc::services().msgBox("U24 = 0", svc::kOkOnly, "Private Sub optTyp_Click");
        for (int i = 1; i <= 2; ++i)
            if (pm::Control* o = Form1.find(section_names::optTyp, i)) o->setValue(0);
        return;
    }
    Load_Kind = k;
    for (int j = 1; j <= 4; ++j) {
        show(section_names::txmInp_E, j, j != 3 || k == 2);
        show(section_names::txtInp_E, j, j != 3 || k == 2);
        if (pm::Control* b = loadBox(j)) b->setText("");
    }
    pm::Control* note = Form1.find("txtmFukaichi");
    if (k == 2) {
        caption(1, "負荷 N/m");
        caption(2, "負荷左位置");
        caption(3, "負荷範囲");
        if (note) note->setText("負荷左位置 はﾋﾞ-ﾑ左端からの距離(mm)");
    } else {
        caption(1, "負荷 N");
        caption(2, " 負荷位置");
        if (note) note->setText(" 負荷位置 はﾋﾞ-ﾑ左端からの距離(mm)");
    }
    if (note) note->setVisible(true);
    focusBox(1);
}

void loadBoxGotFocus(int j) {
    // When loads exist, box 1 is also the place where the user may stop adding, so the guide
    // offers the calculation instead of explaining the box.
    Sousa(j == 1 && fw::Ei_MAX > 0 ? std::string("End_Input") : "Inp_E" + fw::NumText(j));
    for (int k = 1; k <= 4; ++k)
        if (pm::Control* c = Form1.find(section_names::txmInp_E, k)) c->setForeColor(fw::Color_N(3));
    if (pm::Control* b = loadBox(j)) b->setBackColor(fw::Color_N(4));
}

void loadBoxLostFocus(int j) {
    show(section_names::fraRef, -1, false);
    if (pm::Control* b = loadBox(j)) b->setBackColor(fw::Color_N(0));
}

void loadBoxEnter(int j) {
    pm::Control* b = loadBox(j);
    if (!b || j < 1 || j > 4) return;
    fw::Obj_Txm = section_names::txmInp_E;
    fw::Obj_Txt = section_names::txtInp_E;
    b->setBackColor(fw::Color_N(0));
    // A selected option overrides Load_Kind; with none selected the former kind stays in force.
    for (int k = 1; k <= 2; ++k)
        if (pm::Control* o = Form1.find(section_names::optTyp, k); o && o->value() != 0) Load_Kind = k;
    if (Load_Kind != 1 && Load_Kind != 2) {
        for (int k = 1; k <= 3; ++k)
            if (pm::Control* c = loadBox(k)) c->setText("");
        focusBox(1);
        svc::services().msgBox("負荷 ﾀｲﾌﾟ を 指定して下さい", svc::kOkOnly | svc::kCritical,
                               "Private Sub txtInp_E_KeyPress");
        return;
    }
    // A blank counts as 0: accepted for position and angle, refused by checkBox for the load and
    // the loaded length.
    if (fw::trimSpaces(b->text()).empty()) b->setText("0");
    if (!checkBox(j, boxValue(j))) return;
    // The test looks at the whole set and not at the box just left, so the boxes may be filled in
    // different orders. A point load of 1000 at position 0 with angle 0 is complete; a uniform
    // load also needs a length other than 0.
    const bool complete = boxValue(1) != 0 && filled(2) && filled(4) && (Load_Kind != 2 || boxValue(3) != 0);
    if (complete) appendLoad();
}

void Load_Edit_Open() {
    Sousa("Typ");
    Print_Fuka();
    show(section_names::fraTyp, -1, true);
    show(section_names::fraInp_E, -1, true);
    for (int j = 1; j <= 4; ++j)
        if (pm::Control* b = loadBox(j)) b->setText("");
}

// Clears the kind options before the editor opens, so that the user chooses afresh for the further
// load.
void addLoad() {
    show("cmdAdd", -1, false);
    show("cmdForm2", -1, false);
    for (int k = 1; k <= 2; ++k)
        if (pm::Control* o = Form1.find(section_names::optTyp, k)) o->setValue(0);
    Load_Edit_Open();
}

void cutLoad(int i) {
    // The last load gone, the results of the loads that were are gone too.
    section_selection::optCut_Click(i, Print_Fuka, [] {
        if (fw::Ei_MAX == 0) {
            Shaft_Sketch();
            Adopted = {};
            show("cmdForm2", -1, false);
            show("cmdAdd", -1, false);
            fw::nCALC = 0;
        }
        // With loads left after a calculation this recalculates at once; with none left it opens
        // the load editor.
        Inp_Chk_Next();
    });
}

// Redraws the load list, sketch included, for the page now shown. The page split is resized before
// its rows are read, and the loads are sorted before they are copied, because titles and gaps are
// worked out from the sorted order.
void Print_Fuka() {
    const int n = fw::Ei_MAX;
    Shown.resize(n);
    // No second page without loads: the page frame goes with the last.
    if (n <= 0) return Shown.showControls(Form1);
    Shaft_Sketch();
    fw::Sort_E(1, n, 4, 0);
    const value_pages::Rows rows = Shown.rows();
    const int shown = rows.last - rows.first + 1;
    for (int r = 1; r <= shown; ++r) {
        const int i = rows.first + r - 1;
        const float kind = fw::E_(i, 0);
        fw::Row_Color(r) = kind == 2 ? 1 : 0;
        // Half a line of space separates the kinds. The first line of a page gets none, which also
        // keeps row 0 of E_ out of the comparison.
        fw::Row_Space(r) = r >= 2 && kind != fw::E_(i - 1, 0) ? .5f : 0;
        fw::O_Txt(r, 0) = kindTitle(kind);
        for (int j = 1; j <= 4; ++j) fw::O_(r, j) = fw::E_(i, j);
    }
    setLoadColumn(0, "負荷の種類 ", "", -1, 13, .997f);
    // A load of eight digits stays clear of its position.
    setLoadColumn(1, "負荷       ", "N,N/m", 1, 10, .989f);
    setLoadColumn(2, "負荷位置", " mm", 0, 9, .899f);
    setLoadColumn(3, "負荷範囲    ", " mm", 0, 9, .899f);
    setLoadColumn(4, "負荷角度    ", "deg", 1, 9, .899f);
    fw::Moji_XY(0, 53, 120, 10, "負荷位置 は梁の左端からの距離");
    fw::PrintJL_2(15, 125, 10, 0, 2, -1, shown, -4);
    if (pm::Control* label = Form1.find(section_names::lblCut)) {
        label->move(7, 130);
        label->setVisible(true);
    }
    for (int i = 1; i <= 50; ++i) {
        pm::Control* cut = Form1.find(section_names::optCut, i);
        if (!cut) continue;
        const bool onPage = i >= rows.first && i <= rows.last;
        cut->setValue(0);
        cut->setVisible(onPage);
        if (onPage) cut->move(10, fw::Row_Y(i - rows.first + 1));
    }
    Shown.showControls(Form1);
}

void turnLoadPage(int option) {
    value_pages::turnPage(Form1, Shown, option, [] {
        // After a calculation the window also shows results, so Calc redraws the whole; before
        // that the list alone is enough.
        if (fw::nCALC > 0)
            Calc();
        else
            Print_Fuka();
    });
}

}  // namespace axle_multiload_sizer
