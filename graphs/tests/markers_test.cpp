/*
 * Checks where point circles and labelled leader markers land on the page, by calling them and
 * reading the drawn primitives back. The fixture writes the global axis mapping directly instead
 * of drawing a grid, so the display list holds marker output alone. Calls that refuse their input
 * throw svc::ProgramEnded and leave a message box, which the tests compare as "title|prompt".
 */
#include "graphs/markers.h"

#include <string>

#include "graph_test_support.h"

namespace {

using Kind = pm::Primitive::Kind;

class MarkersTest : public GraphTest {
protected:
    void SetUp() override {
        GraphTest::SetUp();
        page.show();
        // Linear axes run at 1 mm a unit, so X 10 lies at 20 + 10 = 30 and Y 50 at 150 - 50 = 100.
        graphs::Gx0 = 20, graphs::Gkx = 1, graphs::Gy0 = 150, graphs::Gky = -1;
        // Logarithmic axes run at 50 mm a decade from the same origin: X 10 lies at 20 + 50 = 70,
        // Y 10 at 150 - 50 = 100.
        graphs::GkLx = 50, graphs::GLx0 = 0, graphs::GkLy = -50, graphs::GLy0 = 0;
    }
};

TEST_F(MarkersTest, CircleRadii) {
    graphs::Grid_LL_Ten(.9f, 10, 10, 0);
    graphs::Grid_DL_Ten(.9f, 10, 10, 0);
    // A last argument of 0 gives a radius that depends on the routine, 2.5 or 1; a positive one, 3
    // here, is the radius itself.
    graphs::Grid_DL_Ten(.9f, 10, 10, 3);
    const auto circles = drawn(Kind::Circle);
    ASSERT_EQ(circles.size(), 3u);
    EXPECT_MM(circles[0].radius, 2.5);
    EXPECT_MM(circles[0].x1, 70);
    EXPECT_MM(circles[0].y1, 100);
    EXPECT_EQ(circles[0].colour, pm::rgb(255, 0, 0));
    EXPECT_MM(circles[1].radius, 1);
    EXPECT_MM(circles[1].x1, 30);  // linear X of the semi-log mapping
    EXPECT_MM(circles[2].radius, 3);
    EXPECT_EQ(page.foreColor(), pm::kBlack);
}

TEST_F(MarkersTest, LogMarkersRefuseNonPositiveValues) {
    struct Case {
        float x, y;
        const char* box;
    };
    const Case cases[] = {{-1, 5, "Grid_LL_Ten|X <= 0   X = -1"}, {2, 0, "Grid_LL_Ten|Y <= 0   Y = 0"}};
    for (const Case& c : cases) {
        services->boxes.clear();
        EXPECT_THROW(graphs::Grid_LL_Ten(0, c.x, c.y, 0), svc::ProgramEnded);
        EXPECT_EQ(boxes(), std::vector<std::string>{c.box});
    }
    services->boxes.clear();
    // X is linear here, so Y alone must be positive.
    EXPECT_THROW(graphs::Grid_DL_M(1, -2, 3, 0, "a"), svc::ProgramEnded);
    EXPECT_EQ(boxes(), std::vector<std::string>{"Sub Grid_DL_M|Y <= 0   Y = -2"});
    services->boxes.clear();
    EXPECT_THROW(graphs::Grid_LL_M(0, 2, 3, 0, "a"), svc::ProgramEnded);
    EXPECT_EQ(boxes(), std::vector<std::string>{"Sub Grid_LL_M|X <= 0   X = 0"});
    // Each refusal comes before anything is drawn.
    EXPECT_TRUE(page.displayList().empty());
}

// The shoulder and label go right for 60 and 90 degrees, left for 120
// and 270.
TEST_F(MarkersTest, LabelledMarkerShoulderSide) {
    page.setFontSize(10);
    // The shoulder is as long as the text with one blank added.
    const double w = page.textWidth("abc ");
    const double h = page.textHeight();
    struct Case {
        float angle;
        bool right;
    };
    // Negative angles count as their positive equivalents: -60 is 300 and -300 is 60, both right.
    // Straight up (90) goes right, straight down (270) left.
    const Case cases[] = {{60, true}, {90, true}, {120, false}, {270, false}, {-60, true}, {-300, true}};
    for (const Case& c : cases) {
        page.cls();
        graphs::Grid_D_M(30, 50, 10, c.angle, "abc");  // P = (50, 100)
        // Degrees to radians with pi taken as 3.1416.
        const double a = c.angle * 0.017453333;
        // Page Y grows downward, hence the minus: at 90 degrees the leader ends at 100 - 10 = 90,
        // above the point.
        const double qx = 50 + 10 * std::cos(a), qy = 100 - 10 * std::sin(a);
        const auto lines = drawn(Kind::Line);
        ASSERT_EQ(lines.size(), 2u) << c.angle;
        EXPECT_MM(lines[0].x2, qx);
        EXPECT_MM(lines[0].y2, qy);
        const double E = c.right ? qx + w : qx - w;
        EXPECT_MM(lines[1].x2, E) << c.angle;
        const auto label = drawn(Kind::Text);
        ASSERT_EQ(label.size(), 1u);
        EXPECT_EQ(label[0].text, " abc");
        // Text starts at the shoulder's left end, which is Q on the right side and E on the left.
        EXPECT_MM(label[0].x1, c.right ? qx : E) << c.angle;
        EXPECT_MM(label[0].y1, qy - h - 0.5);
        const auto box = drawn(Kind::FilledBox);
        ASSERT_EQ(box.size(), 1u);
        EXPECT_EQ(box[0].colour, pm::kWhite);
        EXPECT_MM(box[0].x1, (c.right ? qx : E) + 1);
        EXPECT_MM(box[0].x2, (c.right ? qx : E) + w);
        const auto dot = drawn(Kind::Circle);
        ASSERT_EQ(dot.size(), 1u);
        EXPECT_MM(dot[0].radius, 0.25);
    }
}

TEST_F(MarkersTest, SemiLogLabelledMarkerPlaces) {
    page.setFontSize(10);
    const double w = page.textWidth("x ");
    graphs::Grid_DL_M(10, 10, 5, 180, "x");  // P = (30, 100), Q = (25, 100)
    const auto box = drawn(Kind::FilledBox);
    ASSERT_EQ(box.size(), 1u);
    const double E = 25 - w;
    EXPECT_NEAR(box[0].x1, E, 0.001);
    // On the left the white box is w wide; on the right, below, it is 1 mm wider.
    EXPECT_NEAR(box[0].x2, E + w, 0.001);
    EXPECT_NEAR(drawn(Kind::Text)[0].x1, E - 1, 0.001);
    EXPECT_MM(drawn(Kind::Circle)[0].radius, 0.5);
    page.cls();
    graphs::Grid_DL_M(10, 10, 5, 0, "x");
    EXPECT_NEAR(drawn(Kind::FilledBox)[0].x1, 35, 0.001);
    EXPECT_NEAR(drawn(Kind::FilledBox)[0].x2, 35 + w + 1, 0.001);
}

TEST_F(MarkersTest, LabelAloneWithoutLeader) {
    // Length 0 drops leader, shoulder and dot, and the label starts at the point itself, X = 70.
    graphs::Grid_LL_M(10, 10, 0, 45, "t");
    EXPECT_TRUE(drawn(Kind::Line).empty());
    EXPECT_TRUE(drawn(Kind::Circle).empty());
    ASSERT_EQ(drawn(Kind::Text).size(), 1u);
    EXPECT_MM(drawn(Kind::Text)[0].x1, 70);
}

TEST_F(MarkersTest, TypedMarkerTakesTheLineTypeColour) {
    graphs::Grid_LL_M_Typ(.0092f, 10, 10, 4, -60, "blue");  // blue, bold
    const auto label = drawn(Kind::Text);
    ASSERT_EQ(label.size(), 1u);
    EXPECT_EQ(label[0].colour, pm::rgb(0, 0, 255));
    EXPECT_TRUE(label[0].font.bold);
    // The next text is plain black again.
    EXPECT_FALSE(page.font().bold);
    EXPECT_EQ(page.foreColor(), pm::kBlack);
}

TEST_F(MarkersTest, RetiredEntries) {
    EXPECT_THROW(graphs::Grid_D_Maru(1, 2, 3, 4), svc::ProgramEnded);
    EXPECT_EQ(services->boxes.at(0).prompt, "Grid_D_Maru を Grid_D_Ten に　訂正してください");
    EXPECT_THROW(graphs::Grid_M(1, 2, 3, 4, "t"), svc::ProgramEnded);
    // The boxes are not cleared in between, so the second message has index 1.
    EXPECT_EQ(boxes().at(1), "Sub Grid_M|Grid_M を Grid_D_M に 訂正してください");
}

}  // namespace
