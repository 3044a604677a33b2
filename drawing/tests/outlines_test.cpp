/*
 * Checks the routines that draw an outline from numbered rows of points in fw::V_, both by the
 * primitives they leave on the page and by the values they write back. A test fills columns 0 to 3
 * with setRow, then makes a drawing call with a mode, a placement, a turn and the first and last
 * row. V_ is shared and the calls change it, so results are read after the call and used-up inputs
 * must be set again. Expected points are page coordinates, where y runs down from 184: a local y
 * of 5 lands at 179.
 */
#include "kit_test.h"

#include "fw/variant.h"

namespace {

using Outlines = KitTest;

// Draw_L takes column 3 as the height of an inner line, Draw_R and Draw_C as a radius. Column 0
// matters to Draw_R: in an outline of three rows, 1 is a circle to run round and 0 a corner to
// round.
void setRow(int i, float flag, float x, float y, float r) {
    fw::V_(i, 0) = flag;
    fw::V_(i, 1) = x;
    fw::V_(i, 2) = y;
    fw::V_(i, 3) = r;
}

TEST_F(Outlines, PolylineAndItsMirror) {
    setRow(1, 0, 0, 5, 0);
    setRow(2, 0, 10, 5, 0);
    setRow(3, 0, 10, 0, 0);
    drawing::Draw_L(1.0001f, 0, 0, 0, 1, 3);
    EXPECT_EQ(drawn(Kind::Line).size(), 2u);
    EXPECT_EQ(linesBetween(0, 179, 10, 179), 1);
    EXPECT_EQ(linesBetween(10, 179, 10, 184), 1);

    clear();
    drawing::Draw_L(-3.0001f, 0, 0, 0, 1, 3);
    EXPECT_EQ(linesBetween(0, 189, 10, 189), 1);  // mirror
    EXPECT_EQ(linesBetween(0, 179, 0, 189), 1);   // cross lines at x = 0 and 10
    EXPECT_EQ(linesBetween(10, 179, 10, 189), 1);
    EXPECT_EQ(linesBetween(0, 184, -1.5, 184), 1);  // axis from -1.5 to 11.5
    EXPECT_EQ(linesBetween(0, 184, 11.5, 184), 1);
}

TEST_F(Outlines, PolylinePlacedTurnedAndInnerLines) {
    setRow(1, 0, 0, 5, 2);
    setRow(2, 0, 10, 5, 3);
    drawing::Draw_L(4, 20, 10, 90, 1, 2);
    // Turned by 90 about the local origin, then moved to (20, 10).
    EXPECT_EQ(linesBetween(15, 174, 15, 164), 1);
    EXPECT_EQ(linesBetween(25, 174, 25, 164), 1);  // mirror
    EXPECT_EQ(linesBetween(15, 174, 18, 174), 1);  // to the inner line at y 2
    EXPECT_EQ(linesBetween(25, 164, 23, 164), 1);  // mirror to -3
    // The call uses up the inner heights, so they must be set again before the same rows are drawn
    // with inner lines once more.
    EXPECT_EQ(fw::V_(1, 3), 0);                    // column 3 cleared
    EXPECT_EQ(fw::V_(2, 3), 0);
}

TEST_F(Outlines, LinkRoundTwoCircles) {
    setRow(1, 0, 0, 0, 5);
    setRow(2, 0, 30, 0, 3);
    drawing::Draw_R(1.0001f, 0, 0, 0, 1, 2);
    EXPECT_EQ(fw::V_(1, 0), 1);
    EXPECT_EQ(fw::V_(2, 0), 1);
    const double tilt = std::asin(2.0 / 30) / kDeg;  // the outer tangents lean in
    // Columns 8, 9 and 10 hold an arc's start, sweep and end in degrees. Radii 5 and 3 at a
    // distance of 30 give a tilt of 3.82, so circle 1 runs from 86.18 through 187.65 to 273.82,
    // and circle 2 covers the remaining 172.35.
    EXPECT_NEAR(fw::V_(1, 8), 90 - tilt, 1e-3);
    EXPECT_NEAR(fw::V_(1, 9), 180 + 2 * tilt, 1e-3);
    EXPECT_NEAR(fw::V_(1, 10), 270 + tilt, 1e-3);
    EXPECT_NEAR(fw::V_(2, 8), 270 + tilt, 1e-3);
    EXPECT_NEAR(fw::V_(2, 9), 180 - 2 * tilt, 1e-3);
    EXPECT_EQ(fw::V_(2, 4), 30);
    EXPECT_EQ(drawn(Kind::Arc).size(), 3u);  // the second arc passes 0 degrees: two parts
    const double a = (270 + tilt) * kDeg, b = (90 - tilt) * kDeg;
    // Lower tangent (the join) and upper tangent (the close).
    EXPECT_EQ(linesBetween(5 * std::cos(a), 184 - 5 * std::sin(a), 30 + 3 * std::cos(a), 184 - 3 * std::sin(a), 2e-3),
              1);
    EXPECT_EQ(linesBetween(5 * std::cos(b), 184 - 5 * std::sin(b), 30 + 3 * std::cos(b), 184 - 3 * std::sin(b), 2e-3),
              1);
}

TEST_F(Outlines, RoundedSquareFromFourCorners) {
    setRow(1, 0, 0, 0, 2);
    setRow(2, 0, 10, 0, 2);
    setRow(3, 0, 10, 10, 2);
    setRow(4, 0, 0, 10, 2);
    drawing::Draw_R(1.0001f, 100, 50, 0, 1, 4);
    // A centre lies one radius in from both sides, and columns 6 and 7 hold it after placement:
    // corner (0, 0) gives (2, 2), moved by (100, 50) to (102, 52).
    const float centres[4][2] = {{102, 52}, {108, 52}, {108, 58}, {102, 58}};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(fw::V_(i, 6), centres[i - 1][0], 1e-4) << i;
        EXPECT_NEAR(fw::V_(i, 7), centres[i - 1][1], 1e-4) << i;
        EXPECT_NEAR(fw::V_(i, 9), 90, 1e-3) << i;
    }
    EXPECT_NEAR(fw::V_(1, 8), 180, 1e-3);
    EXPECT_EQ(linesBetween(102, 134, 108, 134, 1e-3), 1);
    EXPECT_EQ(linesBetween(110, 132, 110, 126, 1e-3), 1);
    EXPECT_EQ(linesBetween(108, 124, 102, 124, 1e-3), 1);
    EXPECT_EQ(linesBetween(100, 126, 100, 132, 1e-3), 1);
}

TEST_F(Outlines, RoundOutlineMisuse) {
    drawing::Draw_R(1, 0, 0, 0, 3, 2);  // only a message
    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].title, "Sub Draw_R");
    EXPECT_EQ(services->boxes[0].prompt, "Ista = 3   Iend = 2");
    EXPECT_TRUE(all().empty());

    setRow(1, 1, 0, 0, 20);  // a circle that contains the next corner
    setRow(2, 0, 10, 0, 1);
    setRow(3, 1, 10, 10, 1);
    // The corner is 10 from the centre of a circle of radius 20, so no tangent reaches it. This
    // ends the program, unlike the reversed row range above.
    EXPECT_THROW(drawing::Draw_R(1, 0, 0, 0, 1, 3), svc::ProgramEnded);
    EXPECT_EQ(services->boxes.back().title, "Sub DRAW_R");
    EXPECT_EQ(services->boxes.back().prompt, "R1 >= C21   R1 = 20  C21 = 10");

    clear();
    setRow(1, 0, 0, 0, 0);  // two coinciding sharp corners: a plain triangle, never 0 / 0
    setRow(2, 0, 0, 0, 0);
    setRow(3, 0, 10, 10, 0);
    drawing::Draw_R(1, 0, 0, 0, 1, 3);
    for (const auto& p : all()) EXPECT_TRUE(std::isfinite(p.x1 + p.y1 + p.x2 + p.y2 + p.startAngle + p.endAngle));
    // With rows 1 and 2 in one place the triangle collapses to a segment drawn out and back, hence
    // two lines.
    EXPECT_EQ(linesBetween(0, 184, 10, 174), 2);
}

TEST_F(Outlines, CornerNextToACircle) {
    // The side from the corner runs tangent to the circle; the older copy of
    // the kit turns it by asin(r / sqrt(d^2 - r^2)) instead of asin(r / d).
    for (const bool older : {false, true}) {
        // Nothing in the loop switches back to the variant the test began with, so the older one
        // has to come last.
        if (older) fw::selectVariant(fw::variantWith(fw::preset::olderEditionWithOlderPrinters));
        setRow(1, 1, 0, 0, 5);
        setRow(2, 0, 20, 0, 2);
        setRow(3, 0, 20, 20, 0);
        drawing::Draw_R(1, 0, 0, 0, 1, 3);
        const double turn = std::asin(older ? 5 / std::sqrt(375.0) : 0.25) / kDeg;
        // From the corner one side leaves at 90 degrees and the other, towards the circle, at 180
        // + turn. The fillet centre lies radius / sin(half) along their bisector: a turn of 14.48
        // gives 2.53 at 142.24 degrees, so about (18, 1.55).
        const double half = (180 + turn - 90) / 2, bisector = (180 + turn + 90) / 2;
        const double reach = 2 / std::sin(half * kDeg);
        EXPECT_NEAR(fw::V_(2, 6), 20 + reach * std::cos(bisector * kDeg), 1e-4) << older;
        EXPECT_NEAR(fw::V_(2, 7), reach * std::sin(bisector * kDeg), 1e-4) << older;
    }
}

TEST_F(Outlines, OneRowIsACircle) {
    setRow(5, 0, 10, 0, 4);
    drawing::Draw_R(-1, 0, 0, 90, 5, 5);
    ASSERT_EQ(drawn(Kind::Circle).size(), 1u);
    EXPECT_NEAR(drawn(Kind::Circle)[0].x1, 0, 1e-4);  // turned 90 about the placement point
    EXPECT_NEAR(drawn(Kind::Circle)[0].y1, 174, 1e-4);
    EXPECT_EQ(drawn(Kind::Line).size(), 4u);  // centre cross
    clear();
    drawing::Draw_C(1, 0, 0, 0, 5, 5);
    ASSERT_EQ(drawn(Kind::Circle).size(), 1u);
    EXPECT_NEAR(drawn(Kind::Circle)[0].x1, 10, 1e-4);
}

TEST_F(Outlines, RoundedRectangleFromCorners) {
    setRow(1, 0, 0, 0, 3);
    setRow(2, 0, 20, 0, 3);
    setRow(3, 0, 20, 10, 3);
    setRow(4, 0, 0, 10, 3);
    drawing::Draw_C(1.0001f, 0, 0, 0, 1, 4);
    EXPECT_EQ(fw::O_(0, 0), 4);
    const float centres[4][2] = {{3, 3}, {17, 3}, {17, 7}, {3, 7}};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(fw::V_(i, 6), centres[i - 1][0], 1e-4) << i;
        EXPECT_NEAR(fw::V_(i, 7), centres[i - 1][1], 1e-4) << i;
        // The sweep stops a thousandth of a degree short of the right angle, and the tolerance is
        // tight enough to reject a full 90.
        EXPECT_NEAR(fw::V_(i, 9), 89.999, 1e-4) << i;
        EXPECT_EQ(fw::O_(i, 0), i);
        EXPECT_EQ(fw::O_(i, 10), 3);
        EXPECT_EQ(fw::O_(i, 12), fw::V_(i, 6));
    }
    EXPECT_NEAR(fw::V_(1, 8), 180, 1e-4);
    EXPECT_NEAR(fw::O_(1, 8), 45, 1e-4);  // half corner angle
    // Distance from the corner to its fillet centre, radius / sin(half angle): 3 / sin 45 = 4.243.
    EXPECT_NEAR(fw::O_(1, 11), 3 * std::sqrt(2.0), 1e-4);
    EXPECT_EQ(drawn(Kind::Arc).size(), 4u);
    EXPECT_EQ(linesBetween(3, 184, 17, 184, 2e-3), 1);
    EXPECT_EQ(linesBetween(0, 177, 0, 181, 2e-3), 1);  // the closing side

    clear();
    drawing::Draw_C(-1.0001f, 0, 0, 0, 1, 4);
    EXPECT_EQ(linesBetween(3, 184, 17, 184, 2e-3), 1);
    EXPECT_EQ(linesBetween(0, 177, 0, 181, 2e-3), 0);  // open: the last side is missing
}

TEST_F(Outlines, TwoSharpCornersAreOneLine) {
    setRow(1, 0, 0, 0, 0);
    setRow(2, 0, 10, 5, 0);
    drawing::Draw_C(1, 0, 0, 0, 1, 2);
    const auto lines = drawn(Kind::Line);
    ASSERT_FALSE(lines.empty());
    for (const auto& l : lines) EXPECT_EQ(linesBetween(l.x1, l.y1, l.x2, l.y2), linesBetween(0, 184, 10, 179));
    EXPECT_GE(linesBetween(0, 184, 10, 179), 1);
}

TEST_F(Outlines, PolygonMisuseEndsTheProgram) {
    // A reversed row range ends the program here, while Draw_R only shows a message and returns.
    EXPECT_THROW(drawing::Draw_C(1, 0, 0, 0, 4, 2), svc::ProgramEnded);
    EXPECT_EQ(services->boxes.back().title, "Sub Draw_C");
    EXPECT_EQ(services->boxes.back().prompt, "iStart =4   iEnd =2");
}

}  // namespace

namespace {

TEST_F(Outlines, OlderKitPlacesPolylinesInPageMillimetres) {
    fw::selectVariant(fw::variantWith(fw::preset::olderEditionWithOlderPen));
    drawing::Ko = 2;
    setRow(1, 0, 0, 0, 0);
    setRow(2, 0, 10, 0, 0);
    // The placement is not divided by Ko, only the figure is: a length of 10 becomes 5, from x 10
    // to 15. Scaling the placement too would start the line at 5.
    drawing::Draw_L(1, 10, 0, 0, 1, 2);
    EXPECT_EQ(linesBetween(10, 184, 15, 184), 1);
    drawing::Gi_Angle(1.0901f, 0, 0, 0, 5);  // the older copy leaves the pen as the line set it
    EXPECT_EQ(fw::gRed, 0);
    EXPECT_EQ(fw::gGreen, 256);
}

}  // namespace
