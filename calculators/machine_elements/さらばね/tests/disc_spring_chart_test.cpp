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

// The expected figures of one series: the number of charted rows, then the last row's full
// deflection (mm), its load there (kgf) and its label.
struct SeriesCase {
    Series series;
    int curves;
    float hMax, FMax;
    std::string lastLabel;
};

TEST(DiscSpringChart, SeriesChartTheirSizesFromNominalTwelve) {
    // Loaded by hand, because this test opens no window whose start would do it.
    springs::d_Sarabane_L();
    springs::d_Sarabane_H();
    const SeriesCase cases[] = {{Series::Light, 13, 2.8f, 1637, "呼び 50 (51 x 100)"},
                                {Series::Heavy, 9, 1.4f, 1982, "呼び 30 (31 x 63)"}};
    for (const SeriesCase& c : cases) {
        const fw::Table2<float>& t = seriesTable(c.series);
        const int n = static_cast<int>(t(0, 0));
        // Both end rows count: 13 curves from row 9 mean that the light table ends at row 21, and
        // 9 curves that the heavy one ends at row 17.
        EXPECT_EQ(n - kFirstRow + 1, c.curves);
        EXPECT_FLOAT_EQ(t(kFirstRow, 1), 12);
        EXPECT_NEAR(fullDeflection(t, n), c.hMax, 1e-5);
        // The expected loads are whole numbers, hence the tolerance of 1 kgf.
        EXPECT_NEAR(discLoad(t, n, fullDeflection(t, n)), c.FMax, 1);
        EXPECT_EQ(curveLabel(t, n), c.lastLabel);
        EXPECT_EQ(curveLabel(t, kFirstRow), "12 (12.2 x 25)");
        for (int i = kFirstRow; i <= n; ++i) {
            const std::vector<Point> curve = discCurve(t, i);
            // Stops the test on a wrong size, since front() and back() below must not be called on
            // an empty curve.
            ASSERT_EQ(curve.size(), static_cast<std::size_t>(kCurvePoints)) << i;
            EXPECT_FLOAT_EQ(curve.front().delta, 0.01f);
            // The end is computed as 0.01 plus 20 steps in float, so it can miss h by rounding.
            EXPECT_NEAR(curve.back().delta, fullDeflection(t, i), 1e-5) << i;
        }
    }
}

TEST(DiscSpringChart, HeavyNominalTwentyFiveIsBlue) {
    springs::d_Sarabane_H();
    const fw::Table2<float>& t = seriesTable(Series::Heavy);
    for (int i = kFirstRow; i <= static_cast<int>(t(0, 0)); ++i) {
        // Compares the nominal as it stands, while curvePen first cuts it to an integer; the two
        // agree as long as nominals near 25 are whole.
        const bool blue = t(i, 1) == kHeavyBlueNominal;
        EXPECT_FLOAT_EQ(curvePen(Series::Heavy, t, i), blue ? .0091f : .9001f) << i;
    }
    // Blue is tied to the series as well as to the nominal: each light row has to stay red.
    springs::d_Sarabane_L();
    const fw::Table2<float>& light = seriesTable(Series::Light);
    for (int i = kFirstRow; i <= static_cast<int>(light(0, 0)); ++i)
        EXPECT_FLOAT_EQ(curvePen(Series::Light, light, i), .9001f) << i;
}

class DiscSpringWindow : public WindowFixture {
protected:
    DiscSpringWindow() : WindowFixture(Form1) {}
};

// The last row's label tells which chart is on the page: nominal 50 stands for the light series,
// nominal 30 for the heavy one.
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
    // The old label must be gone, which shows that a click on an option clears the page before it
    // draws.
    EXPECT_FALSE(page_queries::hasTextContaining(Form1, "呼び 50 (51 x 100)"));
    menu(1);
    EXPECT_EQ(fw::nCALC, 0);
    EXPECT_FALSE(page_queries::hasTextContaining(Form1, "呼び 30 (31 x 63)"));
}

// Every text drawn keeps off the others' text and off the series frame:
// the curve labels (their white boxes) and the axis titles.
TEST_F(DiscSpringWindow, LabelsAndTitlesStandClearOfEachOtherAndOfTheFrame) {
    const pm::Control& frame = ctl("fraTYP");
    const double frameBottom = frame.top() + frame.height();
    for (int series : {1, 2}) {
        // Draws the series chosen so far; the click then redraws, so the labels are checked on a
        // page that already held a chart.
        menu(2);
        click("optTYP", series);
        const std::vector<pm::Primitive> boxes = page_queries::drawn(Form1, page_queries::Kind::FilledBox);
        // One box per curve. Without this stop, a page with no boxes would pass the pair loop
        // unchecked.
        ASSERT_EQ(boxes.size(), series == 1 ? 13u : 9u);
        for (std::size_t a = 0; a < boxes.size(); ++a)
            for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                const pm::Primitive& p = boxes[a];
                const pm::Primitive& q = boxes[b];
                // Two boxes are apart when one ends before the other begins, in x or in y; boxes
                // that only touch count as apart.
                const bool apart = p.x2 <= q.x1 || q.x2 <= p.x1 || p.y2 <= q.y1 || q.y2 <= p.y1;
                EXPECT_TRUE(apart) << "series " << series << ": labels " << a << " and " << b << " at y " << p.y1
                                   << " and " << q.y1;
            }
        const pm::Primitive* title = page_queries::textNamed(Form1, "荷重 (kgf)");
        ASSERT_NE(title, nullptr);
        // y grows downwards. The frame ends at 6.4 + 15 = 21.4 and the title stands at 21.8, so
        // only 0.4 mm is left between them.
        EXPECT_GT(title->y1, frameBottom) << "series " << series;
    }
}

}  // namespace
