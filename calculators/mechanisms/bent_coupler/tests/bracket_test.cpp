#include <gtest/gtest.h>

#include <cmath>

#include "bent_coupler/bracket.h"
#include "fw/trig.h"
#include "svc/headless.h"

namespace {

using namespace bent_coupler;

Point arcPoint(const Stroke& arc, float angle) {
    return {static_cast<float>(arc.centre.x + arc.radius * fw::CosD(angle)),
            static_cast<float>(arc.centre.y + arc.radius * fw::SinD(angle))};
}

void expectSame(Point p, Point q, const char* what) {
    EXPECT_NEAR(p.x, q.x, 1e-2) << what;
    EXPECT_NEAR(p.y, q.y, 1e-2) << what;
}

// The tangent from the corner meets the arc square to its radius.
void expectTangent(const Stroke& arc, Point onArc, Point corner) {
    const float rx = onArc.x - arc.centre.x, ry = onArc.y - arc.centre.y;
    const float tx = corner.x - onArc.x, ty = corner.y - onArc.y;
    EXPECT_NEAR((rx * tx + ry * ty) / (arc.radius * std::hypot(tx, ty)), 0, 1e-4);
}

// Without a bend the outline closes into a slot: the round end, the two
// tangents, the square end; the bend strokes shrink to points.
TEST(BracketArm, WithoutBendTheOutlineIsAClosedSlot) {
    svc::ScopedHeadless services;
    for (float A : {0.f, 30.f, 135.f, 250.f}) {
        const auto s = gBraR(1.5f, 100, 200, A, 80, 30, 0, 15, 15, 10, 2);
        ASSERT_EQ(s.size(), 8u);
        const Stroke &lower = s[2], &upper = s[3], &arc = s[4], &lowerSide = s[5], &bendLine = s[6];
        EXPECT_FLOAT_EQ(lower.code, 1.5f);
        EXPECT_FLOAT_EQ(upper.code, 2.5f);
        expectSame(lower.a, lower.b, "bend stroke below is a point");
        expectSame(upper.a, upper.b, "bend stroke above is a point");
        // The joins: the square end from (L, -H) up to (L, W - H), then to the arc.
        const Point arcStart = arcPoint(arc, arc.start), arcEnd = arcPoint(arc, arc.start + arc.sweep);
        expectTangent(arc, arcStart, upper.b);
        expectTangent(arc, arcEnd, lowerSide.b);
        expectSame(lowerSide.a, arcEnd, "lower tangent starts at the arc end");
        expectSame(lowerSide.b, lower.a, "lower tangent closes on the square end");
        expectSame(bendLine.a, lower.b, "bend line lies on the square end");
        expectSame(bendLine.b, upper.a, "bend line lies on the square end");
        // Half-width round end: a half turn about the pin, the far side.
        EXPECT_NEAR(arc.sweep, 180, 1e-3);
        EXPECT_FLOAT_EQ(s[7].code, -1.5f);
        EXPECT_FLOAT_EQ(s[7].radius, 5);
    }
}

TEST(BracketArm, PlainCodeAndScaleDefaults) {
    svc::ScopedHeadless services;
    const auto s = gBraR(1, 0, 0, 0, 50, 20, 10, 10, 8, 6, 0);
    ASSERT_EQ(s.size(), 8u);
    EXPECT_FLOAT_EQ(s[0].code, 1.0001f);
    EXPECT_FLOAT_EQ(s[0].b.x, 51);  // L + 1 x Ko with Ko 0 taken as 1
    EXPECT_FLOAT_EQ(s[1].b.x, -9);  // R + 1 x Ko the other way
}

TEST(BracketArm, RoundEndBeyondTheCornersHasNoOutline) {
    svc::ScopedHeadless services;
    EXPECT_TRUE(gBraR(1, 0, 0, 0, 10, 20, 10, 10, 12, 6, 1).empty());  // wider than the arm
    EXPECT_TRUE(gBraR(1, 0, 0, 0, 50, 20, 0, 10, 60, 6, 1).empty());
    EXPECT_TRUE(gBraR(1, 0, 0, 0, 50, 20, 0, 10, 0, 6, 1).empty());
}

}  // namespace
