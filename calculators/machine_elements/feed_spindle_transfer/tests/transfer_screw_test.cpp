#include "transfer_screw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fw/rounding.h"
#include "linear_motion/ball_screw_catalog.h"
#include "linear_motion/ball_screw_lookups.h"

namespace {

namespace fst = feed_spindle_transfer;
using fst::Candidate;
using fst::Duty;
using fst::DutyError;
using fst::DutyValues;
using fst::Transfer;

constexpr double kPi = 3.14159265358979;

// The maker's horizontal example: 60 + 20 kg over 1000 mm at 1000 mm/s,
// fixed-supported, load factor 2.5.
Duty horizontalSample() {
    Duty d;
    d.mt = 60, d.mw = 20, d.S = 1000, d.Vmax = 1000, d.t1 = 0.15f, d.t3 = 0.15f, d.nc = 8;
    d.e_b = 0.15f, d.e_p = 0.3f, d.s_f = 0.02f, d.Lh_req = 30000, d.N_mot = 3000, d.J_mot = 0.001f, d.i = 1;
    d.mu = 0.01f, d.f = 15;
    d.type = Transfer::Horizontal, d.support = 2, d.Kf = 2.5f;
    return d;
}

// The vertical example: 40 + 10 kg over 600 mm at 300 mm/s, load factor 2.
Duty verticalSample() {
    Duty d;
    d.mt = 40, d.mw = 10, d.S = 600, d.Vmax = 300, d.t1 = 0.2f, d.t3 = 0.2f, d.nc = 5;
    d.e_b = 0.1f, d.e_p = 0.7f, d.s_f = 0.01f, d.Lh_req = 20000, d.N_mot = 3000, d.J_mot = 0.00005f, d.i = 1;
    d.mu = 0.01f, d.f = 20;
    d.type = Transfer::Vertical, d.support = 2, d.Kf = 2;
    return d;
}

std::vector<std::string> names(const std::vector<Candidate>& found) {
    std::vector<std::string> out;
    for (const Candidate& c : found) out.push_back(c.name);
    return out;
}

class TransferScrew : public ::testing::Test {
protected:
    void SetUp() override { linear_motion::d_Mkr_BSc(); }
};

TEST_F(TransferScrew, HorizontalSampleDuty) {
    const DutyValues v = fst::dutyValues(horizontalSample());
    ASSERT_EQ(v.error, DutyError::None);
    EXPECT_NEAR(v.Fa1, 556.17, 0.01);
    EXPECT_FLOAT_EQ(v.Fa2, 22.84f);
    EXPECT_NEAR(v.Fa3, 510.49, 0.01);
    EXPECT_FLOAT_EQ(v.Fmax, v.Fa1);
    EXPECT_NEAR(v.Fm, 284, 0.5);
    EXPECT_FLOAT_EQ(v.Ph_min, 20);
    EXPECT_FLOAT_EQ(v.d_b, 45);
    EXPECT_EQ(v.grade, "C7");  // x = 3e5 * 0.3 / 1000 = 90
    EXPECT_FLOAT_EQ(v.l1, 75);
    EXPECT_FLOAT_EQ(v.l2, 850);
    EXPECT_NEAR(v.t4, 2.6, 1e-5);
}

TEST_F(TransferScrew, HorizontalSampleCandidates) {
    const Duty duty = horizontalSample();
    const std::vector<Candidate> found = fst::candidateWalk(duty, fst::dutyValues(duty));
    ASSERT_EQ(names(found), (std::vector<std::string>{"BLK 3232-3.6", "BLK 3624-5.6", "BLK 3636-3.6"}));
    const Candidate& c = found[0];
    EXPECT_FLOAT_EQ(c.La, 1230);  // 1000 + nut 70 + 5 * 32
    EXPECT_FLOAT_EQ(c.P1, 42400);
    EXPECT_FLOAT_EQ(c.Ns, 1875);
    EXPECT_NEAR(c.Nc, 2824.6, 0.1);
    EXPECT_NEAR(c.Lh, 483000, 1000);
    EXPECT_FLOAT_EQ(c.T[1], 5.46f);
    EXPECT_FLOAT_EQ(c.T[2], 0.129f);
    EXPECT_FLOAT_EQ(c.T[3], -5.2f);
    EXPECT_FLOAT_EQ(c.Trms, 1.51f);
    // Friction torque 22.84 * 32 / 5.65488 / 1000, listed to 2 decimals.
    EXPECT_NEAR(c.Tf, 0.12925, 1e-5);
    EXPECT_FLOAT_EQ(fw::Pround(c.Tf, 2), 0.13f);
}

TEST_F(TransferScrew, VerticalSample) {
    const Duty duty = verticalSample();
    const DutyValues v = fst::dutyValues(duty);
    ASSERT_EQ(v.error, DutyError::None);
    EXPECT_FLOAT_EQ(v.Fa2, 510);  // going up: 20 + 9.8 * 50
    EXPECT_FLOAT_EQ(v.Fa5, 412);  // going down, the table alone: 20 + 9.8 * 40
    EXPECT_NEAR(v.Fm, 467, 0.5);
    EXPECT_FLOAT_EQ(v.Ph_v, 6);
    EXPECT_FLOAT_EQ(v.Ph_min, 10);  // from the resolution
    EXPECT_EQ(v.grade, "C10");      // x = 350
    EXPECT_NEAR(v.t4, 3.8, 1e-5);
    const std::vector<Candidate> found = fst::candidateWalk(duty, v);
    ASSERT_EQ(names(found), (std::vector<std::string>{"BTK 2010-2.6", "BTK 2510-5.3", "BTK 3210-2.6"}));
    const Candidate& c = found[0];
    EXPECT_FLOAT_EQ(c.T[1], 1.29f);
    EXPECT_FLOAT_EQ(c.T[2], 0.902f);
    EXPECT_FLOAT_EQ(c.T[3], 0.515f);
    EXPECT_FLOAT_EQ(c.Trms, 0.77f);
    // Going down at constant speed, also the holding torque: 412 * 10 / 5.652 / 1000.
    EXPECT_FLOAT_EQ(c.T[5], 0.729f);
}

// The buckling load is the catalog's formula for every support, P1 =
// Pround_Sig(10 * BSc_Buckling, 3), close to Euler's load with half safety.
TEST_F(TransferScrew, BucklingLoadFollowsTheCatalogRuleAndEuler) {
    struct Case {
        int support;
        float P1;
        double n;  // Euler's end-condition factor
    };
    const Case cases[] = {{1, 5510, 0.25}, {2, 42400, 2}, {3, 84800, 4}};
    const double d1 = 28.3, La = 1230, E = 206000;
    for (const Case& k : cases) {
        Duty duty = horizontalSample();
        duty.support = k.support;
        // A light duty lets BLK 3232-3.6 pass on every support.
        duty.mw = 1, duty.mt = 1, duty.Vmax = 100, duty.s_f = 0.03f, duty.nc = 2;
        const std::vector<Candidate> found = fst::candidateWalk(duty, fst::dutyValues(duty));
        ASSERT_FALSE(found.empty()) << k.support;
        ASSERT_EQ(found[0].name, "BLK 3232-3.6") << k.support;
        EXPECT_FLOAT_EQ(found[0].La, 1230);
        EXPECT_FLOAT_EQ(found[0].P1, k.P1) << k.support;
        EXPECT_FLOAT_EQ(found[0].P1, fw::Pround_Sig(10.0 * linear_motion::BSc_Buckling(k.support, 28.3f, 1230), 3));
        const double euler = 0.5 * k.n * kPi * kPi * E * (kPi * std::pow(d1, 4) / 64) / (La * La);
        EXPECT_NEAR(found[0].P1 / euler, 1, 0.05) << k.support << " Euler " << euler;
    }
}

TEST_F(TransferScrew, EveryBucklingSafetyOfTheSamplesIsAtLeast21) {
    for (const Duty& duty : {horizontalSample(), verticalSample()})
        for (const Candidate& c : fst::candidateWalk(duty, fst::dutyValues(duty))) EXPECT_GE(c.P1Safety, 21) << c.name;
}

// Critical speed of the fixed-supported shaft against the closed form
// 0.8 * 60 lambda1^2 / (2 pi La^2) * sqrt(E I / (rho A)), lambda1 = 3.927.
TEST_F(TransferScrew, CriticalSpeedAgainstTheClosedForm) {
    const Duty duty = horizontalSample();
    const Candidate c = fst::candidateWalk(duty, fst::dutyValues(duty)).at(0);
    const double d1 = 0.0283, La = 1.230, E = 206e9, rho = 7850, lambda = 3.927;
    const double I = kPi * std::pow(d1, 4) / 64, A = kPi * d1 * d1 / 4;
    const double closed = 0.8 * 60 * lambda * lambda / (2 * kPi * La * La) * std::sqrt(E * I / (rho * A));
    EXPECT_NEAR(closed, 2822, 1);
    EXPECT_NEAR(c.Nc, closed, 0.002 * closed);
}

// Of a shaft and lead only the first nut that passes is listed.
TEST_F(TransferScrew, ASecondNutOfTheSameShaftAndLeadIsSkipped) {
    Duty duty = horizontalSample();
    // A heavy, slow, long duty: every shaft thinner than 28 buckles, both
    // nuts of BTK 2806 would carry it.
    duty.mt = 900, duty.mw = 100, duty.S = 2000, duty.Vmax = 50, duty.t1 = duty.t3 = 0.01f, duty.nc = 0.5f;
    duty.s_f = 0.006f, duty.Lh_req = 1000;
    const std::vector<Candidate> found = fst::candidateWalk(duty, fst::dutyValues(duty));
    ASSERT_GE(found.size(), 2u);
    EXPECT_EQ(found[0].name, "BTK 2806-2.6");
    EXPECT_NE(found[1].name, "BTK 2806-5.3");
    for (std::size_t k = 1; k < found.size(); ++k)
        EXPECT_FALSE(found[k].d == found[k - 1].d && found[k].Ph == found[k - 1].Ph) << found[k].name;
}

// A duty that cannot run lists nothing and takes no root of a negative.
TEST_F(TransferScrew, DutiesThatCannotRun) {
    struct Case {
        const char* what;
        void (*change)(Duty&);
        DutyError error;
    };
    const Case cases[] = {
        {"ramps longer than the stroke", [](Duty& d) { d.S = 100; }, DutyError::StrokeTooShort},
        {"ramps exactly the stroke", [](Duty& d) { d.S = 150; }, DutyError::None},
        {"cycle too fast", [](Duty& d) { d.nc = 30; }, DutyError::CycleTooFast},
        {"vertical, too fast", [](Duty& d) { d.type = Transfer::Vertical, d.nc = 40; }, DutyError::CycleTooFast},
        {"a load beyond the single range", [](Duty& d) { d.mt = 3e38f, d.mw = 3e38f; }, DutyError::NotFinite},
    };
    for (const Case& k : cases) {
        Duty duty = horizontalSample();
        k.change(duty);
        const DutyValues v = fst::dutyValues(duty);
        EXPECT_EQ(v.error, k.error) << k.what;
        const std::vector<Candidate> found = fst::candidateWalk(duty, v);
        if (k.error != DutyError::None) {
            EXPECT_TRUE(found.empty()) << k.what;
        }
        for (const Candidate& c : found) EXPECT_TRUE(std::isfinite(c.Trms)) << k.what;
        EXPECT_EQ(fst::dutyErrorText(k.error).empty(), k.error == DutyError::None) << k.what;
    }
}

// Ramps typed to fill the stroke exactly (225 + 225 mm of 450 at 3000 mm/s
// for 0.15 s each) and a trip typed to fill the cycle (1000 mm at
// 2500 mm/s, 0.4 s ramps: 0.8 s, the half cycle at 37.5 a minute) run with
// no constant-speed or no stop time, though their single-precision sums
// come out a hair above; a stroke or cycle a last digit shorter is refused.
// Loads against their closed forms: Fa1 = m V / t1 + Fa2, Fa3 = m V / t3 -
// Fa2, and with no constant-speed run Fm = cbrt((Fa1^3 l1 + Fa3^3 l3) / S).
TEST_F(TransferScrew, TriangleProfilesAndNoStopTimeRun) {
    struct Case {
        float S, Vmax, t, nc;
        DutyError error;
        double l1, t2, t4;
    };
    // clang-format off
    const Case cases[] = {
        {450,    3000, 0.15f, 8,     DutyError::None,           225, 0,   3.45},
        {1000,   2500, 0.4f,  37.5f, DutyError::None,           500, 0,   0},
        {449.9f, 3000, 0.15f, 8,     DutyError::StrokeTooShort, 225, 0,   0},
        {1000,   2500, 0.4f,  37.6f, DutyError::CycleTooFast,   500, 0,   0},
        {1500,   2500, 0.4f,  30,    DutyError::None,           500, 0.2, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "S " << c.S << " nc " << c.nc);
        Duty duty = horizontalSample();
        duty.S = c.S, duty.Vmax = c.Vmax, duty.t1 = duty.t3 = c.t, duty.nc = c.nc;
        const DutyValues v = fst::dutyValues(duty);
        EXPECT_EQ(v.error, c.error);
        if (c.error != DutyError::None) continue;
        EXPECT_NEAR(v.l1, c.l1, 1e-3);
        EXPECT_NEAR(v.l3, c.l1, 1e-3);
        EXPECT_NEAR(v.l2, c.S - 2 * c.l1, 1e-3);
        EXPECT_GE(v.l2, 0);
        EXPECT_NEAR(v.t2, c.t2, 1e-6);
        EXPECT_NEAR(v.t4, c.t4, 1e-6);
        EXPECT_GE(v.t4, 0);
        const double m = 80, Fa2 = 15 + 0.01 * 9.8 * m, a = c.Vmax / c.t / 1000;
        EXPECT_NEAR(v.Fa1, m * a + Fa2, 0.01);
        EXPECT_NEAR(v.Fa3, m * a - Fa2, 0.01);
        const double Fm = std::cbrt(
            (std::pow(m * a + Fa2, 3) * c.l1 + std::pow(Fa2, 3) * (c.S - 2 * c.l1) + std::pow(m * a - Fa2, 3) * c.l1) /
            c.S);
        EXPECT_NEAR(v.Fm, Fm, Fm * 1e-5);
    }
}

TEST_F(TransferScrew, BacklashBandsHaveNoGaps) {
    const std::pair<float, float> cases[] = {{0.01f, 12}, {0.05f, 12},   {0.05005f, 28}, {0.1f, 28},     {0.12f, 32},
                                             {0.14f, 32}, {0.1405f, 45}, {0.17f, 45},    {0.17005f, 50}, {1, 50}};
    for (const auto& [e_b, d] : cases) EXPECT_FLOAT_EQ(fst::backlashDiameter(e_b), d) << e_b;
}

TEST_F(TransferScrew, AnUnknownSupportListsNothing) {
    Duty duty = horizontalSample();
    duty.support = 0;
    EXPECT_TRUE(fst::candidateWalk(duty, fst::dutyValues(duty)).empty());
}

}  // namespace
