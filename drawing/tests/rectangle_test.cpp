/*
 * Checks drawing::Gs, which draws a rectangle from a mode, an anchor point, a turn, a width, a
 * height and a corner radius. The mode packs several choices into one number: the tens digit picks
 * an outline or a fill with its edges, the units digit the anchor, and the decimals the colour.
 * The tests follow a call to what it leaves on the page: one box or polygon for a fill, lines and
 * arcs for an outline. A bad code instead leads to a message box and then svc::ProgramEnded.
 */
#include "kit_test.h"

namespace {

using Rectangle = KitTest;

TEST_F(Rectangle, FilledAtRightAnglesIsOneBox) {
    drawing::Gs(11.999f, 10, 10, 0, 20, 10, 0);
    const auto boxes = drawn(Kind::FilledBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].colour, pm::kWhite);
    EXPECT_NEAR(std::min(boxes[0].x1, boxes[0].x2), 10, 1e-3);
    EXPECT_NEAR(std::max(boxes[0].x1, boxes[0].x2), 30, 1e-3);
    EXPECT_NEAR(std::min(boxes[0].y1, boxes[0].y2), 164, 1e-3);
    EXPECT_NEAR(std::max(boxes[0].y1, boxes[0].y2), 174, 1e-3);
    EXPECT_TRUE(drawn(Kind::Line).empty());  // mode 1: no edges
}

TEST_F(Rectangle, FilledAtAnAngleIsOnePolygon) {
    drawing::Gs(11.999f, 0, 0, 30, 20, 10, 0);
    EXPECT_TRUE(drawn(Kind::FilledBox).empty());
    const auto fills = drawn(Kind::FilledPolygon);
    ASSERT_EQ(fills.size(), 1u);
    const auto& p = fills[0].points;
    ASSERT_EQ(p.size(), 4u);
    // Point 1 is the far end of the width and point 2 adds the height: (20c - 10s, 20s + 10c) =
    // (12.32, 18.66), which is page y 165.34.
    const double c = std::cos(30 * kDeg), s = std::sin(30 * kDeg);
    EXPECT_NEAR(p[1].x, 20 * c, 1e-3);
    EXPECT_NEAR(p[1].y, 184 - 20 * s, 1e-3);
    EXPECT_NEAR(p[2].x, 20 * c - 10 * s, 1e-3);
    EXPECT_NEAR(p[2].y, 184 - (20 * s + 10 * c), 1e-3);
    EXPECT_EQ(fills[0].colour, pm::kWhite);
}

TEST_F(Rectangle, FilledModesEdgeTheirSidesInBlack) {
    // A wall at the left end of a beam: anchored at the middle of side 4-1,
    // turned 180, edged on side 4-1 only.
    drawing::Gs(52.0961f, 15, 130, 180, 2, 10, 0);
    const auto boxes = drawn(Kind::FilledBox);
    ASSERT_EQ(boxes.size(), 1u);
    // The first three decimals, 0, 9 and 6, are red, green and blue in ninths of 256: 6 * 256 / 9
    // = 170.7 becomes 171, and the 256 from a 9 is held to 255.
    EXPECT_EQ(boxes[0].colour, pm::rgb(0, 255, 171));
    // The half turn sends the width of 2 to the left of the anchor at x 15. The height is centred
    // on y 130, so it covers 125 to 135, page 59 to 49.
    EXPECT_NEAR(std::min(boxes[0].x1, boxes[0].x2), 13, 1e-3);
    EXPECT_NEAR(std::max(boxes[0].x1, boxes[0].x2), 15, 1e-3);
    ASSERT_EQ(drawn(Kind::Line).size(), 1u);
    EXPECT_EQ(linesBetween(15, 59, 15, 49), 1);
    EXPECT_EQ(drawn(Kind::Line)[0].colour, pm::kBlack);

    // The tens digit selects the edges: 4 draws all four, 5 to 8 one side, 9 two and 1 none. A
    // count cannot tell one side from another, so 61 and 81 are also checked by position below.
    const struct {
        float typ;
        int edges;
    } modes[] = {{41, 4}, {51, 1}, {61, 1}, {71, 1}, {81, 1}, {91, 2}, {11, 0}};
    for (const auto& m : modes) {
        clear();
        drawing::Gs(m.typ, 0, 0, 0, 20, 10, 0);
        EXPECT_EQ(static_cast<int>(drawn(Kind::Line).size()), m.edges) << m.typ;
    }
    clear();
    drawing::Gs(61, 0, 0, 0, 20, 10, 0);
    EXPECT_EQ(linesBetween(0, 184, 20, 184), 1);  // side 1-2
    clear();
    drawing::Gs(81, 0, 0, 0, 20, 10, 0);
    EXPECT_EQ(linesBetween(20, 174, 0, 174), 1);  // side 3-4
}

TEST_F(Rectangle, FilledModesUseTheKitMapping) {
    // Offsets, scale and turn apply to the filled forms exactly as to the
    // outline: both cover the same page corners.
    drawing::Ko = 2, drawing::Xoo = 10, drawing::Yoo = 20;
    drawing::Gs(11.0001f, 10, 10, 0, 20, 10, 0);
    // Offsets are added before the division by Ko: x 10 becomes (10 + 10) / 2 = 10, and y 10
    // becomes (10 + 20) / 2 = 15, page 169.
    const auto boxes = drawn(Kind::FilledBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NEAR(std::min(boxes[0].x1, boxes[0].x2), 10, 1e-3);
    EXPECT_NEAR(std::max(boxes[0].x1, boxes[0].x2), 20, 1e-3);
    EXPECT_NEAR(std::min(boxes[0].y1, boxes[0].y2), 164, 1e-3);
    EXPECT_NEAR(std::max(boxes[0].y1, boxes[0].y2), 169, 1e-3);
    drawing::Gs(1.0001f, 10, 10, 0, 20, 10, 0);
    EXPECT_EQ(linesBetween(10, 169, 20, 169), 1);
    EXPECT_EQ(linesBetween(20, 164, 10, 164), 1);

    clear();
    drawing::Ko = 1, drawing::Xoo = 0, drawing::Yoo = 0, drawing::Aoo = 90;
    drawing::Gs(11.0001f, 10, 0, 0, 20, 10, 0);
    const auto turned = drawn(Kind::FilledBox);
    ASSERT_EQ(turned.size(), 1u);  // a quarter turn is still a box
    // Aoo turns about the origin, not the anchor. (x, y) goes to (-y, x), so x 10 to 30 becomes y
    // 10 to 30, and y 0 to 10 becomes x -10 to 0.
    EXPECT_NEAR(std::min(turned[0].x1, turned[0].x2), -10, 1e-3);
    EXPECT_NEAR(std::max(turned[0].x1, turned[0].x2), 0, 1e-3);
    EXPECT_NEAR(std::min(turned[0].y1, turned[0].y2), 154, 1e-3);
    EXPECT_NEAR(std::max(turned[0].y1, turned[0].y2), 174, 1e-3);
}

TEST_F(Rectangle, OutlineWithCentreLines) {
    drawing::Gs(-3.0001f, 50, 50, 0, 20, 10, 0);
    EXPECT_EQ(linesBetween(40, 139, 60, 139), 1);
    EXPECT_EQ(linesBetween(60, 139, 60, 129), 1);
    EXPECT_EQ(linesBetween(60, 129, 40, 129), 1);
    EXPECT_EQ(linesBetween(40, 129, 40, 139), 1);
    // Centre lines 1 page mm past each side.
    EXPECT_EQ(linesBetween(50, 134, 61, 134), 1);
    EXPECT_EQ(linesBetween(50, 134, 50, 128), 1);
    EXPECT_EQ(linesBetween(50, 134, 39, 134), 1);
    EXPECT_EQ(linesBetween(50, 134, 50, 140), 1);
}

TEST_F(Rectangle, RoundedCorners) {
    drawing::Gs(1.0001f, 0, 0, 0, 20, 10, 2);
    const auto arcs = drawn(Kind::Arc);
    ASSERT_EQ(arcs.size(), 4u);
    const double centres[4][2] = {{2, 182}, {18, 182}, {18, 176}, {2, 176}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(arcs[i].x1, centres[i][0], 1e-3) << i;
        EXPECT_NEAR(arcs[i].y1, centres[i][1], 1e-3) << i;
        EXPECT_NEAR(arcs[i].radius, 2, 1e-6);
    }
    // The second corner's arc stops 1 degree short.
    EXPECT_NEAR((arcs[1].endAngle - arcs[1].startAngle) / kDeg, 89, 1e-3);
    EXPECT_EQ(linesBetween(2, 184, 18, 184), 1);
    EXPECT_EQ(linesBetween(18, 174, 2, 174), 1);
    EXPECT_EQ(linesBetween(0, 182, 0, 176), 1);
    // The right side starts where the shortened arc ends, at 359 degrees or about (19.9997,
    // 182.035), so the outline has no gap there.
    EXPECT_EQ(linesBetween(18 + 2 * std::cos(359 * kDeg), 182 - 2 * std::sin(359 * kDeg), 20, 176), 1);
}

TEST_F(Rectangle, OversizeRadiusAndNegativeWidthStayClosed) {
    // At radius 5 the left and right sides shrink to nothing, so the arcs share their centres in
    // pairs.
    drawing::Gs(1, 0, 0, 0, 20, 10, 8);  // radius kept to half the height
    auto arcs = drawn(Kind::Arc);
    ASSERT_EQ(arcs.size(), 4u);
    const double centres[4][2] = {{5, 179}, {15, 179}, {15, 179}, {5, 179}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(arcs[i].x1, centres[i][0], 1e-3) << i;
        EXPECT_NEAR(arcs[i].y1, centres[i][1], 1e-3) << i;
        EXPECT_NEAR(arcs[i].radius, 5, 1e-6);
    }
    clear();
    drawing::Gs(1, 20, 0, 0, -20, 10, 2);  // the same rectangle drawn from its other end
    arcs = drawn(Kind::Arc);
    ASSERT_EQ(arcs.size(), 4u);
    // The first arc is still at the left end, so corners are counted as for a positive width and
    // not from the given x of 20.
    EXPECT_NEAR(arcs[0].x1, 2, 1e-3);
    EXPECT_NEAR(arcs[2].x1, 18, 1e-3);
    EXPECT_TRUE(services->boxes.empty());
}

TEST_F(Rectangle, BadCodesEndTheProgram) {
    // 21 has a valid units digit but a tens digit of 2, and 4 has no tens digit but an unknown
    // units digit, so the two calls trip different checks.
    EXPECT_THROW(drawing::Gs(21.0001f, 0, 0, 0, 5, 5, 0), svc::ProgramEnded);
    EXPECT_THROW(drawing::Gs(4.0001f, 0, 0, 0, 5, 5, 0), svc::ProgramEnded);
    EXPECT_THROW(drawing::Gs(1, 0, 0, 0, 5, 5, -1), svc::ProgramEnded);  // negative radius reaches Gc
    ASSERT_EQ(services->boxes.size(), 3u);
    EXPECT_EQ(services->boxes[0].title, "Sub Gs");
    EXPECT_EQ(services->boxes[0].prompt, "Typの 小数点上 2字目は 1, 4～9 の 何れか     now  Typ = 21.0001");
    EXPECT_EQ(services->boxes[1].prompt, "Typの小数点上１字目は 1, 2, 3 の 何れか     now  Typ = 4.0001");
    EXPECT_EQ(services->boxes[2].title, "Sub Gc");
}

}  // namespace
