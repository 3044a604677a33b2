#include "curve_fitting/result_page.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "curve_fitting/engine.h"
#include "curve_fitting/result_table.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "graphs/axes_state.h"
#include "graphs/curves.h"
#include "graphs/fitted_curve.h"
#include "graphs/label_placer.h"
#include "graphs/linear_axes.h"
#include "graphs/loglog_axes.h"
#include "graphs/markers.h"
#include "graphs/plot_clip.h"
#include "graphs/semilog_axes.h"
#include "pm/page.h"

namespace curve_fitting {
namespace {

constexpr double kResultPageE = 2.718281828;
constexpr float kTextX = 130, kTextY = 140, kLineStep = 4;

struct Fit {
    int family = 0, shown = 0;  // 1 polynomial, 2 log type; 0 all formulas
    int Ix = 1, Iy = 2, Ista = 1, Iend = 0, N = 0;
    float Xmin = 0, Xmax = 0;
    bool single() const { return shown != 0; }
    bool polynomial() const { return family == 1; }
    int firstFormula() const { return single() ? shown : 1; }
    int lastFormula() const { return single() ? shown : polynomial() ? 5 : 4; }
};

Fit readFit() {
    const graphs::FitKind kind = graphs::fittedKind();
    Fit f;
    f.family = kind.tens == 1 ? 1 : 2;
    f.shown = kind.units;
    f.Ix = static_cast<int>(fw::R_(0, 1));
    f.Iy = static_cast<int>(fw::R_(0, 2));
    f.Ista = static_cast<int>(fw::R_(0, 3));
    f.Iend = static_cast<int>(fw::R_(0, 4));
    f.Xmin = fw::R_(0, 5);
    f.Xmax = fw::R_(0, 6);
    f.N = static_cast<int>(fw::R_(0, 7));
    return f;
}

// Y of formula k of the fit's family at X; a polynomial from the form it
// was solved in (engine.h).
double formulaY(const Fit& f, int k, double X) {
    if (f.polynomial()) return polynomialY(k, X);
    const double a = fw::R_(k, 1), b = fw::R_(k, 2), c = fw::R_(k, 3);
    return (k <= 2 ? a * std::pow(X, b) : a * std::pow(kResultPageE, b * X)) + c;
}

// X of step i of n from Xmin to Xmax (downward when Xmax is below Xmin).
double stepX(const Fit& f, int i, int n) { return f.Xmin + i * (static_cast<double>(f.Xmax) - f.Xmin) / n; }

struct YRange {
    float lo, hi;
    void take(double y) {
        // Values beyond single precision cannot be drawn: they do not stretch the axes.
        const float v = fw::CSng(y);
        if (!std::isfinite(v)) return;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
};

// Polynomials: the curves at 41 points; log types: the curves at both ends
// of the X range and the input points, with 0 always inside.
YRange yRange(const Fit& f) {
    if (f.polynomial()) {
        YRange r{1e7f, -1e7f};
        for (int m = 0; m <= 40; ++m)
            for (int k = f.firstFormula(); k <= f.lastFormula(); ++k) r.take(formulaY(f, k, stepX(f, m, 40)));
        return r;
    }
    YRange r{1e6f, 0};
    for (int k = f.firstFormula(); k <= f.lastFormula(); ++k) {
        r.take(formulaY(f, k, f.Xmin));
        r.take(formulaY(f, k, f.Xmax));
    }
    for (int i = f.Ista; i <= f.Iend; ++i) r.take(fw::E_(i, f.Iy));
    return r;
}

void preparePage(pm::Page& page, const Fit& f) {
    page.cls();
    page.show();
    for (int i = 1; i <= 2; ++i) {
        if (pm::Control* box = page.find(fw::names::txtInp, i)) {
            box->setText("");
            box->setVisible(f.single());
        }
        if (pm::Control* caption = page.find(fw::names::txmInp, i)) caption->setVisible(f.single());
    }
}

std::string trimmedResultPage(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

void drawAxes(const Fit& f, YRange r) {
    const std::string& xTitle = fw::R_Txt(0, 1);
    const std::string upper = trimmedResultPage(fw::R_Txt(0, 2));
    if (!f.polynomial() && f.shown == 1)
        graphs::Grid_LL_1(f.Xmin, f.Xmax, r.lo, r.hi, xTitle, upper);
    else if (!f.polynomial() && f.shown == 3)
        graphs::Grid_DL_1(f.Xmin, f.Xmax, r.lo, r.hi, xTitle, upper);
    else
        graphs::Grid_1(f.Xmin, f.Xmax, r.lo, r.hi, xTitle, upper);
}

// A coefficient line "a = " and the number text of R_(row, column).
struct Coefficient {
    char name;
    int column;
    float x, y;
};

void writeFormula(const std::string& first, int row, const std::vector<Coefficient>& coefficients) {
    fw::Moji_XY(1, kTextX, kTextY, 10, first);
    for (const Coefficient& c : coefficients)
        fw::Moji_XY(0, c.x, c.y, 10, std::string(1, c.name) + " = " + fw::NumTextSigned(fw::R_(row, c.column)));
}

// The coefficients of a formula one under the other from the second line,
// the first `column1` of them at x 130 and the rest at x 160.
std::vector<Coefficient> lines(int firstColumn, int count, int column1 = 99) {
    std::vector<Coefficient> out;
    for (int i = 0; i < count; ++i) {
        const bool second = i >= column1;
        const int line = second ? i - column1 : i;
        out.push_back(
            {static_cast<char>('a' + i), firstColumn + i, second ? 160.0f : kTextX, kTextY + kLineStep * (line + 1)});
    }
    return out;
}

void writePolynomialText(const Fit& f) {
    switch (f.shown) {
        case 0:
            fw::Moji_XY(1, kTextX, kTextY, 10, "1 次式 から 5 次式");
            fw::Moji_XY(0, kTextX, kTextY + kLineStep, 10, "丸印 は インプットした値");
            break;
        case 1: writeFormula("Y = a * X  + b", 1, lines(5, 2)); break;
        case 2: writeFormula("Y = a * X^2 + b * X + c", 2, lines(4, 3)); break;
        case 3: writeFormula("Y = a*X^3+b*X^2+c*X+d", 3, lines(3, 4)); break;
        case 4: writeFormula("Y = a*X^4+b*X^3+c*X^2+d*X+e", 4, lines(2, 5, 3)); break;
        default: writeFormula("Y=a*X^5+b*X^4+c*X^3+d*X^2+e*X+f", 5, lines(1, 6, 3)); break;
    }
}

void writeLogText(const Fit& f) {
    switch (f.shown) {
        case 0:
            fw::Moji_XY(1, kTextX, kTextY, 10, "全 Log式");
            fw::Moji_XY(0, kTextX, kTextY + kLineStep, 10, "Xmin =" + fw::NumTextSigned(f.Xmin));
            fw::Moji_XY(0, kTextX, kTextY + 2 * kLineStep, 10, "Xmax =" + fw::NumTextSigned(f.Xmax));
            break;
        case 1: writeFormula("Y = a * X^b", 1, lines(1, 2)); break;
        case 2: writeFormula("Y = a * X^b + c", 2, lines(1, 3)); break;
        case 3: writeFormula("Y = a * e^(b*X)", 3, lines(1, 2)); break;
        default: writeFormula("Y = a * e^(b*X) + c", 4, lines(1, 3)); break;
    }
}

pm::Point2 toPage(double X, double Y) { return {graphs::Gx0 + graphs::Gkx * X, graphs::Gy0 + graphs::Gky * Y}; }

void drawPoints(pm::Page& page, const Fit& f) {
    page.setDrawWidth(f.single() ? 1 : 2);
    const bool logLog = !f.polynomial() && f.shown == 1, semiLog = !f.polynomial() && f.shown == 3;
    if (logLog || semiLog) {
        const double X1 = fw::E_(f.Ista, f.Ix), X2 = std::max<double>(f.Xmax, fw::E_(f.Iend, f.Ix));
        const float Y1 = fw::CSng(formulaY(f, f.shown, X1)), Y2 = fw::CSng(formulaY(f, f.shown, X2));
        auto line = logLog ? graphs::Grid_LL_Line : graphs::Grid_DL_Line;
        line(.9002f, static_cast<float>(X1), Y1, static_cast<float>(X2), Y2);
        for (int i = f.Ista; i <= f.Iend; ++i) {
            if (logLog)
                graphs::Grid_LL_Ten(.0001f, fw::E_(i, f.Ix), fw::E_(i, f.Iy), 1);
            else
                graphs::Grid_DL_Ten(.0001f, fw::E_(i, f.Ix), fw::E_(i, f.Iy), 1);
        }
    } else {
        // The Y range follows the curves and the X range may be narrower
        // than the points: a point outside the plot area is left out
        // rather than drawn over the tick labels or off the page; one on
        // its edge, a marker's radius out, still shows.
        constexpr double kRadius = 0.9;
        const graphs::PlotArea area = graphs::linearPlotArea();
        for (int i = f.Ista; i <= f.Iend; ++i) {
            const pm::Point2 p = toPage(fw::E_(i, f.Ix), fw::E_(i, f.Iy));
            if (area.holds(p.x, p.y, kRadius)) page.circle(p.x, p.y, kRadius, pm::rgb(0, 0, 0));
        }
    }
    page.setDrawWidth(1);
}

// Formula k as a polyline of 101 points in the linear scale, cut to the
// grid; a point where the formula has no value breaks the line.
void drawCurve(pm::Page& page, const Fit& f, int k, pm::Colour colour) {
    bool open = false;
    pm::Point2 last{};
    for (int i = 0; i <= 100; ++i) {
        const double X = stepX(f, i, 100), Y = formulaY(f, k, X);
        if (!std::isfinite(Y)) {
            open = false;
            continue;
        }
        const pm::Point2 p = toPage(X, Y);
        if (open) graphs::plotLine(page, last, p, colour);
        last = p;
        open = true;
    }
}

void labelCurve(pm::Page& page, graphs::LabelPlacer& labels, const Fit& f, int k, double share,
                const std::string& label, pm::Colour colour) {
    const double X = f.Xmin + (static_cast<double>(f.Xmax) - f.Xmin) * share;
    const float Y = fw::CSng(formulaY(f, k, X));
    if (!std::isfinite(Y)) return;
    page.setForeColor(colour);
    labels.Grid_D_M(static_cast<float>(X), Y, 5, -60, label);
    page.setForeColor(pm::rgb(0, 0, 0));
}

// The curves' labels keep off the data points, each other and, where they
// can, the curves; they stay inside the grid.
graphs::LabelPlacer curveLabels(const Fit& f, YRange r) {
    const pm::Point2 low = toPage(f.Xmin, r.lo), high = toPage(f.Xmax, r.hi);
    graphs::LabelPlacer labels(
        {std::min(low.x, high.x), std::min(low.y, high.y), std::max(low.x, high.x), std::max(low.y, high.y)},
        graphs::LabelPlacer::Scale::Linear);
    for (int i = f.Ista; i <= f.Iend; ++i) labels.keepClear(fw::E_(i, f.Ix), fw::E_(i, f.Iy));
    for (int k = f.firstFormula(); k <= f.lastFormula(); ++k)
        for (int i = 1; i <= 100; ++i) {
            const double X0 = stepX(f, i - 1, 100), X1 = stepX(f, i, 100);
            const float Y0 = fw::CSng(formulaY(f, k, X0)), Y1 = fw::CSng(formulaY(f, k, X1));
            if (std::isfinite(Y0) && std::isfinite(Y1))
                labels.keepClear(static_cast<float>(X0), Y0, static_cast<float>(X1), Y1);
        }
    return labels;
}

void drawCurves(pm::Page& page, const Fit& f, YRange r) {
    const pm::Colour red = pm::rgb(255, 0, 0), blue = pm::rgb(0, 0, 250), black = pm::rgb(0, 0, 0);
    page.setDrawWidth(1);
    if (f.single()) {
        const bool lineDrawn = !f.polynomial() && (f.shown == 1 || f.shown == 3);
        if (!lineDrawn) drawCurve(page, f, f.shown, red);
        return;
    }
    graphs::LabelPlacer labels = curveLabels(f, r);
    if (f.polynomial()) {
        const pm::Colour colours[] = {black, black, blue, red, pm::rgb(255, 0, 255)};
        const char* const names[] = {"１次式", "２次式", "３次式", "４次式", "5次式"};
        for (int k = 1; k <= 5; ++k) drawCurve(page, f, k, colours[k - 1]);
        for (int k = 1; k <= 5; ++k) labelCurve(page, labels, f, k, 0.2 * k - 0.1, names[k - 1], colours[k - 1]);
        return;
    }
    const pm::Colour colours[] = {black, black, blue, red};
    const char* const names[] = {"Y=a*X^b", "Y=a*X^b+c", "Y=a*e^(b*X)", "Y=a*e^(b*X)+c"};
    for (int k = 1; k <= 4; ++k) drawCurve(page, f, k, colours[k - 1]);
    for (int k = 1; k <= 4; ++k) labelCurve(page, labels, f, k, 0.2 * k, names[k - 1], colours[k - 1]);
}

void printValueTable(pm::Page& page, const Fit& f) {
    const std::vector<int> rows = valueTableRows(f.Ista, f.Iend);
    std::vector<TableRow> table;
    for (int i : rows) {
        const float X = fw::E_(i, f.Ix), Y = fw::E_(i, f.Iy);
        table.push_back({X, Y, fw::CSng(formulaY(f, f.shown, X))});
    }
    page.setFontSize(9.75);
    page.setForeColor(pm::rgb(9, 9, 9));
    printValueRows(table, fw::nKETA_s_E(f.Ista, f.Iend, f.Iy));
    page.setForeColor(pm::rgb(0, 0, 0));
}

}  // namespace

void Siki_Hyouji() {
    pm::Page* page = fw::PubObj;
    if (!page) return;
    const Fit f = readFit();
    if (f.Iend < f.Ista) return;
    const YRange range = yRange(f);
    preparePage(*page, f);
    // Showing the page may have made it PubObj.
    page = fw::PubObj;
    drawAxes(f, range);
    if (f.polynomial()) writePolynomialText(f);
    drawPoints(*page, f);
    if (!f.polynomial()) writeLogText(f);
    drawCurves(*page, f, range);
    if (f.single()) printValueTable(*page, f);
}

}  // namespace curve_fitting
