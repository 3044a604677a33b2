/*
 * Checks how lines are cut to the grid rectangle, first as bare geometry and then through the
 * curve routines. The table test hands segments straight to clipSegment and compares the piece
 * that comes back. The fixture tests set the page scale and Grid_Area by hand, draw a curve and
 * read the lines and dots back from the page. Grid_Area is shared state: the curve routines cut to
 * it when it is set and draw whole lines when it is empty.
 */
#include "graphs/plot_clip.h"

#include <cmath>

#include "graph_test_support.h"
#include "fw/tables.h"
#include "graphs/curves.h"

namespace {

using Kind = pm::Primitive::Kind;

// The order is left, right, top, bottom, unlike pm::ClipRect, which goes left, top, right, bottom.
const graphs::PlotArea kClipArea{10, 50, 20, 60};

// The border belongs to the rectangle, so a segment along an edge is kept. One that only touches
// it is dropped: (40,10) to (60,30) meets the corner (50,20) halfway and leaves no length to draw.
// A segment that is a point from the start is kept when inside.
TEST(ClipSegment, CutsToTheRectangle) {
    struct Case {
        const char* what;
        pm::Point2 from, to;
        bool shown;
        pm::Point2 a, b;
    };
    const double nan = std::nan("");
    // clang-format off
    const Case cases[] = {
        {"inside: kept as it is",        {20, 30}, {40, 50}, true,  {20, 30}, {40, 50}},
        {"out on the right",             {30, 40}, {70, 40}, true,  {30, 40}, {50, 40}},
        {"in from the left, upward",     {0, 50},  {20, 30}, true,  {10, 40}, {20, 30}},
        {"through two sides",            {0, 0},   {60, 60}, true,  {20, 20}, {50, 50}},
        {"through top and bottom",       {30, 0},  {30, 80}, true,  {30, 20}, {30, 60}},
        {"along an edge",                {10, 25}, {10, 55}, true,  {10, 25}, {10, 55}},
        {"corner to corner, reversed",   {60, 70}, {0, 10},  true,  {50, 60}, {10, 20}},
        {"a point inside",               {30, 30}, {30, 30}, true,  {30, 30}, {30, 30}},
        {"beside, parallel",             {55, 20}, {55, 60}, false, {}, {}},
        {"past a corner",                {40, 0},  {60, 30}, false, {}, {}},
        {"a point outside",              {5, 30},  {5, 30},  false, {}, {}},
        {"outward from the edge",        {50, 40}, {70, 30}, false, {}, {}},
        {"touching a corner",            {40, 10}, {60, 30}, false, {}, {}},
        {"an end that is no number",     {20, 30}, {nan, 40}, false, {}, {}},
        {"an end at infinity",           {20, 30}, {INFINITY, 40}, false, {}, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto s = graphs::clipSegment(kClipArea, c.from, c.to);
        ASSERT_EQ(s.has_value(), c.shown);
        // The hidden cases leave a and b at their defaults, so there is nothing to compare.
        if (!s) continue;
        EXPECT_MM(s->from.x, c.a.x);
        EXPECT_MM(s->from.y, c.a.y);
        EXPECT_MM(s->to.x, c.b.x);
        EXPECT_MM(s->to.y, c.b.y);
    }
}

// x = 10 + 2 X, y = 100 - Y, the grid 10..50 x 20..60 on the page.
class ClippedCurvesTest : public GraphTest {
protected:
    void SetUp() override {
        GraphTest::SetUp();
        page.show();
        // Gky is negative because page y runs downward while Y grows upward.
        graphs::Gx0 = 10, graphs::Gkx = 2, graphs::Gy0 = 100, graphs::Gky = -1;
        graphs::Grid_Area = kClipArea;
    }
};

// A curve that leaves the grid stops at its edge, slope kept; no dot on a
// last point outside it.
TEST_F(ClippedCurvesTest, PolylineStopsAtTheGridEdge) {
    // Ei_MAX is the number of rows in E_, which count from 1, with X in column 1 and Y in column
    // 2.
    fw::Ei_MAX = 3;
    const float X[] = {5, 15, 30}, Y[] = {50, 60, 80};  // page (20,50) (40,40) (70,20)
    for (int i = 0; i < 3; ++i) fw::E_(i + 1, 1) = X[i], fw::E_(i + 1, 2) = Y[i];
    graphs::Grid_D_Line_E(.9001f);
    const auto lines = drawn(Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_MM(lines[0].x1, 20);
    EXPECT_MM(lines[0].y1, 50);
    EXPECT_MM(lines[1].x1, 40);
    EXPECT_MM(lines[1].x2, 50);  // a third of the way to (70, 20)
    EXPECT_MM(lines[1].y2, 40 - 20.0 / 3);
    EXPECT_TRUE(drawn(Kind::Point).empty());
    for (const auto& l : lines) {
        EXPECT_TRUE(kClipArea.holds(l.x1, l.y1));
        EXPECT_TRUE(kClipArea.holds(l.x2, l.y2));
    }
}

// Before any axes routine there is no grid to cut to: drawn whole.
TEST_F(ClippedCurvesTest, WithoutAxesTheLineIsWhole) {
    // Undoes the area set in SetUp. With it in force this line, page (10,100) to (210,0), would
    // miss the grid: it passes x 50 at y 80, still below the bottom edge at 60.
    graphs::Grid_Area = {};
    graphs::Grid_D_Line(0, 0, 0, 100, 100);
    const auto lines = drawn(Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_MM(lines[0].x2, 210);
    EXPECT_MM(lines[0].y2, 0);
    EXPECT_EQ(drawn(Kind::Point).size(), 1u);
}

}  // namespace
