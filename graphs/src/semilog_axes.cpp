/*
 * Draws a grid with a linear X axis and a logarithmic Y axis and leaves its mapping in globals
 * that later curves read. Grid_DL works within a given frame: it sets the plot edges, checks the
 * ranges, fixes the Y scale, then draws the X axis, the Y lines and the titles. Grid_DL_1 reaches
 * it by way of onFullPage, which supplies the frame.
 */
#include "graphs/semilog_axes.h"

#include <algorithm>

#include "axes_page.h"
#include "full_page.h"
#include "fw/convert.h"
#include "fw/pen.h"
#include "fw/trig.h"
#include "graphs/axes_state.h"
#include "graphs/linear_axes.h"
#include "linear_x_axis.h"
#include "log_axis.h"

namespace graphs {

using namespace detail;

void Grid_DL(float Xg_min, float Xg_max, float Yg_min, float Yg_max, float Xmin, float Xmax, float Ymin, float Ymax,
             const std::string& xTitle, const std::string& yTitle) {
    fw::Pen_Set(kGridPen);
    const Frame f = clampFrame(Xg_min, Xg_max, Yg_min, Yg_max, "Sub Grid_DL");
    setTextBlack();
    setFrameGlobals(f);
    showPage();
    Gx0 = Waku_X1 + 12;
    Gx1 = Waku_X2 - 5;
    Gy0 = Waku_Y1 - 13;
    Gy1 = Waku_Y2 + 7;
    checkLogRange("Y", Ymin, Ymax, "Sub Grid_DL");
    Grid_Range("Grid_DL", Xmin, Xmax, Ymin, Ymax);
    showPage();
    drawFrameWhenFullPage();

    const LogEnds y = logEnds(Ymin, Ymax);
    const double decades = fw::Lgt(y.high) - fw::Lgt(y.low);
    // Page Y grows downward, so Gy1 < Gy0 and GkLy is negative: 2 decades over 100 mm give -50.
    GkLy = fw::CSng((Gy1 - Gy0) / decades);
    GLy0 = fw::CSng(fw::Lgt(y.low));

    const double left = Waku_X1 + 13.0, right = Waku_X2 - 5.0;
    const LinearXDrawn x = drawLinearX(Xmin, Xmax, {left, right, Gy1, Gy1, Gy0, static_cast<double>(f.xgMax) - f.xgMin});
    // The end ticks may lie outside left and right; the area takes them in so that curves reaching
    // them are not cut.
    Grid_Area = {std::min(left, x.firstTick), std::max(right, x.lastTick), Gy1, Gy0};

    const double D = (Gy0 - Gy1) / decades;
    const pm::Colour c = gridColour();
    logGridPass(y.low, y.high, D, 20000, false, [&](const GridValue& g) {
        // The same formula as in mapPoint, so curves agree with these lines.
        const double at = Gy0 + GkLy * (fw::Lgt(g.v) - GLy0);
        line(left, at, right, at, c, g.width);
        if (labelledY(g, D, textHeight())) logYLabel(g.v, at, left);
    });
    titles({Waku_X1 + 12, Gy0 + 7}, xTitle, {Waku_X1 + 12, Gy1 - 5}, yTitle);
    leaveDefaultState();
}

void Grid_DL_1(float Xmin, float Xmax, float Ymin, float Ymax, const std::string& xTitle, const std::string& yTitle) {
    onFullPage("Grid_DL_1", Xmin, Xmax, Ymin, Ymax,
               [&](float xg1, float xg2, float yg1, float yg2, float x1, float x2, float y1, float y2) {
                   Grid_DL(xg1, xg2, yg1, yg2, x1, x2, y1, y2, xTitle, yTitle);
               });
}

}  // namespace graphs
