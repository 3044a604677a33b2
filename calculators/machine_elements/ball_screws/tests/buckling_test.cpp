#include "ball_screws/buckling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "omega_method/omega.h"
#include "svc/headless.h"

namespace {

using namespace ball_screws;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(ScrewBuckling, AllowableLoadOfALength) {
    svc::ScopedHeadless h;
    struct Case {
        float Typ, D, L, load;
    };
    // clang-format off
    const Case cases[] = {
        {2, 7.8f, 389, 99.8f},  // lambda about 199.5, omega about 6.70
        {2, 20, 1000, 653},     // lambda 200
        {4, 20, 1000, 2350},    // lambda 100: the exponential branch
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(F_Buckling(c.Typ, c.D, c.L), c.load) << c.Typ << " " << c.D << " " << c.L;
    EXPECT_TRUE(h->boxes.empty());
}

TEST(ScrewBuckling, AgreesWithEulerAtHighSlenderness) {
    // A 20 mm bar, 1000 mm between pins: Euler's load pi^2 E I / L^2 with
    // E 21000 kgf/mm^2 is 1627.8 kgf; the omega method there is that load
    // with a safety of about 2.49.
    const double I = std::numbers::pi * std::pow(20.0, 4) / 64;
    const double euler = std::numbers::pi * std::numbers::pi * 21000 * I / (1000.0 * 1000.0);
    EXPECT_NEAR(euler, 1627.8, 0.1);
    EXPECT_NEAR(F_Buckling(2, 20, 1000), euler / 2.49, 1.0);
    // The two branches of omega meet at slenderness 110.
    EXPECT_NEAR(0.1197 * std::pow(2.71828, 0.02122 * 110) + 0.872, 2.1074, 5e-5);
    EXPECT_NEAR(0.0000853 * std::pow(110.0, 2.12) + 0.293, 2.1073, 5e-5);
    EXPECT_NEAR(omega_method::Omega(110), omega_method::Omega(110.001), 2e-4);
}

TEST(ScrewBuckling, RefusedArguments) {
    svc::ScopedHeadless h;
    EXPECT_EQ(F_Buckling(2, 0, 1000), 0);
    EXPECT_EQ(F_Buckling(2, 20, -5), 0);
    EXPECT_EQ(F_Buckling(2, kNaN, 1000), 0);
    EXPECT_EQ(F_Buckling(5, 20, 1000), 0);
    ASSERT_EQ(h->boxes.size(), 4u);
    EXPECT_EQ(h->boxes[0].prompt, "D = 0   L = 1000");
    EXPECT_EQ(h->boxes[1].prompt, "D = 20   L = -5");
    EXPECT_EQ(h->boxes[3].prompt, "Typ のﾐｽ");
    for (const auto& box : h->boxes) EXPECT_EQ(box.title, "Function F_Buckling");
}

TEST(ScrewBuckling, SlendernessAbove250EndsTheProgram) {
    svc::ScopedHeadless h;
    EXPECT_THROW(F_Buckling(1, 10, 1000), svc::ProgramEnded);  // lambda 800
    ASSERT_EQ(h->boxes.size(), 1u);
    EXPECT_EQ(h->boxes[0].prompt, "相当細長比 が 250 以上です。 計算をしません。\r\r今の 相当細長比 = 800");
    EXPECT_EQ(h->boxes[0].title, "");
}

TEST(ScrewBucklingLength, ChordStepsStopWithinOneKilogram) {
    svc::ScopedHeadless h;
    struct Case {
        float Typ, D, Fs;
        float length;  // as the steps give it; 0: only the range is known
        int rounds;    // 0: not pinned
        float lo, hi;  // every length whose allowable load lies within 1 kgf of Fs
    };
    // clang-format off
    const Case cases[] = {
        {2, 7.8f, 100, 390, 15, 386.8f, 390.6f},
        {1, 7.8f, 100, 0, 0, 193.4f, 195.3f},  // about 194
        {3, 7.8f, 100, 0, 0, 547.0f, 552.4f},  // about 550
        {4, 7.8f, 100, 774, 0, 773.5f, 781.2f},
        {2, 27.2f, 500, 2090, 0, 2080, 2095},
        {2, 5.3f, 1, 1190, 89, 1185, 1e9f},  // far beyond slenderness 250
    };
    // clang-format on
    for (const Case& c : cases) {
        const BucklingLength r = solveBucklingLength(c.Typ, c.D, c.Fs);
        if (c.length != 0) {
            EXPECT_EQ(r.length, c.length) << c.Typ << " " << c.D << " " << c.Fs;
        }
        if (c.rounds != 0) {
            EXPECT_EQ(r.rounds, c.rounds) << c.Typ << " " << c.D << " " << c.Fs;
        }
        EXPECT_GE(r.length, c.lo) << c.Typ << " " << c.D << " " << c.Fs;
        EXPECT_LE(r.length, c.hi) << c.Typ << " " << c.D << " " << c.Fs;
        EXPECT_EQ(F_Buckling_L(c.Typ, c.D, c.Fs), r.length);
    }
    EXPECT_TRUE(h->boxes.empty());
}

TEST(ScrewBucklingLength, ThousandRoundsWithoutSettlingGiveZero) {
    // A light load on a thick shaft: the chord creeps from one side.
    svc::ScopedHeadless h;
    const BucklingLength r = solveBucklingLength(2, 39.2f, 20);
    EXPECT_EQ(r.length, 0);
    EXPECT_EQ(r.rounds, 1000);
    ASSERT_EQ(h->boxes.size(), 1u);
    EXPECT_EQ(h->boxes[0].prompt, "計算回数が1000回でも収束しません");
    EXPECT_EQ(h->boxes[0].title, "Function SAGURI (挟み撃ち法)");
    EXPECT_EQ(solveBucklingLength(2, 35.2f, 20).length, 15500);  // 970 rounds still settle
}

TEST(ScrewBucklingLength, SlendernessOfTheLengthFound) {
    EXPECT_NEAR(bucklingSlenderness(2, 7.8f, 390), 200, 1e-3);
    EXPECT_GT(bucklingSlenderness(2, 27.2f, 2090), kOmegaSlendernessLimit);  // about 307
    EXPECT_GT(bucklingSlenderness(2, 5.3f, 1190), kOmegaSlendernessLimit);   // about 898
    EXPECT_NEAR(bucklingSlenderness(4, 20, 1000), 100, 1e-3);
    EXPECT_EQ(bucklingSlenderness(7, 20, 1000), 0);
    EXPECT_EQ(bucklingSlenderness(2, 0, 1000), 0);
}

TEST(ScrewBucklingLength, RefusedArguments) {
    svc::ScopedHeadless h;
    EXPECT_EQ(F_Buckling_L(0, 7.8f, 100), 0);
    ASSERT_EQ(h->boxes.size(), 1u);
    EXPECT_EQ(h->boxes[0].prompt, "Typ は 1,2,3,4 の いずれかです　now Typ = 0");
    for (float D : {0.0f, -3.0f, kNaN}) EXPECT_THROW(F_Buckling_L(2, D, 100), svc::ProgramEnded) << D;
    EXPECT_THROW(F_Buckling_L(2, 7.8f, 0), svc::ProgramEnded);
    ASSERT_EQ(h->boxes.size(), 5u);
    EXPECT_EQ(h->boxes[1].prompt, "D = 0   Fs = 100");
    EXPECT_EQ(h->boxes[4].prompt, "D = 7.8   Fs = 0");
    EXPECT_EQ(h->boxes[4].title, "Function F_Buckling");
}

}  // namespace
