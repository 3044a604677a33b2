/*
 * Draws polylines on linear, semi-log and log-log axes, through points passed in directly or read
 * from the framework tables V_, D_, O_ and E_. The table routines gather rows into a Series and
 * hand it to drawPolyline together with the kind of axes. Checks come before drawing, and a failed
 * one ends the program with a message, so no part of a refused curve appears.
 */
#include "graphs/curves.h"

#include <string>
#include <vector>

#include "fw/convert.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/tables.h"
#include "graphs/axes_state.h"
#include "graphs/markers.h"
#include "polyline.h"
#include "svc/services.h"

namespace graphs {
namespace {

using namespace detail;
using Series = std::vector<DataPoint>;

// Does not return, so the code after a refused condition can count on that condition being met and
// needs no else branch.
[[noreturn]] void refuse(const std::string& prompt, const std::string& routine) {
    fw::endAfterMessage(prompt, svc::kOkOnly, "Sub " + routine);
}

// Rows 1 to the count in row 0 of column jy; no row at all is refused
// with `noRows`.
Series columnSeries(const fw::Table2<float>& t, int jx, int jy, const std::string& noRows, const std::string& routine) {
    const double count = t(0, jy);
    // Negated so that a NaN count is refused as well.
    if (!(count >= 1)) refuse(noRows, routine);
    Series s;
    // The count stays a double and is not rounded: 3.7 reads rows 1 to 3.
    for (int i = 1; i <= count; ++i) s.push_back({t(i, jx), t(i, jy)});
    return s;
}

// Rows iSta to iEnd; the first row even when iEnd lies before it.
Series oSeries(int jy, int iSta, int iEnd) {
    // X comes from column 0 of O_, which is why requireJy turns away a jy of 0. With iSta 5 and
    // iEnd 3 the series holds row 5 alone.
    Series s{{fw::O_(iSta, 0), fw::O_(iSta, jy)}};
    for (int i = iSta + 1; i <= iEnd; ++i) s.push_back({fw::O_(i, 0), fw::O_(i, jy)});
    return s;
}

// Rows 1 to Ei_MAX; while the caller leaves Ei_MAX at 0, E_(0, 0) gives
// the count of this call (kept nowhere, so a later table is read anew).
Series eSeries(const std::string& noRows, const std::string& routine) {
    // With Ei_MAX 0 and E_(0, 0) = 12, rows 1 to 12 are read. A negative Ei_MAX is not 0, so it is
    // used as it stands and refused by the next test.
    const int n = fw::Ei_MAX != 0 ? fw::Ei_MAX : fw::CInt(fw::E_(0, 0));
    if (n < 1) refuse(noRows, routine);
    Series s;
    for (int i = 1; i <= n; ++i) s.push_back({fw::E_(i, 1), fw::E_(i, 2)});
    return s;
}

// The series counts from 0 but the table rows from 1, so k + 1 is the row to report. A NaN fails
// the test Y > 0 and is reported too.
void requireColumnY(const Series& s, const std::string& table, const std::string& routine) {
    for (std::size_t k = 0; k < s.size(); ++k) {
        if (s[k].Y > 0) continue;
        fw::Msg_3("i", static_cast<int>(k + 1), table + "(i, Jy)", s[k].Y, table + "(i, jy)", s[k].Y, "Sub " + routine);
        fw::endProgram();
    }
}

// 0 itself is refused along with negative values, since it has no logarithm.
void refuseUnlessPositive(const char* name, float v, const std::string& routine) {
    if (!(v <= 0)) return;
    refuse(std::string(name) + " <= 0   " + name + " = " + fw::NumText(v), routine);
}

void requireJy(int jy, const std::string& routine) {
    if (jy == 0) refuse("Jy = 0 です    J = 0 は Jx です", routine);
}

}  // namespace

// ---- linear axes ----

void Grid_D_Line(float pen, float X1, float Y1, float X2, float Y2) {
    drawPolyline(pen, Axes::Linear, {{X1, Y1}, {X2, Y2}});
}

void Grid_D_Line_V(float pen, int jx, int jy) {
    drawPolyline(pen, Axes::Linear, columnSeries(fw::V_, jx, jy, "V_(0, jy) = 0 です", "Grid_D_Line_V"));
}

void Grid_D_Line_D(float pen, int jx, int jy) {
    drawPolyline(pen, Axes::Linear, columnSeries(fw::D_, jx, jy, "D_(0, jy) = 0 です", "Grid_D_Line_D"));
}

void Grid_D_Line_O(float pen, int jy, int iSta, int iEnd) {
    requireJy(jy, "Grid_D_Line_O");
    // One row makes no line, so the point gets a circle instead; Grid_D_Ten divides the 5 by Ko.
    if (iSta == iEnd) {
        Grid_D_Ten(pen, fw::O_(iSta, 0), fw::O_(iSta, jy), 5);
        return;
    }
    drawPolyline(pen, Axes::Linear, oSeries(jy, iSta, iEnd));
}

void Grid_D_Line_E(float pen) {
    drawPolyline(pen, Axes::Linear, eSeries("Ei_MAX も E_(0, 0) = 0 です", "Grid_D_Line_E"));
}

// ---- linear X, logarithmic Y ----

void Grid_DL_Line(float pen, float X1, float Y1, float X2, float Y2) {
    refuseUnlessPositive("Y1", Y1, "Grid_DL_Line");
    refuseUnlessPositive("Y2", Y2, "Grid_DL_Line");
    drawPolyline(pen, Axes::SemiLog, {{X1, Y1}, {X2, Y2}});
}

// X is linear here and may be 0 or negative; Y alone has to be above 0.
void Grid_DL_Line_V(float pen, int jx, int jy) {
    const Series s = columnSeries(fw::V_, jx, jy, "V_(0, jy) = 0 です", "Grid_DL_Line_V");
    requireColumnY(s, "V_", "Grid_DL_Line_V");
    drawPolyline(pen, Axes::SemiLog, s);
}

void Grid_DL_Line_D(float pen, int jx, int jy) {
    const Series s = columnSeries(fw::D_, jx, jy, "D_(0, jy) = 0 です", "Grid_DL_Line_D");
    requireColumnY(s, "D_", "Grid_DL_Line_D");
    drawPolyline(pen, Axes::SemiLog, s);
}

void Grid_DL_Line_O(float pen, int jy, int iSta, int iEnd) {
    const std::string routine = "Grid_DL_Line_O";
    requireJy(jy, routine);
    // Tests the rows before any are gathered. When iEnd lies before iSta the loop does nothing,
    // and the range tests below refuse the call.
    for (int i = iSta; i <= iEnd; ++i)
        if (fw::O_(i, jy) <= 0) refuse("O_(i, Jy) <= 0", routine);
    if (iSta == 0) refuse("i = 200 でも O_(i, jy) に 数値 が ない", routine);
    // At least two rows are needed: iSta 4 with iEnd 4 ends the program here, where Grid_D_Line_O
    // would draw a circle.
    if (iSta >= iEnd) refuse("O_(i, jy) に 数値 が ない", routine);
    drawPolyline(pen, Axes::SemiLog, oSeries(jy, iSta, iEnd));
}

// ---- log-log ----

void Grid_LL_Line(float pen, float X1, float Y1, float X2, float Y2) {
    // The values are tested in this order, and the message names the first one that fails.
    refuseUnlessPositive("X1", X1, "Grid_LL_Line");
    refuseUnlessPositive("Y1", Y1, "Grid_LL_Line");
    refuseUnlessPositive("X2", X2, "Grid_LL_Line");
    refuseUnlessPositive("Y2", Y2, "Grid_LL_Line");
    drawPolyline(pen, Axes::LogLog, {{X1, Y1}, {X2, Y2}});
}

void Grid_LL_Line_V(float pen, int jx, int jy) {
    const Series s = columnSeries(fw::V_, jx, jy, "V_(0, jy) = 0 です    V_(0, jy) に iEND", "Grid_LL_Line_V");
    requireColumnY(s, "V_", "Grid_LL_Line_V");
    drawPolyline(pen, Axes::LogLog, s);
}

void Grid_LL_Line_D(float pen, int jx, int jy) {
    const Series s = columnSeries(fw::D_, jx, jy, "iEND = D_(0, jy) = 0 です", "Grid_LL_Line_D");
    requireColumnY(s, "D_", "Grid_LL_Line_D");
    drawPolyline(pen, Axes::LogLog, s);
}

void Grid_LL_Line_O(float pen, int jy, int iSta, int iEnd) {
    requireJy(jy, "Grid_LL_Line_O");
    // Both columns go onto logarithmic axes, so each row needs X and Y above 0.
    for (int i = iSta; i <= iEnd; ++i) {
        if (fw::O_(i, 0) > 0 && fw::O_(i, jy) > 0) continue;
        fw::Msg_3("i", i, "O_(i, 0)", fw::O_(i, 0), "O_(i, jy)", fw::O_(i, jy), "Sub Grid_LL_Line_O");
        fw::endProgram();
    }
    // The single row has passed the loop above, so Grid_LL_Ten gets positive values; it uses the 5
    // as the radius without dividing by Ko.
    if (iSta == iEnd) {
        Grid_LL_Ten(pen, fw::O_(iSta, 0), fw::O_(iSta, jy), 5);
        return;
    }
    drawPolyline(pen, Axes::LogLog, oSeries(jy, iSta, iEnd));
}

void Grid_LL_Line_E(float pen) {
    const Series s = eSeries("Ei_MAX も E_(0, 0) 0 です", "Grid_LL_Line_E");
    // Either value at 0 or below ends the program: a third row of (2, 0) is reported with i = 3.
    for (std::size_t k = 0; k < s.size(); ++k) {
        if (s[k].X > 0 && s[k].Y > 0) continue;
        fw::Msg_3("i", static_cast<int>(k + 1), "E_(i, 1)", s[k].X, "E_(i, 2)", s[k].Y, "Sub Grid_LL_Line_E");
        fw::endProgram();
    }
    drawPolyline(pen, Axes::LogLog, s);
}

}  // namespace graphs
