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
#include "tick_rule.h"

namespace graphs {
namespace {

using namespace detail;

// Plot area inside the frame.
struct PlotArea {
    double left, right, top, bottom;
};

PlotArea linearPlotArea() { return {Waku_X1 + 13.0, Waku_X2 - 8.0, Waku_Y2 + 7.0, Waku_Y1 - 10.0}; }

// The Y label: the value to five decimals, as a double.
std::string yLabel(float v) { return fw::NumTextDSigned(std::floor(100000.0 * v + 0.5) / 100000); }

// Widest label of the column, and 0.28 mm more for every label with a
// fraction.
double yLabelColumn(float first, float last, float S) {
    double W = 0;
    walkTicks(first, last, S, true, [&](float v) {
        W = std::max(W, textWidth(fw::NumTextSigned(v)));
        if (v != std::floor(v)) W += 0.28;
    });
    return W;
}

void drawLinearY(float Ymin, float Ymax, const PlotArea& a, double frameHeight) {
    const float S = tickStep(static_cast<double>(Ymax) - Ymin, frameHeight, 10);
    const TickSpan span = tickSpan(Ymin, Ymax, S);
    const double ticks = static_cast<double>(span.last) - span.first;
    Gky = fw::Pround_Sig((a.top - a.bottom) / ticks, 3);
    Gy0 = fw::CSng(a.bottom + span.first * (a.bottom - a.top) / ticks);
    const double W = yLabelColumn(span.first, span.last, S);
    const pm::Colour c = gridColour();
    walkTicks(span.first, span.last, S, false, [&](float v) {
        const double y = Gy0 + static_cast<double>(Gky) * v;
        line(a.left - 0.5, y, a.right, y, c, 1);
        text(a.left - W - 1, y - 1.5, yLabel(v));
    });
    walkTicks(span.first + S / 2, span.last, S, false, [&](float v) {
        const double y = Gy0 + static_cast<double>(Gky) * v;
        line(a.left, y, a.right, y, c, 1);
    });
}

}  // namespace

void Grid_0(float Xg_min, float Xg_max, float Yg_min, float Yg_max, float Xmin, float Xmax, float Ymin, float Ymax,
            const std::string& xTitle, const std::string& yTitle) {
    fw::Pen_Set(kGridPen);
    const Frame f = clampFrame(Xg_min, Xg_max, Yg_min, Yg_max, "Sub Grid_0");
    setTextBlack();
    setFrameGlobals(f);
    Grid_Range("Grid_0", Xmin, Xmax, Ymin, Ymax);
    showPage();
    drawFrameWhenFullPage();
    const PlotArea a = linearPlotArea();
    drawLinearX(Xmin, Xmax, {a.left, a.right, a.top + 0.5, a.top, a.bottom, static_cast<double>(f.xgMax) - f.xgMin});
    drawLinearY(Ymin, Ymax, a, static_cast<double>(f.ygMax) - f.ygMin);
    const double H = textHeight();
    Grid_Left = fw::CSng(a.left);
    Grid_Bottom = fw::CSng(a.bottom);
    titles(a.left, a.bottom + H + 2, xTitle, a.top - H - 2, yTitle);
    leaveDefaultState();
}

void Grid_1(float Xmin, float Xmax, float Ymin, float Ymax, const std::string& xTitle, const std::string& yTitle) {
    onFullPage("Grid_1", Xmin, Xmax, Ymin, Ymax,
               [&](float xg1, float xg2, float yg1, float yg2, float x1, float x2, float y1, float y2) {
                   Grid_0(xg1, xg2, yg1, yg2, x1, x2, y1, y2, xTitle, yTitle);
               });
}

}  // namespace graphs
