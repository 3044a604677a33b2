#include <cmath>
#include <string>
#include <vector>

#include "graph_test_support.h"
#include "graphs/linear_axes.h"
#include "graphs/loglog_axes.h"
#include "tick_rule.h"

// Linear axes over data far from zero compared with their range (years,
// 8-digit X bunched together): the axis keeps close to the data, its ticks
// are round multiples of the step, and values land where the ticks say.
namespace {

class OffsetAxesTest : public GraphTest {
protected:
    // The vertical grid lines that reach below the plot, inside the
    // frame: the ticks.
    std::vector<double> tickLines() const {
        std::vector<double> out;
        for (const auto& l : gridLines(true))
            if (l.y2 > graphs::Grid_Bottom && l.x1 > graphs::Waku_X1 && l.x1 < graphs::Waku_X2) out.push_back(l.x1);
        return out;
    }
    // The labels under the plot, in order.
    std::vector<std::string> xLabels() const {
        std::vector<std::string> out;
        for (const auto& p : drawn(pm::Primitive::Kind::Text))
            if (std::fabs(p.y1 - (graphs::Grid_Bottom + 1.5)) < 1e-9) out.push_back(p.text);
        return out;
    }
};

TEST_F(OffsetAxesTest, RangeKeepsCloseToDataFarFromZero) {
    struct Case {
        float lo, hi, wlo, whi;
    };
    // clang-format off
    const Case cases[] = {
        {1990, 2020, 1988.5f, 2021.5f},              // years: 5 % of the 30 years each side
        {99990000, 100000000, 99989500.f, 100000500.f},  // 8 digits bunched
        {-2020, -1990, -2021.5f, -1988.5f},          // below zero alike
        {1480, 1520, 1478, 1522},                    // 1500 rpm: 40 of an old axis of 190
        {1400, 1500, 1330, 1575},                    // 100 of 245: widened as before
        {100, 105, 95, 110.25f},                     // a third of the widened axis: as before
        {7, 7, 6.65f, 7.35f},                        // constant data: an axis around them
        {0, 100, 0, 100},                            // wide enough: kept
        {3999998, 3999998.5f, 3799998.1f, 4199998.5f},  // last digits of a single: as before
    };
    // clang-format on
    for (const Case& c : cases) {
        float x1 = c.lo, x2 = c.hi, y1 = 0, y2 = 1;
        graphs::linearRange("Grid_0", x1, x2, y1, y2);
        EXPECT_FLOAT_EQ(x1, c.wlo) << c.lo;
        EXPECT_FLOAT_EQ(x2, c.whi) << c.hi;
    }
    EXPECT_TRUE(services->boxes.empty());
}

TEST_F(OffsetAxesTest, TickDigitsTellNeighboursApart) {
    struct Case {
        double v;
        float S;
        int digits;
    };
    // clang-format off
    const Case cases[] = {
        {50, 5, 3}, {0, 5, 3}, {995, 5, 3},       // three digits do
        {1.06, 0.01f, 3}, {1000, 5, 4},           // 0.01 and 1000 as a single and a logarithm hold them
        {1995, 5, 4}, {1992.5, 2.5f, 5},          // a step of 2.5 needs a digit more
        {99990500, 500, 6}, {-287500, 2500, 4},
        {1e8, 1e-3f, 8},                          // no more than a single holds
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(graphs::detail::tickDigits(c.v, c.S), c.digits) << c.v;
    // 3 digits would put the tick 1995 on 2000.
    EXPECT_FLOAT_EQ(graphs::detail::roundTick(1995, 5), 1995);
}

// Years on the full page: 1990..2020 widened to 1988.5..2021.5, step 2
// (raw 33 / 22.625 mm = 1.46), ticks 1988..2022 every 2. The plot runs
// from x 35 to 195, so 1990 stands 2 / 34 of 160 mm from its left edge.
TEST_F(OffsetAxesTest, YearsOnTheFullPage) {
    graphs::Grid_1(1990, 2020, 0, 50, "X", "Y");
    std::vector<std::string> expected;
    for (int v = 1988; v <= 2022; v += 2) expected.push_back(" " + std::to_string(v));
    EXPECT_EQ(xLabels(), expected);
    const std::vector<double> ticks = tickLines();
    ASSERT_EQ(ticks.size(), expected.size());
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const double v = 1988 + 2.0 * i;
        EXPECT_NEAR(ticks[i], 35 + 160 * (v - 1988) / 34, 0.005) << v;
        // The mapping of the curves agrees with the ticks.
        EXPECT_NEAR(graphs::Gx0 + graphs::Gkx * v, ticks[i], 0.005) << v;
    }
    EXPECT_NEAR(graphs::Gx0 + graphs::Gkx * 1990.0, 35 + 160.0 * 2 / 34, 0.005);
}

// X 99,990,000..100,000,000: widened by 500 each side, step 500 (raw
// 11000 / 22.625 = 486); the ticks run over round multiples of 500 and
// every value lands within 0.2 mm of its place, though the origin lies
// kilometres left of the page.
TEST_F(OffsetAxesTest, EightDigitsBunchedTogether) {
    graphs::Grid_1(99990000, 100000000, 0, 50, "X", "Y");
    const std::vector<double> ticks = tickLines();
    ASSERT_EQ(ticks.size(), 23u);  // 99,989,500 .. 100,000,500
    const double width = 160;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const double v = 99989500 + 500.0 * i;
        EXPECT_NEAR(ticks[i], 35 + width * (v - 99989500) / 11000, 0.2) << v;
    }
    for (const double v : {99990000.0, 99995000.0, 100000000.0})
        EXPECT_NEAR(graphs::Gx0 + graphs::Gkx * v, 35 + width * (v - 99989500) / 11000, 0.2) << v;
    // The labels, every few ticks, differ from each other.
    const std::vector<std::string> labels = xLabels();
    ASSERT_GE(labels.size(), 3u);
    for (std::size_t i = 1; i < labels.size(); ++i) EXPECT_NE(labels[i], labels[i - 1]);
}

// Y in kelvin, 293..296 in the frame Yg 0..175 (plot from y 170 up to
// 12): widened to 292.85..296.15, step 0.2 (raw 3.3 / 17.5 mm = 0.19),
// ticks 292.8..296.2 at the plot's bottom and top.
TEST_F(OffsetAxesTest, KelvinOnTheYAxis) {
    graphs::Grid_0(10, 190, 0, 175, 0, 10, 293, 296, "X", "Y");
    EXPECT_NEAR(graphs::Gy0 + graphs::Gky * 292.8, 170, 0.005);
    EXPECT_NEAR(graphs::Gy0 + graphs::Gky * 296.2, 12, 0.005);
    EXPECT_NEAR(graphs::Gy0 + graphs::Gky * 294.5, 170 - 158 * 1.7 / 3.4, 0.005);
}

TEST_F(OffsetAxesTest, LogCeilingReachesTheLargestValue) {
    EXPECT_FLOAT_EQ(graphs::logAxisCeiling(100, 5), graphs::kLogAxisHighest);
    EXPECT_FLOAT_EQ(graphs::logAxisCeiling(1e8f, 5), 1e8f);
    EXPECT_FLOAT_EQ(graphs::logAxisCeiling(5, 2.346e9f), 2.35e9f);
    // A preview up to 1E+08 draws without a message.
    graphs::Grid_LL(130, 205, -3, 80, 99990000, 100000000, 1995, 2205, "X", "Y",
                    graphs::logAxisCeiling(100000000, 2205));
    EXPECT_TRUE(services->boxes.empty());
}

}  // namespace
