/*
 * Checks which scale and offsets drawing::fitFigure picks for a model extent on a fixed page area:
 * the preferred placement where it serves, a centred fit otherwise. The cases build an extent with
 * box or add and pass it to fitFigure; a fitted result is mapped back to page millimetres with
 * onPage and compared with kArea. The last case checks only how margins enlarge an extent.
 */
#include "drawing/figure_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "drawing/page_mapping.h"

namespace figure_fit_test {

using drawing::KitPlacement;
using drawing::ModelExtent;
using drawing::PageArea;

constexpr PageArea kArea{.left = 90, .top = 50, .right = 200, .bottom = 180};
constexpr KitPlacement kPreferred{.Ko = 10, .Xoo = 0, .Yoo = 0};

// A figure of the given model size whose lower left corner sits at (x, y).
ModelExtent box(double x, double y, double w, double h) {
    ModelExtent e;
    e.add(x, y);
    e.add(x + w, y + h);
    return e;
}

struct OnPage {
    double left, top, right, bottom;
};

// Ko divides, so a larger Ko draws the figure smaller. Model y grows upwards and page y downwards,
// so the extent's larger y gives the smaller page value, its top.
OnPage onPage(const ModelExtent& e, const KitPlacement& p) {
    return {(p.Xoo + e.left()) / p.Ko, drawing::kBaseLine - (p.Yoo + e.top()) / p.Ko, (p.Xoo + e.right()) / p.Ko,
            drawing::kBaseLine - (p.Yoo + e.bottom()) / p.Ko};
}

TEST(FigureFit, KeepsThePreferredPlacementWhileTheFigureFitsAndReads) {
    // 1000 to 1800 model mm at 1/10: page 100 to 180 across, 4 to 124 up.
    const KitPlacement p = drawing::fitFigure(box(1000, 40, 800, 600), kArea, kPreferred);
    EXPECT_EQ(p.Ko, kPreferred.Ko);
    EXPECT_EQ(p.Xoo, 0);
    EXPECT_EQ(p.Yoo, 0);
}

// Scaled by a factor, the same figure leaves the area or shrinks to a speck:
// it is fitted instead, centred, filling the area's width or height.
TEST(FigureFit, FitsFiguresFarLargerOrSmallerIntoTheArea) {
    for (const double factor : {1e5, 30.0, 1e-3, 1e-6}) {
        SCOPED_TRACE(factor);
        const ModelExtent e = box(1000 * factor, 40 * factor, 800 * factor, 600 * factor);
        const KitPlacement p = drawing::fitFigure(e, kArea, kPreferred);
        const OnPage f = onPage(e, p);
        // 0.1 % of the area's width, 0.11 mm here, used in both directions.
        const double tol = 1e-3 * (kArea.right - kArea.left);
        EXPECT_GE(f.left, kArea.left - tol);
        EXPECT_LE(f.right, kArea.right + tol);
        EXPECT_GE(f.top, kArea.top - tol);
        EXPECT_LE(f.bottom, kArea.bottom + tol);
        // The width is the side that binds here: 800 by 600 scaled to 110 wide is 82.5 high, well
        // within the 130 available.
        const bool fillsWidth = std::fabs((f.right - f.left) - (kArea.right - kArea.left)) < tol;
        const bool fillsHeight = std::fabs((f.bottom - f.top) - (kArea.bottom - kArea.top)) < tol;
        EXPECT_TRUE(fillsWidth || fillsHeight);
        EXPECT_NEAR((f.left + f.right) / 2, (kArea.left + kArea.right) / 2, tol);
        EXPECT_NEAR((f.top + f.bottom) / 2, (kArea.top + kArea.bottom) / 2, tol);
    }
}

TEST(FigureFit, KeepsThePreferredPlacementWithNothingToFit) {
    ModelExtent infinite;
    infinite.add(0, 0);
    // One unbounded side is enough to rule out a finite scale.
    infinite.add(INFINITY, 1);
    for (const ModelExtent& e : {ModelExtent{}, infinite}) {
        const KitPlacement p = drawing::fitFigure(e, kArea, kPreferred);
        EXPECT_EQ(p.Ko, kPreferred.Ko);
        EXPECT_EQ(p.Xoo, 0);
    }
}

TEST(FigureFit, MarginsWidenTheExtentOnEverySide) {
    ModelExtent e;
    e.add(10, 20, 3);
    // A margin counts by its size, not its sign: -2 about (-10, -20) still reaches out to -12 and
    // -22.
    e.add(-10, -20, -2);
    EXPECT_EQ(e.left(), -12);
    EXPECT_EQ(e.right(), 13);
    EXPECT_EQ(e.bottom(), -22);
    EXPECT_EQ(e.top(), 23);
}

}  // namespace figure_fit_test
