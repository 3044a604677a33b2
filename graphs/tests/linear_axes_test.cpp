#include "graphs/linear_axes.h"

#include <string>

#include "fw/rounding.h"
#include "graph_test_support.h"
#include "tick_rule.h"

namespace {

using graphs::Grid_0;
using graphs::Grid_1;

class LinearAxesTest : public GraphTest {
protected:
    // A label left of the plot.
    const pm::Primitive* yLabel(const std::string& s) const {
        for (const auto& p : page.displayList())
            if (p.kind == pm::Primitive::Kind::Text && p.text == s && p.x1 < graphs::Grid_Left) return &p;
        return nullptr;
    }

    // Labels written under the plot (top edge PB + 1.5), in order.
    std::vector<std::string> xLabels(double plotBottom) const {
        std::vector<std::string> out;
        for (const auto& p : drawn(pm::Primitive::Kind::Text))
            if (std::fabs(p.y1 - (plotBottom + 1.5)) < 1e-9) out.push_back(p.text);
        return out;
    }
};

// X 0..100, Y 0..50 on the full page.
TEST_F(LinearAxesTest, FullPageWorkedExample) {
    Grid_1(0, 100, 0, 50, " X title ", "Y title");
    EXPECT_FLOAT_EQ(graphs::Gkx, 1.6f);
    EXPECT_FLOAT_EQ(graphs::Gx0, 35);
    EXPECT_FLOAT_EQ(graphs::Gky, -2.26f);
    EXPECT_FLOAT_EQ(graphs::Gy0, 125);
    EXPECT_FLOAT_EQ(graphs::Grid_Left, 35);
    EXPECT_FLOAT_EQ(graphs::Grid_Bottom, 125);
    EXPECT_FLOAT_EQ(graphs::Waku_X1, 22);
    EXPECT_FLOAT_EQ(graphs::Waku_X2, 203);
    EXPECT_FLOAT_EQ(graphs::Waku_Y1, 135);
    EXPECT_FLOAT_EQ(graphs::Waku_Y2, 5);
    EXPECT_EQ(graphs::Grid_Waku, 0);

    // X: ticks 0, 5, ... 100 with labels, lines at the half steps between.
    std::vector<std::string> expected;
    for (int v = 0; v <= 100; v += 5) expected.push_back(" " + std::to_string(v));
    EXPECT_EQ(xLabels(125), expected);
    const pm::Primitive* zero = textNamed(" 0");
    ASSERT_NE(zero, nullptr);
    EXPECT_MM(zero->x1, 35 - 1.6 - 0.7);  // half of 3.175 mm to one decimal
    EXPECT_MM(zero->y1, 126.5);
    EXPECT_DOUBLE_EQ(zero->font.size, 9);
    EXPECT_EQ(zero->colour, pm::kBlack);
    int labelled = 0, half = 0;
    for (const auto& l : gridLines(true)) {
        if (l.y1 == 12.5 && l.y2 == 126) ++labelled;
        if (l.y1 == 12 && l.y2 == 125) ++half;
    }
    EXPECT_EQ(labelled, 21);
    EXPECT_EQ(half, 20);

    // Y: ticks 0 .. 50 by 5, labels right-aligned by the widest (" 50").
    const pm::Primitive* fifty = yLabel(" 50");
    ASSERT_NE(fifty, nullptr);
    EXPECT_MM(fifty->x1, 35 - width9(" 50") - 1);
    EXPECT_MM(fifty->y1, 125 - 2.26 * 50 - 1.5);
    int yLines = 0;
    for (const auto& l : gridLines(false))
        if (l.x1 == 34.5 && l.x2 == 195) ++yLines;
    EXPECT_EQ(yLines, 11);

    // The frame, and the titles trimmed, size 11, above and below the plot.
    int frame = 0;
    for (const auto& l : gridLines(true)) frame += (l.x1 == 22 || l.x1 == 203) && l.y1 != l.y2 ? 1 : 0;
    EXPECT_EQ(frame, 2);
    const double H = pm::textHeight(9);
    const pm::Primitive* xt = textNamed("X title");
    const pm::Primitive* yt = textNamed("Y title");
    ASSERT_NE(xt, nullptr);
    ASSERT_NE(yt, nullptr);
    EXPECT_MM(xt->x1, 35);
    EXPECT_MM(xt->y1, 125 + H + 2);
    EXPECT_MM(yt->y1, 12 - H - 2);
    // The Y title stands on the top tick label's line, 2 mm in from the
    // grid's edge: clear of " 50", which ends 1 mm before the edge.
    EXPECT_MM(yt->x1, 35 + 2);
    EXPECT_GE(yt->x1 - (fifty->x1 + width9(" 50")), 3 - 1e-9);
    EXPECT_DOUBLE_EQ(xt->font.size, 11);
    // The page is left in its default state.
    EXPECT_DOUBLE_EQ(page.font().size, 10);
    EXPECT_EQ(page.drawWidth(), 1);
    EXPECT_EQ(page.foreColor(), pm::kBlack);
}

// X per eighth of the frame width (181 mm), Y per tenth of its height
// (130 mm).
TEST_F(LinearAxesTest, TickStepsOnTheFullPage) {
    struct Case {
        double range, extent, parts;
        float step;
    };
    // clang-format off
    const Case cases[] = {
        {100, 181, 8, 5},       // raw 4.42
        {1000, 181, 8, 50},     // raw 44.2
        {0.37, 181, 8, 0.02f},  // raw 0.0164
        {50, 130, 10, 5},       // raw 3.85
        {45.25, 181, 8, 2.5f},  // raw exactly 2: 2.5
        {30, 181, 8, 2},        // raw 1.33
        {2000, 181, 8, 100},    // raw 88.4
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(graphs::detail::tickStep(c.range, c.extent, c.parts), c.step) << c.range;
}

TEST_F(LinearAxesTest, FirstAndLastTicks) {
    struct Case {
        float lo, hi, S, first, last;
    };
    const Case cases[] = {{12, 98, 5, 10, 100},
                          {10, 100, 5, 10, 100},
                          {-12, 3, 5, -15, 5},
                          {0, 0.37f, 0.02f, 0, 0.38f},
                          {-12, -3, 5, -15, 0}};
    for (const Case& c : cases) {
        const auto span = graphs::detail::tickSpan(c.lo, c.hi, c.S);
        EXPECT_FLOAT_EQ(span.first, c.first) << c.lo;
        EXPECT_FLOAT_EQ(span.last, c.last) << c.hi;
    }
}

TEST_F(LinearAxesTest, TicksFromTwelveToNinetyEight) {
    Grid_1(12, 98, 0, 50, "X", "Y");
    const auto labels = xLabels(125);
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.front(), " 10");
    EXPECT_EQ(labels.back(), " 100");
    // The origin takes the unrounded scale, Gkx four digits of it.
    EXPECT_NEAR(graphs::Gx0 + graphs::Gkx * 10, 35, 0.005);
}

TEST_F(LinearAxesTest, RangeCheck) {
    struct Case {
        float xmin, xmax, ymin, ymax;
        float wxmin, wxmax, wymin, wymax;
    };
    // clang-format off
    const Case cases[] = {
        {100, 105, 0, 50, 95, 110.25f, 0, 50},      // narrow: widened
        {105, 100, 50, 0, 95, 110.25f, 0, 50},      // reversed: swapped, then widened
        {-105, -100, -1, 1, -110.25f, -95, -1, 1},  // narrow below zero: widened alike
        {7, 7, 0, 0, 6.65f, 7.35f, -1, 1},          // constant data: an axis around it
        {-2, -2, 0, 10, -2.1f, -1.9f, 0, 10},      {0, 100, 10, 11.5f, 0, 100, 10, 11.5f},  // wide enough: kept
    };
    // clang-format on
    for (const Case& c : cases) {
        float x1 = c.xmin, x2 = c.xmax, y1 = c.ymin, y2 = c.ymax;
        graphs::Grid_Range("Grid_0", x1, x2, y1, y2);
        EXPECT_FLOAT_EQ(x1, c.wxmin) << c.xmin;
        EXPECT_FLOAT_EQ(x2, c.wxmax) << c.xmax;
        EXPECT_FLOAT_EQ(y1, c.wymin) << c.ymin;
        EXPECT_FLOAT_EQ(y2, c.wymax) << c.ymax;
    }
    EXPECT_TRUE(services->boxes.empty());
}

TEST_F(LinearAxesTest, RangeThatIsNoNumberEndsTheProgram) {
    float x1 = 0, x2 = NAN, y1 = 0, y2 = 1;
    EXPECT_THROW(graphs::Grid_Range("Grid_1", x1, x2, y1, y2), svc::ProgramEnded);
    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].title, "Grid_1");
    EXPECT_EQ(services->boxes[0].prompt.rfind("Xmin = 0\r\rXmax = ", 0), 0u);
}

TEST_F(LinearAxesTest, ConstantDataDrawsAnAxis) {
    Grid_1(3, 3, 20, 20, "X", "Y");
    EXPECT_TRUE(services->boxes.empty());
    EXPECT_FALSE(xLabels(125).empty());
    EXPECT_LT(graphs::Gx0 + graphs::Gkx * 3, 195);
    EXPECT_GT(graphs::Gx0 + graphs::Gkx * 3, 35);
}

TEST_F(LinearAxesTest, FrameIsClampedToThePage) {
    Grid_0(-5, 250, 0, 175, 0, 10, 0, 10, "X", "Y");
    EXPECT_FLOAT_EQ(graphs::Waku_X1, 0);
    EXPECT_FLOAT_EQ(graphs::Waku_X2, 204);
    EXPECT_TRUE(services->boxes.empty());
    // Without a full-page routine no frame is drawn.
    for (const auto& l : gridLines(true)) EXPECT_NE(l.x1, 0);
}

TEST_F(LinearAxesTest, FrameTooNarrowEndsTheProgram) {
    EXPECT_THROW(Grid_0(190, 205, 0, 175, 0, 10, 0, 10, "X", "Y"), svc::ProgramEnded);
    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].title, "Sub Grid_0");
    EXPECT_EQ(services->boxes[0].prompt, "Xg_max = 204\r\rXg_min = 190\r\rXg_max - Xg_min = 14");
    EXPECT_TRUE(page.displayList().empty());
    services->boxes.clear();
    EXPECT_THROW(Grid_0(0, 100, 170, 200, 0, 10, 0, 10, "X", "Y"), svc::ProgramEnded);
    EXPECT_EQ(services->boxes.at(0).prompt, "Yg_max = 180\r\rYg_min = 170\r\rYg_max - Yg_min = 10");
}

// A small step ends its ticks at the axis end, not a thousandth of a unit
// beyond it.
TEST_F(LinearAxesTest, SmallStepsStopAtTheAxisEnd) {
    Grid_1(0, 0.0037f, 0, 0.0037f, "X", "Y");
    const auto labels = xLabels(125);
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.back(), " .0038");
    EXPECT_EQ(labels.size(), 20u);
    // The last tick lands on the plot's right edge.
    EXPECT_NEAR(graphs::Gx0 + graphs::Gkx * 0.0038, 195, 0.05);
}

// Labels with fractions widen the label column by 0.28 mm each: Y 0..3
// has the step 0.25; the widest label " 1.25" overtakes the widening of
// the three fractions before it, and six more follow from it on.
TEST_F(LinearAxesTest, FractionalLabelsWidenTheColumn) {
    Grid_1(0, 100, 0, 3, "X", "Y");
    const pm::Primitive* top = yLabel(" 3");
    ASSERT_NE(top, nullptr);
    const double cell = pm::emMillimetres(9) / 2;  // 1.5875
    EXPECT_MM(top->x1, 35 - (5 * cell + 6 * 0.28) - 1);
    ASSERT_NE(textNamed(" .25"), nullptr);
    ASSERT_NE(textNamed(" 2.75"), nullptr);
}

TEST_F(LinearAxesTest, SecondGridDrawsOverTheFirst) {
    Grid_1(0, 100, 0, 50, "X", "Y");
    const std::size_t once = page.displayList().size();
    Grid_1(0, 100, 0, 50, "X", "Y");
    EXPECT_EQ(page.displayList().size(), 2 * once);
}

// A range below the resolution of three digits far from zero neither
// hangs nor leaves the scale infinite.
TEST_F(LinearAxesTest, NarrowRangeFarBelowZero) {
    Grid_1(-1001, -1000, 0, 1, "X", "Y");
    EXPECT_TRUE(std::isfinite(graphs::Gkx));
    EXPECT_GT(graphs::Gkx, 0);
    EXPECT_LT(xLabels(125).size(), 40u);
}

}  // namespace

// Where the Y labels will begin, asked before the axes are drawn, is where
// Grid_0 then writes them: for small negative loads (-.03 .. .03, labels to
// two decimals with a minus) and for a wide positive range.
TEST_F(LinearAxesTest, YLabelsBeginWhereAskedBeforehand) {
    struct Range {
        float low, high;
    };
    for (const Range r : {Range{-0.0297f, 0.0297f}, Range{0, 1500}, Range{-12.5f, 3}}) {
        page.cls();
        const double asked = graphs::Grid_0_YLabelLeft(75, 25, 95, r.low, r.high);
        Grid_0(75, 145, 25, 95, 0, 180, r.low, r.high, "x", "y");
        double left = 1e9;
        for (const auto& p : drawn(pm::Primitive::Kind::Text))
            if (p.x1 < graphs::Grid_Left && p.font.size == 9) left = std::min(left, p.x1);
        EXPECT_NEAR(asked, left, 1e-9) << r.low << " " << r.high;
    }
}

namespace {

// Y labels of values from ten million up: each its own value in E
// notation, ending left of the plot.
TEST_F(LinearAxesTest, HugeYLabelsStandApart) {
    for (const auto& [lo, hi] : {std::pair{0.0f, 5e7f}, std::pair{1.2345e7f, 1.2346e7f}, std::pair{-9e9f, 9e9f}}) {
        page.cls();
        Grid_0(10, 180, 10, 175, 0, 1, lo, hi, "X", "Y");
        std::vector<const pm::Primitive*> labels;
        for (const auto& p : page.displayList())
            if (p.kind == pm::Primitive::Kind::Text && p.x1 < graphs::Grid_Left - 5) labels.push_back(&p);
        ASSERT_GE(labels.size(), 2u);
        for (const pm::Primitive* l : labels) {
            SCOPED_TRACE(l->text + " at " + std::to_string(l->x1) + "," + std::to_string(l->y1));
            EXPECT_LE(l->x1 + pm::textWidth(l->text, l->font.size), graphs::Grid_Left + 1e-6);
            EXPECT_TRUE(std::fabs(std::stod(l->text)) < 1e7 || l->text.find("E+") != std::string::npos);
        }
        for (std::size_t i = 1; i < labels.size(); ++i) EXPECT_NE(labels[i]->text, labels[i - 1]->text);
    }
}

}  // namespace

namespace {

// X labels of huge values, wider than a tick step, stand on every second
// (fifth, ...) tick instead of running together.
TEST_F(LinearAxesTest, HugeXLabelsStandApart) {
    Grid_1(-1e8f, 1e8f, 0, 1, "X", "Y");
    const auto labels = xLabels(125);
    ASSERT_GE(labels.size(), 3u);
    double lastRight = -1;
    for (const auto& p : drawn(pm::Primitive::Kind::Text)) {
        if (std::fabs(p.y1 - 126.5) > 1e-9) continue;
        const std::string ink = p.text.substr(p.text.find_first_not_of(' '));
        const double left = p.x1 + pm::textWidth(p.text, 9) - pm::textWidth(ink, 9);
        EXPECT_GT(left, lastRight + 0.3) << p.text;
        lastRight = p.x1 + pm::textWidth(p.text, 9);
    }
}

}  // namespace
