// The result page on the graph page Form_Grid.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "curve_fitting/engine.h"
#include "curve_fitting/result_page.h"
#include "curve_fitting/result_table.h"
#include "fw/control_names.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "graphs/graph_pages.h"
#include "graphs/linear_axes.h"
#include "page_queries.h"
#include "svc/headless.h"

namespace {

using page_queries::hasText;
using page_queries::textCount;

TEST(ValueTableRows, EveryRowOrEverySthWithTheLast) {
    struct Case {
        int Ista, Iend;
        std::vector<int> rows;
    };
    // clang-format off
    const Case cases[] = {
        {1, 25, {1, 4, 7, 10, 13, 16, 19, 22, 25}},
        {1, 12, {1, 3, 5, 7, 9, 11, 12}},
        {3, 28, {3, 6, 9, 12, 15, 18, 21, 24, 27, 28}},
        {5, 14, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {2, 2,  {2}},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(curve_fitting::valueTableRows(c.Ista, c.Iend), c.rows) << c.Ista;
}

class ResultPage : public ::testing::Test {
protected:
    void SetUp() override {
        curve_fitting::Hyouji_Off = 0;
        fw::PubObj = &graphs::Form_Grid;
    }
    static bool boxVisible(int i) {
        const pm::Control* c = graphs::Form_Grid.find(fw::names::txtInp, i);
        return c && c->visible();
    }
    svc::ScopedHeadless services;
};

// A straight line through 12 points, one with Y = 0: the formula, the
// Y-at-X boxes and a table of rows 1, 3, .., 11, 12 whose Y = 0 row has
// no percentage.
TEST_F(ResultPage, SingleFormulaWithValueTable) {
    for (int i = 1; i <= 12; ++i) {
        fw::E_(i, 1) = static_cast<float>(i);
        fw::E_(i, 2) = static_cast<float>(2 * i - 6);
    }
    curve_fitting::Siki_D(1, 0, 1, 2, 1, 12, 0, 13, "長さ", " 力 ");
    const pm::Page& page = graphs::Form_Grid;
    EXPECT_TRUE(hasText(page, "Y = a * X  + b"));
    EXPECT_TRUE(hasText(page, "a =  2"));
    EXPECT_TRUE(hasText(page, "b = -6"));
    EXPECT_TRUE(hasText(page, " 計算値"));
    EXPECT_TRUE(boxVisible(1));
    EXPECT_TRUE(boxVisible(2));
    const float X[] = {1, 3, 5, 7, 9, 11, 12};
    for (int r = 1; r <= 7; ++r) EXPECT_EQ(fw::O_(r, 1), X[r - 1]) << r;
    EXPECT_EQ(fw::O_Txt(2, 5), "");  // X 3, Y 0
    EXPECT_EQ(fw::O_Txt(1, 5), " 0");
    EXPECT_TRUE(services->boxes.empty());
}

// All orders through 4 points: five labelled curves, no table, no boxes.
TEST_F(ResultPage, AllOrdersPage) {
    const float Y[] = {1, 3, 2, 5};
    for (int i = 1; i <= 4; ++i) {
        fw::E_(i, 1) = static_cast<float>(i);
        fw::E_(i, 2) = Y[i - 1];
    }
    curve_fitting::Siki_D(0, 0, 1, 2, 1, 4, 1, 4, "X", "Y");
    const pm::Page& page = graphs::Form_Grid;
    EXPECT_TRUE(hasText(page, "1 次式 から 5 次式"));
    // The label routine prints its text after a blank.
    for (const char* label : {" １次式", " ２次式", " ３次式", " ４次式", " 5次式"})
        EXPECT_TRUE(hasText(page, label)) << label;
    EXPECT_FALSE(hasText(page, " 計算値"));
    EXPECT_FALSE(boxVisible(1));
    EXPECT_FALSE(boxVisible(2));
}

// A graph X range narrower than the points: only the points inside the
// plot area get a marker, none stands over the tick labels or off the page.
TEST_F(ResultPage, MarkersStayInsideThePlotArea) {
    for (int i = 1; i <= 10; ++i) {
        fw::E_(i, 1) = static_cast<float>(i);
        fw::E_(i, 2) = static_cast<float>(3 * i + (i % 2));
    }
    curve_fitting::Siki_D(1, 0, 1, 2, 1, 10, 4, 6, "X", "Y");
    const graphs::PlotArea area = graphs::linearPlotArea();
    const auto markers = page_queries::drawn(graphs::Form_Grid, pm::Primitive::Kind::Circle);
    for (const pm::Primitive& p : markers) EXPECT_TRUE(area.holds(p.x1, p.y1, p.radius)) << p.x1 << ", " << p.y1;
    EXPECT_GE(markers.size(), 1u);
    EXPECT_LT(markers.size(), 10u);
}

// A 5th-order curve over a graph range of 1E+08, where X^5 leaves single
// precision: the values beyond it do not stretch the Y axis to infinity.
TEST_F(ResultPage, CurveBeyondSinglePrecision) {
    for (int i = 1; i <= 6; ++i) {
        fw::E_(i, 1) = static_cast<float>(i);
        fw::E_(i, 2) = std::pow(static_cast<float>(i), 5.0f);
    }
    curve_fitting::Siki_D(5, 0, 1, 2, 1, 6, 0, 1e8f, "X", "Y");
    EXPECT_FLOAT_EQ(fw::R_(5, 1), 1);
    EXPECT_TRUE(std::isfinite(graphs::Gky) && graphs::Gky != 0) << graphs::Gky;
    EXPECT_TRUE(std::isfinite(graphs::Gy0)) << graphs::Gy0;
}

// The power-law page on log-log axes, and the all-types page whose Y range
// reaches 0 with negative data.
TEST_F(ResultPage, LogPages) {
    const float X[] = {1, 4, 9, 16};
    for (int i = 1; i <= 4; ++i) {
        fw::E_(i, 1) = X[i - 1];
        fw::E_(i, 2) = 3 * std::sqrt(X[i - 1]);
    }
    curve_fitting::Siki_L(1, 0, 1, 2, 1, 4, 1, 20, "X", "Y");
    const pm::Page& page = graphs::Form_Grid;
    EXPECT_TRUE(hasText(page, "Y = a * X^b"));
    EXPECT_TRUE(hasText(page, "a =  3"));
    EXPECT_TRUE(hasText(page, "b =  .5"));
    EXPECT_EQ(fw::O_(4, 3), 12);

    curve_fitting::Siki_L(0, 0, 1, 2, 1, 4, 1, 20, "X", "Y");
    EXPECT_TRUE(hasText(page, "全 Log式"));
    EXPECT_TRUE(hasText(page, "Xmax = 20"));
    EXPECT_EQ(textCount(page, "Y = a * X^b"), 0);
    for (const char* label : {" Y=a*X^b", " Y=a*X^b+c", " Y=a*e^(b*X)", " Y=a*e^(b*X)+c"})
        EXPECT_TRUE(hasText(page, label)) << label;
    EXPECT_TRUE(services->boxes.empty());
}

}  // namespace
