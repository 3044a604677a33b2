/*
 * Checks the position solve of a bent-coupler linkage against plain geometry and against its own
 * stored state. Each test builds a fresh linkage with the same three length ratios and varies only
 * the bend and the two offsets. The solve works in place, so a comparison position needs a linkage
 * of its own.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "bent_coupler/linkage.h"
#include "bent_coupler/ratio_search.h"
#include "fw/geometry.h"
#include "svc/headless.h"

namespace {

using namespace bent_coupler;

Linkage sampleLinkage(float bend, float u, float v) { return candidateLinkage({3.5f, 1.5f, 1.2f, bend, u, v}); }

// Signed distance of P from the line through (4) and (3), over L2.
float offLine(const Linkage& k) { return fw::Dist_Line_S(k.P4.x, k.P4.y, k.P3.x, k.P3.y, k.P.x, k.P.y) / k.L2; }

TEST(BentLinkage, UnbentTracerLiesOnTheCouplerLineBeyondTheCrankPin) {
    svc::ScopedHeadless services;
    Linkage k = sampleLinkage(0, -0.2f, -0.9f);
    for (float a : {0.f, 45.f, 90.f, 150.f, 200.f}) {
        Link_XY_Bend(k, a);
        EXPECT_NEAR(offLine(k), 0, 1e-4) << a;
        // Beyond (3), not between (4) and (3).
        EXPECT_NEAR(fw::Dist_2P(k.P4.x, k.P4.y, k.P.x, k.P.y), k.L1 + k.L2, 0.05f) << a;
    }
    // A bend turns P off that line by the bend angle.
    Linkage b = sampleLinkage(-20, -0.2f, -0.9f);
    Link_XY_Bend(b, 45);
    // P lies L2 away from (3), turned by the bend from the extended line, so its distance over L2
    // is the sine of the bend. For -20 degrees that is about -0.342, and the sign shows on which
    // side P falls.
    EXPECT_NEAR(offLine(b), std::sin(-20 * M_PI / 180), 1e-4);
}

TEST(BentLinkage, ZeroOffsetsAtNinetyPutTheRockerPinOnTheReferencePoint) {
    svc::ScopedHeadless services;
    Linkage k = sampleLinkage(-10, 0, 0);
    EXPECT_FLOAT_EQ(k.P2.x, k.P8.x + k.R2);
    EXPECT_FLOAT_EQ(k.P2.y, k.P8.y);
    Link_XY_Bend(k, 90);
    EXPECT_NEAR(k.P3.x, k.P1.x, 1e-3);
    EXPECT_NEAR(k.P3.y, k.P1.y + k.R1, 1e-3);
    EXPECT_NEAR(k.P4.x, k.P8.x, 0.05f);
    EXPECT_NEAR(k.P4.y, k.P8.y, 0.05f);
    // The rocker points from (2) straight left and the coupler runs straight down through (3),
    // hence 180 and 270 with a right angle between them.
    EXPECT_NEAR(k.phi, 180, 1e-3);
    EXPECT_NEAR(k.psi, 270, 1e-3);
    EXPECT_NEAR(k.mu, 90, 1e-3);
    EXPECT_NEAR(k.By_Max, k.P8.y, 0.05f);
}

TEST(BentLinkage, MoveDirLeavesTheStateAtItsAngle) {
    svc::ScopedHeadless services;
    Linkage k = sampleLinkage(-10, -0.2f, -0.9f);
    const float dir = Move_Dir(k, 120);
    Linkage at = sampleLinkage(-10, -0.2f, -0.9f);
    Link_XY_Bend(at, 120);
    // Exact equality holds only if the solve for 120 degrees comes last inside Move_Dir, after the
    // one for the earlier position.
    EXPECT_EQ(k.P.x, at.P.x);
    EXPECT_EQ(k.P.y, at.P.y);
    EXPECT_EQ(k.phi, at.phi);
    // The direction toward where P stood a hundredth of a degree earlier.
    Linkage before = sampleLinkage(-10, -0.2f, -0.9f);
    Link_XY_Bend(before, 120 - 0.01f);
    EXPECT_FLOAT_EQ(dir, static_cast<float>(fw::Angle_2P(at.P.x, at.P.y, before.P.x, before.P.y)));
}

TEST(BentLinkage, XYBendKeepsTheWorkEndsOnlyAtTheirExactAngles) {
    svc::ScopedHeadless services;
    Linkage k = sampleLinkage(-10, -0.2f, -0.9f);
    k.startAngle = 10.5f;
    k.endAngle = 170.25f;
    // A thousandth of a degree off is not the start, so callers must pass the stored angle itself.
    XY_Bend(k, 10.5f + 0.001f);
    EXPECT_EQ(k.workStart.x, 0);
    XY_Bend(k, 10.5f);
    const Point start = k.P;
    const float phi = k.phi;
    XY_Bend(k, 170.25f);
    EXPECT_EQ(k.workStart.x, start.x);
    EXPECT_EQ(k.phiStart, phi);
    EXPECT_EQ(k.workEnd.x, k.P.x);
    EXPECT_EQ(k.workEnd.y, k.P.y);
}

}  // namespace
