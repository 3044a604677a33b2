// The fit: the engine on the chosen rows, its page on the graph page, and
// the value table of the fitted rows beside the graph.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "curve_fitting/engine.h"
#include "fw/control_names.h"
#include "fw/exponent_form.h"
#include "fw/convert.h"
#include "fw/number_text.h"
#include "fw/page_design.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/typed_numbers.h"
#include "graphs/graph_pages.h"
#include "pm/text_metrics.h"
#include "least_squares_fitter.h"
#include "svc/services.h"
#include "window_parts.h"

namespace least_squares_fitter {

namespace {

namespace names = fw::names;

constexpr std::array<double, 5> kGridLefts = {206, 211, 221, 234, 248};
constexpr int kTableRows = 30;

bool isLogType(int t) { return t >= 6; }

// What would stop the fit of type t on rows k1..k2 with X from xmin to
// xmax, or "" when it can run.
std::string fitProblem(int t, int k1, int k2, float xmin, float xmax) {
    if (std::string problem = rangeProblem(k1, k2, pointCount()); !problem.empty()) return problem;
    if (xmin == xmax) return "X min = X max です\r\rX min と X max を 変えて下さい";
    if (isLogType(t) && !allPositive(k1, k2))
        return "Log式 は X, Y が 0 や ﾏｲﾅｽ の時 出来ません\r\r式 作成 範囲 を 変えて下さい";
    // The power law alone is drawn on log-log axes over the graph's range.
    if (t == 7 && (xmin <= 0 || xmax <= 0)) return "Y = a * X^b は X min, X max が 0 より大きい事";
    return "";
}

// The cells of the table's rows k1..30: number, X, Y, Y computed and, where
// they differ by more than a tenth of |Y|, the difference (of the unrounded
// computed value: its 3 digits would make a difference of their own). X and
// Y to 4 digits in E notation, as narrow as the computed values (3 digits).
using TableRow = std::array<std::string, 5>;
std::vector<TableRow> valueTableRows(int t, int k1, int k2) {
    std::vector<TableRow> rows;
    for (int i = k1; i <= std::min(kTableRows, k2); ++i) {
        const float X = fw::E_(i, 1), Y = fw::E_(i, 2);
        const float Yc = computedValue(t, X);
        TableRow row{fw::NumText(i), fw::NumText(fw::ShortInExponentForm(X, 4)),
                     fw::NumText(fw::ShortInExponentForm(Y, 4)), std::isfinite(Yc) ? fw::NumText(Yc) : "", ""};
        const double difference = fittedValue(t, X) - Y;
        if (std::isfinite(Yc) && std::fabs(difference) > .1 * std::fabs(Y))
            row[4] = fw::NumText(fw::ShortInExponentForm(fw::CSng(difference), 4));
        rows.push_back(row);
    }
    return rows;
}

// Column lefts at least the usual ones, each column clear of the widest
// text of the one before it.
std::array<double, 5> fittedLefts(const std::vector<TableRow>& rows, double fontSize) {
    constexpr double kGap = 1;
    std::array<double, 5> lefts = kGridLefts;
    for (std::size_t c = 1; c < lefts.size(); ++c) {
        double widest = 0;
        for (const TableRow& row : rows) widest = std::max(widest, pm::textWidth(row[c - 1], fontSize));
        lefts[c] = std::max(kGridLefts[c] - kGridLefts[c - 1], widest + kGap) + lefts[c - 1];
    }
    return lefts;
}

// The heading's names over their columns, blanks for the room between.
std::string headingOver(const std::array<double, 5>& lefts, double fontSize) {
    if (lefts == kGridLefts) return "i  X      Y    Y 計算値";
    static const char* const names[] = {"i", "X", "Y", "Y 計算値"};
    std::string heading;
    for (std::size_t c = 0; c < std::size(names); ++c) {
        while (!heading.empty() && pm::textWidth(heading + " ", fontSize) <= lefts[c] - lefts[0]) heading += ' ';
        heading += names[c];
    }
    return heading;
}

void fillValueTable(int t, int k1, int k2) {
    graphs::Form_Grid.show();
    // All types at once list no values: no heading over an empty table.
    if (t == 0 || t == 6) {
        fw::layOutLabelGrid(graphs::Form_Grid, {.columnLefts = kGridLefts, .lastLabel = 150, .rowShift = 2});
        return;
    }
    pm::Control* heading = graphs::Form_Grid.find(names::lblOOF, 0);
    const double fontSize = heading ? heading->font().size : 9.75;
    const std::vector<TableRow> rows = valueTableRows(t, k1, k2);
    const std::array<double, 5> lefts = fittedLefts(rows, fontSize);
    fw::layOutLabelGrid(graphs::Form_Grid, {.columnLefts = lefts, .lastLabel = 150, .rowShift = 2});
    if (heading) heading->setText(headingOver(lefts, fontSize));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            if (pm::Control* l = graphs::Form_Grid.find(names::lblOOF, k1 + static_cast<int>(r) + 30 * static_cast<int>(c)))
                l->setText(rows[r][c]);
}

}  // namespace

double fittedValue(int t, float X) {
    double y = 0;
    if (t >= 1 && t <= 5) {
        y = curve_fitting::polynomialY(t, X);
    } else if (t >= 7 && t <= 10) {
        const double a = fw::R_(t - 6, 1), b = fw::R_(t - 6, 2), c = fw::R_(t - 6, 3);
        y = t <= 8 ? a * std::pow(static_cast<double>(X), b) + c : a * std::pow(2.718, b * X) + c;
    }
    if (!std::isfinite(y) || std::fabs(y) > 3e38) return std::nan("");
    return y;
}

float computedValue(int t, float X) {
    const double y = fittedValue(t, X);
    return std::isfinite(y) ? fw::Pround_Sig(y, 3) : std::nanf("");
}

void Calc_Fit() {
    focus(names::txtEsc);
    const int t = Typ_No;
    const int k1 = fw::CInt(std::clamp(fw::Val(textOf("txtNo", 1)), -30000.0, 30000.0));
    const int k2 = fw::CInt(std::clamp(fw::Val(textOf("txtNo", 2)), -30000.0, 30000.0));
    const float xmin = fw::boxValue(Form1, "txtHani", 1);
    const float xmax = fw::boxValue(Form1, "txtHani", 2);
    if (const std::string problem = fitProblem(t, k1, k2, xmin, xmax); !problem.empty()) {
        svc::services().msgBox(problem, svc::kExclamation, "Calc_Fit");
        return;
    }
    const std::string xTitle = textOf("txtM", 1), yTitle = textOf("txtM", 2);
    fw::PubObj = &graphs::Form_Grid;
    if (t <= 5)
        curve_fitting::Siki_D(t, 0, 1, 2, k1, k2, xmin, xmax, xTitle, yTitle);
    else
        curve_fitting::Siki_L(t - 6, 0, 1, 2, k1, k2, xmin, xmax, xTitle, yTitle);
    fillValueTable(t, k1, k2);
    unsetTypes();
    ++fw::nCALC;
}

}  // namespace least_squares_fitter
