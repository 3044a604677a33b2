/*
 * Checks the chain power function against worked values, a closed formula computed in double and
 * inputs it must refuse, then checks the coefficient and strand-factor lookups on their own. The
 * fixture's headless services collect message boxes in a list. Accepted inputs must leave that
 * list empty, and each refused one must leave exactly one box in it. A speed outside a chain's
 * range is not refused but moved to the nearer limit.
 */
#include "chains/chain_capacity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "svc/headless.h"

namespace {

using chains::FN_Chain_PM;

class ChainCapacity : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so boxes from one test are not seen by the
    // next.
    svc::ScopedHeadless services;
};

TEST_F(ChainCapacity, WorkedExamples) {
    // EXPECT_FLOAT_EQ allows only 4 units in the last place, so PM must be the rounded figure
    // itself. For No. 40, Z 17 at 100 rpm the formula gives about 0.7677, and only 0.768 passes.
    struct Case {
        int No, Retu, Z;
        float N, PM;
    };
    // clang-format off
    const Case cases[] = {
        { 40, 1, 17,  100, 0.768f},
        { 25, 1,  9,   20, 0.0173f},  // below Nmin: computed at 50 rpm
        { 25, 1,  9,   50, 0.0173f},
        { 60, 3, 20,  500, 35.6f},
        {240, 2, 45,  351, 1810},     // above Nmax: computed at 350 rpm
        {240, 2, 45,  350, 1810},
        {240, 2, 45, 3000, 1810},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(FN_Chain_PM(c.No, c.Retu, c.Z, c.N), c.PM) << "No. " << c.No << " N " << c.N;
    // Four of the speeds lie outside or on a limit of the range, and moving them inside must not
    // show a message.
    EXPECT_TRUE(services->boxes.empty());
}

// PM = Kr A N^B Z^(C N^D) from the coefficient table written out here once
// more, in double: the function's result is that value to three figures.
TEST_F(ChainCapacity, AgreesWithTheClosedForm) {
    struct Fit {
        int No;
        double A, B, C, D, Nmin, Nmax;
    };
    // clang-format off
    const Fit fits[] = {
        { 25, 0.00005707, 0.8693, 1.016,  0.009351,  50, 3500}, { 35, 0.0002486, 0.9048, 1.091, -0.001496,  50, 2100},
        { 40, 0.0005524,  0.9058, 1.091, -0.001798,  10, 1400}, { 50, 0.001154,  0.904,  1.086, -0.001112,  10, 1000},
        { 60, 0.002065,   0.9014, 1.084, -0.0005289, 10, 1000}, { 80, 0.004666,  0.9003, 1.081, -0.0001279, 10,  900},
        {100, 0.007729,   0.9013, 1.083, -0.0005137, 10,  900}, {120, 0.01429,   0.8995, 1.079,  0.0001402, 10,  800},
        {140, 0.02232,    0.9002, 1.08,  -0.00006,   10,  450}, {160, 0.03422,   0.8953, 1.075,  0.001376,  10,  450},
        {180, 0.04361,    0.8993, 1.079,  0.0001345, 10,  450}, {200, 0.05197,   0.8999, 1.08,  -0.000047,  10,  350},
        {240, 0.08927,    0.9007, 1.081, -0.0001129,  5,  350},
    };
    // clang-format on
    const double kr[] = {1, 1.7, 2.5, 3.3, 3.9, 4.6};
    // The speed 1 lies below every Nmin and 5000 above every Nmax, so each chain is tried at both
    // limits.
    for (const Fit& f : fits)
        for (int retu = 1; retu <= 6; ++retu)
            for (int z : {9, 17, 30, 45})
                for (double n : {1.0, 5.0, 10.0, 50.0, 120.0, 350.0, 777.0, 1400.0, 5000.0}) {
                    const double nc = std::min(std::max(n, f.Nmin), f.Nmax);
                    const double pm = kr[retu - 1] * f.A * std::pow(nc, f.B) * std::pow(z, f.C * std::pow(nc, f.D));
                    // The value of one step in the third figure: pm = 0.7677 has floor(log10) = -1
                    // and unit 0.001, pm = 1810 has 3 and unit 10.
                    const double unit = std::pow(10.0, std::floor(std::log10(pm)) - 2);
                    const float got = FN_Chain_PM(f.No, retu, z, static_cast<float>(n));
                    // Rounding to three figures may be off by half a unit. The extra 0.0001 covers
                    // storing the result as float, an error of at most about 0.00006 unit.
                    EXPECT_LE(std::abs(got - pm), 0.5001 * unit)
                        << "No. " << f.No << " strands " << retu << " Z " << z << " N " << n << ": " << got;
                }
    EXPECT_TRUE(services->boxes.empty());
}

TEST_F(ChainCapacity, RefusedInputsGiveZeroAfterTheirMessage) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        int No, Retu, Z;
        float N;
        const char* title;
        const char* prompt;
    };
    // The case with every argument 0 expects this text too, so the chain number must be checked
    // before strands and teeth.
    const char* const noChain = "ﾁｪｰﾝ番号のｲﾝﾌﾟｯﾄ　ﾐｽ (#11,#15 は ﾃﾞｰﾀがありません)";
    // clang-format off
    const Case cases[] = {
        {11, 1, 17, 100, "Function FN_Chain_PM", noChain},
        {15, 1, 17, 100, "Function FN_Chain_PM", noChain},
        {45, 1, 17, 100, "Function FN_Chain_PM", noChain},
        {0,  0,  0,   0, "Function FN_Chain_PM", noChain},
        {40, 0, 17, 100, "",                     "ﾁｪｰﾝ 列数 は 1～6    now  0"},
        {40, 7, 17, 100, "",                     "ﾁｪｰﾝ 列数 は 1～6    now  7"},
        {40, -2, 17, 100, "",                    "ﾁｪｰﾝ 列数 は 1～6    now -2"},
        {40, 1,  0, 100, "Function FN_Chain_PM", "小ｽﾌﾟﾛｹｯﾄ 歯数 は 1 以上    now  0"},
        {40, 1, -9, 100, "Function FN_Chain_PM", "小ｽﾌﾟﾛｹｯﾄ 歯数 は 1 以上    now -9"},
        {40, 1, 17, kNaN, "Function FN_Chain_PM", "小ｽﾌﾟﾛｹｯﾄ 回転速度 が 数値ではありません"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Without this the boxes of earlier cases would add up and the count of one below would
        // fail.
        services->boxes.clear();
        EXPECT_EQ(FN_Chain_PM(c.No, c.Retu, c.Z, c.N), 0) << c.prompt;
        // ASSERT, not EXPECT: with an empty list the boxes[0] reads below would be out of bounds.
        ASSERT_EQ(services->boxes.size(), 1u) << c.prompt;
        EXPECT_EQ(services->boxes[0].title, c.title);
        EXPECT_EQ(services->boxes[0].prompt, c.prompt);
        EXPECT_EQ(services->boxes[0].style, svc::kOkOnly);
    }
    // Infinite speeds are taken into the range like any other.
    services->boxes.clear();
    // No. 40 runs from 10 to 1400 rpm, so the infinities must give the results at those two
    // limits.
    EXPECT_FLOAT_EQ(FN_Chain_PM(40, 1, 17, std::numeric_limits<float>::infinity()), FN_Chain_PM(40, 1, 17, 1400));
    EXPECT_FLOAT_EQ(FN_Chain_PM(40, 1, 17, -std::numeric_limits<float>::infinity()), FN_Chain_PM(40, 1, 17, 10));
    EXPECT_TRUE(services->boxes.empty());
}

TEST(ChainCapacityTable, RangesAndStrandFactors) {
    EXPECT_EQ(chains::capacityFits().size(), 13u);
    ASSERT_NE(chains::capacityFit(200), nullptr);
    EXPECT_EQ(chains::capacityFit(200)->Nmax, 350);
    EXPECT_EQ(chains::capacityFit(240)->Nmin, 5);
    EXPECT_EQ(chains::capacityFit(15), nullptr);
    // Indexed by the strand count itself. The zeros at 0 and 7 are the answers expected just
    // outside 1 to 6.
    const float kr[] = {0, 1, 1.7f, 2.5f, 3.3f, 3.9f, 4.6f, 0};
    for (int retu = 0; retu <= 7; ++retu) EXPECT_FLOAT_EQ(chains::strandFactor(retu), kr[retu]) << retu;
}

}  // namespace
