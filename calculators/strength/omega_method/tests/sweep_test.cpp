// The length sweep and the curves it stores in D_.
#include <gtest/gtest.h>

#include <cmath>

#include "fw/tables.h"
#include "omega_method/omega.h"

namespace {

using omega_method::LoadRange;
using omega_method::Section;
using omega_method::storeCurve;
using omega_method::sweepLengths;

TEST(SweepTest, HundredStepsUpToSixThousand) {
    const std::vector<float> l = sweepLengths(100.0f, 6000.0f, 100);
    ASSERT_EQ(l.size(), 101u);
    EXPECT_EQ(l[1] - l[0], 59);
    EXPECT_EQ(l.front(), 100);
    EXPECT_EQ(l.back(), 6000);
}

TEST(SweepTest, FlatBarSweepEndsAtExactlyFiveThousand) {
    const std::vector<float> l = sweepLengths(100.0f, 61.25f, 5000.0f);
    ASSERT_EQ(l.size(), 81u);
    EXPECT_EQ(l.back(), 5000);
    EXPECT_EQ(l.back(), 100 + 80 * 61.25f);
}

// The step is formed in single precision and added up: the lengths are the
// running sums, and the bound's 0.0001 keeps the last one.
TEST(SweepTest, StepFormedInSingleAndAddedUp) {
    const std::vector<float> l = sweepLengths(100.0f, 2000.0f, 40);
    ASSERT_EQ(l.size(), 41u);
    const float step = 1900.0f / 40.0f;
    float sum = 100;
    for (std::size_t i = 0; i < l.size(); ++i, sum += step) EXPECT_EQ(l[i], sum) << i;
    // Falling lengths run down to the bound.
    const std::vector<float> down = sweepLengths(1000.0f, 100.0f, 9);
    ASSERT_EQ(down.size(), 9u);
    EXPECT_EQ(down.back(), 200);
}

TEST(SweepTest, NoRunawayOnAStepOfZeroOrNotANumber) {
    EXPECT_TRUE(sweepLengths(100.0f, 0.0f, 5000.0f).empty());
    EXPECT_TRUE(sweepLengths(100.0f, NAN, 5000.0f).empty());
    EXPECT_TRUE(sweepLengths(100.0f, 100.0f, 0).empty());
    EXPECT_TRUE(sweepLengths(100.0f, 5000.0f, -3).empty());
    EXPECT_TRUE(sweepLengths(100.0f, 1.0f, NAN).empty());
    EXPECT_EQ(sweepLengths(0.0f, 1e-6f, 1e6f).size(), static_cast<std::size_t>(omega_method::kMaxSweepPoints));
    // Start and end equal: a step of 0, no lengths.
    EXPECT_TRUE(sweepLengths(100.0f, 100.0f, 100).empty());
}

// k 7.875 pinned at both ends reaches slenderness 200 exactly at 1575 mm,
// the 26th length of the 6000 mm sweep: kept, and the curve ends there.
TEST(SweepTest, CurveEndsAfterThePointAtTheLimit) {
    const std::vector<float> lengths = sweepLengths(100.0f, 6000.0f, 100);
    LoadRange range;
    const Section s{500, 7.875};
    const int n = storeCurve({}, lengths, 1, s, 3, range);
    ASSERT_EQ(n, 26);
    EXPECT_EQ(fw::D_(0, 3), 26);
    EXPECT_EQ(fw::D_(26, 0), 1575);
    EXPECT_NEAR(fw::D_(26, 3), 14 / 6.7367 * 500 / 1000, 0.0001);
    EXPECT_EQ(fw::D_(27, 3), 0);
    EXPECT_FLOAT_EQ(range.max, fw::D_(1, 3));
    EXPECT_FLOAT_EQ(range.min, fw::D_(26, 3));
    // Fixed and free: Le twice L, so the curve ends by half the length
    // (787.5 mm): 730 is the last of the steps of 63.
    EXPECT_EQ(storeCurve({}, sweepLengths(100.0f, 3250.0f, 50), 0.25, s, 4, range), 11);
    EXPECT_EQ(fw::D_(11, 0), 730);
}

TEST(SweepTest, ASizeBeyondTheLimitAtItsFirstLengthHasNoCurve) {
    LoadRange range;
    fw::D_(1, 2) = 9;
    EXPECT_EQ(storeCurve({}, sweepLengths(100.0f, 6000.0f, 100), 1, {100, 0.4}, 2, range), 0);
    EXPECT_EQ(fw::D_(0, 2), 0);
    EXPECT_EQ(range.min, 100000);
    EXPECT_EQ(range.max, 0);
    // A column outside the store takes nothing.
    EXPECT_EQ(storeCurve({}, {100, 200}, 1, {100, 10}, 0, range), 0);
    EXPECT_EQ(storeCurve({}, {100, 200}, 1, {100, 10}, fw::D_.lastCol() + 1, range), 0);
}

TEST(SweepTest, FlatBarCurvesRunToSlenderness500) {
    // T 3, fixed and free: k = 3 / sqrt(12); 230.9 at 100 mm, 500 passed
    // after about 216 mm of column.
    LoadRange range;
    const double k = 3 / std::sqrt(12.0);
    const int n = storeCurve({.lambdaLimit = 500}, sweepLengths(100.0f, 61.25f, 5000.0f), 0.25, {3 * 25, k}, 1, range);
    ASSERT_GT(n, 0);
    EXPECT_LE(fw::D_(n, 0) * 2 / k, 500);
    EXPECT_GT((fw::D_(n, 0) + 61.25) * 2 / k, 500);
}

}  // namespace
