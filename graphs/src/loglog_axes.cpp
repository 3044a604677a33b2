#include "graphs/loglog_axes.h"

#include <algorithm>
#include <cmath>

#include "axes_page.h"
#include "full_page.h"
#include "fw/convert.h"
#include "fw/number_text.h"
#include "fw/pen.h"
#include "fw/rounding.h"
#include "fw/trig.h"
#include "graphs/axes_state.h"
#include "graphs/linear_axes.h"
#include "log_axis.h"
#include "pm/text_metrics.h"

namespace graphs {
namespace {

using namespace detail;

// X labels under the plot: a decade value with a tick, or its digit. Every
// decade line has its tick, also where its label makes way.
void xLabel(const GridValue& g, double x, double D, const DecadeRange& decades) {
    const bool decade = g.d1 == 1 && g.d2 == 0;
    if (decade) line(x, Gy0, x, Gy0 + 3, gridColour(), g.width);
    if (!labelledX(g, D, textWidth, decades)) return;
    const XLabel l = xLabelAt(g.v, g.d1, x);
    text(l.left, decade ? Gy0 + 3.5 : Gy0 + 1, l.text);
}

// The plot inside the frame: room left for the Y labels, right of the last
// line, under the plot for the X labels and title, above it for the Y
// title (mm).
constexpr double kLeftRoom = 12, kRightRoom = 5, kBottomRoom = 13, kTopRoom = 7;
constexpr double kLabelSize = 8;
// A decade's least height: its label and the next one's one and a half
// label heights apart, as labelledY keeps them.
constexpr double kDecadeLabelSpacing = 1.5;
// The least clear space between two labels' glyphs: closer, they read as
// one text.
constexpr double kDecadeLabelClearance = 0.3;

double decades(const LogEnds& e) { return fw::Lgt(e.high) - fw::Lgt(e.low); }

}  // namespace

FrameSize Grid_LL_LeastFrame(float Xmin, float Xmax, float Ymin, float Ymax) {
    const LogEnds x = logEnds(Xmin, Xmax), y = logEnds(Ymin, Ymax);
    // Each decade's label stands under its line where xLabelAt puts it: a
    // decade as wide as keeps the glyphs of neighbouring labels apart.
    const int first = static_cast<int>(std::floor(fw::Lgt(x.low) + 1e-7));
    const int last = static_cast<int>(std::ceil(fw::Lgt(x.high) - 1e-7));
    struct Ink {
        double from, to;
    };
    auto inkAtZero = [](int k) {
        const XLabel l = xLabelAt(fw::CSng(std::pow(10.0, k)), 1, 0);
        const std::size_t lead = l.text.find_first_not_of(' ');
        const std::size_t end = l.text.find_last_not_of(' ') + 1;
        return Ink{l.left + pm::textWidth(l.text.substr(0, lead), kLabelSize),
                   l.left + pm::textWidth(l.text.substr(0, end), kLabelSize)};
    };
    double decadeWidth = 0;
    for (int k = first; k < last; ++k)
        decadeWidth = std::max(decadeWidth, inkAtZero(k).to - inkAtZero(k + 1).from + kDecadeLabelClearance);
    const double decadeHeight = kDecadeLabelSpacing * pm::textHeight(kLabelSize);
    return {static_cast<float>(kLeftRoom + kRightRoom + decades(x) * decadeWidth),
            static_cast<float>(kBottomRoom + kTopRoom + decades(y) * decadeHeight)};
}

void Grid_LL(float Xg_min, float Xg_max, float Yg_min, float Yg_max, float Xmin, float Xmax, float Ymin, float Ymax,
             const std::string& xTitle, const std::string& yTitle, float highest) {
    fw::Pen_Set(kGridPen);
    const Frame f = clampFrame(Xg_min, Xg_max, Yg_min, Yg_max, "Sub Grid_LL");
    setTextBlack();
    setFrameGlobals(f);
    checkLogRange("X", Xmin, Xmax, "Sub Grid_LL", highest);
    checkLogRange("Y", Ymin, Ymax, "Sub Grid_LL", highest);
    Grid_Range("Grid_LL", Xmin, Xmax, Ymin, Ymax);
    showPage();

    Gx0 = Waku_X1 + kLeftRoom;
    Gx1 = Waku_X2 - kRightRoom;
    Gy0 = Waku_Y1 - kBottomRoom;
    Gy1 = Waku_Y2 + kTopRoom;
    const LogEnds x = logEnds(Xmin, Xmax);
    const LogEnds y = logEnds(Ymin, Ymax);
    const double xDecades = fw::Lgt(x.high) - fw::Lgt(x.low);
    const double yDecades = fw::Lgt(y.high) - fw::Lgt(y.low);
    GkLx = fw::CSng((Gx1 - Gx0) / xDecades);
    GLx0 = fw::CSng(fw::Lgt(x.low));
    GkLy = fw::CSng((Gy1 - Gy0) / yDecades);
    GLy0 = fw::CSng(fw::Lgt(y.low));
    Grid_Area = {Gx0, Gx1, Gy1, Gy0};

    showPage();
    drawFrameWhenFullPage();
    setFontSize(8);
    const pm::Colour c = gridColour();
    const double Dx = (Gx1 - Gx0) / xDecades;
    // The decade lines the pass draws: from the first power of ten at or
    // above the low end to the last one at or below the high end.
    const DecadeRange decades{static_cast<int>(std::ceil(std::log10(static_cast<double>(x.low)) - 1e-4)),
                              static_cast<int>(std::floor(std::log10(static_cast<double>(x.high)) + 1e-4))};
    logGridPass(x.low, x.high, Dx, 200000, true, [&](const GridValue& g) {
        const double at = Gx0 + GkLx * (fw::Lgt(g.v) - GLx0);
        line(at, Gy0, at, Gy1, c, g.width);
        xLabel(g, at, Dx, decades);
    });
    const double Dy = (Gy0 - Gy1) / yDecades;
    logGridPass(y.low, y.high, Dy, 20000, true, [&](const GridValue& g) {
        const double at = Gy0 + GkLy * (fw::Lgt(g.v) - GLy0);
        line(Gx0, at, Gx1, at, c, g.width);
        if (labelledY(g, Dy, textHeight())) logYLabel(g.v, at, Gx0);
    });
    titles({Gx0, Gy0 + 7}, xTitle, {Gx0, Gy1 - 5}, yTitle);
    leaveDefaultState();
}

void Grid_LL_1(float Xmin, float Xmax, float Ymin, float Ymax, const std::string& xTitle, const std::string& yTitle) {
    onFullPage("Grid_LL_1", Xmin, Xmax, Ymin, Ymax,
               [&](float xg1, float xg2, float yg1, float yg2, float x1, float x2, float y1, float y2) {
                   Grid_LL(xg1, xg2, yg1, yg2, x1, x2, y1, y2, xTitle, yTitle);
               });
}

float logAxisCeiling(float xMax, float yMax) {
    return fw::Pround_Sig(std::fmax(kLogAxisHighest, std::fmax(xMax, yMax)), 3);
}

}  // namespace graphs
