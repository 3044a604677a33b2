#include "graphs/loglog_axes.h"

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

namespace graphs {
namespace {

using namespace detail;

// X labels under the plot: a decade value with a tick, or its digit.
void xLabel(const GridValue& g, double x, double D) {
    if (!labelledX(g, D, textWidth)) return;
    const XLabel l = xLabelAt(g.v, g.d1, x);
    if (g.d1 == 1) {
        line(x, Gy0, x, Gy0 + 3, gridColour(), g.width);
        text(l.left, Gy0 + 3.5, l.text);
    } else {
        text(l.left, Gy0 + 1, l.text);
    }
}

}  // namespace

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

    Gx0 = Waku_X1 + 12;
    Gx1 = Waku_X2 - 5;
    Gy0 = Waku_Y1 - 13;
    Gy1 = Waku_Y2 + 7;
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
    logGridPass(x.low, x.high, Dx, 200000, true, [&](const GridValue& g) {
        const double at = Gx0 + GkLx * (fw::Lgt(g.v) - GLx0);
        line(at, Gy0, at, Gy1, c, g.width);
        xLabel(g, at, Dx);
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
