/*
 * Checks the plane geometry helpers with figures that can be worked out by hand: directions and
 * angles in degrees, distances, triangles, lines and their crossing, turning and speed. Many
 * helpers return a value, while others leave results in shared fw storage such as V_, Xc, Yc,
 * X_Rot, Y_Rot, E_ or Res_2, which has to be read before the next call writes it. Bad input is
 * reported in a message box; some helpers then end the program, seen here as the exception
 * svc::ProgramEnded, and others go on. The tests therefore also check which boxes were or were not
 * raised.
 */
#include "fw/geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fw/state.h"
#include "fw/tables.h"
#include "fw/variant.h"
#include "svc/headless.h"

namespace {

class Geometry : public ::testing::Test {
protected:
    // Records message boxes in h->boxes, in the order raised, instead of waiting for a user.
    svc::ScopedHeadless h;
};

TEST_F(Geometry, DirectionOfASegment) {
    // Directions run counterclockwise from the positive x axis in the range 0 to below 360, so (1,
    // -1) is 315 and not -45. A segment of no length has direction 0.
    const struct {
        double x2, y2, a;
    } cases[] = {{0, 5, 90}, {0, -5, 270}, {0, 0, 0}, {-1, 0, 180}, {1, -1, 315}, {1, 1, 45}, {-1, 1, 135}};
    for (const auto& c : cases) {
        EXPECT_NEAR(fw::Angle_2P(0, 0, c.x2, c.y2), c.a, 1e-6) << c.x2 << ", " << c.y2;
        EXPECT_NEAR(fw::Angle_2P_D(0, 0, c.x2, c.y2), c.a, 1e-6);
    }
    // The middle point is the vertex. The result is the direction to the first point less the
    // direction to the third, brought into 0 to 360: 90 - 0 = 90, and with the outer points
    // exchanged 0 - 90 = -90 becomes 270.
    EXPECT_NEAR(fw::Angle_3P(0, 10, 0, 0, 10, 0), 90, 1e-4);
    EXPECT_NEAR(fw::Angle_3P(10, 0, 0, 0, 0, 10), 270, 1e-4);
    // Straight down is -90 here, where Angle_2P gives 270, so the two are not interchangeable;
    // (-1, -1) still comes out as 225.
    EXPECT_EQ(fw::Angle_XY(0, -3), -90);
    EXPECT_EQ(fw::Angle_XY(0, 3), 90);
    EXPECT_EQ(fw::Angle_XY(0, 0), 0);
    EXPECT_NEAR(fw::Angle_XY(-1, -1), 225, 1e-4);
}

// The result is perpendicular to the segment on the side without the third point. With the segment
// on the x axis and the point above it at (5, 5), the normal points down, -90.
TEST_F(Geometry, NormalPointsAwayFromTheThirdPoint) {
    EXPECT_EQ(fw::Angle_Normal(0, 0, 10, 0, 5, 5), -90);
    EXPECT_EQ(fw::Angle_Normal(0, 0, 10, 0, 5, -5), 90);
    EXPECT_EQ(fw::Angle_Normal(0, 0, 0, 10, 5, 5), 180);
}

TEST_F(Geometry, Distances) {
    EXPECT_EQ(fw::Dist_2P(0, 0, 3, 4), 5);
    EXPECT_NEAR(fw::Dist_Line(0, 0, 10, 0, 5, 3), 3, 1e-6);
    EXPECT_NEAR(fw::Dist_Line(0, 0, 10, 10, 0, 10), std::sqrt(50.0), 1e-5);
    // On the line: never the root of a negative rounding residue.
    EXPECT_EQ(fw::Dist_Line(0.1f, 0.1f, 7.3f, 7.3f, 3.7f, 3.7f), 0);
    // One point for a line: the distance from that point.
    EXPECT_NEAR(fw::Dist_Line(1, 1, 1, 1, 4, 5), 5, 1e-6);
    // The signed form tells the side as well: above this left-to-right line is positive, below it
    // negative.
    EXPECT_NEAR(fw::Dist_Line_S(0, 0, 10, 0, 5, 3), 3, 1e-5);
    EXPECT_NEAR(fw::Dist_Line_S(0, 0, 10, 0, 5, -3), -3, 1e-5);
}

TEST_F(Geometry, TrianglesFromTheirSides) {
    // The angle lies opposite the third side, so 3, 4, 5 gives the right angle.
    EXPECT_NEAR(fw::FNV(3, 4, 5), 90, 1e-5);
    EXPECT_NEAR(fw::FNV_S(3, 4, 5), 90, 1e-5);
    // FNV_S flattens an impossible third side instead of refusing it: 0.5 is under 4 - 3 = 1 and
    // gives 0, while 7.5 is over 3 + 4 = 7 and gives 180.
    EXPECT_EQ(fw::FNV_S(3, 4, 0.5f), 0);
    EXPECT_EQ(fw::FNV_S(3, 4, 7.5f), 180);
    EXPECT_EQ(fw::FNV_S(3, 4, 7), 180);
    // Height of the triangle over its third side: half of 8 is 4, and the root of 25 - 16 is 3.
    EXPECT_NEAR(fw::FNR(5, 5, 8), 3, 1e-12);
    EXPECT_NEAR(fw::FNR(5, 5, 0), 5, 1e-12);     // no 0 / 0
    EXPECT_EQ(fw::FNR(5, 3, 2), 0);              // flat: the root of a rounding residue is 0
    EXPECT_NEAR(fw::Side_C(3, 4, 90), 5, 1e-8);  // the factor is a little short of pi/180
    EXPECT_TRUE(h->boxes.empty());
}

TEST_F(Geometry, FnvAcceptsWhatItsToleranceLetsThrough) {
    // Within the 0.001 % of FNV the cosine overshoots +-1 by more than
    // AcsD's own tolerance; FNV still gives the flat angle.
    EXPECT_EQ(fw::FNV(1, 1, 2.000015), 180);
    // Unequal sides stretch the overshoot: 101.0009 is only 0.00089 % over the sum of 101, yet the
    // cosine comes to about -1.0009.
    EXPECT_EQ(fw::FNV(1, 100, 101.0009), 180);
    EXPECT_EQ(fw::FNV(1, 100, 98.9995), 0);
    EXPECT_TRUE(h->boxes.empty());
}

TEST_F(Geometry, TriangleMisuseEndsTheProgram) {
    // The same third side of 0.5 that FNV_S accepts ends the program in FNV. A zero side is
    // refused by both, since the cosine would divide by it.
    EXPECT_THROW(fw::FNV(3, 4, 8), svc::ProgramEnded);
    EXPECT_THROW(fw::FNV(3, 4, 0.5), svc::ProgramEnded);
    EXPECT_THROW(fw::FNV(0, 4, 4), svc::ProgramEnded);
    EXPECT_THROW(fw::FNV_S(0, 4, 4), svc::ProgramEnded);
    EXPECT_THROW(fw::FNR(3, 4, 8), svc::ProgramEnded);
    EXPECT_THROW(fw::FNR(3, 8, 4), svc::ProgramEnded);
    // Each refused call leaves one box, so the index is the position of the call above. Box 3
    // comes from FNV_S but carries the title of FNV, and 0.5 is written without its leading zero.
    ASSERT_EQ(h->boxes.size(), 6u);
    EXPECT_EQ(h->boxes[0].title, "Function FNV");
    EXPECT_EQ(h->boxes[0].prompt, "C > A + B   C = 8   A = 3   B = 4");
    EXPECT_EQ(h->boxes[1].prompt, "C < Abs(A - B)   C = .5   A = 3   B = 4");
    EXPECT_EQ(h->boxes[2].prompt, "A = 0   B = 4   C = 4");
    EXPECT_EQ(h->boxes[3].title, "Function FNV");
    EXPECT_EQ(h->boxes[4].title, "Function FNR");
    EXPECT_EQ(h->boxes[4].prompt, "C > A + B   C =8   A =3   B =4");
    EXPECT_EQ(h->boxes[5].prompt, "C < A - B   C =4   A =3   B =8");
}

TEST_F(Geometry, StraightLineEquation) {
    fw::Chokusen(1, 2, 3, 2);
    EXPECT_EQ(fw::V_(0, 1), 0);
    EXPECT_EQ(fw::V_(0, 2), 2);
    // Slope goes to V_(0, 1) and intercept to V_(0, 2): from (0, 1) to (2, 5) the slope is 4 / 2 =
    // 2 and the line meets the y axis at 1.
    fw::Chokusen(0, 1, 2, 5);
    EXPECT_EQ(fw::V_(0, 1), 2);
    EXPECT_EQ(fw::V_(0, 2), 1);
    fw::Chokusen(1, 2, 1, 5);  // vertical: message, tables left alone
    EXPECT_EQ(fw::V_(0, 1), 2);
    EXPECT_EQ(fw::V_(0, 2), 1);
    ASSERT_EQ(h->boxes.size(), 1u);
    EXPECT_EQ(h->boxes[0].title, "Sub Chokusen");
    EXPECT_EQ(h->boxes[0].prompt, "X1 = X2    式はない");
}

// Extends the line beyond its points as well: through (30, 2) and (100, 5) the value at 0 is 2 -
// 30 * 3 / 70 = 0.714. A vertical pair yields the first y without any message, unlike Chokusen.
TEST_F(Geometry, ValueOnTheLineThroughTwoPoints) {
    struct Case {
        float x1, y1, x2, y2, x, y;
    };
    // clang-format off
    const Case cases[] = {
        {30, 3, 100, 10, 65, 6.5f},  {30, 3, 100, 10, 120, 12},  // between and beyond
        {30, 3, 100, 10, 30, 3},     {30, 2, 100, 5, 0, 0.7142857f},
        {100, 10, 30, 3, 65, 6.5f},  // the points either way round
        {5, 7, 5, 9, 100, 7},        // no line: the first point's y
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_NEAR(fw::Siki_Line2P(c.x1, c.y1, c.x2, c.y2, c.x), c.y, 1e-5) << c.x1 << " " << c.x2 << " at " << c.x;
    EXPECT_TRUE(h->boxes.empty());
}

TEST_F(Geometry, IntersectionOfTwoLines) {
    const struct {
        float x1, y1, x2, y2, x3, y3, x4, y4, x, y;
        // clang-format off
    } cases[] = {
        {0, 0, 10, 0, 5, -5, 5, 5, 5, 0},     // horizontal and vertical
        {5, -5, 5, 5, 0, 0, 10, 0, 5, 0},     // vertical first
        {0, 0, 10, 10, 0, 10, 10, 0, 5, 5},   // slanted
        {0, 3, 10, 3, 0, 0, 1, 1, 3, 3},      // line 1 horizontal
        {0, 0, 1, 2, 0, 4, 10, 4, 2, 4},      // line 2 horizontal
        {0, 0, 10, 0, 0, 1, 100, 0, 100, 0},  // 0.57 degrees apart: still meets
        {0, 0, 100, -1, 0, 1, 100, 1, -100, 1},  // 359.43 and 0: 0.57 degree across 0
    };
    // clang-format on
    for (const auto& c : cases) {
        // The four points define endless lines, not segments; in the last case they cross at x =
        // -100, outside both pairs of points.
        fw::Kouten(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4);
        EXPECT_NEAR(fw::Xc, c.x, 1e-3) << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.y2;
        EXPECT_NEAR(fw::Yc, c.y, 1e-3);
        // The crossing is also written to V_(0, 1) and V_(0, 2), the cells where Chokusen keeps
        // slope and intercept, so an equation stored there is lost.
        EXPECT_EQ(fw::V_(0, 1), fw::Xc);
        EXPECT_EQ(fw::V_(0, 2), fw::Yc);
        EXPECT_EQ(fw::X_Pub, fw::Xc);
        EXPECT_EQ(fw::Y_Pub, fw::Yc);
    }
    EXPECT_TRUE(h->boxes.empty());
}

TEST_F(Geometry, ParallelLinesAreRefused) {
    const double pi = std::acos(-1.0);
    // Point at distance 10 from the origin in the given direction. The second line is shifted up
    // by 1 below, so the pairs differ in position as well as direction.
    auto through = [&](double deg) {
        return std::pair<float, float>{float(10 * std::cos(deg * pi / 180)), float(10 * std::sin(deg * pi / 180))};
    };
    // Within half a degree of parallel either way round: 10 and 190.2,
    // 45 and 224.7, 30 and 30, 10 and 10.2, 359.9 and 0.1.
    const double pairs[][2] = {{10, 190.2}, {45, 224.7}, {30, 30}, {10, 10.2}, {359.9, 0.1}};
    // Opposite directions count as parallel: the reverse of 45 is 225, and 224.7 is 0.3 away from
    // it. For 359.9 and 0.1 the difference must be taken across 0, giving 0.2.
    for (const auto& p : pairs) {
        auto [ax, ay] = through(p[0]);
        auto [bx, by] = through(p[1]);
        EXPECT_TRUE(fw::nearlyParallel(0, 0, ax, ay, 0, 1, bx, 1 + by)) << p[0] << " " << p[1];
        EXPECT_THROW(fw::Kouten(0, 0, ax, ay, 0, 1, bx, 1 + by), svc::ProgramEnded) << p[0] << " " << p[1];
    }
    // 10 and 190.6: 0.6 degree from parallel, so they meet.
    auto [cx, cy] = through(10);
    auto [dx, dy] = through(190.6);
    EXPECT_FALSE(fw::nearlyParallel(0, 0, cx, cy, 0, 1, dx, 1 + dy));
    fw::Kouten(0, 0, cx, cy, 0, 1, dx, 1 + dy);
    EXPECT_TRUE(std::isfinite(fw::Xc));
    // Directions a hair apart whose single-precision slopes are equal have
    // no intersection either.
    const float k = 6 / 7.f;
    EXPECT_THROW(fw::Kouten(0, 0, 1.7f, 4.2f, -0.8f, -0.4f, -0.8f + k * 1.7f, -0.4f + k * 4.2f), svc::ProgramEnded);
    ASSERT_EQ(h->boxes.size(), 6u);
    EXPECT_EQ(h->boxes[0].title, "Sub Kouten");
    // A rise of 0.5 over 2 is about 14 degrees from horizontal, so this call adds no box. With the
    // last y changed to 6 both lines are horizontal and the seventh box appears.
    fw::Kouten(1, 2, 3, 2, 5, 6, 7, 6.5f);
    ASSERT_EQ(h->boxes.size(), 6u);
    EXPECT_THROW(fw::Kouten(1, 2, 3, 2, 5, 6, 7, 6), svc::ProgramEnded);
    EXPECT_EQ(h->boxes.back().prompt,
              "2個の直線 は 平行線です\r\r交点 は 存在しません\r\rX1 = 1   Y1 = 2\rX2 = 3   Y2 = 2\rX3 = 5   Y3 = "
              "6\rX4 = 7   Y4 = 6");
}

TEST_F(Geometry, TurnsAboutTheOrigin) {
    EXPECT_NEAR(fw::Rot_X(10, 0, 90), 0, 1e-4);
    EXPECT_NEAR(fw::Rot_Y(10, 0, 90), 10, 1e-4);
    float x = 0, y = 5;
    // Both results must come from the old pair. Taking y from the already turned x of -5 would
    // give -5 here instead of 0.
    fw::Rot_XY(x, y, 90);
    EXPECT_NEAR(x, -5, 1e-4);
    EXPECT_NEAR(y, 0, 1e-4);
    // Gives the coordinates of a fixed point on axes turned by the angle. (10, 10) lies on the x
    // axis turned by 45 degrees, at the root of 200 from the origin.
    EXPECT_NEAR(fw::Axis_X(10, 10, 45), std::sqrt(200.0), 1e-4);
    EXPECT_NEAR(fw::Axis_Y(10, 10, 45), 0, 1e-4);
    EXPECT_EQ(fw::Axis_X(0, 0, 30), 0);
    EXPECT_EQ(fw::Axis_Y(0, 0, 30), 0);
    EXPECT_TRUE(h->boxes.empty());
}

TEST_F(Geometry, BossArcStart) {
    float sweep = -1;
    // The arc is symmetrical about 180 degrees: it starts at 70.588 and sweeps 360 - 2 * 70.588 =
    // 218.824.
    EXPECT_FLOAT_EQ(fw::A_Start_Bra(40, 60, 15, sweep), 70.588f);
    EXPECT_FLOAT_EQ(sweep, 218.824f);
    sweep = -1;
    EXPECT_EQ(fw::A_Start_Bra(0, 60, 15, sweep), 0);
    EXPECT_EQ(sweep, -1);  // refused: unchanged, and the program goes on
    ASSERT_EQ(h->boxes.size(), 1u);
    EXPECT_EQ(h->boxes[0].title, "Function A_Start_Bra");
    EXPECT_EQ(h->boxes[0].prompt, "H = 0\r\rB = 60");
}

TEST_F(Geometry, TurnedPointTable) {
    fw::V_(3, 1) = 10, fw::V_(3, 2) = 0;
    fw::V_(4, 1) = 0, fw::V_(4, 2) = 10;
    fw::Change_XY_A(3, 4, 90);
    // The turned points go to X_Rot and Y_Rot under the same index as in V_, for the first to the
    // last index inclusive.
    EXPECT_NEAR(fw::X_Rot(3), 0, 1e-4);
    EXPECT_NEAR(fw::Y_Rot(3), 10, 1e-4);
    EXPECT_NEAR(fw::X_Rot(4), -10, 1e-4);
    EXPECT_EQ(fw::V_(3, 1), 10);  // the table is not changed
    fw::Change_XY_A(4, 4, 90);    // a single point is turned too
    EXPECT_NEAR(fw::X_Rot(4), -10, 1e-4);
    EXPECT_TRUE(h->boxes.empty());
    EXPECT_THROW(fw::Change_XY_A(5, 4, 90), svc::ProgramEnded);
    EXPECT_EQ(h->boxes.back().title, "Sub Change_XY_A");
    EXPECT_EQ(h->boxes.back().prompt, "Imin = 5   Imax = 4");
}

TEST_F(Geometry, OlderCopyTurnsInPlaceAndGoesOn) {
    fw::selectVariant(fw::variantWith(fw::preset::olderEditionWithOlderPrinters));
    fw::V_(1, 1) = 10, fw::V_(1, 2) = 0;
    fw::V_(2, 1) = 0, fw::V_(2, 2) = 10;
    fw::Change_XY_A(1, 2, 90);
    EXPECT_NEAR(fw::V_(1, 1), 0, 1e-4);
    EXPECT_NEAR(fw::V_(1, 2), 10, 1e-4);
    // With this variant a range of one point is refused by a message but the program continues.
    // V_(2, 1) is already -10; a second turn would have brought it to 0.
    EXPECT_NO_THROW(fw::Change_XY_A(2, 2, 90));
    EXPECT_EQ(h->boxes.size(), 1u);
    EXPECT_NEAR(fw::V_(2, 1), -10, 1e-4);  // refused: not turned again
}

TEST_F(Geometry, SpeedOverThreePoints) {
    // The steps are 5 and 10 long, so the speed over both is 15 / (2 * 0.5) = 15. The second
    // result is handed back through Res_2.
    EXPECT_FLOAT_EQ(fw::Speed_3P(0, 0, 3, 4, 3, 14, 0.5f), 15);
    EXPECT_FLOAT_EQ(fw::Res_2, 20);
    fw::E_(2, 1) = 0, fw::E_(2, 2) = 0, fw::E_(2, 3) = 3, fw::E_(2, 4) = 4, fw::E_(2, 5) = 3, fw::E_(2, 6) = 14;
    // Works on rows 2 to 2 of E_, taking the three points from columns 1 to 6 and putting the same
    // two results in columns 7 and 8.
    fw::Speed_Tbl(2, 2, 0.5f);
    EXPECT_FLOAT_EQ(fw::E_(2, 7), 15);
    EXPECT_FLOAT_EQ(fw::E_(2, 8), 20);
    EXPECT_THROW(fw::Speed_3P(0, 0, 3, 4, 3, 14, 0), svc::ProgramEnded);
    EXPECT_EQ(h->boxes.back().title, "Function Speed_3P");
    EXPECT_EQ(h->boxes.back().prompt, "dt = 0");
}

}  // namespace
