#include "kit_test.h"

namespace {

using Lines = KitTest;

TEST_F(Lines, SegmentWithItsEndPixelAndTheLastPoint) {
    drawing::Ko = 2, drawing::Xoo = 10, drawing::Yoo = 4;
    drawing::Gi(1.9002f, 0, 0, 20, 10);
    const auto lines = drawn(Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].x1, 5, 1e-9);
    EXPECT_NEAR(lines[0].y1, 182, 1e-9);
    EXPECT_NEAR(lines[0].x2, 15, 1e-9);
    EXPECT_NEAR(lines[0].y2, 177, 1e-9);
    EXPECT_EQ(lines[0].colour, pm::rgb(255, 0, 0));
    EXPECT_EQ(lines[0].width, 2);
    ASSERT_EQ(drawn(Kind::Point).size(), 1u);
    EXPECT_NEAR(drawn(Kind::Point)[0].x1, 15, 1e-9);
    // The kit's LastY is the height above the base line, not the page y.
    EXPECT_FLOAT_EQ(fw::LastX, 15);
    EXPECT_FLOAT_EQ(fw::LastY, 7);
    EXPECT_FLOAT_EQ(drawing::Chain_Xn, 15);
    EXPECT_FLOAT_EQ(drawing::Chain_Yn, 177);
    EXPECT_EQ(page.drawWidth(), 1);  // reset afterwards
}

TEST_F(Lines, ClosedChainOfThreeSides) {
    // The second and third sides start away from the previous end: the
    // joins are drawn, and the last side closes to the first corner.
    drawing::Gi(11, 0, 0, 10, 0);
    drawing::Gi(2, 12, 2, 12, 10);
    drawing::Gi(22, 10, 12, 2, 12);
    EXPECT_EQ(linesBetween(0, 184, 10, 184), 1);
    EXPECT_EQ(linesBetween(10, 184, 12, 182), 1);  // join
    EXPECT_EQ(linesBetween(12, 182, 12, 174), 1);
    EXPECT_EQ(linesBetween(12, 174, 10, 172), 1);  // join
    EXPECT_EQ(linesBetween(10, 172, 2, 172), 1);
    EXPECT_EQ(linesBetween(2, 172, 0, 184), 1);  // close
    EXPECT_FLOAT_EQ(drawing::Chain_X0, 0);
    EXPECT_FLOAT_EQ(drawing::Chain_Y0, 184);
}

TEST_F(Lines, JoinBeforeAnyLineStartsAtThePageOrigin) {
    drawing::Gi(2, 5, 0, 10, 0);
    EXPECT_EQ(linesBetween(0, 0, 5, 184), 1);
}

TEST_F(Lines, ContinuationsAndSign) {
    drawing::Gi(7, 0, 0, 10, 0);
    EXPECT_EQ(linesBetween(10, 184, 12, 184), 1);
    clear();
    drawing::Gi(8, 0, 0, 0, 10);
    EXPECT_EQ(linesBetween(0, 184, 0, 186), 1);
    EXPECT_EQ(linesBetween(0, 174, 0, 172), 1);
    clear();
    drawing::Gi(-4.9001f, 0, 0, 10, 0);
    const auto negative = all();
    clear();
    drawing::Gi(4.9001f, 0, 0, 10, 0);
    ASSERT_EQ(all().size(), negative.size());
    for (std::size_t i = 0; i < negative.size(); ++i) EXPECT_EQ(all()[i].colour, negative[i].colour);
}

TEST_F(Lines, ArrowheadsAreSolidTriangles) {
    drawing::Gi(4.9001f, 0, 0, 20, 0);
    const auto fills = drawn(Kind::FilledPolygon);
    ASSERT_EQ(fills.size(), 1u);
    const auto& tri = fills[0].points;
    ASSERT_EQ(tri.size(), 3u);
    EXPECT_NEAR(tri[0].x, 20, 1e-6);  // tip on the end point, barbs behind it
    EXPECT_NEAR(tri[1].x, 20 - 2.8 * std::cos(0.15), 1e-3);
    EXPECT_NEAR(std::fabs(tri[1].y - tri[2].y), 2 * 2.8 * std::sin(0.15), 1e-3);
    EXPECT_EQ(fills[0].colour, pm::rgb(255, 0, 0));
    // Kind 5 points away at both ends, kind 6 points in.
    clear();
    drawing::Gi(5, 0, 0, 20, 0);
    auto heads = drawn(Kind::FilledPolygon);
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_GT(heads[0].points[1].x, 0);  // the start head's barbs lie inside the segment
    EXPECT_LT(heads[1].points[1].x, 20);
    clear();
    drawing::Gi(6, 0, 0, 20, 0);
    heads = drawn(Kind::FilledPolygon);
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_GT(heads[0].points[1].x, 20);  // end head outside, pointing in
    EXPECT_LT(heads[1].points[1].x, 0);
}

TEST_F(Lines, ArrowOnAPointLiesToTheRight) {
    drawing::Gi(3, 5, 5, 5, 5);
    const auto heads = drawn(Kind::FilledPolygon);
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_NEAR(heads[0].points[0].x, 5, 1e-6);
    EXPECT_GT(heads[0].points[1].x, 5);  // the head points left
}

TEST_F(Lines, BadKindEndsTheProgram) {
    EXPECT_THROW(drawing::Gi(9.0001f, 0, 0, 1, 1), svc::ProgramEnded);
    EXPECT_THROW(drawing::Gi(13, 0, 0, 1, 1), svc::ProgramEnded);
    EXPECT_THROW(drawing::Gi(101, 0, 0, 1, 1), svc::ProgramEnded);
    ASSERT_EQ(services->boxes.size(), 3u);
    EXPECT_EQ(services->boxes[0].title, " Sub Gi");
    EXPECT_EQ(services->boxes[0].prompt, "Abs(Yyp) = 1～8 ,11,12,21,22      now Typ = 9.0001");
    EXPECT_TRUE(drawn(Kind::Line).empty());
}

TEST_F(Lines, ArrowheadAlone) {
    drawing::Ko = 1;
    drawing::gArrow(0.9001f, 10, 10, 90, 0);  // red, 2.8 mm, pointing up
    auto heads = drawn(Kind::FilledPolygon);
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_NEAR(heads[0].points[0].y, 174, 1e-6);
    EXPECT_NEAR(heads[0].points[1].y, 174 + 2.8 * std::cos(0.15), 5e-3);  // barbs below the tip
    EXPECT_EQ(heads[0].colour, pm::rgb(255, 0, 0));
    clear();
    drawing::gArrow(5, 0, 0, 0, 20);                     // head 5 mm, shaft 20
    EXPECT_EQ(linesBetween(0, 184, -20, 184, 0.02), 1);  // the head's own factor 0.01745 is a little short
    EXPECT_NEAR(drawn(Kind::FilledPolygon)[0].points[1].x, -5 * std::cos(0.15), 5e-3);
    clear();
    drawing::gArrow(-3, 0, 0, 0, -1);  // turned round: barbs ahead of the tip
    heads = drawn(Kind::FilledPolygon);
    EXPECT_NEAR(heads[0].points[1].x, 3 * std::cos(0.15), 5e-3);
    EXPECT_EQ(heads[0].colour, pm::kBlack);
}

TEST_F(Lines, CrossRaysAndPolarLines) {
    drawing::gCenter(-2.0901f, 0, 0, 30, 10);
    const auto lines = drawn(Kind::Line);
    ASSERT_EQ(lines.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        const double a = (30 + 90 * k) * kDeg;
        EXPECT_NEAR(lines[k].x2, 10 * std::cos(a), 1e-4);
        EXPECT_NEAR(lines[k].y2, 184 - 10 * std::sin(a), 1e-4);
        EXPECT_EQ(lines[k].colour, pm::rgb(0, 255, 0));
    }
    // Gi_Angle leaves pen width 1 and the pen colour white.
    drawing::Gi_Angle(1.0903f, 0, 0, 180, -5);
    EXPECT_NEAR(drawn(Kind::Line).back().x2, 5, 1e-6);
    EXPECT_EQ(fw::gRed, 256);
    EXPECT_EQ(fw::gBlue, 256);
    EXPECT_EQ(page.drawWidth(), 1);
}

TEST_F(Lines, DotsDrawAConnectedLine) {
    drawing::gDot(0, 0);
    drawing::gDot_Typ(0.0901f, 10, 0);
    drawing::gDot_Typ(0.0901f, 10, 10);
    EXPECT_EQ(linesBetween(0, 184, 10, 184), 1);
    EXPECT_EQ(linesBetween(10, 184, 10, 174), 1);
    EXPECT_EQ(drawn(Kind::Line).back().colour, pm::rgb(0, 255, 0));
}

}  // namespace
