// The extremes over the whole beam against closed forms, and the solvers'
// Moment_max and Defl_max taken from them.
#include "beam_solvers/true_extremes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "beam_units.h"
#include "fw/rounding.h"
#include "svc/headless.h"

// Its own namespace: the binary compiles its test files together.
namespace true_extremes_test {
namespace {

using beam_test::kSI;
using beam_test::LoadRow;

constexpr double L = 2000, P = 1000, w = 3000, C = 400, Ix = 1000;
constexpr double EI = 200000.0 * 10000 * Ix;
constexpr double wmm = w / 1000;
constexpr double kUnchecked = std::numeric_limits<double>::quiet_NaN();

struct Case {
    const char* name;
    bool cantilever;
    float U12, U24, U45;
    std::vector<LoadRow> loads;
    // Expected extremes (NaN: not checked): moments in N*m, places and deflections in mm.
    double momentMax, momentMaxAt, momentMin, momentMinAt, deflectionMin, deflectionMinAt;
    // The moment at mid-span, the largest named point of the span.
    double midSpanMoment;
};

// Deflection under a point load at L/4: largest at sqrt((L^2 - b^2) / 3)
// from the support farther from the load, b = L/4.
const double kQuarterB = L / 4;
const double kQuarterDeflection =
    P * kQuarterB * std::pow(L * L - kQuarterB * kQuarterB, 1.5) / (9 * std::sqrt(3) * EI * L);
const double kQuarterDeflectionAt = L - std::sqrt((L * L - kQuarterB * kQuarterB) / 3);

// clang-format off
const std::vector<Case> kCases{
    {"point load at L/4: 3PL/16 under the load", false, 0, L, 0, {{1, P, L / 4, 0}},
     3 * P * L / 16 / 1000, L / 4, 0, kUnchecked, -kQuarterDeflection, kQuarterDeflectionAt, P * L / 8 / 1000},
    {"uniform load over the left half: 9wL^2/128 at 3L/8", false, 0, L, 0, {{2, w, 0, L / 2}},
     9 * wmm * L * L / 128 / 1000, 3 * L / 8, 0, kUnchecked, kUnchecked, kUnchecked, wmm * L * L / 16 / 1000},
    {"point load near a support", false, 0, L, 0, {{1, P, 50, 0}},
     P * 50 * (L - 50) / L / 1000, 50, 0, kUnchecked, kUnchecked, kUnchecked, P * 25 / 1000},
    {"couple at L/4: both sides of the jump", false, 0, L, 0, {{3, C, L / 4, 0}},
     C / 4, L / 4, -3 * C / 4, L / 4, kUnchecked, kUnchecked, -C / 2},
    {"overhang tip load", false, 0, L, 500, {{1, P, L + 500, 0}},
     0, kUnchecked, -P * 500 / 1000, L, -P * 500 * 500 * (L + 500) / (3 * EI), L + 500, -P * 500 / 2 / 1000},
    {"cantilever tip load", true, 0, 0, L, {{1, P, L, 0}},
     0, kUnchecked, -P * L / 1000, 0, -P * L * L * L / (3 * EI), L, kUnchecked},
    {"cantilever, stretch and an upward tip load: zero shear inside the stretch", true, 0, 0, L,
     {{2, w, 0, L}, {1, -wmm * L / 4, L, 0}},
     // V = w (L - x) - wL/4 is 0 at 3L/4, where M = -w (L/4)^2 / 2 + (wL/4)(L/4) = wL^2/32;
     // at the clamp M = -wL^2/2 + wL^2/4.
     wmm * L * L / 32 / 1000, 3 * L / 4, -wmm * L * L / 4 / 1000, 0, kUnchecked, kUnchecked, kUnchecked},
};
// clang-format on

class TrueExtremes : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(services->boxes.empty()); }
    svc::ScopedHeadless services;
};

void expectNear(double actual, double expected, const char* what, const char* name) {
    if (std::isnan(expected)) return;
    EXPECT_NEAR(actual, expected, 1e-4 * std::fabs(expected) + 1e-3) << name << ": " << what;
}

TEST_F(TrueExtremes, AgainstClosedForms) {
    for (const Case& c : kCases) {
        beam_test::setBeam(kSI, c.U12, c.U24, c.U45, Ix, c.loads);
        const beam_si::TrueExtremes x = c.cantilever ? beam_si::Mend_45() : beam_si::Mend_15();
        ASSERT_TRUE(x.ok) << c.name;
        expectNear(x.momentMax, c.momentMax, "momentMax", c.name);
        expectNear(x.momentMaxAt, c.momentMaxAt, "momentMaxAt", c.name);
        expectNear(x.momentMin, c.momentMin, "momentMin", c.name);
        expectNear(x.momentMinAt, c.momentMinAt, "momentMinAt", c.name);
        expectNear(x.deflectionMin, c.deflectionMin, "deflectionMin", c.name);
        expectNear(x.deflectionMinAt, c.deflectionMinAt, "deflectionMinAt", c.name);

        // The solver's extremes are these, rounded; the named points alone
        // would have passed less.
        (c.cantilever ? beam_si::Beam_45_SI : beam_si::Beam_15_SI)(0);
        const double moment = std::max(std::fabs(x.momentMax), std::fabs(x.momentMin));
        const double deflection = std::max(std::fabs(x.deflectionMax), std::fabs(x.deflectionMin));
        EXPECT_EQ(beam_si::Moment_max, fw::Pround_Sig(moment, 3)) << c.name;
        EXPECT_EQ(beam_si::Defl_max, fw::Pround_Sig(deflection, 3)) << c.name;
        if (!std::isnan(c.midSpanMoment)) {
            EXPECT_NEAR(beam_si::Moment_(0, 3), c.midSpanMoment, 1e-3) << c.name;
            EXPECT_GT(moment, std::fabs(c.midSpanMoment) * 1.01) << c.name;
        }
    }
}

// The worked figures: 3PL/16 = 375 N*m for 1000 N at L/4 of 2000 mm
// (PL/8 = 250 at mid-span), 9wL^2/128 = 0.0703 wL^2 for the left half.
TEST_F(TrueExtremes, SolverFigures) {
    beam_test::setBeam(kSI, 0, L, 0, Ix, {{1, P, L / 4, 0}});
    beam_si::Beam_15_SI(0);
    EXPECT_EQ(beam_si::Moment_max, 375.0f);
    EXPECT_FLOAT_EQ(beam_si::Moment_(0, 3), 250);

    beam_test::setBeam(kSI, 0, L, 0, Ix, {{2, w, 0, L / 2}});
    beam_si::Beam_15_SI(L / 2);
    EXPECT_EQ(beam_si::Moment_max, fw::Pround_Sig(0.0703125 * wmm * L * L / 1000, 3));
    EXPECT_FLOAT_EQ(beam_si::Moment_(0, 0), 0.0625 * wmm * L * L / 1000);
}

// The routine only reads: no message, no write-back, the result tables as
// the last solver call left them; a beam the solver would refuse gives ok
// false without a message.
TEST_F(TrueExtremes, ReadsOnly) {
    beam_test::setBeam(kSI, 200, L, 300, Ix, {{1, P, 900, 0}});
    beam_si::YM = 205990;
    fw::E_(0, 1) = 50;
    fw::E_(0, 3) = 7;
    beam_si::Moment_(0, 3) = 11;
    beam_si::Moment_max = 12;
    const beam_si::TrueExtremes x = beam_si::Mend_15();
    EXPECT_TRUE(x.ok);
    EXPECT_EQ(beam_si::YM, 205990.0f);
    EXPECT_EQ(fw::E_(0, 3), 7.0f);
    EXPECT_EQ(beam_si::U15, 0.0f);
    EXPECT_EQ(beam_si::Moment_(0, 3), 11.0f);
    EXPECT_EQ(beam_si::Moment_max, 12.0f);

    beam_si::U24 = 0;
    EXPECT_FALSE(beam_si::Mend_15().ok);
    beam_si::U24 = L;
    beam_si::YM = 230000;
    EXPECT_FALSE(beam_si::Mend_15().ok);
    fw::Ei_MAX = 0;
    EXPECT_FALSE(beam_si::Mend_45().ok);
}

}  // namespace
}  // namespace true_extremes_test
