// The ten curves, their tables and their graph on the second window.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "exponent_sweep_sizing.h"
#include "fw/column_fit.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/form2.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/shown_number.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "graphs/axes_state.h"
#include "graphs/label_placer.h"
#include "graphs/linear_axes.h"
#include "graphs/markers.h"
#include "size_series/input_rows.h"
#include "size_series/window_steps.h"
#include "svc/services.h"

namespace exponent_sweep_sizing {

std::array<Curve, kCurves> Curves{};
float Ymin = 0, Ymax = 0;

namespace {

namespace names = fw::names;

using pm::kRed, pm::kBlue;
// First value row of the value table in O_.
constexpr int kFirstRow = 11;

void show(std::string_view name, bool visible) {
    if (pm::Control* c = Form1.find(name)) c->setVisible(visible);
}

float X(int j) { return fw::O_(10 + j, 0); }

// Values from here up print in E notation.
constexpr float kWideValue = 1e7f;

// Columns of 7 and 9 characters at 10 points, as the tables were first
// laid out; a column only grows for what it holds.
constexpr float kTableSize = 10, kTableX = 25;
constexpr int16_t kXWidth = 7, kCurveWidth = 9;
constexpr int kCoefficientDecimals = 5;

// One layout for the two tables, which stand one over the other with
// their rules lined up: each column as wide as the longer of its texts in
// either table, at the font size that keeps both left of the frame line.
struct TwoTables {
    float size = kTableSize;
    std::array<int16_t, kCurves + 1> widths{};
};

void fillCoefficients() {
    fw::O_Txt(1, 0) = "    a";
    fw::O_Txt(2, 0) = "    b";
    for (int k = 1; k <= kCurves; ++k) {
        // A huge a to 3 significant digits, to fit its column as the values do.
        const Curve& c = Curves[static_cast<std::size_t>(k - 1)];
        fw::O_(1, k) = std::fabs(c.a) >= kWideValue ? fw::Pround_Sig(c.exactA, 3) : c.a;
        fw::O_(2, k) = c.b;
    }
}

// The widths both tables need at `size`: the coefficients' rows 1..2 at
// their 5 decimals, the values' rows at the decimals Col_Keta holds.
TwoTables twoTablesAt(float size, size_series::ValueRows rows, bool values) {
    TwoTables t;
    t.size = size;
    for (int c = 0; c <= kCurves; ++c) {
        const fw::ColumnLook coefficient{.textColumn = c == 0, .decimals = kCoefficientDecimals, .fontSize = size};
        int16_t w = std::max(c == 0 ? kXWidth : kCurveWidth, fw::fittedColumnWidth(c, 1, 2, coefficient, {}));
        if (values) {
            const fw::ColumnLook value{.decimals = fw::Col_Keta(c), .fontSize = size};
            w = std::max(w, fw::fittedColumnWidth(c, 10 + rows.first, 10 + rows.last, value, {}));
        }
        t.widths[static_cast<std::size_t>(c)] = w;
    }
    return t;
}

TwoTables layTwoTables(size_series::ValueRows rows, bool values) {
    for (float size = kTableSize;; size -= 1) {
        const TwoTables t = twoTablesAt(size, rows, values);
        int total = 0;
        for (const int16_t w : t.widths) total += w;
        if (size <= 8 || kTableX + total * fw::table_print::charWidth(size) <= fw::kFrameLineX - 2) return t;
    }
}

void printCoefficients(const TwoTables& t) {
    fillCoefficients();
    fw::Col_Keta(0) = -1;
    for (int c = 0; c <= kCurves; ++c) {
        if (c > 0) fw::Col_Keta(c) = kCoefficientDecimals;
        fw::Col_Width(c) = t.widths[static_cast<std::size_t>(c)];
    }
    for (int r = 1; r <= 2; ++r) {
        fw::Row_Under(r) = 0;
        fw::Row_Space(r) = 0;
    }
    fw::Row_Color(1) = 1;
    fw::Row_Color(2) = 3;
    fw::PrintJL(kTableX, 55, t.size, 0, 0, -1, 2, -kCurves);
}

// The values first..last of the table (its page) made ready to print: their
// decimals, and the values from 1e7 up rounded to 3 significant
// digits ("1.13E+07"; in full they would need far wider columns). Returns
// the cells rounded with the values they held, which the graph needs back.
std::vector<std::pair<std::pair<int, int>, float>> prepareValues(size_series::ValueRows rows, int d) {
    for (int c = 0; c <= kCurves; ++c) {
        fw::Col_Keta(c) = static_cast<int16_t>(d);
        fw::Col_Width(c) = c == 0 ? kXWidth : kCurveWidth;
    }
    std::vector<std::pair<std::pair<int, int>, float>> kept;
    for (int j = rows.first; j <= rows.last; ++j)
        for (int c = 0; c <= kCurves; ++c)
            if (float& v = fw::O_(10 + j, c); std::fabs(v) >= kWideValue) {
                kept.push_back({{10 + j, c}, v});
                v = c == 0 ? fw::Pround_Sig(v, 3) : shortCurveValue(Curves[static_cast<std::size_t>(c - 1)], X(j), 3);
            }
    // Beside a 7-digit value a column of 9 characters has no room for decimals.
    fw::fitColumnDecimals(0, kCurves, 10 + rows.first, 10 + rows.last, 0, kTableSize);
    return kept;
}

// The values prepared, from y 62.9, in the columns of the coefficients, the
// row of X1 red and underlined
// (their X column titled on the coefficients' last line).
void printValues(size_series::ValueRows rows, float X1, const TwoTables& t) {
    fw::Moji_XY(0, 26, fw::Row_Y(2) + fw::Moji_H(t.size), t.size, "X");
    // Row styles after the coefficients' call, which clears them.
    for (int j = rows.first; j <= rows.last; ++j) {
        const int r = 10 + j;
        fw::Row_Space(r) = j % 5 == 0 ? -0.5f : 0;
        const bool reference = X(j) == X1;
        fw::Row_Under(r) = reference ? 1 : 0;
        fw::Row_Color(r) = reference ? 1 : 0;
        fw::Row_Bold(r) = 0;
    }
    for (int c = 0; c <= kCurves; ++c) fw::Col_Width(c) = t.widths[static_cast<std::size_t>(c)];
    fw::Col_Band(0) = 0.997f;
    fw::PrintJL_2(kTableX, 62.9f, t.size, 0, 0, -(kFirstRow - 1 + rows.first), 10 + rows.last, -kCurves);
}

// What a page of the results needs again: the reference X, the decimals
// and the page.
struct Shown {
    float X1 = 0;
    int d = 0;
    size_series::ValuePages pages;
};
Shown shown;

// The coefficients and the values of the page shown, with the page controls.
void showResults() {
    fillCoefficients();
    const bool values = fw::Ei_MAX > 0;
    const size_series::ValueRows rows = shown.pages.rows();
    std::vector<std::pair<std::pair<int, int>, float>> kept;
    if (values) kept = prepareValues(rows, shown.d);
    // The printer clears the decimals it printed with: the values' are kept
    // for their own call.
    std::array<int16_t, kCurves + 1> decimals{};
    for (int c = 0; c <= kCurves; ++c) decimals[static_cast<std::size_t>(c)] = fw::Col_Keta(c);
    const TwoTables t = layTwoTables(rows, values);
    printCoefficients(t);
    if (values) {
        for (int c = 0; c <= kCurves; ++c) fw::Col_Keta(c) = decimals[static_cast<std::size_t>(c)];
        printValues(rows, shown.X1, t);
        for (const auto& [cell, v] : kept) fw::O_(cell.first, cell.second) = v;
    }
    shown.pages.showControls(Form1);
}

}  // namespace

std::array<Curve, kCurves> sweepCurves(float X1, float Y1, float bMin, float bMax) {
    std::array<Curve, kCurves> out{};
    for (int k = 1; k <= kCurves; ++k) {
        Curve& c = out[static_cast<std::size_t>(k - 1)];
        c.b = fw::Pround_Sig(static_cast<double>(bMin) + (k - 1) * (static_cast<double>(bMax) - bMin) / 9, 3);
        c.exactA = Y1 / std::pow(static_cast<double>(X1), static_cast<double>(c.b));
        c.a = fw::Pround_Sig(c.exactA, 4);
    }
    return out;
}

float curveValue(const Curve& c, float X) {
    return fw::CSng(c.a * std::pow(static_cast<double>(X), static_cast<double>(c.b)));
}

float shortCurveValue(const Curve& c, float X, int digits) {
    return fw::Pround_Sig(c.exactA * std::pow(static_cast<double>(X), static_cast<double>(c.b)), digits);
}

std::string coefficientText(float v, double exact) {
    // As the table shows it, at its decimals.
    if (v > -1 && v < 1 && v != 0) return fw::ShownNumberLed(v, kCoefficientDecimals);
    return fw::NumText(fw::Pround_Sig(exact, 3));
}

bool graphDrawable() {
    const int n = fw::Ei_MAX;
    if (fw::nCALC <= 0 || n < 2) return false;
    return X(1) != X(n) && std::isfinite(Ymin) && std::isfinite(Ymax) && Ymin < Ymax;
}

void Calc() {
    fw::PubObj = &Form1;
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
    show(names::cmdCalc, false);
    Result_Clear();
    const float X1 = size_series::rowValue(Form1, 1), Y1 = size_series::rowValue(Form1, 2);
    const float dTyped = size_series::rowValue(Form1, 3);
    const float bMin = size_series::rowValue(Form1, 4), bMax = size_series::rowValue(Form1, 5);
    if (bMin == bMax) {
        svc::services().msgBox("b min = b max", svc::kOkOnly, "Sub Calc");
        return;
    }
    // No power of X1 <= 0 is defined for every b.
    if (!(X1 > 0)) {
        fw::Obj_Txm = names::txmInp.c_str();
        fw::Obj_Txt = names::txtInp.c_str();
        fw::Inp_NG(1, X1);
        return;
    }
    // Decimals the table can print: a negative count would make the
    // columns text columns.
    const int d = static_cast<int>(std::clamp(std::floor(dTyped), 0.0f, 6.0f));
    Ymin = 100000;
    Ymax = -100000;
    Curves = sweepCurves(X1, Y1, bMin, bMax);
    const int n = fw::Ei_MAX;
    for (int j = 1; j <= n; ++j) {
        const float x = fw::E_(j, 1);
        fw::O_(10 + j, 0) = x;
        for (int k = 1; k <= kCurves; ++k) {
            const float y = curveValue(Curves[static_cast<std::size_t>(k - 1)], x);
            fw::O_(10 + j, k) = y;
            Ymin = std::min(Ymin, y);
            Ymax = std::max(Ymax, y);
        }
    }
    // Values beyond single precision would print as no number: refused.
    fillCoefficients();
    if (!size_series::tableFinite(kCurves)) {
        size_series::refuseOverflow("X1, Y1, b min, b max");
        return;
    }
    shown.X1 = X1;
    shown.d = d;
    shown.pages.reset(n);
    showResults();
    ++fw::nCALC;
    size_series::offerGraph(Form1, graphDrawable(), Sousa);
}

void showValuePage(int option) { size_series::turnPage(Form1, shown.pages, option, showResults); }

void Draw_Graph() {
    if (!graphDrawable()) return;
    size_series::openGraphPage();
    const int n = fw::Ei_MAX;
    graphs::Grid_0(10, 180, 10, 175, X(1), X(n), Ymin, Ymax, "X", "Y = a * X^b");
    fw::Moji_XY(-1, 179, 9, 12, "a");
    fw::Moji_XY(-3, 193, 9, 12, "b");
    auto px = [](float x) { return graphs::Gx0 + static_cast<double>(graphs::Gkx) * x; };
    auto py = [](float y) { return graphs::Gy0 + static_cast<double>(graphs::Gky) * y; };
    for (int k = 1; k <= kCurves; ++k) {
        const pm::Colour colour = k == 1 ? kBlue : kRed;
        for (int j = 1; j < n; ++j)
            fw::Form2.line(px(X(j)), py(fw::O_(10 + j, k)), px(X(j + 1)), py(fw::O_(11 + j, k)), colour);
    }
    // Each curve's a (red) and b (blue) share one leader: b stands after a,
    // as far in as the longest a takes. The labels keep off the curves,
    // the tick labels and each other; they may run right of the axes.
    constexpr float kRoomRight = 202;  // short of the page's frame line
    graphs::LabelPlacer labels({graphs::Waku_X1, graphs::Waku_Y2, kRoomRight, graphs::Waku_Y1},
                               graphs::LabelPlacer::Scale::Linear);
    labels.keepOffTexts();
    for (int k = 1; k <= kCurves; ++k)
        for (int j = 1; j < n; ++j) labels.keepClear(X(j), fw::O_(10 + j, k), X(j + 1), fw::O_(11 + j, k));
    constexpr float kLeader = 5;
    constexpr std::size_t kBIndent = 9;
    for (int k = 1; k <= kCurves; ++k) {
        const Curve& c = Curves[static_cast<std::size_t>(k - 1)];
        // b a blank clear of a long a.
        const std::string a = coefficientText(c.a, c.exactA);
        const std::size_t indent = std::max(a.size() + 1, kBIndent);
        const std::string b = std::string(indent, ' ') + coefficientText(c.b);
        const std::string both = a + b.substr(a.size());
        float L = kLeader, angle = -60;
        labels.reserve(X(n), fw::O_(10 + n, k), L, angle, both);
        // The label drawn as wide as both, a in it; b written into its box.
        fw::Form2.setForeColor(kRed);
        graphs::Grid_D_M(X(n), fw::O_(10 + n, k), L, angle, a + std::string(both.size() - a.size(), ' '));
        const graphs::PageBox box = labels.boxes().back();
        fw::Form2.setForeColor(kBlue);
        fw::Form2.setCurrentX(box.left);
        fw::Form2.setCurrentY(box.top);
        fw::Form2.print(" " + b, true);
    }
    fw::Form2.setForeColor(0);
}

}  // namespace exponent_sweep_sizing
