// The curves of both series, their labels and markers, and the window.
#include <gtest/gtest.h>

#include <string>

#include "disc_spring_chart.h"
#include "fw/state.h"
#include "page_queries.h"
#include "springs/disc_spring_tables.h"
#include "window_fixture.h"

namespace {

using namespace disc_spring_chart;

struct SeriesCase {
    Series series;
    int curves;
    float hMax, FMax;
    std::string lastLabel;
};

TEST(DiscSpringChart, SeriesChartTheirSizesFromNominalTwelve) {
    springs::d_Sarabane_L();
    springs::d_Sarabane_H();
    const SeriesCase cases[] = {{Series::Light, 13, 2.8f, 1637, "呼び 50 (51 x 100)"},
                                {Series::Heavy, 9, 1.4f, 1982, "呼び 30 (31 x 63)"}};
    for (const SeriesCase& c : cases) {
        const fw::Table2<float>& t = seriesTable(c.series);
        const int n = static_cast<int>(t(0, 0));
        EXPECT_EQ(n - kFirstRow + 1, c.curves);
        EXPECT_FLOAT_EQ(t(kFirstRow, 1), 12);
        EXPECT_NEAR(fullDeflection(t, n), c.hMax, 1e-5);
        EXPECT_NEAR(discLoad(t, n, fullDeflection(t, n)), c.FMax, 1);
        EXPECT_EQ(curveLabel(t, n), c.lastLabel);
        EXPECT_EQ(curveLabel(t, kFirstRow), "12 (12.2 x 25)");
        for (int i = kFirstRow; i <= n; ++i) {
            const std::vector<Point> curve = discCurve(t, i);
            ASSERT_EQ(curve.size(), static_cast<std::size_t>(kCurvePoints)) << i;
            EXPECT_FLOAT_EQ(curve.front().delta, 0.01f);
            EXPECT_NEAR(curve.back().delta, fullDeflection(t, i), 1e-5) << i;
        }
    }
}

TEST(DiscSpringChart, HeavyNominalTwentyFiveIsBlueAndLabelledAtItsThirteenthPoint) {
    springs::d_Sarabane_H();
    const fw::Table2<float>& t = seriesTable(Series::Heavy);
    for (int i = kFirstRow; i <= static_cast<int>(t(0, 0)); ++i) {
        const bool blue = t(i, 1) == kHeavyBlueNominal;
        EXPECT_FLOAT_EQ(curvePen(Series::Heavy, t, i), blue ? .0091f : .9001f) << i;
        const LabelPlace p = labelPlace(Series::Heavy, t, i);
        if (blue) {
            EXPECT_EQ(p.point, 13);
            EXPECT_FLOAT_EQ(p.angle, 120);
        }
    }
    springs::d_Sarabane_L();
    const fw::Table2<float>& light = seriesTable(Series::Light);
    for (int i = kFirstRow; i <= static_cast<int>(light(0, 0)); ++i)
        EXPECT_FLOAT_EQ(curvePen(Series::Light, light, i), .9001f) << i;
}

class DiscSpringWindow : public WindowFixture {
protected:
    DiscSpringWindow() : WindowFixture(Form1) {}
};

TEST_F(DiscSpringWindow, OpensEmptyOnTheLightSeriesAndDrawsOnStart) {
    EXPECT_EQ(ctl("optTYP", 1).value(), 1);
    EXPECT_EQ(fw::nCALC, 0);
    EXPECT_FALSE(page_queries::hasTextContaining(Form1, "呼び 50 (51 x 100)"));
    menu(2);
    EXPECT_EQ(fw::nCALC, 1);
    EXPECT_TRUE(page_queries::hasTextContaining(Form1, "呼び 50 (51 x 100)"));
    EXPECT_FALSE(ctl("cmdPause").visible());
    click("optTYP", 2);
    EXPECT_TRUE(page_queries::hasTextContaining(Form1, "呼び 30 (31 x 63)"));
    EXPECT_FALSE(page_queries::hasTextContaining(Form1, "呼び 50 (51 x 100)"));
    menu(1);
    EXPECT_EQ(fw::nCALC, 0);
    EXPECT_FALSE(page_queries::hasTextContaining(Form1, "呼び 30 (31 x 63)"));
}

}  // namespace
