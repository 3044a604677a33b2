#include "crank_tables/link_swing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fw/tables.h"

// Its own namespace: the binary compiles its test files together.
namespace link_swing_test {
namespace {

using namespace crank_tables;
using namespace crank_tables::swing;

struct Rocker {
    float J = 100, As = 90, Ra = 1000, Tc = 6, LR = 3.5f;
};

bool run(const Rocker& r) { return Link_Swing(r.J, r.As, r.Ra, r.Tc, r.LR); }

// At the crank's dead points (0, 180 and 360 degrees) the rod lies along
// the crank: no force across it, no crank torque, exactly.
TEST(LinkSwing, DeadPointsLeaveNoResidue) {
    ASSERT_TRUE(run({}));
    for (int k : {1, 37, 73}) {
        EXPECT_EQ(Swing_(k, kPinRadial), 0) << k;
        EXPECT_EQ(Swing_(k, kCrankTorque), 0) << k;
        EXPECT_EQ(Swing_(k, kPower), 0) << k;
        EXPECT_NE(Swing_(k, kRodForce), 0) << k;  // the rod still pushes the arm
    }
}

TEST(LinkSwing, SampleWorkedExample) {
    const SwingLayout m = swingLayout(90, 1000, 3.5f);
    EXPECT_NEAR(m.R, 707.1, .05);
    EXPECT_NEAR(m.L, 3.5 * m.R, 1e-9);

    ASSERT_TRUE(run({}));
    EXPECT_EQ(Swing_N, 73);
    EXPECT_EQ(Swing_(0, 0), 73);
    for (int k = 1; k <= 73; ++k) EXPECT_EQ(Swing_(k, kAngle), 5 * (k - 1)) << k;
    // The arm starts at 0, is 90 degrees round at half a turn, back at 0.
    EXPECT_EQ(Swing_(1, kArmAngle), 0);
    EXPECT_NEAR(Swing_(37, kArmAngle), 90, 1e-3);
    EXPECT_EQ(Swing_(73, kArmAngle), 0);
    // At rest at both ends of the swing: the one-sided difference of row 1
    // leaves a residue of about 1 % of the top speed.
    float top = 0;
    for (int k = 1; k <= 73; ++k) top = std::max(top, std::abs(Swing_(k, kArmSpeed)));
    EXPECT_GT(top, 40);
    EXPECT_LT(std::abs(Swing_(1, kArmSpeed)), .02f * top);
    EXPECT_LT(std::abs(Swing_(37, kArmSpeed)), .001f * top);
    // The ends of the turn use one-sided differences: same angle, slightly
    // different speeds.
    EXPECT_NE(Swing_(1, kArmSpeed), Swing_(73, kArmSpeed));
    // Rod compression and tension.
    EXPECT_NEAR(fw::V_(0, 1), 223, .5);
    EXPECT_NEAR(fw::V_(0, 2), -130, .5);
    float largest = -1e9f, least = 1e9f;
    for (int k = 1; k <= 73; ++k) {
        largest = std::max(largest, Swing_(k, kRodForce));
        least = std::min(least, Swing_(k, kRodForce));
    }
    EXPECT_EQ(largest, 223);
    EXPECT_EQ(least, -130);
}

// The arm's speed against a central difference of its travelled angle over
// 5 degrees of crank, and the torque against J times the acceleration.
TEST(LinkSwing, ColumnsAgreeWithEachOther) {
    ASSERT_TRUE(run({}));
    const double dt5 = 6.0 / 360 * 5;
    for (int k = 2; k <= 72; ++k) {
        const double central = (Swing_(k + 1, kArmAngle) - Swing_(k - 1, kArmAngle)) / (2 * dt5);
        EXPECT_NEAR(Swing_(k, kArmSpeed), central, 0.02 * std::abs(central) + .5) << k;
        const double tq = 100 * Swing_(k, kArmAcc) * 3.14159265358979 / 180;
        EXPECT_NEAR(Swing_(k, kLoadTorque), tq, 0.006 * std::abs(tq) + .01) << k;
    }
}

// The largest swing with the shortest rod still closes.
TEST(LinkSwing, WidestSwingShortestRod) {
    ASSERT_TRUE(run({.As = 120, .LR = 2}));
    EXPECT_NEAR(Swing_(37, kArmAngle), 120, 1e-3);
}

// Inputs that give no mechanism or a result beyond single precision leave
// no result to list and row 0 of V_ as it was.
TEST(LinkSwing, RefusedInputs) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const Rocker cases[] = {
        {.J = 0},    {.J = -1}, {.J = nan}, {.As = 0}, {.As = 180}, {.As = inf},  {.Ra = 0},
        {.Ra = nan}, {.Tc = 0}, {.Tc = -6}, {.LR = 0}, {.LR = .5f}, {.J = 3e38f}, {.Tc = 1e-30f},
    };
    for (const Rocker& r : cases) {
        ASSERT_TRUE(run({}));
        fw::V_(0, 1) = 7;
        fw::V_(0, 2) = 8;
        EXPECT_FALSE(run(r)) << r.J << " " << r.As << " " << r.Ra << " " << r.Tc << " " << r.LR;
        EXPECT_EQ(Swing_N, 0);
        EXPECT_EQ(fw::V_(0, 1), 7);
        EXPECT_EQ(fw::V_(0, 2), 8);
    }
}

}  // namespace
}  // namespace link_swing_test
