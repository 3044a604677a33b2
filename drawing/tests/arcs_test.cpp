/*
 * Checks the arc calls by the primitives they leave on the page, and by the last points, chain end
 * and table row they set. The tests share the KitTest fixture, and clear() separates drawings
 * within one test so that earlier primitives are not counted. The model origin is at page y = 184
 * and page y grows downwards, so model y = 10 is expected at 174. Angles are passed as a start and
 * a signed sweep in degrees, while the primitives hold a start and an end in radians.
 */
#include "kit_test.h"

namespace {

using Arcs = KitTest;

// Start and end of an arc primitive in degrees.
std::pair<double, double> degreesOf(const pm::Primitive& p) { return {p.startAngle / kDeg, p.endAngle / kDeg}; }

TEST_F(Arcs, FullCircleAndItsEnds) {
    drawing::Gc(1, 0, 0, 10, 0, 360);
    const auto circles = drawn(Kind::Circle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].radius, 10);
    EXPECT_EQ(circles[0].y1, 184);
    EXPECT_TRUE(drawn(Kind::Arc).empty());
    // The start 0 is read as 0.001: the start point is just above the x axis.
    EXPECT_NEAR(fw::LastX1, 10, 1e-5);
    // The expected height is only about 0.000175, so the check against 0 and the tight tolerance
    // below are what tell a start of 0.001 from one of 0.
    EXPECT_GT(fw::LastY1, 0);
    EXPECT_NEAR(fw::LastY1, 10 * std::sin(0.001 * kDeg), 1e-6);
}

// Each case gives the start and sweep passed in, then the start and end expected. For 90 and -180
// the sweep shrinks to -179.99, which puts the far end at -89.99, or 270.01, and the arc runs from
// there to 90 + 360 = 450.
TEST_F(Arcs, SweepAdjustments) {
    const struct {
        float a1, a2;
        double from, to;
        // clang-format off
    } cases[] = {
        {90, 180, 90, 269.99},    // a half turn is 179.99
        {90, -180, 270.01, 450},  // clockwise: drawn from the far end
        {300, 60, 300, 359.999},  // ending on 360
        {30, -30, 359.999, 390},  // ending on 0
    };
    // clang-format on
    for (const auto& c : cases) {
        clear();
        drawing::Gc(1, 0, 0, 10, c.a1, c.a2);
        const auto arcs = drawn(Kind::Arc);
        ASSERT_FALSE(arcs.empty()) << c.a1 << " " << c.a2;
        auto [from, to] = degreesOf(arcs[0]);
        // An arc across 0 degrees comes as two primitives, the second starting again at 0. Adding
        // 360 to its end makes the range continuous: 30 becomes 390 in the last case.
        if (arcs.size() == 2) to = 360 + degreesOf(arcs[1]).second;
        EXPECT_NEAR(from, c.from, 1e-3) << c.a1 << " " << c.a2;
        EXPECT_NEAR(to, c.to, 1e-3) << c.a1 << " " << c.a2;
    }
}

// 300 + 90 = 390, so 60 degrees lie before the full turn and 30 after it.
TEST_F(Arcs, ArcPassingZeroIsDrawnInTwoParts) {
    drawing::Gc(1, 0, 0, 10, 300, 90);
    const auto arcs = drawn(Kind::Arc);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_NEAR(degreesOf(arcs[0]).first, 300, 1e-4);
    EXPECT_NEAR(degreesOf(arcs[0]).second, 360, 1e-4);
    EXPECT_NEAR(degreesOf(arcs[1]).first, 0, 1e-4);
    EXPECT_NEAR(degreesOf(arcs[1]).second, 30, 1e-4);
}

TEST_F(Arcs, TurnedModel) {
    drawing::Aoo = 90;
    drawing::Gc(1, 10, 0, 5, 0, 90);
    const auto arcs = drawn(Kind::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(arcs[0].x1, 0, 1e-9);  // the centre turned to (0, 10)
    EXPECT_NEAR(arcs[0].y1, 174, 1e-9);
    // The start 0 is moved to 0.001 before the model's 90 degrees are added, and the end moves
    // with it, so the sweep stays 90.
    EXPECT_NEAR(degreesOf(arcs[0]).first, 90.001, 1e-4);
    EXPECT_NEAR(degreesOf(arcs[0]).second, 180.001, 1e-4);
}

TEST_F(Arcs, CentreCrossReachesOneMillimetrePast) {
    drawing::Gc(-1, 0, 0, 5, 0, 90);
    EXPECT_EQ(drawn(Kind::Arc).size(), 1u);
    const auto lines = drawn(Kind::Line);
    ASSERT_EQ(lines.size(), 4u);
    // A negative Typ adds the cross: four arms from a radius of 5, each 5 + 1 = 6 long.
    for (const auto& l : lines) EXPECT_NEAR(std::hypot(l.x2 - l.x1, l.y2 - l.y1), 6, 1e-4);
    EXPECT_EQ(lines[0].colour, pm::kBlack);
}

// A refused call shows its message and then ends the program, which the test services turn into an
// exception. The boxes are kept in call order, and the exact wording is checked. The first message
// asks for the minus sign to be moved from the radius to Typ, where it is a valid request for the
// centre cross. 13 is refused although 11 and 12 are accepted.
TEST_F(Arcs, NegativeRadiusAndBadKindEndTheProgram) {
    EXPECT_THROW(drawing::Gc(1, 0, 0, -5, 0, 90), svc::ProgramEnded);
    EXPECT_THROW(drawing::Gc(7, 0, 0, 5, 0, 90), svc::ProgramEnded);
    EXPECT_THROW(drawing::Gc(13, 0, 0, 5, 0, 90), svc::ProgramEnded);
    ASSERT_EQ(services->boxes.size(), 3u);
    EXPECT_EQ(services->boxes[0].title, "Sub Gc");
    EXPECT_EQ(services->boxes[0].prompt, "Rの ー を 削除し、Typに ー を 付けて下さい");
    EXPECT_EQ(services->boxes[1].prompt, "Typ = 1～6,11,12,21,22      now Typ = 7");
    EXPECT_EQ(services->boxes[1].style, svc::kOkCancel);
    EXPECT_EQ(services->boxes[2].prompt, "Typ = 1～6,11,12,21,22      now Typ = 13");
}

TEST_F(Arcs, FilledFormsAreTrueSectors) {
    drawing::Gc(101, 20, 20, 0.4f, 0, 360);  // the solid dot of a leader
    auto fills = drawn(Kind::FilledSector);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].startAngle, fills[0].endAngle);  // a whole disc
    // A pixel is 25.4 / 96 mm, so two pixels are 0.529 mm, more than the radius of 0.4 asked for.
    EXPECT_NEAR(fills[0].radius, 2 * 25.4 / 96, 1e-9);  // as far as the 4-pixel pen reached
    EXPECT_EQ(fills[0].colour, pm::kBlack);
    EXPECT_TRUE(drawn(Kind::Arc).empty());
    EXPECT_TRUE(drawn(Kind::Circle).empty());
    EXPECT_FALSE(drawing::Gc_Thick);

    clear();
    drawing::Gc(201.9001f, 0, 0, 10, 0, 90);  // red quarter disc, black arc and radii
    fills = drawn(Kind::FilledSector);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].colour, pm::rgb(255, 0, 0));
    // For a radius of 10 the fill reaches 9.5 + 0.529 = 10.029, while the outline arc below keeps
    // exactly 10.
    EXPECT_NEAR(fills[0].radius, 9.5 + 2 * 25.4 / 96, 1e-9);
    EXPECT_NEAR(degreesOf(fills[0]).first, 0.001, 1e-6);
    EXPECT_NEAR(degreesOf(fills[0]).second, 90.001, 1e-4);
    const auto arcs = drawn(Kind::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].colour, pm::kBlack);
    EXPECT_EQ(arcs[0].radius, 10);
    // The two radii run from the centre to the arc's ends at (10, 0) and (0, 10). The ends are
    // really at 0.001 and 90.001 degrees, hence the wider tolerance.
    EXPECT_EQ(linesBetween(0, 184, 10, 184, 1e-3), 1);
    EXPECT_EQ(linesBetween(0, 184, 0, 174, 1e-3), 1);
    EXPECT_EQ(drawn(Kind::FilledPolygon).size(), 0u);  // no arrowheads on bands

    clear();
    drawing::Gc(201.0091f, 0, 0, 10, 300, 90);  // across 0 degrees: still outlined with its radii
    fills = drawn(Kind::FilledSector);
    ASSERT_EQ(fills.size(), 1u);
    // The fill stays a single sector from 300 to 30, although its outline is split into two arcs
    // at 0 degrees.
    EXPECT_NEAR(degreesOf(fills[0]).first, 300, 1e-4);
    EXPECT_NEAR(degreesOf(fills[0]).second, 30, 1e-4);
    EXPECT_EQ(drawn(Kind::Arc).size(), 2u);
    // At 300 degrees the end point is (5, -8.66), below the centre, so its page y is 184 + 8.66.
    EXPECT_EQ(linesBetween(0, 184, 5, 184 + 10 * std::sin(60 * kDeg), 1e-3), 1);
    EXPECT_EQ(linesBetween(0, 184, 10 * std::cos(30 * kDeg), 179, 1e-3), 1);
    clear();
    drawing::Gc(201, 0, 0, 10, 0, 360);  // a whole disc has none
    EXPECT_TRUE(drawn(Kind::Line).empty());
}

// Kind 4 puts one head at the end, 5 one at each end, and 6 one at each end turned round. In a
// head's polygon, point 0 is the tip and point 1 a barb, so comparing the two shows which way it
// points.
TEST_F(Arcs, ArrowheadsFollowTheArc) {
    drawing::Gc(4, 0, 0, 10, 0, 90);
    auto heads = drawn(Kind::FilledPolygon);
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_NEAR(heads[0].points[0].x, 0, 1e-3);  // tip on the end point (0, 10)
    EXPECT_NEAR(heads[0].points[0].y, 174, 1e-3);
    EXPECT_GT(heads[0].points[1].x, 0);  // barbs back along the arc
    clear();
    drawing::Gc(5, 0, 0, 10, 0, -90);
    EXPECT_EQ(drawn(Kind::FilledPolygon).size(), 2u);
    clear();
    drawing::Gc(6, 0, 0, 10, 0, 90);  // turned in, each with a shaft outside
    heads = drawn(Kind::FilledPolygon);
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_NEAR(heads[0].points[0].y, 184, 1e-3);  // tip on the start (10, 0)
    EXPECT_GT(heads[0].points[1].y, 184);          // head below it, pointing up into the arc
}

// Kind 11 opens a chain, 2 carries it on, and 21 and 22 close it with a line back to its first
// point. In the first drawing that line goes from (10, 20) to (-10, 0).
TEST_F(Arcs, ChainAndLastPoints) {
    drawing::Gi(11, -10, 0, 0, 0);
    drawing::Gc(2, 0, 10, 10, 270, 90);  // from (0, 0) round to (10, 10)
    drawing::Gi(22, 10, 10, 10, 20);
    EXPECT_NEAR(fw::LastX, 10, 1e-4);
    EXPECT_NEAR(fw::LastY, 20, 1e-4);
    EXPECT_EQ(linesBetween(10, 164, -10, 184, 1e-3), 1);  // closed to the chain's start
    clear();
    // A line of no length still sets the chain's start at (5, 5), to which kind 21 then closes
    // from the arc's end at (-10, 0).
    drawing::Gi(11, 5, 5, 5, 5);
    drawing::Gc(21, 0, 0, 10, 90, 90);
    EXPECT_NEAR(fw::LastX1, 0, 1e-4);
    EXPECT_NEAR(fw::LastY1, 10, 1e-4);
    EXPECT_NEAR(fw::LastX, -10, 1e-4);
    EXPECT_NEAR(fw::LastY, 0, 1e-3);
    EXPECT_NEAR(drawing::Chain_Xn, -10, 1e-4);
    EXPECT_EQ(linesBetween(5, 179, -10, 184, 1e-3), 1);
}

TEST_F(Arcs, ArcThroughThreePoints) {
    drawing::Gc_3P(1, 0, 0, 10, 10, 20, 0);
    // The row holds the direction, centre x and y, radius, and the angles of the three points. The
    // chord middles (5, 5) and (15, 5) with bisector slopes -1 and 1 meet at (10, 0); the angles
    // fall from 180 through 90 to 0, so the direction is -1.
    const float row[] = {-1, 10, 0, 10, 180, 90, 0};
    for (int c = 0; c < 7; ++c) EXPECT_NEAR(fw::V_(0, c), row[c], 1e-4) << c;
    const auto arcs = drawn(Kind::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(arcs[0].x1, 10, 1e-4);
    EXPECT_NEAR(arcs[0].y1, 184, 1e-4);
    EXPECT_NEAR(arcs[0].radius, 10, 1e-4);
    EXPECT_NEAR(degreesOf(arcs[0]).first, 0.01, 1e-3);  // sweep -180 read as -179.99
    EXPECT_NEAR(degreesOf(arcs[0]).second, 180, 1e-3);

    clear();  // first chord horizontal: centre on the vertical through its middle
    // The centre's x is 5 at once, and the other bisector, of slope 1 through (7.5, 2.5), gives y
    // = 0. The angles 180, 0, 90 rise cyclically, so the direction is 1.
    drawing::Gc_3P(1, 0, 0, 10, 0, 5, 5);
    EXPECT_NEAR(fw::V_(0, 1), 5, 1e-5);
    EXPECT_NEAR(fw::V_(0, 2), 0, 1e-5);
    EXPECT_NEAR(fw::V_(0, 3), 5, 1e-5);
    EXPECT_EQ(fw::V_(0, 0), 1);

    clear();  // second chord horizontal
    drawing::Gc_3P(1, 5, 5, 0, 0, 10, 0);
    EXPECT_NEAR(fw::V_(0, 1), 5, 1e-5);
    EXPECT_NEAR(fw::V_(0, 2), 0, 1e-5);
}

TEST_F(Arcs, ThreePointsOnOneLineGiveTheirChord) {
    // The cases are a vertical, a level and a sloping line, then a first point given twice.
    const float cases[][6] = {{0, 0, 0, 5, 0, 10}, {0, 3, 5, 3, 10, 3}, {0, 0, 5, 5, 10, 10}, {1, 2, 1, 2, 7, 9}};
    for (const auto& p : cases) {
        clear();
        drawing::Gc_3P(1.9001f, p[0], p[1], p[2], p[3], p[4], p[5]);
        EXPECT_TRUE(drawn(Kind::Arc).empty());
        EXPECT_EQ(linesBetween(p[0], 184 - p[1], p[4], 184 - p[5]), 1) << p[0] << " " << p[1];
        EXPECT_EQ(fw::V_(0, 1), 0);
        EXPECT_EQ(fw::V_(0, 2), 0);
        // No centre is worked out for a chord, so the radius is measured from the origin: (0, 3)
        // gives 3.
        EXPECT_NEAR(fw::V_(0, 3), std::hypot(p[0], p[1]), 1e-5);
    }
    clear();
    drawing::Gc_3P(101, 0, 0, 5, 5, 10, 10);  // a filled code still gives a plain chord
    EXPECT_EQ(linesBetween(0, 184, 10, 174), 1);
    EXPECT_TRUE(services->boxes.empty());
}

}  // namespace

namespace {

// Most of these calls have no figure to compare; returning at all is the check. Only arcs with a
// finite start are held to the range of one full turn.
TEST_F(Arcs, NonsenseNumbersNeitherHangNorCrash) {
    const float nan = std::nanf("");
    drawing::Gc(1, 0, 0, 10, 1e30f, 5);
    drawing::Gc(1, 0, 0, 10, -7.5e12f, -90);
    drawing::Gc(101, 0, 0, 1e30f, 0, 90);
    drawing::Gc(1, 0, 0, 10, nan, 90);
    drawing::Gc(1, 0, 0, nan, 0, 90);
    drawing::Gc_3P(1, nan, 0, 1, 1, 2, 0);
    drawing::Gs(11, 0, 0, nan, 5, 5, 0);
    for (const auto& p : drawn(Kind::Arc)) {
        if (!std::isfinite(p.startAngle)) continue;
        EXPECT_GE(p.startAngle, 0);
        EXPECT_LE(p.startAngle, 2 * 3.1416);
    }
    // Both ratios are NaN, so q > 0 is false and the scale falls back to 1 before any logarithm is
    // taken.
    EXPECT_FLOAT_EQ(drawing::gScale(1, nan, 0, nan, 0), 1);
}

}  // namespace
