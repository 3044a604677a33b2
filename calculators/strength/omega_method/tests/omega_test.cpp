// The buckling factor, the allowable stress and load of one column length,
// and the rounded steps of a table of figures.
#include <gtest/gtest.h>

#include <cmath>

#include "omega_method/omega.h"

namespace {

using omega_method::Omega;
using omega_method::Point;
using omega_method::pointAt;
using omega_method::Rule;
using omega_method::Section;

TEST(OmegaTest, ReferenceValuesOfBothBranches) {
    const struct {
        double lambda;
        double omega;
    } cases[] = {{0, 0.9917}, {50, 1.2178}, {100, 1.8712}, {110, 2.1074}, {111, 2.1424}, {150, 3.7946}, {200, 6.7367}};
    for (const auto& c : cases) EXPECT_NEAR(Omega(c.lambda), c.omega, 0.00005) << c.lambda;
    // Sk(100) = 14 / omega(100).
    EXPECT_NEAR(omega_method::allowableStress(14, 100), 7.482, 0.0005);
}

// Exactly 110 takes the exponential branch (2.1074), just above it the power
// branch (2.1073 at 110): the two meet within 0.001.
TEST(OmegaTest, TheBranchChangesJustAbove110) {
    const double exponential = 0.1197 * std::pow(2.71828, 0.02122 * 110) + 0.872;
    const double power = 0.0000853 * std::pow(110.0001, 2.12) + 0.293;
    EXPECT_FLOAT_EQ(Omega(110), static_cast<float>(exponential));
    EXPECT_FLOAT_EQ(Omega(110.0001), static_cast<float>(power));
    EXPECT_NEAR(Omega(110), 2.1074, 0.00005);
    EXPECT_NEAR(Omega(110.0001), 2.1073, 0.00005);
    EXPECT_LT(std::fabs(Omega(110) - Omega(110.0001)), 0.001);
}

TEST(OmegaTest, LifeFactorAtTenSquaredToTenToTheEighthCycles) {
    const float expected[] = {1.01f, 1.12f, 1.24f, 1.38f, 1.54f, 1.71f, 1.9f};
    for (int i = 1; i <= 7; ++i) EXPECT_FLOAT_EQ(omega_method::lifeFactor(std::pow(10.0, i + 1)), expected[i - 1]) << i;
    EXPECT_EQ(omega_method::lifeFactor(0), 0);
    EXPECT_EQ(omega_method::lifeFactor(-5), 0);
    EXPECT_EQ(omega_method::lifeFactor(NAN), 0);
}

// A round bar of 30 mm pinned at both ends, 1500 mm long: slenderness 200,
// the last length kept; loads with 23.94 and with 14 kgf/mm^2.
TEST(OmegaTest, LoadOfARoundBarAtTheLimit) {
    const Section bar{0.7853981633974475 * 30 * 30, 7.5};
    const Point safetyOne = pointAt({.sigmaA = omega_method::kSigmaSafetyOne}, 1500, 1, bar);
    const Point ss400 = pointAt({}, 1500, 1, bar);
    EXPECT_TRUE(safetyOne.kept);
    EXPECT_FLOAT_EQ(safetyOne.lambda, 200);
    EXPECT_NEAR(safetyOne.load, 2.512, 0.0005);
    EXPECT_NEAR(ss400.load, 1.469, 0.0005);
    EXPECT_NEAR(ss400.sk, 14 / 6.7367, 0.0001);
}

TEST(OmegaTest, APointExactlyAtTheLimitIsKeptTheNextIsNot) {
    const Section s{100, 10};
    for (float limit : {200.0f, 500.0f}) {
        SCOPED_TRACE(limit);
        const Rule rule{.lambdaLimit = limit};
        const Point at = pointAt(rule, limit * 10, 1, s);
        EXPECT_TRUE(at.kept);
        EXPECT_FLOAT_EQ(at.lambda, limit);
        EXPECT_GT(at.load, 0);
        const Point beyond = pointAt(rule, limit * 10 + 0.01, 1, s);
        EXPECT_FALSE(beyond.kept);
        EXPECT_EQ(beyond.load, 0);
        EXPECT_EQ(beyond.omega, 0);
    }
}

// A slenderness a rounding above the limit counts as the limit when the rule
// allows the slack; one clearly beyond it does not.
TEST(OmegaTest, SlackTakesAnOvershootByRoundingAsTheLimit) {
    const Section s{100, 10};
    const Rule rule{.limitSlack = 0.01f};
    const Point over = pointAt(rule, 2000.05, 1, s);
    EXPECT_TRUE(over.kept);
    EXPECT_FLOAT_EQ(over.lambda, 200);
    EXPECT_FLOAT_EQ(over.load, pointAt(rule, 2000, 1, s).load);
    EXPECT_FALSE(pointAt(rule, 2001, 1, s).kept);
    EXPECT_FALSE(pointAt({}, 2000.05, 1, s).kept);
}

// The fixed-free factor 0.25 doubles the length into Le: a flat bar 3 mm
// thick is at 230.9 already at 100 mm.
TEST(OmegaTest, EquivalentLengthAndSlenderness) {
    const Point p = pointAt({.lambdaLimit = 500}, 100, 0.25, {3 * 50, 3 / std::sqrt(12.0)});
    EXPECT_FLOAT_EQ(p.le, 200);
    EXPECT_NEAR(p.lambda, 230.9, 0.05);
    EXPECT_TRUE(p.kept);
    EXPECT_NEAR(pointAt({}, 1000, omega_method::kFixedPinnedStrut, {100, 10}).le, 1000 / std::sqrt(2.046), 0.001);
}

TEST(OmegaTest, MeaninglessColumnsKeepNoPoint) {
    const Section good{100, 10};
    const struct {
        double length, n;
        Section s;
    } cases[] = {{0, 1, good},      {-100, 1, good}, {100, 0, good},   {100, -1, good},    {100, 1, {100, 0}},
                 {100, 1, {0, 10}}, {NAN, 1, good},  {100, NAN, good}, {INFINITY, 1, good}};
    for (const auto& c : cases) {
        const Point p = pointAt({}, c.length, c.n, c.s);
        EXPECT_FALSE(p.kept) << c.length << " " << c.n << " " << c.s.area << " " << c.s.k;
        EXPECT_EQ(p.load, 0);
    }
}

// A table of rounded figures: a round bar of 50 mm (A 1960, k 12.5 to three
// digits), 1000 mm long, 18.55 kgf/mm^2, the four end conditions.
TEST(OmegaTest, RoundedStepsOfTheSampleBar) {
    const Rule rule{.sigmaA = omega_method::kSigmaCraneCaseA, .roundSteps = true};
    const struct {
        float n, le, lambda, omega, sk, load;
    } cases[] = {{0.25f, 2000, 160, 4.31f, 4.3f, 8.43f},
                 {1, 1000, 80, 1.53f, 12.1f, 23.7f},
                 {omega_method::kFixedPinnedComparison, 707, 56.6f, 1.27f, 14.6f, 28.6f},
                 {4, 500, 40, 1.15f, 16.1f, 31.6f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        const Point p = pointAt(rule, 1000, c.n, {1960, 12.5});
        EXPECT_TRUE(p.kept);
        EXPECT_FLOAT_EQ(p.le, c.le);
        EXPECT_FLOAT_EQ(p.lambda, c.lambda);
        EXPECT_FLOAT_EQ(p.omega, c.omega);
        EXPECT_FLOAT_EQ(p.sk, c.sk);
        EXPECT_FLOAT_EQ(p.load, c.load);
    }
}

// A bar of 40 mm (A 1260, k 10), 1500 mm: pinned at both ends 150, 3.79,
// 4.89, 6.16; fixed and free 300, beyond the limit, all blank.
TEST(OmegaTest, RoundedStepsBeyondTheLimitAreZero) {
    const Rule rule{.sigmaA = omega_method::kSigmaCraneCaseA, .roundSteps = true};
    const Point pinned = pointAt(rule, 1500, 1, {1260, 10});
    EXPECT_FLOAT_EQ(pinned.lambda, 150);
    EXPECT_FLOAT_EQ(pinned.omega, 3.79f);
    EXPECT_FLOAT_EQ(pinned.sk, 4.89f);
    EXPECT_FLOAT_EQ(pinned.load, 6.16f);
    const Point free = pointAt(rule, 1500, 0.25, {1260, 10});
    EXPECT_FALSE(free.kept);
    EXPECT_FLOAT_EQ(free.lambda, 300);
    EXPECT_EQ(free.omega, 0);
    EXPECT_EQ(free.sk, 0);
    EXPECT_EQ(free.load, 0);
}

}  // namespace
