#include "graphs/linear_axes.h"

#include <algorithm>
#include <cmath>

#include "axes_page.h"
#include "full_page.h"
#include "fw/convert.h"
#include "fw/number_text.h"
#include "fw/pen.h"
#include "fw/rounding.h"
#include "graphs/axes_state.h"
#include "linear_x_axis.h"
#include "pm/text_metrics.h"
#include "tick_rule.h"

namespace graphs {
namespace {

using namespace detail;

// The plot area's left edge from the frame's.
constexpr double kPlotLeft = 13;

// Values from here up print in E notation: written out in full they would
// be wider than the column the labels get.
constexpr float kYLabelExponent = 1e7f;

// The Y label: the value to five decimals, as a double; a huge one as a
// single-precision number in E notation ("1.5E+07").
// Steps below this would print every label as the same five decimals
// ("0" all the way up): their labels take E notation, three digits.
constexpr float kYLabelFinest = 1e-5f;

std::string yLabel(float v, float S) {
    if (std::fabs(v) >= kYLabelExponent) return fw::NumTextSigned(v);
    if (S > 0 && S < kYLabelFinest) {
        // A tick stepped onto zero keeps the rounding of the steps.
        if (std::fabs(v) < S / 2) return fw::NumTextSigned(0);
        return fw::NumTextSigned(fw::Pround_Sig(v, 3));
    }
    return fw::NumTextDSigned(std::floor(100000.0 * v + 0.5) / 100000);
}

// Widest label of the column at the page's font size, and 0.28 mm more
// for every label with a fraction. The labels are drawn from the ticks as
// stepped, which in E notation can carry the step's rounding in their last
// digits ("-7.400001E+24"): those are measured too.
double yLabelColumn(float first, float last, float S, double size) {
    double W = 0;
    walkTicks(first, last, S, true, [&](float v) {
        W = std::max({W, pm::textWidth(fw::NumTextSigned(v), size), pm::textWidth(yLabel(v, S), size)});
        if (v != std::floor(v)) W += 0.28;
    });
    walkTicks(first, last, S, false, [&](float v) { W = std::max(W, pm::textWidth(yLabel(v, S), size)); });
    return W;
}

// The Y labels' column: their step, their span and their width.
struct YLabels {
    float S;
    TickSpan span;
    double W;
};

YLabels yLabels(float Ymin, float Ymax, double frameHeight, double size) {
    const float S = tickStep(static_cast<double>(Ymax) - Ymin, frameHeight, 10);
    const TickSpan span = tickSpan(Ymin, Ymax, S);
    return {S, span, yLabelColumn(span.first, span.last, S, size)};
}

// Labels stand this far left of the plot area's left edge, less their column.
constexpr double kLabelGap = 1;
// Least room between a drawn frame line and the Y labels' column, and
// between the Y title and the top grid line.
constexpr double kClearance = 0.5;
// The tick labels' size, as the X axis sets it before the Y labels.
constexpr double kTickSize = 9;
// The X labels' row begins this far under the plot.
constexpr double kXLabelDrop = 1.5;
// Two rows of labels may share this much of their line height: the glyphs
// leave it blank (the bottom Y label and the X labels always share 0.2 mm).
constexpr double kRowShare = 0.3;

// The plot's left edge, 13 mm in from the frame's; further in where a drawn
// frame line would cross a column of wide Y labels (seven digits and a
// sign): the labels keep their place beside the plot.
double plotLeft(double frameLeft, double W) {
    const double usual = frameLeft + kPlotLeft;
    if (Grid_Waku != 1) return usual;
    return std::max(usual, static_cast<double>(fw::CSng(frameLeft + kClearance + W + kLabelGap)));
}

// Sets Gky and Gy0, draws the Y grid and labels. A label that would run
// into the X labels' row (the bottom one, beside the first X label) is
// raised clear of it. Returns the page y of the top grid line.
double drawLinearY(const YLabels& labels, const PlotArea& a, const LinearXDrawn& x) {
    const float S = labels.S;
    const TickSpan span = labels.span;
    const AxisScale scale = axisScale(a.bottom, a.top - a.bottom, span, S, 3);
    Gky = scale.k;
    Gy0 = scale.origin;
    const double W = labels.W;
    const double left = a.left - W - kLabelGap;
    const double H = textHeight();
    const double xRowTop = a.bottom + kXLabelDrop;
    const pm::Colour c = gridColour();
    double topLine = a.bottom;
    walkTicks(span.first, span.last, S, false, [&](float v) {
        const double y = Gy0 + static_cast<double>(Gky) * v;
        line(a.left - 0.5, y, a.right, y, c, 1);
        const std::string label = yLabel(v, S);
        double top = y - 1.5;
        if (left + textWidth(label) > x.firstLabelInk && top + H > xRowTop + kRowShare) top = xRowTop - H;
        text(left, top, label);
        topLine = std::min(topLine, y);
    });
    walkTicks(span.first + S / 2, span.last, S, false, [&](float v) {
        const double y = Gy0 + static_cast<double>(Gky) * v;
        line(a.left, y, a.right, y, c, 1);
    });
    return topLine;
}

// The Y title's top: over the plot beside the top tick label, raised
// where the top grid line lies above the plot area (the scale is rounded
// to three digits) so that the line does not strike it, but never over
// the frame's top.
double yTitleTop(const PlotArea& a, double labelHeight, double topLine) {
    const double usual = a.top - labelHeight - 2;
    const double height = pm::textHeight(kTitleSize);
    if (topLine >= usual + height) return usual;
    return std::max(topLine - height - kClearance, Waku_Y2 + kClearance);
}

}  // namespace

PlotArea linearPlotArea() { return {Grid_Left, Waku_X2 - 8.0, Waku_Y2 + 7.0, Waku_Y1 - 10.0}; }

void Grid_0(float Xg_min, float Xg_max, float Yg_min, float Yg_max, float Xmin, float Xmax, float Ymin, float Ymax,
            const std::string& xTitle, const std::string& yTitle) {
    fw::Pen_Set(kGridPen);
    const Frame f = clampFrame(Xg_min, Xg_max, Yg_min, Yg_max, "Sub Grid_0");
    setTextBlack();
    setFrameGlobals(f);
    linearRange("Grid_0", Xmin, Xmax, Ymin, Ymax);
    showPage();
    drawFrameWhenFullPage();
    const YLabels labels = yLabels(Ymin, Ymax, static_cast<double>(f.ygMax) - f.ygMin, kTickSize);
    const PlotArea a{plotLeft(Waku_X1, labels.W), Waku_X2 - 8.0, Waku_Y2 + 7.0, Waku_Y1 - 10.0};
    const LinearXDrawn x =
        drawLinearX(Xmin, Xmax, {a.left, a.right, a.top + 0.5, a.top, a.bottom, static_cast<double>(f.xgMax) - f.xgMin});
    const double topLine = drawLinearY(labels, a, x);
    const double H = textHeight();
    Grid_Left = fw::CSng(a.left);
    Grid_Bottom = fw::CSng(a.bottom);
    const double bottomLine = Gy0 + static_cast<double>(Gky) * labels.span.first;
    Grid_Area = {std::min(a.left, x.firstTick), std::max(a.right, x.lastTick), std::min(a.top, topLine),
                 std::max(a.bottom, bottomLine)};
    // The Y title stands on the grid's top line, beside the top tick label:
    // 2 mm in from the grid's left edge keeps the two apart.
    constexpr double kYTitleIndent = 2;
    titles({a.left, a.bottom + H + 2}, xTitle, {a.left + kYTitleIndent, yTitleTop(a, H, topLine)}, yTitle);
    leaveDefaultState();
}

double Grid_0_YLabelLeft(float Xg_min, float Yg_min, float Yg_max, float Ymin, float Ymax) {
    if (!std::isfinite(Ymin) || !std::isfinite(Ymax)) return Xg_min;
    float x1 = 0, x2 = 1;
    linearRange("Grid_0", x1, x2, Ymin, Ymax);
    const YLabels labels = yLabels(Ymin, Ymax, static_cast<double>(Yg_max) - Yg_min, kTickSize);
    return plotLeft(Xg_min, labels.W) - labels.W - kLabelGap;
}

void Grid_1(float Xmin, float Xmax, float Ymin, float Ymax, const std::string& xTitle, const std::string& yTitle) {
    onFullPage(
        "Grid_1", Xmin, Xmax, Ymin, Ymax,
        [&](float xg1, float xg2, float yg1, float yg2, float x1, float x2, float y1, float y2) {
            Grid_0(xg1, xg2, yg1, yg2, x1, x2, y1, y2, xTitle, yTitle);
        },
        detail::orderRange);
}

}  // namespace graphs
