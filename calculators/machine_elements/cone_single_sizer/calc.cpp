/*
 * Runs one sizing calculation and shows its result as text, a table and two graphs. Calc_2 checks
 * the five input rows, searches the catalog for a bearing and sweeps the axial load into the
 * shared R_ table. The text, the table and the curves are then drawn from that sweep, with Ri_MAX
 * as the row count. The text must come before the table because it sets the table's position.
 */
#include <cmath>
#include <string>

#include "bearings/tapered_roller_catalog.h"
#include "cone_single_sizer.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/page_reset.h"
#include "fw/pen.h"
#include "fw/rounding.h"
#include "fw/shown_number.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "graphs/curves.h"
#include "graphs/linear_axes.h"
#include "graphs/markers.h"
#include "pm/page.h"
#include "svc/services.h"

namespace cone_single_sizer {

// Set by resultTexts just below the life line and read by Print_R.
float tableX = 0, tableY = 0;

namespace {

using bearings::BeaT_;
using bearings::BeaTm_;
namespace names = fw::names;

constexpr int kLastColumn = 8;
constexpr float kRedWide = .9002f;  // red, width 2

// e, Y2 and Yo as the data lines write them: a leading blank, and a "0"
// in place of the blank before a fraction (0.35, not .35).
std::string factorText(float v) { return v > 0 && v < 1 ? fw::ZeroBeforePoint(fw::NumText(v)) : fw::NumTextSigned(v); }

// Turns the required hours into years at 300 hours a year: 8700 h gives 29 years. The fixed
// coordinates serve when the caption of row 5 is not found.
void yearsLine(float Lreq) {
    pm::Control* caption = Form1.find(names::txmInp, 5);
    const float x = caption ? static_cast<float>(caption->left()) : 5;
    const float y = caption ? static_cast<float>(caption->top()) + 8 : 47;
    const float years = fw::Pround_Sig(Lreq / 300.0, 3);
    fw::Moji_XY(3, x, y, 10, "1年 300(日), 1日 1(h) 運転で " + fw::NumText(years) + "(年)の寿命");
}

// The chosen bearing's data and its life at the full axial load; returns
// the y of the life line.
float resultTexts(int row, float Lh) {
    pm::Control* caption = Form1.find(names::txmInp, 1);
    const float x = (caption ? static_cast<float>(caption->left()) : 5) + 1;
    float y = 51;
    fw::Moji_XY(1, x, y, 10, "Data No. = " + fw::NumText(row));
    fw::Moji_XY(1, x + 50, y, 10, "呼び = " + BeaTm_(row, 1));
    y += 5;
    fw::Moji_XY(0, x, y, 10, "d =" + fw::NumTextSigned(BeaT_(row, 2)) + "(mm)");
    fw::Moji_XY(0, x + 50, y, 10, "D =" + fw::NumTextSigned(BeaT_(row, 3)) + "(mm)");
    y += 5;
    fw::Moji_XY(0, x, y, 10, "Cr =" + fw::NumTextSigned(BeaT_(row, 9)) + "(kgf)");
    fw::Moji_XY(0, x + 50, y, 10, "Cor =" + fw::NumTextSigned(BeaT_(row, 10)) + "(kgf)");
    y += 5;
    fw::Moji_XY(0, x, y, 10, "e =" + factorText(BeaT_(row, 12)));
    fw::Moji_XY(0, x + 25, y, 10, "Y2 =" + factorText(BeaT_(row, 13)));
    fw::Moji_XY(0, x + 50, y, 10, "Yo =" + factorText(BeaT_(row, 14)));
    y += 5;
    fw::Moji_XY(1, x, y, 11, "寿命 = " + fw::NumText(Lh) + "(h)");
    // The text starts at 51 and moves down four times by 5, so the table begins at 71 + 6 = 77.
    tableX = x - 4;
    tableY = y + 6;
    return y;
}

// Fills the headings and widths that the table is printed with, so it has to run before Print_R.
// Index 0 is left blank to let j match the R_ columns 1 to 8.
void tableLayout() {
    // clang-format off
    static const char* const kHead1[kLastColumn + 1] = {"", " Fa", "Fa/Fr", " X", " Y", "Pr", "Por", "寿命", "寿命"};
    static const char* const kHead2[kLastColumn + 1] = {"", " kgf", "   ", "   ", "   ", "kgf", "kgf", "10^6回", "ｈ"};
    // clang-format on
    constexpr int16_t kWidths[kLastColumn + 1] = {0, 7, 7, 5, 6, 7, 7, 9, 9};
    for (int j = 1; j <= kLastColumn; ++j) {
        fw::Col_Keta(j) = 4;
        fw::Col_Width(j) = kWidths[j];
        fw::Head_Txt(1, j) = kHead1[j];
        fw::Head_Txt(2, j) = kHead2[j];
    }
    fw::Head_Color(1) = 1;
    fw::Head_Color(2) = 3;
}

// The sweep's points joined by red lines of width 2 (a single point marked).
void curve(int column) {
    // A full sweep of 20 steps has 21 points and so 20 lines. An axial load of 0 gives one point,
    // for which the loop draws nothing.
    const int n = fw::Ri_MAX;
    if (n == 1) graphs::Grid_D_Ten(kRedWide, fw::R_(1, 1), fw::R_(1, column), 1);
    for (int i = 2; i <= n; ++i)
        graphs::Grid_D_Line(kRedWide, fw::R_(i - 1, 1), fw::R_(i - 1, column), fw::R_(i, 1), fw::R_(i, column));
}

void graphsOfSweep(float Fa) {
    const int n = fw::Ri_MAX;
    // Without axial load the one point stands at the left of an axis to 1.
    const float right = Fa > 0 ? Fa : 1;
    // Life is taken to be longest, and Pr smallest, in row 1 where the axial load is 0, so the
    // axis limits come from the end rows without a scan. The factor 1.09 keeps the Pr axis open
    // when both ends are equal: 1000 at each gives 1000 to 1090. Each curve is drawn before the
    // next Grid_0 sets up other axes.
    graphs::Grid_0(120, 207, 95, 175, 0, right, 0, 1.01f * fw::R_(1, 8), "Fa (kgf)", "寿命 (h)");
    curve(8);
    graphs::Grid_0(120, 207, 15, 95, 0, right, fw::R_(1, 5), 1.09f * fw::R_(n, 5), "Fa (kgf)",
                   "Pr 等価 ﾗｼﾞｭｱﾙ荷重 (kgf)");
    curve(5);
    fw::Pen_Set(0);
}

}  // namespace

void Print_R() {
    if (fw::Ri_MAX == 0 && fw::R_(0, 0) == 0) {
        svc::services().msgBox("ﾌﾟﾘﾝﾄする結果がありません\r\rRi_MAX = 0 And R_(0, 0) = 0", svc::kOkOnly,
                               "Private Sub Print_R");
        return;
    }
    // The count can also stand in R_(0, 0), which is used when Ri_MAX is 0.
    if (fw::Ri_MAX == 0) fw::Ri_MAX = static_cast<int16_t>(fw::R_(0, 0));
    const int n = fw::Ri_MAX;
    for (int j = 1; j <= kLastColumn; ++j) fw::Col_Band(j) = j <= 2 ? .997f : j <= 6 ? .989f : .899f;
    // In a full sweep row i holds (i - 1) / 20 of the axial load, so the gaps fall at rows 6, 11,
    // 16 and 21: a quarter, a half, three quarters and all of it.
    for (int i = 6; i <= n; i += 5) fw::Row_Space(i) = .5f;
    for (int i = 1; i <= n; ++i)
        for (int j = 0; j <= kLastColumn; ++j) {
            fw::O_(i, j) = fw::R_(i, j);
            fw::O_Txt(i, j) = fw::R_Txt(i, j);
        }
    // Marks the last row, the one at the full axial load.
    fw::Row_Color(n) = 1;
    fw::Moji_XY(0, tableX + 1, tableY - 2, 10, "参考 ﾃﾞｰﾀ (Fa ｱｷｼｱﾙ荷重 の 影響)");
    fw::PrintJL_2(tableX, tableY, 10, 0, 2, -1, n, kLastColumn);
    fw::Row_Flag_Clr();
}

void Calc_2() {
    // Set ahead of the drawing, since calls such as Moji_XY are not told which page to use.
    fw::PubObj = &Form1;
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
    fw::resetPage(&Form1, {.clear = fw::PageReset::Clear::Current,
                           .hideCalc = true,
                           .hidePause = true,
                           .guides = fw::PageReset::Guides::Emptied});
    // A value typed without Enter is checked as Enter checks it.
    float v[6] = {};
    for (int i = 1; i <= 5; ++i) {
        v[i] = rowValue(i);
        // Only the size of the two loads counts for a single bearing: -500 is checked and
        // calculated as 500.
        if (i <= 2) v[i] = std::fabs(v[i]);
        if (refused(i, v[i])) return;
    }
    const float Fr = v[1], Fa = v[2], minBore = v[3], n = v[4], Lreq = v[5];
    yearsLine(Lreq);

    const int row = searchBearing(Fr, Fa, minBore, n, Lreq);
    // BeaT_(0, 0) holds the number of catalog rows, and the search returns one more than that when
    // no bearing will do. There is then no valid row to sweep, so the calculation ends with a
    // message.
    if (row > static_cast<int>(BeaT_(0, 0))) {
        fw::Msg_1("No", row, "Calc_2");
        return;
    }
    const int rows = sweep(row, Fr, Fa, n);
    // The last sweep row is at the full axial load, so its column 8 is the life under the loads
    // entered.
    resultTexts(row, fw::R_(rows, 8));
    tableLayout();
    Print_R();
    graphsOfSweep(Fa);
    Sousa("End");
    // Counts completed calculations only; a refused value or a failed search returns earlier.
    ++fw::nCALC;
}

}  // namespace cone_single_sizer
