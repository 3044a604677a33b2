// The three curves through both points, their tables, the small graph in the
// window and the full-page graph on the second window.
#include <algorithm>
#include <cmath>
#include <string>

#include "anchor_pair_sizing.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/form2.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/significant_cells.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/trig.h"
#include "graphs/axes_state.h"
#include "graphs/linear_axes.h"
#include "size_series/input_rows.h"
#include "size_series/window_steps.h"
#include "svc/services.h"

namespace anchor_pair_sizing {

Curves3 Curves{};
// Calc widens these over every tabulated value of all three curves, and both graphs take their Y
// axis from them.
float Ymin = 0, Ymax = 0;

namespace {

namespace names = fw::names;

// Indexed by curve number less 1: black, red and blue as the legends say, so red sits in the low
// byte and blue in the high one.
constexpr pm::Colour kColours[] = {0, 0xFF, 0xFF0000};
// log10(e), which turns the base 10 logarithms of anchorCurves into the natural exponent of the
// third curve and back.
constexpr double kLog10e = 0.4342944819;

void show(std::string_view name, bool visible) {
    if (pm::Control* c = Form1.find(name)) c->setVisible(visible);
}

// Value j, counted from 1, lies in row 10 + j of the result table; rows 1 and 2 are taken by the
// coefficients.
float X(int j) { return fw::O_(10 + j, 0); }

// Puts a in row 1 and b in row 2, one column per curve, then prints them under the three formulas.
// The cells are filled from Curves on each call, so a page turn prints them again without a
// calculation.
void printCoefficients() {
    fw::O_Txt(1, 0) = "      a";
    fw::O_Txt(2, 0) = "      b";
    for (int k = 1; k <= 3; ++k) {
        fw::O_(1, k) = Curves[static_cast<std::size_t>(k - 1)].a;
        fw::O_(2, k) = Curves[static_cast<std::size_t>(k - 1)].b;
    }
    fw::Col_Keta(0) = -1;
    fw::Col_Width(0) = 9;
    for (int c = 1; c <= 3; ++c) {
        fw::Col_Keta(c) = 5;
        fw::Col_Width(c) = 9;
    }
    for (int r = 1; r <= 2; ++r) {
        fw::Row_Under(r) = 0;
        fw::Row_Space(r) = 0;
    }
    fw::Row_Color(1) = 1;
    fw::Row_Color(2) = 3;
    fw::Moji_XY(0, 38, 53, 10, "a*X+b    a*X^b   a*e^(b*X)");
    // A coefficient below 10^-5 shows its leading digits, not 0.
    const fw::SignificantCells kept(1, 2, 1, 3);
    fw::PrintJL(20, 55, 10, 0, 0, -1, 2, -3);
    fw::Moji_XY(0, 24, 61, 10, "X");
}

// The values first..last of the table (its page), from y 62.9.
void printValues(size_series::ValueRows rows, float X1, float X2, int d) {
    for (int c = 0; c <= 3; ++c) {
        fw::Col_Keta(c) = static_cast<int16_t>(d);
        fw::Col_Width(c) = 9;
    }
    for (int j = rows.first; j <= rows.last; ++j) {
        const int r = 10 + j;
        fw::Row_Space(r) = j % 5 == 0 ? -0.5f : 0;
        // An exact comparison: a row is marked only where the series holds the reference X itself.
        // With X1 = 40 the row of 40 is marked; a point lying between two sizes marks none.
        const bool reference = X(j) == X1 || X(j) == X2;
        fw::Row_Under(r) = reference ? 1 : 0;
        fw::Row_Color(r) = reference ? 1 : 0;
        fw::Row_Bold(r) = 0;
    }
    fw::Col_Band(0) = 0.997f;
    // A named local, so it is still alive while the print call below runs.
    const fw::SignificantCells kept(10 + rows.first, 10 + rows.last, 0, 3);
    fw::PrintJL_2(20, 62.9f, 10, 0, 0, -(10 + rows.first), 10 + rows.last, -3);
}

// The three polylines on a page, in the mapping of the last Grid_0.
void Draw_Curves(pm::Page& page) {
    auto px = [](float x) { return graphs::Gx0 + static_cast<double>(graphs::Gkx) * x; };
    auto py = [](float y) { return graphs::Gy0 + static_cast<double>(graphs::Gky) * y; };
    // Each piece joins value j to j + 1, so j stops one short of the last: 24 values give 23
    // pieces per curve.
    for (int k = 1; k <= 3; ++k)
        for (int j = 1; j < fw::Ei_MAX; ++j)
            page.line(px(X(j)), py(fw::O_(10 + j, k)), px(X(j + 1)), py(fw::O_(11 + j, k)), kColours[k - 1]);
}

// The number text brings its own leading blank for a positive value, so a caption ending in "a ="
// reads "a = .0188".
std::string legend(const char* text, int k) {
    const Curve& c = Curves[static_cast<std::size_t>(k - 1)];
    return text + fw::NumTextSigned(c.a) + "    b =" + fw::NumTextSigned(c.b);
}

// What a page of the results needs again: the reference X, the decimals
// and the page.
struct Shown {
    float X1 = 0, X2 = 0;
    int d = 0;
    size_series::ValuePages pages;
};
// Written by Calc once a result is accepted; showResults reads it, so turning a page needs neither
// the input rows nor a new calculation.
Shown shown;

// The coefficients, the values of the page shown with the page controls,
// and the small graph.
void showResults() {
    // Serves both Calc and the page turns, so it has to draw everything from stored state alone.
    printCoefficients();
    if (fw::Ei_MAX > 0) printValues(shown.pages.rows(), shown.X1, shown.X2, shown.d);
    shown.pages.showControls(Form1);
    if (!graphDrawable()) return;
    graphs::Grid_0(90, 185, 20, 115, X(1), X(fw::Ei_MAX), Ymin, Ymax, "X", "Y");
    fw::Moji_XY(-0.1f, 116, 54, -10, "黒線 Y = a * X + b");
    fw::Moji_XY(1, 116, 59, -10, "赤線 Y = a * X^b");
    fw::Moji_XY(3, 116, 64, -10, "青線 Y = a * e^(b * X)");
    Draw_Curves(Form1);
}

}  // namespace

// Expects positive coordinates with X1 and X2 apart, which Calc checks first. For each curve one
// coefficient is rounded, and the other is then worked out from that rounded value at point 1. The
// rounding of the first is thus made good there, while point 2 is met only within the rounding.
Curves3 anchorCurves(float X1, float Y1, float X2, float Y2) {
    const double LX1 = std::log10(static_cast<double>(X1)), LY1 = std::log10(static_cast<double>(Y1));
    const double LX2 = std::log10(static_cast<double>(X2)), LY2 = std::log10(static_cast<double>(Y2));
    Curves3 c{};
    c[0].a = fw::Pround_Sig((static_cast<double>(Y1) - Y2) / (static_cast<double>(X1) - X2), 3);
    c[0].b = fw::Pround_Sig(Y1 - static_cast<double>(c[0].a) * X1, 3);
    // On logarithms the power law is a line, log Y = log a + b * log X, so b is its slope. For
    // (40, 2) and (200, 5) that is 0.39794 / 0.69897 = 0.5693, kept as 0.569.
    c[1].b = fw::Pround_Sig((LY2 - LY1) / (LX2 - LX1), 3);
    c[1].a = fw::Pround_Sig(std::pow(10.0, LY1 - c[1].b * LX1), 3);
    // Here only Y is on a logarithm: log Y = log a + b * X * log10(e). The same points give
    // 0.39794 / 160 / 0.43429 = 0.005727, kept as 0.00573.
    c[2].b = fw::Pround_Sig((LY2 - LY1) / (static_cast<double>(X2) - X1) / kLog10e, 3);
    c[2].a = fw::Pround_Sig(std::pow(10.0, LY1 - c[2].b * static_cast<double>(X1) * kLog10e), 3);
    return c;
}

// k has to be 1 to 3, since it indexes the array before the switch looks at it. The work is done
// in double and narrowed once at the end.
float curveValue(const Curves3& c, int k, float X) {
    const Curve& v = c[static_cast<std::size_t>(k - 1)];
    switch (k) {
        case 1: return fw::CSng(static_cast<double>(v.a) * X + v.b);
        case 2: return fw::CSng(v.a * std::pow(static_cast<double>(X), static_cast<double>(v.b)));
        default: return fw::CSng(v.a * std::pow(2.7182818, static_cast<double>(v.b) * X));
    }
}

bool graphDrawable() {
    const int n = fw::Ei_MAX;
    // Comes first so that X(1) and X(n) are read only when a calculation has filled at least two
    // rows.
    if (fw::nCALC <= 0 || n < 2) return false;
    // The axes need a real span both ways; a single size or a flat set of values would leave a
    // scale with a zero range.
    return X(1) != X(n) && std::isfinite(Ymin) && std::isfinite(Ymax) && Ymin < Ymax;
}

// Reads the five rows, fits the curves, fills the table and then shows it. Both refusals return
// before nCALC is raised and before shown is changed.
void Calc() {
    fw::PubObj = &Form1;
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
    show(names::cmdCalc, false);
    Result_Clear();
    const float X1 = size_series::rowValue(Form1, 1), Y1 = size_series::rowValue(Form1, 2);
    const float X2 = size_series::rowValue(Form1, 3), Y2 = size_series::rowValue(Form1, 4);
    const float dTyped = size_series::rowValue(Form1, 5);
    // Both points positive and apart: no logarithm of 0, no division by 0.
    const bool sound = X1 > 0 && Y1 > 0 && X2 > 0 && Y2 > 0 && X1 != X2 && Y1 != Y2;
    if (!sound) {
        svc::services().msgBox("input Data !!", svc::kOkOnly, "Sub Calc");
        return;
    }
    // Whole decimals from 0 to 6: 2.7 becomes 2, a negative entry 0 and 8 becomes 6.
    const int d = static_cast<int>(std::clamp(std::floor(dTyped), 0.0f, 6.0f));
    Curves = anchorCurves(X1, Y1, X2, Y2);
    const int n = fw::Ei_MAX;
    // Start values the wrong way round, so that ordinary values replace them at once; an empty
    // series leaves Ymin above Ymax, which graphDrawable turns down.
    Ymin = 1e30f;
    Ymax = -1e30f;
    for (int j = 1; j <= n; ++j) {
        const float x = fw::E_(j, 1);
        fw::O_(10 + j, 0) = x;
        for (int k = 1; k <= 3; ++k) {
            const float y = curveValue(Curves, k, x);
            fw::O_(10 + j, k) = y;
            // Falling or crossing curves: every value, not only the ends.
            Ymin = std::min(Ymin, y);
            Ymax = std::max(Ymax, y);
        }
    }
    // Values beyond single precision would print as no number: refused.
    for (int k = 1; k <= 3; ++k) {
        fw::O_(1, k) = Curves[static_cast<std::size_t>(k - 1)].a;
        fw::O_(2, k) = Curves[static_cast<std::size_t>(k - 1)].b;
    }
    // A curve can run away far from its points: through (1, 1) and (2, 1E+06) the exponent is 13.8
    // * X, about 69000 at X = 5000.
    if (!size_series::tableFinite(3)) {
        size_series::refuseOverflow("X1, Y1, X2, Y2");
        return;
    }
    shown.X1 = X1;
    shown.X2 = X2;
    shown.d = d;
    shown.pages.reset(n);
    // Has to precede showResults, which asks graphDrawable, and that answers false while the count
    // is 0.
    ++fw::nCALC;
    showResults();
    size_series::offerGraph(Form1, graphDrawable(), Sousa);
}

void showValuePage(int option) { size_series::turnPage(Form1, shown.pages, option, showResults); }

void Draw_Full() {
    if (!graphDrawable()) return;
    size_series::openGraphPage();
    // Sets the scale that Draw_Curves reads, so it must run before the curves are drawn; the small
    // graph's scale would put them in the wrong place.
    graphs::Grid_0(10, 190, 10, 165, X(1), X(fw::Ei_MAX), Ymin, Ymax, "X", "Y");
    fw::Moji_XY(-0.1f, 46, 6, -10, legend("黒線 Y = a * X + b         a =", 1));
    fw::Moji_XY(1, 46, 11, -10, legend("赤線 Y = a * X^b           a =", 2));
    fw::Moji_XY(3, 46, 16, -10, legend("青線 Y = a * e^(b * X)     a =", 3));
    Draw_Curves(fw::Form2);
}

}  // namespace anchor_pair_sizing
