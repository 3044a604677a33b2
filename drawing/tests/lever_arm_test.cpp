#include "kit_test.h"

#include "fw/rounding.h"

namespace {

using LeverArm = KitTest;

struct ArcSeen {
    double x, y, r, from, sweep;
};

std::vector<ArcSeen> arcsOf(const std::vector<pm::Primitive>& list) {
    std::vector<ArcSeen> out;
    for (const auto& p : list)
        if (p.kind == pm::Primitive::Kind::Arc) {
            double sweep = (p.endAngle - p.startAngle) / kDeg;
            if (sweep < 0) sweep += 360;
            out.push_back({p.x1, p.y1, p.radius, p.startAngle / kDeg, sweep});
        }
    return out;
}

const double a1 = std::acos(0.1) / kDeg;  // 84.26: tangent of a boss 10 at 100 from a hub of 20

TEST_F(LeverArm, ArmsPointingTheSameWayDrawNothing) {
    const double a = 0.05 * kDeg;
    drawing::gLever_Arm(0.0001f, 0, 0, 20, 100, 0, 10, float(100 * std::cos(a)), float(100 * std::sin(a)), 10);
    EXPECT_EQ(drawing::Lever_NG, 1);
    EXPECT_FLOAT_EQ(fw::Y_Pub, 60);
    const auto texts = drawn(Kind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Abs(Aoo1) = 0");
    EXPECT_EQ(texts[0].y1, 55);
    EXPECT_EQ(texts[1].text, "Abs(Aoo2) = .05");
    EXPECT_EQ(texts[1].y1, 60);
    EXPECT_TRUE(drawn(Kind::Line).empty());
    EXPECT_TRUE(drawn(Kind::Arc).empty());
    // Either side of 0 degrees counts too.
    clear();
    drawing::gLever_Arm(0.0001f, 0, 0, 20, float(100 * std::cos(-a)), float(100 * std::sin(-a)), 10, 100, 0, 10);
    EXPECT_EQ(drawing::Lever_NG, 1);
    EXPECT_TRUE(drawn(Kind::Arc).empty());
}

TEST_F(LeverArm, InnerCornerTakesTheFillet) {
    const float x2 = float(100 * std::cos(120 * kDeg)), y2 = float(100 * std::sin(120 * kDeg));
    drawing::gLever_Arm(0.0001f, 0, 0, 20, 100, 0, 10, x2, y2, 10);
    EXPECT_EQ(drawing::Lever_NG, 0);
    const auto arcs = arcsOf(all());
    ASSERT_EQ(arcs.size(), 3u);
    // Pin 1's boss from the arm's centre line to the tangent.
    EXPECT_NEAR(arcs[0].x, 100, 1e-4);
    EXPECT_NEAR(arcs[0].r, 10, 1e-6);
    EXPECT_NEAR(arcs[0].sweep, a1, 1e-3);
    // The fillet of radius 10 on the bisector at 60 degrees, clockwise
    // (drawn from its far end) over the hub angle 48.52.
    const double m = 30 / std::cos((a1 - (120 - a1)) / 2 * kDeg);
    EXPECT_NEAR(arcs[1].x, m * std::cos(60 * kDeg), 1e-3);
    EXPECT_NEAR(arcs[1].y, 184 - m * std::sin(60 * kDeg), 1e-3);
    EXPECT_NEAR(arcs[1].r, 10, 1e-6);
    EXPECT_NEAR(arcs[1].sweep, 2 * a1 - 120, 1e-3);
    // Pin 2's boss from the tangent round to its centre line.
    EXPECT_NEAR(arcs[2].x, x2, 1e-4);
    EXPECT_NEAR(arcs[2].from, 120 - a1, 1e-3);
    EXPECT_NEAR(arcs[2].sweep, a1, 1e-3);
    // Tangent from the boss to the fillet, and from the fillet to boss 2.
    EXPECT_EQ(drawn(Kind::Line).size(), 2u);
}

TEST_F(LeverArm, OpenSideRunsOverTheHub) {
    const float x2 = float(100 * std::cos(120 * kDeg)), y2 = float(100 * std::sin(120 * kDeg));
    drawing::gLever_Arm(0.0001f, 0, 0, 20, x2, y2, 10, 100, 0, 10);  // from arm 2 back to arm 1
    const auto arcs = arcsOf(all());
    ASSERT_EQ(arcs.size(), 3u);
    EXPECT_NEAR(arcs[1].x, 0, 1e-6);
    EXPECT_NEAR(arcs[1].r, 20, 1e-6);
    EXPECT_NEAR(arcs[1].from, 120 + a1, 1e-3);
    EXPECT_NEAR(arcs[1].sweep, fw::Pround(360 - a1 - (120 + a1), 5), 1e-3);  // 71.48

    clear();  // arms opposite: both sections over the hub (L = 11.48)
    drawing::gLever_Arm(0.0001f, 0, 0, 20, 100, 0, 10, -100, 0, 10);
    auto hub = arcsOf(all())[1];
    EXPECT_NEAR(hub.r, 20, 1e-6);
    EXPECT_NEAR(hub.sweep, 180 - 2 * a1, 1e-3);
    clear();
    drawing::gLever_Arm(0.0001f, 0, 0, 20, -100, 0, 10, 100, 0, 10);
    hub = arcsOf(all())[1];
    EXPECT_NEAR(hub.r, 20, 1e-6);
    EXPECT_NEAR(hub.sweep, 180 - 2 * a1, 1e-3);
}

TEST_F(LeverArm, BossInsideTheHubsReachGrows) {
    drawing::gLever_Arm(0.0001f, 0, 0, 20, 15, 0, 2, -100, 0, 10);
    EXPECT_NEAR(arcsOf(all())[0].r, 5, 1e-6);
}

TEST_F(LeverArm, ConstructionLinesWhenDebugging) {
    fw::Debug_On = 1;
    const float x2 = float(100 * std::cos(120 * kDeg)), y2 = float(100 * std::sin(120 * kDeg));
    drawing::gLever_Arm(0.0001f, 0, 0, 20, 100, 0, 10, x2, y2, 10);
    int green = 0, blue = 0, red = 0;
    for (const auto& p : all()) {
        if (p.kind == Kind::Circle && p.colour == pm::rgb(0, 255, 0)) ++green;
        if (p.kind == Kind::Circle && p.colour == pm::rgb(0, 0, 255)) ++blue;
        if (p.kind == Kind::Line && p.colour == pm::rgb(255, 0, 0)) ++red;
    }
    EXPECT_EQ(green, 3);
    EXPECT_EQ(blue, 1);
    EXPECT_GE(red, 5);
}

}  // namespace
