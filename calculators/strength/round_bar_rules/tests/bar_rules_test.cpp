// The rules for a round bar against independent hand calculations.
#include <gtest/gtest.h>

#include <cmath>

#include "round_bar_rules/bar_rules.h"

namespace {

using namespace round_bar_rules;

TEST(BarRulesTest, SectionsPlainAndToThreeDigits) {
    struct Case {
        double D;
        bool threeDigits;
        double I, A, k, tolerance;
    };
    // clang-format off
    const Case cases[] = {
        {30, false,  39760.78, 706.858, 7.5,   0.01},
        {50, true,  307000,   1960,    12.5,   0},
        {40, true,  126000,   1260,    10,     0},
        {0,  false,      0,      0,     0,     0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.D);
        const BarSection s = barSection(c.D, c.threeDigits);
        EXPECT_NEAR(s.I, c.I, c.tolerance + c.I * 1e-6);
        EXPECT_NEAR(s.A, c.A, c.tolerance + c.A * 1e-6);
        EXPECT_NEAR(s.k, c.k, 1e-6);
    }
}

TEST(BarRulesTest, EulerAndMakerLoadsOfAThirtyMillimetreBarAtFifteenHundred) {
    const BarSection s = barSection(30);
    // pi^2 E I / L^2 = 3662.6 kgf, under both caps (5.18 kgf/mm^2).
    EXPECT_NEAR(eulerStress(1, s.k, 1500) * s.A, 3662.6, 0.1);
    EXPECT_LT(eulerStress(1, s.k, 1500), 14);
    // The maker's formula: half of Euler's with E = 206000 N/mm^2.
    EXPECT_NEAR(makerLoad(1, s.I, 1500) / kNewtonPerKgf / 1000, 1.833, 0.0005);
    EXPECT_NEAR(makerLoad(0.25, s.I, 1500) * 4, makerLoad(1, s.I, 1500), 1e-6);
}

TEST(BarRulesTest, TheFixedPinnedFactorOfTheComparisonsIsTwo) {
    EXPECT_STREQ(kEndConditions[2].name, "固定:支持");
    EXPECT_FLOAT_EQ(kEndConditions[2].n, 2);
    EXPECT_FLOAT_EQ(kEndConditions[0].n, 0.25f);
}

}  // namespace
