// The torsion-spring search on the Sample and its variations, and the
// read-me page's worked example.
#include <gtest/gtest.h>

#include <cmath>

#include "springs/spring_wire_table.h"
#include "torsion_spring_search/search.h"

namespace {

using namespace torsion_spring_search;

// The same seven values as the window's input rows start with; material and arms keep the defaults
// of Inputs.
constexpr Inputs kSample{.M1 = 50, .Am = 50, .Dr = 10, .gapRatio = 0.3f, .Lmax = 100, .L1 = 50, .L2 = 50};

// Ends on the pass limit: ten passes stay below 20 rows and each multiplies steps by 1.1, and the
// eleventh leaves them as they are.
TEST(TorsionSpringSearch, SampleMakesElevenPassesAndEndsWithTwentyRows) {
    springs::d_SWP();
    const Result r = search(kSample);
    EXPECT_EQ(r.passes, 11);
    EXPECT_NEAR(r.steps, 10 * std::pow(1.1f, 10), 1e-3);
    ASSERT_EQ(r.rows.size(), 20u);
    const Row& first = r.rows.front();
    // Index 0 is a filler because the columns count from 1. Length as a check: 29.92 * 1.3 * 2.3 +
    // 2.3 = 91.8.
    const float expected[] = {0,      69.7f, 0.393f, 2.3f,  11.328125f, 13.628125f, 15.928125f,
                              29.92f, 5.93f, 63,     58.3f, 127.22f,    177.22f,    91.77f};
    for (int j = 1; j <= 13; ++j) EXPECT_NEAR(first[j], expected[j], 1e-4) << "column " << j;
    for (const Row& row : r.rows) {
        // A point of the bisection grid: 10 + 17 * 20 / 256.
        EXPECT_FLOAT_EQ(row[4], 11.328125f);
        EXPECT_LE(row[13], kSample.Lmax);
        EXPECT_FLOAT_EQ(row[12] - row[11], kSample.Am);
    }
}

TEST(TorsionSpringSearch, LimitsDropWiresAndRowsDifferInMoment) {
    springs::d_SWP();
    struct Case {
        const char* what;
        Inputs in;
    };
    Inputs shortBody = kSample;
    shortBody.Lmax = 80;
    Inputs longArms = kSample;
    longArms.arms = Arms::Considered;
    longArms.L1 = longArms.L2 = 500;
    const Case cases[] = {{"short body", shortBody}, {"long arms", longArms}};
    const Result sample = search(kSample);
    for (const Case& c : cases) {
        const Result r = search(c.in);
        EXPECT_FALSE(r.rows.empty()) << c.what;
        // The sweep raises the moment from ratio to ratio and adds at most one row for each, so
        // column 1 climbs strictly.
        for (std::size_t i = 1; i < r.rows.size(); ++i) EXPECT_GT(r.rows[i][1], r.rows[i - 1][1]) << c.what;
        for (const Row& row : r.rows) {
            EXPECT_LE(row[13], c.in.Lmax) << c.what;
            EXPECT_GE(row[7], 3) << c.what;
            EXPECT_LE(row[7], 50) << c.what;
        }
    }
    // The Sample already uses up the eleven passes, so the shorter limit cannot win its lost rows
    // back with finer steps.
    EXPECT_LT(search(shortBody).rows.size(), sample.rows.size());
    // A wire thicker than half the rod fails its index at the rod itself.
    for (const Row& row : sample.rows) EXPECT_LE(row[3], kSample.Dr / 2);
}

// A zero M1 makes each M2 zero as well, and a zero Am would divide by zero in the rate. Material 0
// lies outside 1 to 4. search() has to return an empty result for these without entering the
// sweep.
TEST(TorsionSpringSearch, ZeroMomentOrSwingIsNothingToSearch) {
    springs::d_SWP();
    Inputs zeroMoment = kSample;
    zeroMoment.M1 = 0;
    Inputs zeroSwing = kSample;
    zeroSwing.Am = 0;
    Inputs noMaterial = kSample;
    noMaterial.material = 0;
    for (const Inputs& in : {zeroMoment, zeroSwing, noMaterial}) {
        EXPECT_FALSE(searchable(in));
        EXPECT_TRUE(search(in).rows.empty());
    }
    EXPECT_TRUE(searchable(kSample));
}

TEST(TorsionSpringSearch, ReadMeWorkedExample) {
    // The tolerances are half a unit of the last digit compared, for example 14.07 / 2.9 = 4.852
    // against 4.85.
    const Check c = readMeCheck(50, 136, 2.9f, 14.07f, 15.98f, 50, 50, 0.3f, 21000);
    EXPECT_NEAR(c.C, 4.85f, 0.005f);
    EXPECT_NEAR(c.K, 1.72f, 0.0005f);
    EXPECT_NEAR(c.A1, 29.1f, 0.05f);
    EXPECT_NEAR(c.A2, 79.1f, 0.05f);
    EXPECT_NEAR(c.A2 - c.A1, 50, 0.05f);
    EXPECT_NEAR(c.Sp, 56.8f, 0.05f);
    EXPECT_NEAR(c.gap, 0.87f, 0.005f);
    EXPECT_NEAR(c.Ls, 63.1f, 0.05f);
    EXPECT_NEAR(c.D_def, 0.193f, 0.0005f);
}

}  // namespace
