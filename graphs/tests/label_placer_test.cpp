#include "graphs/label_placer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "graph_test_support.h"
#include "graphs/markers.h"

namespace {

using Kind = pm::Primitive::Kind;

// Log-log axes with a decade every 50 mm, the point (10, 10) at (70, 100).
class LabelPlacerTest : public GraphTest {
protected:
    void SetUp() override {
        GraphTest::SetUp();
        page.show();
        page.setFontSize(8);
        graphs::GkLx = 50, graphs::GLx0 = 0, graphs::Gx0 = 20;
        graphs::GkLy = -50, graphs::GLy0 = 0, graphs::Gy0 = 150;
    }

    static bool apart(const graphs::PageBox& a, const graphs::PageBox& b) {
        return a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
    }

    // The leaders drawn: the lines that start at a dot.
    std::vector<pm::Primitive> leaders() const {
        std::vector<pm::Primitive> out;
        const auto dots = drawn(Kind::Circle);
        for (const auto& l : drawn(Kind::Line))
            if (std::ranges::any_of(dots, [&](const auto& c) { return l.x1 == c.x1 && l.y1 == c.y1; }))
                out.push_back(l);
        return out;
    }

    graphs::LabelPlacer placer{{0, 0, 200, 190}};
};

// A label that meets nothing is drawn exactly as Grid_LL_M_Typ draws it.
TEST_F(LabelPlacerTest, ALoneLabelIsWhereTheMarkerPutsIt) {
    for (float angle : {60.0f, -60.0f, 150.0f}) {
        page.cls();
        graphs::Grid_LL_M_Typ(.0092f, 10, 10, 3, angle, "100 * 2.3");
        const std::vector<pm::Primitive> expected = page.displayList();
        page.cls();
        graphs::LabelPlacer lone{{0, 0, 200, 190}};
        lone.Grid_LL_M_Typ(.0092f, 10, 10, 3, angle, "100 * 2.3");
        ASSERT_EQ(page.displayList().size(), expected.size()) << angle;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(page.displayList()[i].kind, expected[i].kind) << angle;
            EXPECT_MM(page.displayList()[i].x2, expected[i].x2);
            EXPECT_MM(page.displayList()[i].y2, expected[i].y2);
            EXPECT_EQ(page.displayList()[i].text, expected[i].text);
        }
    }
}

// Two labels at one point: the second makes way, its text clear of the
// first's text, leader and rule; both leaders start at the point. Climbing
// at 60 degrees would run its leader through the first text, so it takes
// the mirrored angle.
TEST_F(LabelPlacerTest, ASecondLabelAtThePointMakesWay) {
    placer.Grid_LL_M(10, 10, 2, 60, "250 * 9");
    placer.Grid_LL_M(10, 10, 2, 60, "200 * 12");
    const std::vector<graphs::PageBox> boxes = placer.boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(apart(boxes[0], boxes[1]));
    const auto lines = leaders();
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& l : lines) {
        EXPECT_MM(l.x1, 70);
        EXPECT_MM(l.y1, 100);
    }
    EXPECT_NEAR(std::atan2(100 - lines[1].y2, lines[1].x2 - 70) * 180 / M_PI, -60, 0.01);
    const auto label = textNamed(" 200 * 12");
    ASSERT_NE(label, nullptr);
    EXPECT_MM(label->y1, boxes[1].top);
}

// A label just above and left of another climbs at its own angle to the
// nearest place clear of it: the first text's top 94.95 less the 0.4 mm
// gap needs a rule at 94.55 or above, 5.5 mm of leader in 0.5 mm steps.
TEST_F(LabelPlacerTest, ALabelClimbsAlongItsAngle) {
    placer.Grid_LL_M(10, 10, 2, 60, "H = 50");
    const auto X = static_cast<float>(std::pow(10.0, 0.96)), Y = static_cast<float>(std::pow(10.0, 1.02));
    placer.Grid_LL_M(X, Y, 2, 60, "H = 65");  // at (68, 99)
    const std::vector<graphs::PageBox> boxes = placer.boxes();
    EXPECT_NEAR(boxes[0].top, 100 - 1.732 - pm::textHeight(8) - 0.5, 0.001);
    EXPECT_TRUE(apart(boxes[0], boxes[1]));
    EXPECT_NEAR(boxes[1].left, 68 + 5.5 * 0.5, 0.001);
    EXPECT_NEAR(boxes[1].bottom, 99 - 5.5 * 0.866, 0.001);
}

// With no room above, the mirrored angle takes the label below; with room
// nowhere, it stays where it was asked for.
TEST_F(LabelPlacerTest, NoRoomAlongTheAngleTakesTheMirroredOne) {
    graphs::LabelPlacer low{{0, 95, 200, 190}};
    low.Grid_LL_M(10, 10, 2, 60, "a");
    low.Grid_LL_M(10, 10, 2, 60, "b");
    const std::vector<graphs::PageBox> boxes = low.boxes();
    EXPECT_TRUE(apart(boxes[0], boxes[1]));
    EXPECT_GT(boxes[1].bottom, 100);  // its rule below the point
    EXPECT_GE(boxes[1].top, 95);

    // Room for one line of text: the second label stands beside the first.
    page.cls();
    graphs::LabelPlacer row{{69, 95, 90, 100}};
    row.Grid_LL_M(10, 10, 2, 60, "a");
    row.Grid_LL_M(10, 10, 2, 60, "b");
    EXPECT_TRUE(apart(row.boxes()[0], row.boxes()[1]));
    EXPECT_NEAR(row.boxes()[0].top, row.boxes()[1].top, 1e-3);
    const graphs::PageBox first = row.boxes()[0];

    // No room at all beside it: the second stays where it was asked for.
    page.cls();
    graphs::LabelPlacer none{{first.left, 95, first.right + 0.1, 100}};
    none.Grid_LL_M(10, 10, 2, 60, "a");
    none.Grid_LL_M(10, 10, 2, 60, "b");
    graphs::LabelPlacer alone{{0, 0, 200, 190}};
    alone.Grid_LL_M(10, 10, 2, 60, "b");
    EXPECT_EQ(none.boxes()[1].top, alone.boxes()[0].top);
    EXPECT_EQ(none.boxes()[1].left, alone.boxes()[0].left);
}

// The same text at the same point (a size in two runs of a chart) lies on
// the first; a point the axes cannot take gets the marker's own message.
TEST_F(LabelPlacerTest, TheSameLabelTwiceAndAPointOffTheAxes) {
    placer.Grid_LL_M(10, 10, 3, -60, "D = 40");
    placer.Grid_LL_M(10, 10, 3, -60, "D = 40");
    EXPECT_EQ(placer.boxes()[0].top, placer.boxes()[1].top);
    EXPECT_EQ(placer.boxes()[0].left, placer.boxes()[1].left);
    EXPECT_THROW(placer.Grid_LL_M(0, 10, 3, -60, "x"), svc::ProgramEnded);
    EXPECT_EQ(boxes(), std::vector<std::string>{"Sub Grid_LL_M|X <= 0   X = 0"});
}

// A point kept clear keeps texts off it: the label that would cover it
// moves.
TEST_F(LabelPlacerTest, APointKeptClearIsNotCovered) {
    page.setFontSize(8);
    const double w = page.textWidth("long label ");
    // A point under the middle of the text the label would have at 2 mm, 60 degrees.
    const double x = 71 + w / 2, y = 100 - 1.732 - 1.5;
    placer.keepClear(static_cast<float>(std::pow(10.0, (x - 20) / 50)),
                     static_cast<float>(std::pow(10.0, (150 - y) / 50)));
    placer.Grid_LL_M(10, 10, 2, 60, "long label");
    const graphs::PageBox b = placer.boxes()[0];
    EXPECT_FALSE(b.left < x && x < b.right && b.top < y && y < b.bottom);
}

// On linear axes (1 mm per unit from (20, 150), y upward) a label is drawn
// as Grid_D_M draws it, and one that would cover a data point kept clear
// moves off it; points at or below 0 are on the axes.
TEST_F(LabelPlacerTest, LinearAxesPlaceAsGridDM) {
    graphs::Gkx = 1, graphs::Gky = -1;
    page.cls();
    graphs::Grid_D_M(50, -40, 5, -60, "１次式");
    const std::vector<pm::Primitive> expected = page.displayList();
    page.cls();
    graphs::LabelPlacer linear{{0, 0, 200, 190}, graphs::LabelPlacer::Scale::Linear};
    linear.Grid_D_M(50, -40, 5, -60, "１次式");
    ASSERT_EQ(page.displayList().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_MM(page.displayList()[i].x2, expected[i].x2);
    // A data point under the middle of that label's text.
    const graphs::PageBox first = linear.boxes()[0];
    const double x = (first.left + first.right) / 2, y = (first.top + first.bottom) / 2;
    page.cls();
    graphs::LabelPlacer clear{{0, 0, 200, 190}, graphs::LabelPlacer::Scale::Linear};
    clear.keepClear(static_cast<float>(x - 20), static_cast<float>(150 - y));
    clear.Grid_D_M(50, -40, 5, -60, "１次式");
    const graphs::PageBox b = clear.boxes()[0];
    EXPECT_FALSE(b.left < x && x < b.right && b.top < y && y < b.bottom);
}

// A line kept clear never moves a label that meets no other; one that has
// to make way skips the nearest place when a line runs under its text there
// and a place a little farther is free of it. (No room below the point: the
// label climbs, as in ALabelClimbsAlongItsAngle.)
TEST_F(LabelPlacerTest, ALabelMakingWayKeepsOffLinesKeptClear) {
    const auto data = [](double x, double y) {
        return std::pair{static_cast<float>(std::pow(10.0, (x - 20) / 50)),
                         static_cast<float>(std::pow(10.0, (150 - y) / 50))};
    };
    graphs::LabelPlacer above{{0, 0, 200, 99.5}};
    // A line at y 93, through the characters of the first places of the
    // climb (5.5 and 6 mm of leader); one under a text's rule strikes none.
    const auto [x1, y1] = data(60, 93);
    const auto [x2, y2] = data(120, 93);
    above.keepClear(x1, y1, x2, y2);
    const auto [X, Y] = data(70, 100);
    above.Grid_LL_M(X, Y, 2, 60, "H = 50");
    EXPECT_NEAR(above.boxes()[0].bottom, 100 - 1.732, 0.001);  // where asked for
    const auto [X2, Y2] = data(68, 99);
    above.Grid_LL_M(X2, Y2, 2, 60, "H = 65");
    EXPECT_NEAR(above.boxes()[1].bottom, 99 - 6.5 * 0.866, 0.001);  // 6.5 mm
}

// The data values of a page point (the axes of the fixture).
std::pair<float, float> dataAt(double x, double y) {
    return {static_cast<float>(std::pow(10.0, (x - 20) / 50)), static_cast<float>(std::pow(10.0, (150 - y) / 50))};
}

// A text that would leave the room makes way as if it met another label:
// here to the other side of its point.
TEST_F(LabelPlacerTest, ATextLeavingTheRoomMakesWay) {
    graphs::LabelPlacer narrow{{0, 0, 85, 190}};
    narrow.Grid_LL_M(10, 10, 2, 60, "a label too long for it");
    const graphs::PageBox b = narrow.boxes()[0];
    EXPECT_LE(b.right, 85);
    EXPECT_LE(b.right, 70);  // left of the point at (70, 100)
}

// Texts already on the page inside the room (an axis title) and labels
// shown over it are kept off; without keepOffTexts they are not.
TEST_F(LabelPlacerTest, TextsOnThePageAreKeptOffWhenAsked) {
    page.setFontSize(11);
    page.setCurrentX(70);
    page.setCurrentY(94);
    page.print("Title of the chart", true);
    page.setFontSize(8);
    const graphs::PageBox title{70, 94, 70 + pm::textWidth("Title of the chart", 11), 94 + pm::textHeight(11)};

    graphs::LabelPlacer blind{{0, 0, 200, 190}};
    blind.Grid_LL_M(10, 10, 2, 60, "H = 50");
    EXPECT_FALSE(apart(blind.boxes()[0], title));

    graphs::LabelPlacer seeing{{0, 0, 200, 190}};
    seeing.keepOffTexts();
    seeing.Grid_LL_M(10, 10, 2, 60, "H = 50");
    EXPECT_TRUE(apart(seeing.boxes()[0], title));

    // A label control of the window over the chart counts as a text; a
    // hidden one does not.
    page.cls();
    pm::Control& remark = page.add(pm::ControlKind::Label, "lblRemark");
    remark.setText("a remark");
    remark.move(70, 94, 30, 3.5);
    const graphs::PageBox over{70, 94, 100, 97.5};
    graphs::LabelPlacer remarked{{0, 0, 200, 190}};
    remarked.keepOffTexts();
    remarked.Grid_LL_M(10, 10, 2, 60, "H = 50");
    EXPECT_TRUE(apart(remarked.boxes()[0], over));
    remark.setVisible(false);
    graphs::LabelPlacer hidden{{0, 0, 200, 190}};
    hidden.keepOffTexts();
    hidden.Grid_LL_M(10, 10, 2, 60, "H = 50");
    EXPECT_FALSE(apart(hidden.boxes()[0], over));
}

// A grid line along the side of a word ("H" of " H = 50" with a rule at its
// left edge) reads as a border of the text: a placer that keeps off the
// rules drawn moves the label until no rule runs along a word's side or
// along the top or foot of its glyphs; through a word's middle, where the
// label's white ground covers it, one may pass.
TEST_F(LabelPlacerTest, RulesAlongAWordMoveTheLabelWhenAsked) {
    const double cell = pm::textWidth(" ", 8);
    // Where Grid_LL_M(10, 10, 2, 60, ...) starts its text: the leader's end.
    const double start = 70 + 2 * std::cos(M_PI / 3);
    page.line(start + cell, 50, start + cell, 150, pm::kBlack);
    graphs::LabelPlacer blind{{0, 0, 200, 190}};
    blind.Grid_LL_M(10, 10, 2, 60, "H = 50");
    ASSERT_NE(textNamed(" H = 50"), nullptr);
    EXPECT_MM(textNamed(" H = 50")->x1, start);

    page.cls();
    page.line(start + cell, 50, start + cell, 150, pm::kBlack);
    graphs::LabelPlacer seeing{{0, 0, 200, 190}};
    seeing.keepOffRules();
    seeing.Grid_LL_M(10, 10, 2, 60, "H = 50");
    const pm::Primitive* text = textNamed(" H = 50");
    ASSERT_NE(text, nullptr);
    for (const auto& [from, to] : {std::pair{1, 2}, std::pair{3, 4}, std::pair{5, 7}})
        for (const double edge : {text->x1 + from * cell, text->x1 + to * cell})
            EXPECT_GE(std::abs(edge - (start + cell)), 0.3) << edge;
}

// A curve drawn after the labels that would run through a label's
// characters moves it, as a curve known before it does (the line through
// "d =.65" that makes it read "d = 65"); a leader keeps off a tick label.
TEST_F(LabelPlacerTest, CurvesAndTickLabelsAreKeptOffTheCharacters) {
    graphs::LabelPlacer blind{{0, 0, 200, 190}};
    blind.Grid_LL_M(10, 10, 2, 60, "d =.65");
    const graphs::PageBox asked = blind.boxes()[0];
    const double midY = (asked.top + asked.bottom - 0.5) / 2;
    const auto a = dataAt(asked.left - 5, midY + 2);
    const auto b = dataAt(asked.right + 5, midY - 2);

    page.cls();
    graphs::LabelPlacer seeing{{0, 0, 200, 190}};
    seeing.keepClear(a.first, a.second, b.first, b.second);
    seeing.Grid_LL_M(10, 10, 2, 60, "d =.65");
    const graphs::PageBox moved = seeing.boxes()[0];
    EXPECT_NE(moved.top, asked.top);
    const double y = midY + 2 + (moved.left - (asked.left - 5)) * -4 / (asked.right - asked.left + 10);
    EXPECT_TRUE(y < moved.top || y > moved.bottom - 0.5);

    // A tick label on the leader's way: the leader goes round it.
    page.cls();
    const double tickX = asked.left - 1, tickY = asked.bottom + 0.3;
    page.setCurrentX(tickX);
    page.setCurrentY(tickY - 1);
    page.print("800", true);
    graphs::LabelPlacer ticked{{0, 0, 200, 190}};
    ticked.keepOffTexts();
    ticked.Grid_LL_M(10, 10, 2, 60, "d =.65");
    const graphs::PageBox clear = ticked.boxes()[0];
    EXPECT_TRUE(apart(clear, {tickX, tickY - 1, tickX + pm::textWidth("800", 8), tickY - 1 + pm::textHeight(8)}));
}

// A fan: the second label's point lies left of the first's text, at its
// height; climbing at its own angle, its leader clips only the blank before
// the first text, which is no conflict, so it stays on its side (3 mm of
// leader clear the first text and the gap). When every place on its side
// has its leader cut through the first text's characters, it takes the
// other side near its point instead.
TEST_F(LabelPlacerTest, AFanKeepsItsSideAndACutTextSendsALabelAcross) {
    placer.Grid_LL_M(10, 10, 1, 60, "H = 13");  // text from 70.5, 95.81 .. 99.13
    const auto [X, Y] = dataAt(70, 98);
    placer.Grid_LL_M(X, Y, 1, 60, "H = 16");
    const graphs::PageBox fan = placer.boxes()[1];
    EXPECT_NEAR(fan.left, 70 + 3 * 0.5, 0.001);
    EXPECT_NEAR(fan.bottom, 98 - 3 * 0.866, 0.001);

    // Below and a little right: climbing would cut the first text, and
    // there is no room below; up and left at 120 degrees is clear at once.
    page.cls();
    graphs::LabelPlacer across{{0, 0, 200, 102}};
    across.Grid_LL_M(10, 10, 1, 60, "H = 13");
    const auto [X2, Y2] = dataAt(69.5, 101.5);
    across.Grid_LL_M(X2, Y2, 1, 60, "H = 16");
    const graphs::PageBox moved = across.boxes()[1];
    EXPECT_NEAR(moved.right, 69.5 - 0.5, 0.001);
    EXPECT_NEAR(moved.bottom, 101.5 - 0.866, 0.001);
    EXPECT_TRUE(apart(moved, across.boxes()[0]));
}

}  // namespace

namespace {

// A curve beside the leader strikes the text at every place along the
// angle asked for, and the room starts some way above the point. When a
// clear place lies within the longest leader (30 mm), the label takes it,
// however far along another angle; when none does, a clear text still
// beats a short leader: the label reaches as far as it must.
TEST_F(LabelPlacerTest, AStruckTextTakesALongerLeaderToAClearPlace) {
    struct Case {
        double roomBottom;  // the point stands at page y 100
        bool within30;      // a clear place lies within 30 mm
    };
    for (const Case c : {Case{80, true}, Case{60, false}}) {
        SCOPED_TRACE(c.roomBottom);
        page.cls();
        graphs::LabelPlacer high{{0, 0, 200, c.roomBottom}};
        const double slope = std::tan(M_PI / 6);  // x per mm of climb along 60 degrees
        const auto lineX = [&](double y) { return 75 + (100 - y) * slope; };
        const auto a = dataAt(lineX(100), 100);
        const auto b = dataAt(lineX(-4), -4);
        high.keepClear(a.first, a.second, b.first, b.second);
        high.Grid_LL_M(10, 10, 2, 60, "H = 50");  // page (70, 100)
        const graphs::PageBox box = high.boxes()[0];
        // The leader ends at the rule's near end, under one side of the text.
        const double leader =
            std::min(std::hypot(box.left - 70, box.bottom - 100), std::hypot(box.right - 70, box.bottom - 100));
        EXPECT_EQ(leader <= 30 + 1e-3, c.within30) << leader;
        EXPECT_LE(box.bottom, c.roomBottom);
        EXPECT_TRUE(box.right <= lineX(box.bottom) || box.left >= lineX(box.top))
            << box.left << " " << box.top << " " << box.right << " " << box.bottom;
    }
}

}  // namespace

namespace {

// The label of a line cut to the grid (x 20..120, y 50..150: X and Y from
// 1 to 100) goes to the end of the part the grid shows, or nowhere.
TEST_F(LabelPlacerTest, ALineLabelStaysOnTheShownPartOfItsLine) {
    struct Case {
        const char* what;
        float X1, Y1, X2, Y2;
        bool drawn;
        double x, y;  // the label's dot
    };
    const Case cases[] = {
        {"inside", 10, 1, 10, 10, true, 70, 100},
        {"top cut off", 10, 1, 10, 1000, true, 70, 50},
        {"slanted, right end cut off", 10, 10, 1000, 10, true, 120, 100},
        {"past the right edge", 200, 1, 200, 50, false, 0, 0},
        {"below the grid", 10, 0.1f, 10, 0.5f, false, 0, 0},
    };
    graphs::Grid_Area = {20, 120, 50, 150};
    for (const Case& c : cases) {
        page.cls();
        graphs::LabelPlacer onLine{{0, 0, 200, 190}};
        onLine.Grid_LL_M_Line(c.X1, c.Y1, c.X2, c.Y2, 3, 60, "λ= 250");
        const auto dots = drawn(Kind::Circle);
        ASSERT_EQ(dots.size(), c.drawn ? 1u : 0u) << c.what;
        EXPECT_EQ(texts().size(), c.drawn ? 1u : 0u) << c.what;
        if (!c.drawn) continue;
        EXPECT_NEAR(dots[0].x1, c.x, 0.001) << c.what;
        EXPECT_NEAR(dots[0].y1, c.y, 0.001) << c.what;
    }
    // Before any axes the line is drawn whole, and so is its label.
    graphs::Grid_Area = {};
    page.cls();
    graphs::LabelPlacer noAxes{{0, 0, 200, 190}};
    noAxes.Grid_LL_M_Line(200, 1, 200, 50, 3, 60, "λ= 250");
    ASSERT_EQ(drawn(Kind::Circle).size(), 1u);
    EXPECT_NEAR(drawn(Kind::Circle)[0].x1, 20 + 50 * std::log10(200.0), 0.001);
}

}  // namespace

namespace {

// A curve whose end lies among close vertical lines (every text near the
// end is struck) takes its label further back along itself, where the text
// is clear: the marker stands on the curve, short of its end and at most
// 60 mm back, the leader at most 30 mm, and no line runs through the text.
TEST_F(LabelPlacerTest, ALabelStruckAtItsCurvesEndStandsFurtherBackAlongTheCurve) {
    graphs::LabelPlacer placer{{0, 0, 200, 200}};
    const double x0 = 20, y0 = 150, x1 = 120, y1 = 60;  // the curve on the page, in 10 stretches
    for (int i = 1; i <= 10; ++i) {
        const auto a = dataAt(x0 + (x1 - x0) * (i - 1) / 10, y0 + (y1 - y0) * (i - 1) / 10);
        const auto b = dataAt(x0 + (x1 - x0) * i / 10, y0 + (y1 - y0) * i / 10);
        placer.keepClear(a.first, a.second, b.first, b.second);
    }
    std::vector<double> bars;
    for (double x = 90; x <= 160; x += 3) {
        bars.push_back(x);
        const auto top = dataAt(x, 20), bottom = dataAt(x, 100);
        placer.keepClear(top.first, top.second, bottom.first, bottom.second);
    }
    const auto end = dataAt(x1, y1);
    placer.keepClear(end.first, end.second);
    placer.Grid_LL_M(end.first, end.second, 2, 60, "d = 1");

    const auto dots = drawn(Kind::Circle);
    ASSERT_EQ(dots.size(), 1u);
    const double dx = dots[0].x1, dy = dots[0].y1;
    // On the curve's line, behind its end.
    const double across = ((x1 - x0) * (dy - y0) - (y1 - y0) * (dx - x0)) / std::hypot(x1 - x0, y1 - y0);
    EXPECT_NEAR(across, 0, 0.01);
    const double back = std::hypot(dx - x1, dy - y1);
    EXPECT_GT(back, 1);
    EXPECT_LE(back, 60 + 1e-3);
    const graphs::PageBox box = placer.boxes()[0];
    const double leader = std::min(std::hypot(box.left - dx, box.bottom - dy), std::hypot(box.right - dx, box.bottom - dy));
    EXPECT_LE(leader, 30 + 1e-3);
    for (double x : bars)
        EXPECT_FALSE(x > box.left && x < box.right && box.top < 100 && box.bottom > 20) << "bar at x " << x;
}

}  // namespace
