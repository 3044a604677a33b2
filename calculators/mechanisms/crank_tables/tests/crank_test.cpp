#include "crank_tables/crank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "fw/trig.h"
#include "svc/headless.h"

// Its own namespace: the binary compiles its test files together.
namespace crank_test {
namespace {

using namespace crank_tables;
using namespace crank_tables::slide;

struct Drive {
    float a = 0, m1 = 1000, m2 = 1000, St = 2000, t1 = 2, LR = 2.5f, mu = .15f, eta = .9f;
};

bool run(const Drive& d) { return Crank(d.a, d.m1, d.m2, d.St, d.t1, d.LR, d.mu, d.eta); }

float cell(int row, int col) { return Slide_(row, col); }

// At the dead points the work stands and the rod pulls along the crank:
// speed, the force across the crank and its torques are exactly 0 (the
// degree factor a little short of pi/180 used to leave 7.9E-12 m/s at 180
// degrees on the longest, fastest stroke).
TEST(Crank, DeadPointsLeaveNoResidue) {
    svc::ScopedHeadless h;
    for (const Drive& d : {Drive{}, Drive{.a = 90, .m1 = 99999999.f, .m2 = 99999999.f, .St = 5000, .t1 = .05f, .LR = 20}}) {
        ASSERT_TRUE(run(d));
        for (int row : {1, 181, 361}) {
            EXPECT_EQ(cell(row, kSpeed), 0) << row;
            EXPECT_EQ(cell(row, kAcross), 0) << row;
            for (int col : {kFrictionTorque, kGravityTorque, kAccTorque, kTorque, kPower}) EXPECT_EQ(cell(row, col), 0);
        }
        // One degree on the work moves again: R w (sin 1 + lambda / 2 sin 2),
        // as the table keeps it (0.038 m/s for the default drive).
        const double R = d.St / 2000.0, w = 2 * M_PI / (2 * d.t1), lambda = 1 / d.LR;
        const double v = R * w * (std::sin(M_PI / 180) + lambda / 2 * std::sin(M_PI / 90));
        EXPECT_NEAR(cell(2, kSpeed), v, 5e-4 + .01 * v);
    }
}

TEST(Crank, HorizontalGuideWorkedExample) {
    svc::ScopedHeadless h;
    ASSERT_TRUE(run({}));
    EXPECT_TRUE(h->boxes.empty());
    EXPECT_EQ(cell(0, 0), 361);
    EXPECT_EQ(cell(0, kRodLength), 2500);
    EXPECT_EQ(cell(0, kGravityForce), 0);
    // 0 degrees: at rest at the start of the stroke, largest acceleration.
    EXPECT_EQ(cell(1, kAngle), 0);
    EXPECT_EQ(cell(1, kStroke), 0);
    EXPECT_EQ(cell(1, kSpeed), 0);
    EXPECT_FLOAT_EQ(cell(1, kAcc), 3.42f);
    EXPECT_EQ(cell(1, kInertiaForce), 3420);
    EXPECT_EQ(cell(1, kWorkForce), 4890);
    EXPECT_EQ(cell(1, kRodForce), 4890);
    EXPECT_EQ(cell(1, kAcross), 0);
    // 90 degrees.
    EXPECT_EQ(cell(91, kAngle), 90);
    EXPECT_FLOAT_EQ(cell(91, kSpeed), 1.57f);
    EXPECT_FLOAT_EQ(cell(91, kAcc), -1.03f);
    EXPECT_EQ(cell(91, kWorkForce), 443);
    EXPECT_EQ(cell(91, kRodForce), 483);
    EXPECT_NEAR(cell(0, kPowerMax), 5.27f, .005f);
    // The stroke's far end and the way back.
    EXPECT_FLOAT_EQ(cell(181, kStroke), 2000);
    EXPECT_NEAR(cell(361, kStroke), 0, 1e-3);
    for (int k = 1; k <= 361; ++k) EXPECT_EQ(cell(k, kGravityTorque), 0) << k;
}

TEST(Crank, VerticalGuideWorkedExample) {
    svc::ScopedHeadless h;
    ASSERT_TRUE(run({.a = 90, .St = 1000, .t1 = 4}));
    EXPECT_EQ(cell(0, kRodLength), 1250);
    EXPECT_EQ(cell(0, kGravityForce), 9810);
    EXPECT_EQ(cell(1, kWorkForce), 10200);
    EXPECT_NEAR(cell(0, kPowerMax), 4.62f, .005f);
    // No friction on a vertical guide: the residue of cos 90 is dropped.
    for (int k = 1; k <= 361; ++k) EXPECT_EQ(cell(k, kFrictionTorque), 0) << k;
}

TEST(Crank, HalfTurnBelongsToTheOutwardMass) {
    svc::ScopedHeadless h;
    // Vertical, so the gravity part of the work force tells which mass a
    // row carries: 1000 kg out, 10 kg back.
    ASSERT_TRUE(run({.a = 90, .m2 = 10, .St = 1000, .t1 = 4}));
    EXPECT_NEAR(cell(181, kWorkForce) - cell(181, kInertiaForce), 9810, 10);
    EXPECT_NEAR(cell(182, kWorkForce) - cell(182, kInertiaForce), 98.1, .5);
}

struct Limit {
    const char* what;
    Drive drive;
    const char* message;  // "" when accepted
};

TEST(Crank, InputLimits) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    // clang-format off
    const Limit cases[] = {
        {"both masses light",   {.m1 = .5f, .m2 = .5f}, "行き 負荷 質量 =  .5   帰り 負荷 質量 =  .5"},
        {"one mass light",      {.m1 = .5f, .m2 = 5},   ""},
        {"mass not a number",   {.m1 = kNaN},           "行き 負荷 質量 = -1.#IND   帰り 負荷 質量 =  1000"},
        {"longest stroke",      {.St = 5000},           ""},
        {"stroke too long",     {.St = 5001},           "St =  5001"},
        {"stroke too short",    {.St = 9},              "St =  9"},
        {"largest rod ratio",   {.LR = 20},             ""},
        {"rod ratio too large", {.LR = 20.5f},          "eLR =  20.5"},
        {"rod ratio too small", {.LR = 1.4f},           "eLR =  1.4"},
        {"slowest stroke",      {.t1 = 30},             ""},
        {"stroke too slow",     {.t1 = 30.5f},          "Tc =  61"},
        {"stroke too fast",     {.t1 = .04f},           "Tc =  .08"},
        {"least efficiency",    {.eta = .4f},           ""},
        {"full efficiency",     {.eta = 1},             ""},
        {"efficiency too low",  {.eta = .39f},          "駆動部 効率 =  .39"},
        {"efficiency negative", {.eta = -.5f},          "駆動部 効率 = -.5"},
        {"percent efficiency",  {.eta = 90},            "駆動部 効率 =  90"},
    };
    // clang-format on
    for (const Limit& c : cases) {
        svc::ScopedHeadless h;
        Slide_.clear();
        Slide_(0, 0) = -7;  // a previous table, which a refusal keeps
        const bool accepted = run(c.drive);
        if (*c.message == 0) {
            EXPECT_TRUE(accepted) << c.what;
            EXPECT_TRUE(h->boxes.empty()) << c.what;
            EXPECT_EQ(Slide_(0, 0), 361) << c.what;
            continue;
        }
        EXPECT_FALSE(accepted) << c.what;
        ASSERT_EQ(h->boxes.size(), 1u) << c.what;
        EXPECT_EQ(h->boxes[0].title, "Sub Crank") << c.what;
        EXPECT_EQ(h->boxes[0].prompt, c.message) << c.what;
        EXPECT_EQ(Slide_(0, 0), -7) << c.what;
        EXPECT_EQ(Slide_(1, kStroke), 0) << c.what;
    }
}

// x(theta) of the slider, measured from its 0-degree position.
double closedFormX(double R, double L, double theta) {
    const double s = R * fw::SinD(theta);
    return R + L - (R * fw::CosD(theta) + std::sqrt(L * L - s * s));
}

// Half a unit of the third significant digit of v.
double roundingOf(double v) { return v == 0 ? 0 : .5 * std::pow(10.0, std::floor(std::log10(std::fabs(v))) - 2); }

TEST(Crank, MotionAgainstTheClosedForm) {
    for (float LR : {1.5f, 2.5f, 4.0f, 20.0f}) {
        svc::ScopedHeadless h;
        const Drive d{.St = 800, .t1 = 1.5f, .LR = LR};
        ASSERT_TRUE(run(d));
        const float R = d.St / 2, L = LR * R;
        const double w = 6.28318530717958 / (2 * d.t1), lambda = R / L;
        // The series keeps only the leading term of each harmonic's
        // coefficient: what it leaves out is of the order of lambda^3
        // (lambda^3 / 8 of the second harmonic and beyond).
        const double lambda3 = lambda * lambda * lambda;
        const double speedTrunc = R * w / 1000 * .2 * lambda3;
        const double accTrunc = R * w * w / 1000 * .5 * lambda3;
        constexpr double hDeg = .01;
        const double dt = hDeg * 0.017453292519943 / w;  // seconds per hDeg of crank
        for (int k = 1; k <= 361; ++k) {
            const double theta = k - 1;
            EXPECT_EQ(Slide_(k, kStroke), static_cast<float>(closedFormX(R, L, theta))) << LR << " " << theta;
            const double xm = closedFormX(R, L, theta - hDeg), x0 = closedFormX(R, L, theta),
                         xp = closedFormX(R, L, theta + hDeg);
            const double v = (xp - xm) / (2 * dt) / 1000, acc = (xp - 2 * x0 + xm) / (dt * dt) / 1000;
            EXPECT_NEAR(Slide_(k, kSpeed), v, speedTrunc + roundingOf(v) + 1e-6) << LR << " " << theta;
            EXPECT_NEAR(Slide_(k, kAcc), acc, accTrunc + roundingOf(acc) + 1e-4) << LR << " " << theta;
        }
    }
}

}  // namespace
}  // namespace crank_test
