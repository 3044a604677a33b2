/*
 * Checks the axes with a linear X and a logarithmic Y by drawing them on the page and reading back
 * grid lines, labels, titles and messages. The scale left in the shared graphs variables is
 * compared with distances worked out by hand: a value v stands at Gy0 + GkLy (log v - GLy0).
 * Ranges that a logarithm can't take are either corrected with a message or end the program before
 * anything is drawn. The rules for rounding the axis ends and choosing the line step are also
 * tested directly, without a page.
 */
#include "graphs/semilog_axes.h"

#include <string>

#include "fw/trig.h"
#include "log_axis.h"
#include "log_grid_support.h"

namespace {

using graphs::Grid_DL;
using graphs::Grid_DL_1;

class SemiLogTest : public LogGridTest {
protected:
    static constexpr double kLeft = 22 + 13;  // grid lines start at Waku_X1 + 13

    // Labels left of the grid, bottom up.
    std::vector<std::string> yLabels() const {
        // The texts come in the order they were drawn, so a comparison with this list checks the
        // drawing order too.
        std::vector<std::string> out;
        for (const auto& p : drawn(pm::Primitive::Kind::Text))
            if (isYLabel(p)) out.push_back(p.text);
        return out;
    }
    // The result points into the page's display list, so use it before drawing or clearing again.
    // Null when no such label exists.
    const pm::Primitive* yLabel(const std::string& s) const {
        for (const auto& p : page.displayList())
            if (p.kind == pm::Primitive::Kind::Text && p.text == s && isYLabel(p)) return &p;
        return nullptr;
    }
    static bool isYLabel(const pm::Primitive& p) {
        // Tells Y labels by place and font size. The height test keeps out the X labels under the
        // plot and reads Gy0, so it fits only the axes drawn last. Titles start at x 34, which is
        // not left of Waku_X1 + 12.
        return p.x1 < graphs::Waku_X1 + 12 && p.font.size == 9 && p.y1 < graphs::Gy0;
    }
};

// Y 1..1000 on the full page: three decades of 36.7 mm, the last band.
TEST_F(SemiLogTest, ThreeDecadesWorkedExample) {
    Grid_DL_1(0, 100, 1, 1000, "X", "Y");
    EXPECT_FLOAT_EQ(graphs::Gy0, 122);
    EXPECT_FLOAT_EQ(graphs::Gy1, 12);
    // Negative because larger values stand higher, at a smaller page y: 110 mm from 122 up to 12,
    // shared by three decades.
    EXPECT_FLOAT_EQ(graphs::GkLy, -110.0f / 3);
    EXPECT_FLOAT_EQ(graphs::GLy0, 0);
    const auto grid = yGrid(kLeft);
    const std::vector<double> lines{1, 1.2, 1.4, 1.6, 1.8, 2, 2.5, 3, 3.5, 4, 4.5, 5, 6, 7, 8, 9};
    EXPECT_EQ(values(grid), decades(lines, 0, 2, 1000));
    // Only whole multiples of the power of ten get the thick line; those between, such as 1.2 or
    // 2.5, stay thin.
    EXPECT_EQ(valuesOfWidth(grid, 2), decades({1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, 2, 1000));
    // Labels at least one and a half label heights apart: 4 times 10^k lies
    // 3.6 mm under 5 times 10^k and has none.
    const std::vector<std::string> labels{" 1",  " 2",  " 3",   " 5",   " 7",   " 10",  " 20",  " 30",
                                          " 50", " 70", " 100", " 200", " 300", " 500", " 700", " 1000"};
    EXPECT_EQ(yLabels(), labels);
    // Left edge G - c - 4.5 (c characters without blanks), top 1.5 mm above.
    const pm::Primitive* ten = yLabel(" 10");
    ASSERT_NE(ten, nullptr);
    EXPECT_MM(ten->x1, kLeft - 2 - 4.5);
    EXPECT_MM(ten->y1, 122 - 110.0 / 3 - 1.5);
    // The linear X axis spans Waku_X1 + 13 .. Waku_X2 - 5.
    EXPECT_FLOAT_EQ(graphs::Gx0, 35);
    // 163 mm, from 35 to 198, for 100 units.
    EXPECT_FLOAT_EQ(graphs::Gkx, 1.63f);
    const pm::Primitive* xt = textNamed("X");
    ASSERT_NE(xt, nullptr);
    EXPECT_MM(xt->x1, 34);
    EXPECT_MM(xt->y1, 129);
    EXPECT_EQ(graphs::Grid_Waku, 0);
}

// The low end is rounded down and the high end up, so 0.35..750 becomes 0.3..800 and the data
// stays inside.
TEST_F(SemiLogTest, AxisEndsAtOneSignificantDigit) {
    Grid_DL_1(0, 100, 0.35f, 750, "X", "Y");
    EXPECT_FLOAT_EQ(graphs::GLy0, static_cast<float>(fw::Lgt(0.3f)));
    const auto grid = yGrid(kLeft);
    ASSERT_FALSE(grid.empty());
    EXPECT_FLOAT_EQ(grid.front().v, 0.3f);
    EXPECT_FLOAT_EQ(grid.back().v, 800);
    const pm::Primitive* low = yLabel(" .3");
    ASSERT_NE(low, nullptr);
    EXPECT_MM(low->x1, kLeft - 2 - 6.5);  // below 1: two more mm
    struct Case {
        float A, B, low, high;
    };
    // Ends that already have one digit must stay. As singles, 0.7 and 0.00001 lie just under their
    // decimal values, so plain rounding down would give 0.6 and 0.000009. The last pair is
    // reversed and shows that logEnds treats each end by itself and doesn't swap them.
    const Case cases[] = {{0.35f, 750, 0.3f, 800},
                          {3.5f, 300, 3, 300},
                          {1, 1000, 1, 1000},
                          {15, 120, 10, 200},
                          {0.00001f, 0.7f, 0.00001f, 0.7f},
                          {0.7f, 0.00002f, 0.7f, 0.00002f}};
    for (const Case& c : cases) {
        const auto e = graphs::detail::logEnds(c.A, c.B);
        EXPECT_FLOAT_EQ(e.low, c.low) << c.A;
        EXPECT_FLOAT_EQ(e.high, c.high) << c.B;
    }
}

// Y 50..52: widened to 47.5..54.6, axis 40..60, a decade of about 625 mm.
TEST_F(SemiLogTest, NarrowRangeGetsALineAtEveryUnit) {
    Grid_DL_1(0, 100, 50, 52, "X", "Y");
    const auto grid = yGrid(kLeft);
    std::vector<float> units;
    for (int v = 40; v <= 60; ++v) units.push_back(static_cast<float>(v));
    EXPECT_EQ(values(grid), units);
    // Every unit has a line, but only the tens are thick and labelled.
    EXPECT_EQ(valuesOfWidth(grid, 2), (std::vector<float>{40, 50, 60}));
    EXPECT_EQ(yLabels(), (std::vector<std::string>{" 40", " 50", " 60"}));
}

TEST_F(SemiLogTest, LowEndBelowTheSmallestValue) {
    for (float ymin : {-1.0f, 0.0f}) {
        // boxes() is compared as a whole list, so the message of the previous round has to go.
        services->boxes.clear();
        Grid_DL_1(0, 100, ymin, 10, "X", "Y");
        EXPECT_EQ(boxes(), std::vector<std::string>{"Sub Grid_DL|Ymin を 0.00001 にします "}) << ymin;
        // Zero and negative values have no logarithm; the axis starts at 0.00001 instead, whose
        // logarithm is -5.
        EXPECT_FLOAT_EQ(graphs::GLy0, -5) << ymin;
    }
}

TEST_F(SemiLogTest, HighEndAboveTheLargestValue) {
    Grid_DL_1(0, 100, 1, 20000000, "X", "Y");
    EXPECT_EQ(boxes(), std::vector<std::string>{"Sub Grid_DL|Ymax を 10000000 にします "});
    // The axis stops at the limit although the range asked for goes on to twice that.
    EXPECT_FLOAT_EQ(yGrid(kLeft).back().v, 10000000);
}

TEST_F(SemiLogTest, ReversedRangeOfADirectCallEndsTheProgram) {
    EXPECT_THROW(Grid_DL(22, 203, 45, 175, 0, 100, 10, 5, "X", "Y"), svc::ProgramEnded);
    EXPECT_EQ(boxes(), std::vector<std::string>{"Sub Grid_DL|Ymin >= Ymax    Ymin = 10   Ymax = 5"});
    // The range is checked before the first line is drawn, so a refused call leaves the page
    // empty.
    EXPECT_TRUE(page.displayList().empty());
}

// Data with no positive value above the raised low end: the low end is
// told, then the range is refused.
TEST_F(SemiLogTest, NoPositiveRangeEndsTheProgram) {
    struct Case {
        float ymin, ymax;
        const char* refusal;
    };
    // The refusal shows Ymin as 1E-05, not as passed: the low end is raised first and compared
    // with Ymax afterwards. That is why the last case fails even though its Ymax is positive,
    // 5E-06 being below 1E-05.
    const Case cases[] = {{-3, -1, "Sub Grid_DL|Ymin >= Ymax    Ymin = 1E-05   Ymax = -1"},
                          {0, 0, "Sub Grid_DL|Ymin >= Ymax    Ymin = 1E-05   Ymax = 0"},
                          {-1, 0.000005f, "Sub Grid_DL|Ymin >= Ymax    Ymin = 1E-05   Ymax = 5E-06"}};
    for (const Case& c : cases) {
        services->boxes.clear();
        EXPECT_THROW(Grid_DL(22, 203, 45, 175, 0, 100, c.ymin, c.ymax, "X", "Y"), svc::ProgramEnded) << c.ymin;
        EXPECT_EQ(boxes(), (std::vector<std::string>{"Sub Grid_DL|Ymin を 0.00001 にします ", c.refusal})) << c.ymin;
        EXPECT_TRUE(page.displayList().empty());
    }
}

// Equal ends are not refused, unlike reversed ones, although the message reads Ymin >= Ymax.
// Rounding alone would not help here, since 5 already has one digit.
TEST_F(SemiLogTest, ConstantDataDrawsAnAxis) {
    Grid_DL(22, 203, 45, 175, 0, 100, 5, 5, "X", "Y");
    EXPECT_TRUE(services->boxes.empty());
    const auto grid = yGrid(kLeft);
    ASSERT_FALSE(grid.empty());
    EXPECT_LE(grid.front().v, 5);
    EXPECT_GE(grid.back().v, 5);
}

// Two decades in 80 mm (D 40, the last band), from 0.001.
TEST_F(SemiLogTest, SmallValuesInShortDecades) {
    // This frame leaves 40 mm a decade, enough for the same lines as the 36.7 mm of the full page.
    Grid_DL(22, 203, 0, 100, 0, 100, 0.001f, 0.1f, "X", "Y");
    const std::vector<double> lines{1, 1.2, 1.4, 1.6, 1.8, 2, 2.5, 3, 3.5, 4, 4.5, 5, 6, 7, 8, 9};
    EXPECT_EQ(values(yGrid(kLeft)), decades(lines, -3, -2, 0.1));
}

// The step depends on the leading digits of v and on D, the millimetres per decade. At 36 mm it is
// 0.2 from 1, 0.5 from 2 and 1 from 5, which gives the 16 lines a decade of the worked example.
// Pairs such as 2.9 and 3 at 70 mm stand on either side of a change of step. The same 0.00005 at
// 36 mm gets a coarser step on semi-log axes than on log-log ones.
TEST_F(SemiLogTest, StepTable) {
    struct Case {
        float v;
        double D;
        bool logLog;
        // Steps run from 0.000002 to 1000000, so the allowed error is a fraction of the step, not
        // a fixed amount.
        double step;
    };
    // clang-format off
    const Case cases[] = {
        {1, 36, false, 0.2},
        {2, 36, false, 0.5},
        {5, 36, false, 1},
        {2.9f, 70, false, 0.1},
        {3, 70, false, 0.2},
        {8, 70, false, 0.5},
        {5.8f, 55, false, 0.2},
        {6, 55, false, 0.5},
        {9.5f, 100, false, 0.2},
        {0.7f, 63, false, 0.02},
        {0.3f, 42, false, 0.02},
        {4, 250, false, 0.1},
        {1e7, 150, false, 1e6},
        {0.0005f, 250, false, 0.00001},
        {0.00005f, 36, false, 0.00002},
        {0.00005f, 36, true, 0.00001},
        {0.000005f, 36, true, 0.000002},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_NEAR(graphs::detail::logStep(c.v, c.D, c.logLog), c.step, c.step * 1e-9) << c.v << " " << c.D;
}

TEST_F(SemiLogTest, LinearXNotStartingAtZero) {
    Grid_DL_1(100, 200, 1, 10, "X title", "Y title");
    // Gx0 is where X = 0 would stand; with an axis starting at 100 that lies left of the plot.
    EXPECT_LT(graphs::Gx0, 35);
    EXPECT_NEAR(graphs::Gx0 + graphs::Gkx * 100, 35, 0.01);
    // The titles keep their distance from the frame, 22 + 12, and don't follow Gx0.
    EXPECT_MM(textNamed("X title")->x1, 34);
    EXPECT_MM(textNamed("Y title")->x1, 34);
}

}  // namespace
