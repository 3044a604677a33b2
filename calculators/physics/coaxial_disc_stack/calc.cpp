#include <algorithm>
#include <cmath>
#include <string>

#include "coaxial_disc_stack.h"
#include "drawing/dimensions.h"
#include "drawing/kit_state.h"
#include "drawing/leaders.h"
#include "drawing/lines.h"
#include "drawing/rectangle.h"
#include "drawing/scale.h"
#include "drawing/texts.h"
#include "fw/column_fit.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/shown_number.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "swivel_inertia/materials.h"
#include "value_pages/value_pages.h"

namespace coaxial_disc_stack {
namespace {

namespace names = fw::names;
constexpr double kPi = 3.14159265358979;
constexpr float kTableX = 50, kTableY = 60;
// The table with its totals row ends above the drawing of the parts with
// 8 parts; more go in pages of 8.
constexpr value_pages::Split kPartsSplit{8, 8};
value_pages::Pages Shown(kPartsSplit);

void show(std::string_view name, bool visible, int index = -1) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

// A part's mass (kg) and moment of inertia about the axis (kg*m^2), from
// its row as typed (a hollow cylinder; the length's sign only says which
// way it was measured).
struct PartInertia {
    double m, J;
};
PartInertia partInertia(int i) {
    const double D = fw::E_(i, 2), d = fw::E_(i, 3), L = std::fabs(fw::E_(i, 4));
    const double m = fw::E_(i, 5) / 1e6 * kPi / 4 * (D * D - d * d) * L;
    return {m, m * ((D / 2000) * (D / 2000) + (d / 2000) * (d / 2000)) / 2};
}

// Column settings: header lines, decimals, width and band.
struct Column {
    const char* head1;
    const char* head2;
    int16_t decimals, width;
    float band;
};
// clang-format off
constexpr Column kColumns[9] = {
    {"", "", 0, 0, 0},
    {"左端位置",   " mm    ", 1, 10, 0},
    {"外径",       " mm    ", 3, 9,  .997f},
    {"内径",       " mm    ", 3, 9,  .997f},
    {"長さ",       " mm    ", 3, 9,  .997f},
    {"比重",       "       ", 2, 8,  .997f},
    {"質量",       "kg     ", 3, 10, .989f},
    {"慣性ﾓ-ﾒﾝﾄ",  "kg*m^2 ", 7, 12, .899f},
    {"GD^2",       "kgf*m^2", 7, 12, .896f},
};
// clang-format on

void setColumns() {
    for (int c = 1; c <= 8; ++c) {
        fw::Head_Txt(1, c) = kColumns[c].head1;
        fw::Head_Txt(2, c) = kColumns[c].head2;
        fw::Col_Keta(c) = kColumns[c].decimals;
        fw::Col_Width(c) = kColumns[c].width;
        fw::Col_Band(c) = kColumns[c].band;
    }
}

// The totals of the whole list (n parts) in print row `total`, on the
// list's last page.
// The totals are summed from the parts' values as computed, not from the
// rounded ones the rows show: fifty rounded rows could move a shown digit.
void fillTotals(int total, int n) {
    for (int c = 0; c <= 8; ++c) fw::O_(total, c) = 0;
    fw::O_Txt(total, 0).clear();
    double m = 0, J = 0;
    for (int i = 1; i <= n; ++i) {
        const PartInertia part = partInertia(i);
        m += part.m;
        J += part.J;
    }
    fw::O_(total, 6) = fw::CSng(m);
    fw::O_(total, 7) = fw::CSng(J);
    fw::O_(total, 8) = fw::CSng(4 * J);
}

// The first row of the largest J.
int largestRow() {
    int row = 1;
    for (int i = 2; i <= Parts; ++i)
        if (fw::O_(i, 7) > fw::O_(row, 7)) row = i;
    return row;
}

// The delete marks of the parts on the page, on their rows.
void placeCutOptions(value_pages::Rows rows) {
    if (pm::Control* label = Form1.find(names::lblCut)) {
        label->move(42, 66);
        label->setVisible(Parts > 0);
    }
    for (int i = 1; i <= swivel_inertia::kMaxParts; ++i) {
        pm::Control* o = Form1.find(names::optCut, i);
        if (!o) continue;
        const bool onPage = i >= rows.first && i <= rows.last;
        o->setVisible(onPage);
        if (onPage) o->move(46, fw::Row_Y(i - rows.first + 1));
    }
}

}  // namespace

void Draw_Legend() {
    Result_Clear();
    drawing::Ko = 1;
    // 2 mm right of the page's origin: the leader's text then clears the
    // material frame on its left.
    drawing::Xoo = 2;
    drawing::Yoo = 0;
    drawing::gLeader(2.0091f, 50, 160, 3, "基準位置");
    drawing::Gi(1, 48, 160, 80, 160);
    drawing::Gs(11.0092f, 58, 164, 0, 20, 2, 0);
    drawing::Gs(11.0092f, 58, 154, 0, 20, 2, 0);
    drawing::gSunpo(1.0001f, 50, 162, 58, 166, 154, -1, "X", -1);
    drawing::gSunpo(1.0001f, 58, 162, 78, 166, 154, -1, "長さ", -1);
    drawing::gSunpo(6.0001f, 78, 156, 78, 164, 79.5f, 1, "", -1);
    drawing::gSunpo(6.0001f, 78, 154, 78, 166, 79.5f, 2, "D", -1);
    drawing::gMoji_Tate(84, 159, "d", 0);
}

void Calc() {
    fw::PubObj = &Form1;
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
    show(names::cmdCalc, false);
    for (int i = 1; i <= Parts; ++i) {
        const PartInertia part = partInertia(i);
        fw::E_(i, 6) = fw::Pround_Sig(part.m, 3);
        fw::E_(i, 7) = fw::Pround_Sig(part.J, 3);
    }
    Print_Table();
    clearRows();
    show(names::fraInp_E, true);
    if (pm::Control* first = Form1.find(names::txtInp_E, 1)) Form1.setFocus(*first);
    Draw_Body(2, 60);
    Sousa("Calc");
    ++fw::nCALC;
}

void Print_Table() {
    Draw_Legend();
    const int n = Parts;
    Shown.resize(n);
    Shown.showControls(Form1);
    if (n <= 0) return;
    const value_pages::Rows rows = Shown.rows();
    const int shown = rows.last - rows.first + 1;
    for (int r = 1; r <= shown; ++r) {
        const int i = rows.first + r - 1;
        fw::O_Txt(r, 0).clear();
        for (int c = 1; c <= 7; ++c) fw::O_(r, c) = fw::E_(i, c);
        // GD² rounded once, from J as computed: four times the rounded J
        // would show a third digit J does not have (4 x .0133 = .0532 for
        // J = .01325, GD² = .0530).
        fw::O_(r, 8) = fw::Pround_Sig(4 * partInertia(i).J, 3);
    }
    for (int r = 1; r <= shown + 1; ++r) {
        const int i = rows.first + r - 1;
        fw::Row_Color(r) = 0;
        fw::Row_Space(r) = r > 1 && (i - 1) % 3 == 0 ? -.5f : 0;
    }
    if (const int largest = largestRow(); largest >= rows.first && largest <= rows.last)
        fw::Row_Color(largest - rows.first + 1) = 1;
    fw::Moji_XY(1, 54, 54, -10, "慣性ﾓ-ﾒﾝﾄ が max の 部品 を 赤字で表示しています");
    setColumns();
    // 8-digit places and sizes: decimals give way first, then a column
    // grows to its longest value (the table has room up to the frame line).
    const int printed = rows.last < n || n == 1 ? shown : shown + 1;
    if (printed > shown) fillTotals(shown + 1, n);
    fw::fitColumnDecimals(1, 8, 1, printed, 2, 10);
    fw::fitColumnWidths(1, 8, 1, printed, 2, 10);
    if (n == 1) {
        fw::PrintJL(kTableX, kTableY, 10, 0, 2, 1, 1, 8);
    } else if (rows.last < n) {
        fw::PrintJL_2(kTableX, kTableY, 10, 0, 2, -1, shown, 8);
    } else {
        const int total = shown + 1;
        fw::Zero_Last_Off = 1;
        fw::Row_Space(total) = .5f;
        fw::Row_Color(total) = 3;
        fw::PrintJL_2(kTableX, kTableY, 10, 0, 2, -1, total, 8);
        // On the totals row's line, as its cells stand.
        fw::Moji_XY(3, 56, fw::Row_Y(total) + fw::Moji_H(10), 10, "合計");
    }
    placeCutOptions(rows);
}

void turnPartsPage(int option) {
    value_pages::turnPage(Form1, Shown, option, [] {
        Print_Table();
        Draw_Body(2, 60);
    });
}

void Draw_Body(float f, float q) {
    const int n = Parts;
    if (n <= 0) return;
    float Xmin = 10000, Xmax = 0, Dmax = 0;
    for (int i = 1; i <= n; ++i) {
        Xmin = std::min(Xmin, fw::E_(i, 1));
        Xmax = std::max(Xmax, fw::E_(i, 1) + fw::E_(i, 4));
        Dmax = std::max(Dmax, fw::E_(i, 2));
    }
    drawing::Ko = f * drawing::gScale(0, Xmax, 1, Dmax, 1);
    drawing::Xoo = q * drawing::Ko;
    drawing::Yoo = 45 * drawing::Ko;
    const float Ko = drawing::Ko;
    drawing::Gi(1.0001f, Xmin - 3 * Ko, 0, Xmax + 3 * Ko, 0);
    for (int i = 1; i <= n; ++i) {
        const float X = fw::E_(i, 1), D = fw::E_(i, 2), d = fw::E_(i, 3), L = fw::E_(i, 4);
        // The part entered last in blue.
        const float pen = i == n ? .0091f : .0001f;
        if (d != 0) {
            drawing::Gs(1 + pen, X, d / 2, 0, L, (D - d) / 2, 0);
            drawing::Gs(1 + pen, X, -D / 2, 0, L, (D - d) / 2, 0);
        } else {
            drawing::Gs(2 + pen, X, 0, 0, L, D, 0);
        }
    }
    float A = 0, w = 0, B = 0;
    if (n == 1) {
        A = w = -fw::E_(1, 2) / 2;
        B = fw::E_(1, 1) + fw::E_(1, 4);
    } else {
        auto first = [n](auto test) {
            for (int i = 1; i <= n; ++i)
                if (test(i)) return i;
            return 1;
        };
        A = -fw::E_(first([Xmin](int i) { return fw::E_(i, 1) <= Xmin; }), 2) / 2;
        w = -fw::E_(first([Xmax](int i) { return fw::E_(i, 1) + fw::E_(i, 4) >= Xmax; }), 2) / 2;
        const int widest = first([Dmax](int i) { return fw::E_(i, 2) >= Dmax; });
        B = fw::E_(widest, 1) + fw::E_(widest, 4);
    }
    drawing::gSunpo(1, Xmin, A, Xmax, w, -Dmax / 2, -1, "", 0);
    drawing::gSunpo(6, B, -Dmax / 2, B, Dmax / 2, Xmax, 2, "", 0);
    fw::Moji_XY(0, 8, 137, 10, "Scale = 1/" + fw::ShownNumber(Ko, 2));
    if (n > 1) fw::Moji_XY(3, 8, 143, 10, "青線は 最後に入れた部品");
}

}  // namespace coaxial_disc_stack
