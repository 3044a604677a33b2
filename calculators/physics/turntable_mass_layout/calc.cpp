#include <algorithm>
#include <string>

#include "fw/column_fit.h"
#include "fw/control_names.h"
#include "fw/sorting.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "swivel_inertia/materials.h"
#include "swivel_inertia/swivel_inertia.h"
#include "turntable_mass_layout.h"
#include "value_pages/value_pages.h"

namespace turntable_mass_layout {
namespace {

namespace names = fw::names;
constexpr int kLastColumn = 14;
constexpr float kTableX = 20, kTableY = 95;
// The table with its totals row ends above the window's bottom edge with
// 16 parts and the gaps between four sections; more go in pages of 16.
constexpr value_pages::Split kPartsSplit{16, 16};
value_pages::Pages Shown(kPartsSplit);

void show(std::string_view name, bool visible, int index = -1) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

struct Column {
    const char* head1;
    const char* head2;
    int16_t decimals, width;
};
// clang-format off
constexpr Column kColumns[kLastColumn + 1] = {
    {"断面",   "",        -1, 11},
    {"個数",   "",        0,  5},
    {"比重",   "",        2,  6},
    {"軸",     "",        -1, 3},
    {"X方向",  "mm",      1,  6},
    {"Y方向",  "mm",      1,  6},
    {"角度",   "deg",     2,  5},
    {"寸法1",  " mm",     1,  6},
    {"寸法2",  " mm",     1,  6},
    {"寸法3",  " mm",     1,  6},
    {"長さ",   " mm",     1,  6},
    {"質量",   "kg",      2,  10},
    {"重心",   "kg*m^2",  6,  9},
    {"旋回軸", "kg*m^2",  4,  9},
    {"旋回軸", "kgf*m^2", 4,  9},
};
// clang-format on

void setColumns() {
    for (int c = 0; c <= kLastColumn; ++c) {
        fw::Head_Txt(1, c) = kColumns[c].head1;
        fw::Head_Txt(2, c) = kColumns[c].head2;
        fw::Col_Keta(c) = kColumns[c].decimals;
        fw::Col_Width(c) = kColumns[c].width;
    }
}

// The group titles over the columns and the thin rule that joins them.
void groupTitles() {
    fw::Moji_XY_M4(0, fw::Col_X(4) + 8, 97, 10, "重心ずれ");
    fw::Moji_XY_M4(1, fw::Col_X(12) + 10, 97, 10, "J 慣性ﾓ-ﾒﾝﾄ");
    fw::Moji_XY_M4(1, fw::Col_X(14) + 9, 97, 10, "GD^2");
    const fw::table_print::RuleStyle thin{.pen = .333f};
    const float right = fw::Col_X(kLastColumn + 1);
    fw::table_print::ruleX(thin, fw::Col_X(0), 90, right);
    for (const float x : {fw::Col_X(0), fw::Col_X(4), fw::Col_X(6), fw::Col_X(12), fw::Col_X(14), right})
        fw::table_print::ruleY(thin, x, 95, 90);
}

// The delete marks of the parts on the page, on their rows.
void placeCutOptions(value_pages::Rows rows) {
    // The label stands just over the first row, wherever the table's font
    // size puts it.
    if (pm::Control* label = Form1.find(names::lblCut)) {
        label->move(12, fw::Row_Y(1) - 2.92f);
        label->setVisible(true);
    }
    for (int i = 1; i <= swivel_inertia::kMaxParts; ++i) {
        pm::Control* o = Form1.find(names::optCut, i);
        if (!o) continue;
        const bool onPage = i >= rows.first && i <= rows.last;
        o->setVisible(onPage);
        if (onPage) o->move(15, fw::Row_Y(i - rows.first + 1));
    }
    show(names::cmdDraw, true);
}

}  // namespace

void Calc() {
    fw::PubObj = &Form1;
    show(names::cmdCalc, false);
    for (int i = 0; i <= 9; ++i) {
        show(names::txmInp_E, false, i);
        show(names::txtInp_E, false, i);
        show("txdInp_E", false, i);
    }
    for (int i = 1; i <= 8; ++i)
        if (pm::Control* b = Form1.find(names::txtInp_E, i)) b->setText("");
    showAllPictures();
    const int n = Parts;
    // Grouped by section; the sort keeps the input order within a group.
    if (n >= 2) fw::Sort_E(1, n, kLastColumn, 0);
    fw::D_(0, 0) = static_cast<float>(n);
    for (int i = 1; i <= n; ++i)
        for (int c = 0; c <= kLastColumn; ++c) {
            fw::D_(i, c) = fw::E_(i, c);
            fw::D_Txt(i, c) = fw::E_Txt(i, c);
        }
    swivel_inertia::Kansei_Mo_4_SI(1);
    for (int i = 1; i <= n; ++i) {
        for (const int c : {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}) fw::E_(i, c) = fw::D_(i, c);
        fw::E_Txt(i, 3) = fw::D_Txt(i, 3);
        fw::O_Txt(i, 0) = sectionName(static_cast<int>(fw::E_(i, 0)));
    }
    Print_E();
    Sousa("Calc");
    ++fw::nCALC;
    for (int k = 1; k <= 4; ++k)
        if (pm::Control* o = Form1.find("optSection", k)) o->setValue(0);
    for (int k = 1; k <= 3; ++k)
        if (pm::Control* o = Form1.find("optJiku", k)) o->setValue(0);
    Chosen.section = Chosen.axis = 0;
}

void Print_E() {
    fw::PubObj = &Form1;
    Sousa("Print_E");
    Form1.cls();
    const int n = Parts;
    Shown.resize(n);
    const value_pages::Rows rows = Shown.rows();
    const int shown = rows.last - rows.first + 1;
    for (int r = 1; r <= shown; ++r) {
        const int i = rows.first + r - 1;
        for (int c = 0; c <= kLastColumn; ++c) {
            fw::O_(r, c) = fw::E_(i, c);
            fw::O_Txt(r, c) = fw::E_Txt(i, c);
        }
        fw::O_(r, 14) = 4 * fw::O_(r, 13);
        fw::Row_Color(r) = 0;
        fw::Row_Space(r) = r > 1 && fw::E_(i, 0) != fw::E_(i - 1, 0) ? -.5f : 0;
    }
    setColumns();
    int last = std::max(shown, 1);
    // The totals row (alone when the list is empty) of the whole list, on
    // its last page.
    if (n != 1 && rows.last == n) {
        last = shown + 1;
        for (int c = 0; c <= kLastColumn; ++c) {
            fw::O_(last, c) = 0;
            fw::O_Txt(last, c).clear();
        }
        for (int i = 1; i <= n; ++i) {
            fw::O_(last, 11) += fw::E_(i, 11);
            fw::O_(last, 14) += 4 * fw::E_(i, 13);
        }
        fw::O_(last, 13) = swivelInertiaTotal();
        fw::Zero_Last_Off = 1;
        fw::Row_Space(last) = .8f;
        fw::Row_Color(last) = 3;
    }
    // Columns as wide as their longest values, the table set smaller where
    // that would carry it across the frame line.
    const float size = fw::fitTable(0, kLastColumn, last, 2, kTableX, 10);
    fw::PrintJL_2(kTableX, kTableY, size, 0, 2, -1, last, -kLastColumn);
    // The totals row's title on its line, in its font.
    if (last > shown && n != 1) fw::Moji_XY_M4(3, 26, fw::Row_Y(last) + fw::Moji_H(size) + 4, size, "合計");
    groupTitles();
    placeCutOptions(rows);
    Shown.showControls(Form1);
}

float swivelInertiaTotal() {
    float total = 0;
    for (int i = 1; i <= Parts; ++i) total += fw::E_(i, 13);
    return total;
}

void turnPartsPage(int option) { value_pages::turnPage(Form1, Shown, option, Print_E); }

}  // namespace turntable_mass_layout
