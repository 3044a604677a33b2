#include "ball_screws/buckling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "linear_motion/ball_screw_catalog.h"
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

// The allowable load of the omega method at a length, from its closed
// form: 14 kgf/mm^2 over omega(lambda) on the section.
double omegaLoad(float Typ, double D, double L) {
    const double n = Typ == 1 ? 0.25 : Typ == 2 ? 1 : Typ == 3 ? 2 : 4;
    const double lambda = L / std::sqrt(n) / (D / 4);
    const double omega = lambda <= 110 ? 0.1197 * std::pow(2.71828, 0.02122 * lambda) + 0.872
                                       : 0.0000853 * std::pow(lambda, 2.12) + 0.293;
    return 14 / omega * std::numbers::pi / 4 * D * D;
}

// Euler's load n pi^2 E I / L^2 of a steel bar (E 21000 kgf/mm^2).
double eulerLoad(float Typ, double D, double L) {
    const double n = Typ == 1 ? 0.25 : Typ == 2 ? 1 : Typ == 3 ? 2 : 4;
    const double I = std::numbers::pi * std::pow(D, 4) / 64;
    return n * std::numbers::pi * std::numbers::pi * 21000 * I / (L * L);
}

TEST(ScrewBucklingLength, LightLoadsSettleOnEveryCatalogDiameter) {
    // On the flat tail of a light load the chord creeps from one side and
    // did not settle in 1000 rounds (a box for each screw of the listing);
    // the bracket it leaves settles by halving.
    svc::ScopedHeadless h;
    linear_motion::d_Mkr_BSc();
    for (int j = 1; j <= linear_motion::Bsc_(0, 0); ++j) {
        const float D = linear_motion::Bsc_(j, 8);
        for (float Typ : {1.0f, 2.0f, 3.0f, 4.0f}) {
            for (float Fs : {1.0f, 2.0f, 5.0f, 10.0f, 20.0f, 50.0f}) {
                const BucklingLength r = solveBucklingLength(Typ, D, Fs);
                ASSERT_TRUE(r.settled) << Typ << " " << D << " " << Fs;
                // The length to 3 digits: the load between the two lengths
                // that round to it lies within 1 kgf of Fs.
                EXPECT_GE(omegaLoad(Typ, D, r.length * 0.995), Fs - 1) << Typ << " " << D << " " << Fs;
                EXPECT_LE(omegaLoad(Typ, D, r.length * 1.005), Fs + 1) << Typ << " " << D << " " << Fs;
                // So slender a bar is in Euler's range, the omega method 2.4
                // to 4 times below his load.
                const double safety = eulerLoad(Typ, D, r.length) / omegaLoad(Typ, D, r.length);
                EXPECT_GT(safety, 2.4) << Typ << " " << D << " " << Fs;
                EXPECT_LT(safety, 4) << Typ << " " << D << " " << Fs;
            }
        }
    }
    EXPECT_TRUE(h->boxes.empty());
    // The creeping case: 19 to 21 kgf on a 39.2 mm root (1207 mm^2, I
    // 115900 mm^4) is omega 805 to 889, slenderness 1949 to 2045, a length
    // of 19.1 to 20.04 m; Euler's load there is 3.0 times the load.
    const BucklingLength r = solveBucklingLength(2, 39.2f, 20);
    EXPECT_GT(r.rounds, 1000);
    EXPECT_GE(r.length, 19100);
    EXPECT_LE(r.length, 20040);
    EXPECT_NEAR(eulerLoad(2, 39.2, r.length) / 20, 3.0, 0.1);
    EXPECT_EQ(F_Buckling_L(2, 39.2f, 20), r.length);
    EXPECT_EQ(solveBucklingLength(2, 35.2f, 20).length, 15500);  // the chord's own answer, at 970 rounds
    EXPECT_TRUE(h->boxes.empty());
}

TEST(ScrewBucklingLength, LoadsBeyondTheShortestBarHaveNoLength) {
    // A 14.4 mm root carries 14 / omega(0) = 14.12 kgf/mm^2 on 162.9 mm^2,
    // 2300 kgf at most: above it no length, 0 without a box (the chord ran
    // to negative lengths there); just below it a short length.
    svc::ScopedHeadless h;
    for (float Fs : {2320.0f, 2500.0f, 3163.0f}) {
        const BucklingLength r = solveBucklingLength(2, 14.4f, Fs);
        EXPECT_TRUE(r.settled) << Fs;
        EXPECT_EQ(r.length, 0) << Fs;
    }
    const float shortest = F_Buckling_L(2, 14.4f, 2250);
    EXPECT_GT(shortest, 0);
    EXPECT_NEAR(omegaLoad(2, 14.4, shortest), 2250, 2250 * 0.011);
    EXPECT_TRUE(h->boxes.empty());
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
