// The point table: a new data set, entering and deleting points, the sorted
// list with its delete options and the preview graphs.
#include <algorithm>
#include <array>

#include "fw/column_fit.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/page_design.h"
#include "fw/sorting.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/typed_numbers.h"
#include "graphs/curves.h"
#include "graphs/linear_axes.h"
#include "graphs/loglog_axes.h"
#include "least_squares_fitter.h"
#include "resets/registry.h"
#include "svc/services.h"
#include "value_pages/value_pages.h"
#include "window_parts.h"

namespace least_squares_fitter {

int Typ_No = 0;

namespace {

namespace names = fw::names;

// The points list in pages of 25 (the most that end above the page
// controls under it).
constexpr value_pages::Split kListSplit{25, 25};
value_pages::Pages Listed(kListSplit);

void resetTyp() {
    Typ_No = 0;
    Listed = value_pages::Pages(kListSplit);
}
RESETS_ENTRY("least_squares_fitter type", resets::Layer::Programs, &resetTyp);

// Form1's own developer grid: five columns.
constexpr std::array<double, 5> kForm1GridLefts = {206, 216, 221, 236, 246};
// lblSousa(3) stands 10 mm right of where Form_Ini puts it.
constexpr double kHintLeft = 98;

void clearPoints() {
    for (int i = 0; i <= kMaxPoints; ++i) {
        for (int j = 0; j <= 2; ++j) {
            fw::E_(i, j) = 0;
            fw::E_Txt(i, j) = "";
        }
    }
}

}  // namespace

void Inp_Clear() {
    // One place for the hint line (not 10 mm further at every reset), and
    // guide lines 4 to 6 one under another, as the samples fill 4 and 5.
    if (pm::Control* hint = ctl(names::lblSousa, 3)) hint->setLeft(kHintLeft);
    for (int i = 4; i <= 6; ++i)
        if (pm::Control* line = ctl(names::lblSousa, i)) line->move(15, 11 + 5 * (i - 4));
    focus(names::txtEsc);
    fw::Ei_MAX = 0;
    fw::nCALC = 0;
    clearPoints();
    unsetTypes();
    fw::Cls_Use_Cut();
    fw::layOutLabelGrid(Form1, {.columnLefts = kForm1GridLefts, .lastLabel = 150});
    setText(names::lblRem, "");
    for (const char* hidden : {"cmdInpEnd", "fraSample", "cmdCalc", "cmdAdd"}) show(hidden, false);
    for (int i = 1; i <= 2; ++i) {
        setText("txtM", "", i);
        setText(names::txtInp_E, "", i);
    }
    focus("txtM", 1);
}

// The list from x 15 ends before the preview graph's Y labels (from x 68).
constexpr float kListX = 15;
constexpr double kListRight = 68.6;
// A delete option's side, no taller than a row of the list.
constexpr double kCutSide = 4;

void List_Inp_Table() {
    const int n = pointCount();
    Listed.resize(n);
    Listed.showControls(Form1);
    if (n <= 0) return;
    Form1.cls();
    fw::Sort_E(1, n, 2, 1);
    const value_pages::Rows rows = Listed.rows();
    const int shown = rows.last - rows.first + 1;
    for (int r = 1; r <= shown; ++r) {
        const int i = rows.first + r - 1;
        fw::O_(r, 0) = static_cast<float>(i);
        fw::O_(r, 1) = fw::E_(i, 1);
        fw::O_(r, 2) = fw::E_(i, 2);
    }
    fw::Col_Width(0) = 4;
    fw::Col_Keta(0) = 0;
    fw::Head_Txt(1, 0) = "No.";
    // As wide as an 8-digit value in E notation ("1.199999E+07").
    for (int j = 1; j <= 2; ++j) {
        fw::Col_Width(j) = 13;
        fw::Col_Keta(j) = 8;
    }
    fw::Head_Txt(1, 1) = "  X";
    fw::Head_Txt(1, 2) = "  Y";
    for (int r = 2; r <= shown; ++r)
        if ((r - 1) % 5 == 0) fw::Row_Space(r) = -.5f;
    // A value whose E notation takes all 8 digits widens its column, so that
    // its last digit keeps clear of the rule; the list then is set smaller
    // where it would reach the preview graph's Y labels.
    const float size = fw::fitTableBefore(0, 2, shown, 1, kListX, kListRight, 10);
    pm::Page* current = fw::PubObj;
    fw::PubObj = &Form1;
    fw::PrintJL_2(kListX, 50, size, 0, 1, -1, shown, -2);
    fw::PubObj = current;
    if (pm::Control* cut = ctl(names::lblCut)) {
        cut->move(7, 51);
        cut->setVisible(true);
    }
    for (int m = 1; m <= kMaxPoints; ++m) {
        pm::Control* o = ctl(names::optCut, m);
        if (!o) continue;
        const bool onPage = m >= rows.first && m <= rows.last;
        // A list set smaller has rows closer than an option is tall.
        const double side = size < 10 && shown >= 2 ? std::min(kCutSide, static_cast<double>(fw::Row_Y(2) - fw::Row_Y(1)))
                                                    : kCutSide;
        if (onPage) o->move(10, fw::Row_Y(m - rows.first + 1), side, side);
        o->setVisible(onPage);
    }
}

void turnPointsPage(int option) {
    value_pages::turnPage(Form1, Listed, option, [] {
        List_Inp_Table();
        Inp_Graph();
    });
}

void Inp_Graph() {
    const int n = pointCount();
    if (n < 2) return;
    float ymin = 100000, ymax = -100000;
    bool positive = true;
    for (int i = 1; i <= n; ++i) {
        ymin = std::min(ymin, fw::E_(i, 2));
        ymax = std::max(ymax, fw::E_(i, 2));
        if (fw::E_(i, 1) <= 0 || fw::E_(i, 2) <= 0) positive = false;
    }
    pm::Page* current = fw::PubObj;
    fw::PubObj = &Form1;
    // From x 69: its Y labels clear of the list's 13-character columns.
    graphs::Grid_0(69, 140, 0, 80, fw::E_(1, 1), fw::E_(n, 1), ymin, ymax, "X", "Y");
    graphs::Grid_D_Line_E(.9001f);
    if (positive) {
        // Axes up to the largest value, however large: with the usual
        // ceiling of 10^7 every point entered would announce its lowering
        // and the line would run off the page.
        graphs::Grid_LL(130, 205, -3, 80, fw::E_(1, 1), fw::E_(n, 1), ymin, ymax, "X", "Y",
                        graphs::logAxisCeiling(fw::E_(n, 1), ymax));
        graphs::Grid_LL_Line_E(.9001f);
    }
    fw::PubObj = current;
}

// Enter in txtInp_E(i): with both boxes filled the point is added.
void enterPoint() {
    show(names::cmdCalc, false);
    for (int i = 1; i <= 2; ++i) {
        pm::Control* box = ctl(names::txtInp_E, i);
        if (!box) return;
        box->setBackColor(fw::Color_N(0));
        if (fw::AN_Mode != 0 && trimmedText(box->text()).empty())
            box->setText(trimmedText(fw::NumTextSigned((pointCount() + 1) * fw::Inp_E_Def(i))));
    }
    for (int i = 1; i <= 2; ++i) {
        if (trimmedText(textOf(names::txtInp_E, i)).empty()) {
            focus(names::txtInp_E, i);
            return;
        }
    }
    // The table, its delete options and the cleared rows hold 50 points: a
    // further one is refused, the typed values stay in the boxes.
    if (pointCount() >= kMaxPoints) {
        svc::services().msgBox("ﾃﾞｰﾀ は " + fw::NumText(kMaxPoints) + " 個 まで です\r\r追加 は 出来ません",
                               svc::kExclamation, "txtInp_E_KeyPress");
        return;
    }
    // Both boxes read (a value single precision cannot hold is refused and
    // the event ends) before the point is counted.
    const float x = fw::boxValue(Form1, names::txtInp_E, 1), y = fw::boxValue(Form1, names::txtInp_E, 2);
    const int n = ++fw::Ei_MAX;
    fw::E_(n, 1) = x;
    fw::E_(n, 2) = y;
    for (int i = 1; i <= 2; ++i) setText(names::txtInp_E, "", i);
    fw::Inp_E_Reset();
    if (n > 1) {
        show("cmdInpEnd", true);
        Inp_Graph();
    }
}

void deletePoint(int k) {
    pm::Control* clicked = ctl(names::optCut, k);
    if (!clicked || !clicked->value()) return;
    clicked->setValue(0);
    const int n = pointCount();
    if (k < 1 || k > n) return;
    if (n == 1) {
        Form1.cls();
        show(names::cmdCalc, false);
        show(names::optCut, false, 1);
        show(names::lblCut, false);
    } else {
        for (int i = k; i < n; ++i) {
            for (int j = 0; j <= 2; ++j) {
                fw::E_(i, j) = fw::E_(i + 1, j);
                fw::E_Txt(i, j) = fw::E_Txt(i + 1, j);
            }
        }
    }
    // The row left behind at the end is no point any more.
    for (int j = 0; j <= 2; ++j) {
        fw::E_(n, j) = 0;
        fw::E_Txt(n, j) = "";
    }
    fw::Ei_MAX = static_cast<int16_t>(n - 1);
    List_Inp_Table();
    show("fraTyp", false);
    show(names::cmdCalc, false);
    emptyRangeBoxes();
    unsetTypes();
    Typ_Show();
}

void endInput() {
    const int n = pointCount();
    setText("txtNo", "1", 1);
    setText("txtNo", fw::NumText(n), 2);
    setText("txtHani", fw::NumText(fw::E_(1, 1)), 1);
    setText("txtHani", fw::NumText(fw::E_(std::max(n, 1), 1)), 2);
    Typ_Show();
}

void addPoints() {
    emptyRangeBoxes();
    show(names::fraInp_E, true);
    show(names::cmdCalc, false);
    focus(names::txtInp_E, 1);
}

}  // namespace least_squares_fitter
