#include "graphs/loglog_axes.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "fw/convert.h"
#include "fw/trig.h"
#include "log_axis.h"
#include "log_grid_support.h"

namespace {

using graphs::Grid_LL;
using graphs::Grid_LL_1;

class LogLogTest : public LogGridTest {
protected:
    // Texts under the plot at a top edge (decade labels Gy0 + 3.5, digit
    // labels Gy0 + 1), left to right.
    std::vector<std::string> underPlot(double dy) const {
        std::vector<std::string> out;
        for (const auto& p : drawn(pm::Primitive::Kind::Text))
            if (std::fabs(p.y1 - (graphs::Gy0 + dy)) < 1e-9) out.push_back(p.text);
        return out;
    }
    // Labels left of the plot, bottom up.
    std::vector<std::string> yLabels() const {
        std::vector<std::string> out;
        for (const auto& p : drawn(pm::Primitive::Kind::Text))
            if (p.x1 < graphs::Gx0 && p.font.size == 8 && p.y1 < graphs::Gy0) out.push_back(p.text);
        return out;
    }
};

// X 1..1000, Y 1..100 on the full page.
TEST_F(LogLogTest, FullPageWorkedExample) {
    Grid_LL_1(1, 1000, 1, 100, "X", "Y");
    EXPECT_FLOAT_EQ(graphs::Gx0, 34);
    EXPECT_FLOAT_EQ(graphs::Gx1, 198);
    EXPECT_FLOAT_EQ(graphs::Gy0, 122);
    EXPECT_FLOAT_EQ(graphs::Gy1, 12);
    EXPECT_NEAR(graphs::GkLx, 54.67, 0.005);  // Dx
    EXPECT_FLOAT_EQ(graphs::GkLy, -55);       // Dy
    EXPECT_FLOAT_EQ(graphs::GLx0, 0);
    EXPECT_FLOAT_EQ(graphs::GLy0, 0);

    // X: band 42..63 mm per decade.
    const std::vector<double> xLines{1,   1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2,   2.1, 2.2, 2.3, 2.4,
                                     2.5, 2.6, 2.7, 2.8, 2.9, 3,   3.2, 3.4, 3.6, 3.8, 4,   4.2, 4.4, 4.6, 4.8,
                                     5,   5.2, 5.4, 5.6, 5.8, 6,   6.5, 7,   7.5, 8,   8.5, 9,   9.5};
    EXPECT_EQ(values(xGrid()), decades(xLines, 0, 2, 1000));
    EXPECT_EQ(underPlot(3.5), (std::vector<std::string>{" 1", " 10", " 100", " 1000"}));
    std::vector<std::string> digits;
    for (int k = 0; k < 3; ++k)
        for (int d = 2; d <= 8; ++d) digits.push_back(" " + std::to_string(d));
    // 9 stands too near the next decade's label.
    EXPECT_EQ(underPlot(1), digits);
    // Decade label: left edge x - c/2 - 2, with a 3 mm tick below the axis.
    const pm::Primitive* hundred = textNamed(" 100");
    ASSERT_NE(hundred, nullptr);
    const double x100 = 34 + 2 * graphs::GkLx;
    EXPECT_MM(hundred->x1, x100 - 1.5 - 2);
    int ticks = 0;
    for (const auto& l : gridLines(true)) ticks += l.y1 == 122 && l.y2 == 125 ? 1 : 0;
    EXPECT_EQ(ticks, 4);

    // Y: 55 mm a decade; the labels at least one and a half label heights
    // apart, so 6, 8 and 9 times 10^k (3.7, 2.9 and 2.5 mm from their
    // neighbours) have none. 1.5 and 2.5 times 10^k with the 1.5 pen, drawn 2 pixels
    // wide like the whole mantissas.
    std::vector<std::string> yl;
    for (int k = 1; k <= 10; k *= 10)
        for (int d : {1, 2, 3, 4, 5, 7}) yl.push_back(" " + std::to_string(d * k));
    yl.push_back(" 100");
    EXPECT_EQ(yLabels(), yl);
    EXPECT_EQ(valuesOfWidth(yGrid(34), 2), (std::vector<float>{1,  1.5f, 2,  2.5f, 3,  4,  5,  6,  7,  8,  9,  10,
                                                               15, 20,   25, 30,   40, 50, 60, 70, 80, 90, 100}));
    const pm::Primitive* xt = textNamed("X");
    ASSERT_NE(xt, nullptr);
    EXPECT_MM(xt->x1, 34);
    EXPECT_MM(xt->y1, 129);
    EXPECT_MM(textNamed("Y")->y1, 7);
}

TEST_F(LogLogTest, AxisEndsAtOneSignificantDigit) {
    Grid_LL_1(15, 120, 1, 10, "X", "Y");
    const auto grid = xGrid();
    ASSERT_FALSE(grid.empty());
    EXPECT_FLOAT_EQ(grid.front().v, 10);
    EXPECT_FLOAT_EQ(grid.back().v, 200);
}

// A zero or negative low end starts at 0.00001 after a message, X first.
TEST_F(LogLogTest, LowEndsBelowTheSmallestValue) {
    Grid_LL_1(0, 100, 1, 10, "X", "Y");
    EXPECT_EQ(boxes(), std::vector<std::string>{"Sub Grid_LL|Xmin を 0.00001 にします "});
    EXPECT_FLOAT_EQ(graphs::GLx0, -5);
    services->boxes.clear();
    Grid_LL_1(-3, 100, 0, 10, "X", "Y");
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Sub Grid_LL|Xmin を 0.00001 にします ",
                                                 "Sub Grid_LL|Ymin を 0.00001 にします "}));
    EXPECT_FLOAT_EQ(graphs::GLy0, -5);
}

TEST_F(LogLogTest, ReversedRangeReportsXBeforeY) {
    EXPECT_THROW(Grid_LL(22, 203, 45, 175, 100, 10, 50, 5, "X", "Y"), svc::ProgramEnded);
    EXPECT_EQ(boxes(), std::vector<std::string>{"Sub Grid_LL|Xmin >= Xmax    Xmin = 100   Xmax = 10"});
    EXPECT_TRUE(page.displayList().empty());
}

// One decade in under 42 mm, the finest decade of the log-log axes.
TEST_F(LogLogTest, SmallestDecadeOnANarrowFrame) {
    Grid_LL(0, 50, 0, 175, 0.00001f, 0.0001f, 1, 10, "X", "Y");
    const std::vector<double> lines{1, 1.2, 1.4, 1.6, 1.8, 2, 2.5, 3, 3.5, 4, 4.5, 5, 6, 7, 8, 9};
    EXPECT_EQ(values(xGrid()), decades(lines, -5, -5, 0.0001));
}

// Less than a decade: a line every tenth, thick lines and digits at 2 and 3.
TEST_F(LogLogTest, LessThanADecade) {
    Grid_LL_1(2, 3, 1, 10, "X", "Y");
    EXPECT_EQ(values(xGrid()), (std::vector<float>{2, 2.1f, 2.2f, 2.3f, 2.4f, 2.5f, 2.6f, 2.7f, 2.8f, 2.9f, 3}));
    // 2.5 has the 1.5 pen (D above 42), drawn 2 pixels wide.
    EXPECT_EQ(valuesOfWidth(xGrid(), 2), (std::vector<float>{2, 2.5f, 3}));
    EXPECT_EQ(underPlot(1), (std::vector<std::string>{" 2", " 3"}));
}

TEST_F(LogLogTest, NarrowFrameDropsSomeDigitLabels) {
    // Three decades in 80 mm: no digit labels 4, 6, 8 and 9 (" 4" comes
    // too near " 3"), and no 7 either where the wider " 100" and " 1000"
    // come next.
    Grid_LL(22, 114, 45, 175, 1, 1000, 1, 10, "X", "Y");
    EXPECT_EQ(underPlot(1),
              (std::vector<std::string>{" 2", " 3", " 5", " 7", " 2", " 3", " 5", " 2", " 3", " 5"}));
}

// A graph as narrow as its decade labels are wide: " 100000" and
// " 1000000" would run together, so the decade labels stand every second
// decade from the lowest one, each decade keeps its tick, no digit is
// labelled, and every label kept stands clear of the next.
TEST_F(LogLogTest, CrowdedDecadeLabelsStandEverySecondDecade) {
    Grid_LL(10, 80, 0, 170, 1, 1e7f, 1, 10, "X", "Y");  // 7.6 mm a decade
    EXPECT_EQ(underPlot(3.5), (std::vector<std::string>{" 1", " 100", " 10000", " 1000000"}));
    EXPECT_TRUE(underPlot(1).empty());
    int ticks = 0;
    for (const auto& l : drawn(pm::Primitive::Kind::Line))
        if (std::fabs(l.y1 - graphs::Gy0) < 1e-9 && std::fabs(l.y2 - (graphs::Gy0 + 3)) < 1e-9) ++ticks;
    EXPECT_EQ(ticks, 8);  // 1 to 10^7
    std::vector<std::pair<double, double>> spans;
    for (const auto& p : drawn(pm::Primitive::Kind::Text))
        if (p.font.size == 8 && p.y1 > graphs::Gy0) spans.emplace_back(p.x1, p.x1 + pm::textWidth(p.text, 8));
    std::ranges::sort(spans);
    for (std::size_t i = 1; i < spans.size(); ++i) EXPECT_GE(spans[i].first - spans[i - 1].second, 0.3) << "at x " << spans[i].first;
}

// Which whole mantissas of a decade get a Y label: each one at least one
// and a half label heights (font size 8, 2.82 mm) from a more important one
// (1, then 2, 5, 3, 4, 7, 6, 8, 9).
TEST(LogYLabels, SpacingDecidesWhichDigitsAreLabelled) {
    struct Case {
        double D;
        std::vector<int> digits;
    };
    const Case cases[] = {
        {20, {1, 2, 5}},                    // 3 lies 3.5 mm above 2
        {25, {1, 2, 3, 5}},                 // 7 lies 3.7 mm above 5
        {36.3, {1, 2, 3, 5, 7}},            // 4 lies 3.5 mm under 5
        {41.6, {1, 2, 3, 5, 7}},            // 4 lies 4.0 mm under 5
        {45, {1, 2, 3, 4, 5, 7}},           // 6 lies 3.0 mm under 7
        {60, {1, 2, 3, 4, 5, 7}},           // 6 lies 4.0 mm under 7
        {65, {1, 2, 3, 4, 5, 6, 7}},        // 8 lies 3.8 mm above 7
        {75, {1, 2, 3, 4, 5, 6, 7, 8}},     // 9 lies 3.8 mm above 8
        {95, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    const double height = pm::textHeight(8);
    for (const Case& c : cases) {
        std::vector<int> labelled;
        for (int d = 1; d <= 9; ++d)
            if (graphs::detail::labelledY({static_cast<float>(d), d, 0, 2}, c.D, height)) labelled.push_back(d);
        EXPECT_EQ(labelled, c.digits) << c.D << " mm a decade";
        // Lines between whole mantissas never carry a label.
        EXPECT_FALSE(graphs::detail::labelledY({2.5f, 2, 5, 2}, c.D, height));
    }
}

// Which whole mantissas of a decade get an X label, for decades of several
// lengths and label widths (font size 8): the decade labels always, each
// digit only clear of them and of the digits before it, and no two labels
// shown ever closer than the gap at which they run together, each taken
// with the blank it starts with (" 2" beside " 4" reads "2 4", not "24").
TEST(LogXLabels, SpacingDecidesWhichDigitsAreLabelled) {
    struct Case {
        double D;
        int decade;  // the decade's power of ten
        std::vector<int> digits;
    };
    const Case cases[] = {
        {4, 0, {1}},                               // 2.1 mm between " 1" and " 10": no room for a digit
        {8, 3, {1}},                               // " 1000" and " 10000" leave no digit room
        {10, 0, {1, 3}},                           // " 2" comes 0.29 mm after " 1", " 5" runs into " 10"
        {10, 3, {1}},                              // the longer decade labels crowd every digit out
        {20, 0, {1, 2, 3, 5}},                     // " 4" comes 0.24 mm after " 3"
        {20, 6, {1, 3, 5}},                        // " 1000000" runs over 2
        {28, -4, {1, 2, 3, 5}},                    // " 4" comes 0.08 mm after " 3"
        {45, 3, {1, 2, 3, 4, 5, 7}},               // " 6" comes 0.13 mm after " 5"
        {55, 0, {1, 2, 3, 4, 5, 6, 7, 8}},         // " 9" runs into " 10"
        {70, 0, {1, 2, 3, 4, 5, 6, 7, 8}},         // " 9" comes 0.08 mm before " 10"
        {70, 6, {1, 2, 3, 4, 5, 6, 7, 8}},         // " 9" runs into " 1E+07"
        {90, 6, {1, 2, 3, 4, 5, 6, 7, 8}},         // " 9" still runs into " 1E+07"
        {200, -4, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    const auto width = [](const std::string& s) { return pm::textWidth(s, 8); };
    for (const Case& c : cases) {
        const double p = std::pow(10.0, c.decade);
        std::vector<int> shown;
        // Extents of the labels shown, their leading blanks included, the
        // decade's line at 0.
        std::vector<std::pair<double, double>> inks;
        for (int d = 1; d <= 10; ++d) {
            const float v = fw::CSng(d * p);
            const bool decade = d == 1 || d == 10;
            const graphs::detail::GridValue g{v, decade ? 1 : d, 0, 2};
            if (!graphs::detail::labelledX(g, c.D, width)) continue;
            if (d < 10) shown.push_back(d);
            const auto l = graphs::detail::xLabelAt(v, g.d1, c.D * std::log10(d));
            inks.emplace_back(l.left, l.left + width(l.text));
        }
        EXPECT_EQ(shown, c.digits) << c.D << " mm a decade from 10^" << c.decade;
        for (std::size_t i = 1; i < inks.size(); ++i)
            EXPECT_GE(inks[i].first - inks[i - 1].second, 0.3) << c.D << " mm a decade from 10^" << c.decade;
        // Lines between whole mantissas never carry a label.
        EXPECT_FALSE(graphs::detail::labelledX({fw::CSng(2.5 * p), 2, 5, 2}, c.D, width));
    }
}

}  // namespace

// An axis allowed a higher ceiling keeps a maximum above 10^7 without a
// message; the default ceiling lowers it after one.
TEST_F(LogLogTest, HigherCeilingKeepsTheLastDecade) {
    Grid_LL(10, 170, 0, 170, 100, 1e8f, 1, 2, "X", "Y", 1e8f);
    EXPECT_TRUE(boxes().empty());
    EXPECT_FLOAT_EQ(xGrid().back().v, 1e8f);
    Grid_LL(10, 170, 0, 170, 100, 1e8f, 1, 2, "X", "Y");
    EXPECT_EQ(boxes(), std::vector<std::string>{"Sub Grid_LL|Xmax を 10000000 にします "});
    EXPECT_FLOAT_EQ(xGrid().back().v, 1e7f);
}
