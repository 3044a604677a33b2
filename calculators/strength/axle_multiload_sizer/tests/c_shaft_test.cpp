// The shaft selection against closed forms and its edge cases.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "beam_solvers/beam_si.h"
#include "fw/rounding.h"
#include "fw/tables.h"
#include "shaft_selection.h"
#include "svc/headless.h"

namespace {

using namespace axle_multiload_sizer;

svc::HeadlessServices& services() { return static_cast<svc::HeadlessServices&>(svc::services()); }

struct Load {
    float kind, magnitude, position, range, angle;
};

// A shaft on a 2000 mm span without overhangs, no torque, limits wide
// enough that only the bending stress decides.
void bendingOnly(const std::vector<Load>& loads, float stress = 140) {
    U12 = 0;
    U24 = 2000;
    U45 = 0;
    Tq = 0;
    Sm_Max = stress;
    Y_Mid_Max = 100;
    Twist_Max = 2;
    Xs = 0;
    Ys_Max = 100;
    As_Max = 0.1f;
    fw::Ei_MAX = static_cast<int16_t>(loads.size());
    for (std::size_t i = 0; i < loads.size(); ++i) {
        const Load& l = loads[i];
        const int r = static_cast<int>(i) + 1;
        for (int c = 0; c <= 4; ++c) fw::E_(r, c) = (&l.kind)[c];
    }
}

bool select(int16_t mounting = kVertical) { return c_Shaft(mounting).adopted; }

// Zx of a round bar, cm^3, as the selection takes it.
float zx(float d) { return static_cast<float>(0.098175 * d * d * d / 1000); }

TEST(CShaft, PointLoadOffCentreIsJudgedUnderTheLoad) {
    // M = P a b / L = 10000 * 0.5 * 1.5 / 2 = 3750 N*m at the load; at
    // mid-span only 2500. 60 mm carries 2500 (117.9 N/mm^2) but not 3750
    // (176.8 N/mm^2): 70 mm is the answer.
    bendingOnly({{1, 10000, 500, 0, 0}});
    ASSERT_TRUE(select());
    EXPECT_EQ(fw::O_(1, 1), 70);
    EXPECT_NEAR(3750 / zx(60), 176.8f, 0.05f);
    EXPECT_LT(2500 / zx(60), 140);
    EXPECT_FLOAT_EQ(fw::O_(23, 1), 2500);  // the named mid-span point
    EXPECT_FLOAT_EQ(fw::O_(7, 1), 3750);   // equivalent moment from the peak
    EXPECT_FLOAT_EQ(fw::O_(8, 1), 3750);   // no torque: Te = Me = M
    EXPECT_FLOAT_EQ(fw::O_(9, 1), fw::Pround_Sig(3750 / zx(70), 3));
}

TEST(CShaft, CombinedPeakOfTwoPlanesDecides) {
    // Vertical 10000 N at 500, horizontal 10000 N at 1500: each plane peaks
    // at 3750 N*m, but under either load the two planes add up to
    // sqrt(3750^2 + 1250^2) = 3952.8 N*m. At 180 N/mm^2, 60 mm carries
    // 3750 (176.8) but not 3952.8 (186.4).
    bendingOnly({{1, 10000, 500, 0, 0}, {1, 10000, 1500, 0, 90}}, 180);
    ASSERT_TRUE(select());
    EXPECT_EQ(fw::O_(1, 1), 70);
    EXPECT_FLOAT_EQ(fw::O_(7, 1), 3950);
    EXPECT_NEAR(combinedMomentMax(Xs), 3952.8f, 0.1f);
}

TEST(CShaft, TheLoadListComesBackAsItWas) {
    bendingOnly({{1, 10000, 500, 0, 0}, {2, 300, 100, 800, 45}});
    fw::E_(0, 1) = 7;  // whatever row 0 held
    ASSERT_TRUE(select());
    EXPECT_EQ(fw::Ei_MAX, 2);
    const float expected[3][5] = {{0, 7, 0, 0, 0}, {1, 10000, 500, 0, 0}, {2, 300, 100, 800, 45}};
    for (int r = 0; r <= 2; ++r)
        for (int c = 0; c <= 4; ++c) EXPECT_EQ(fw::E_(r, c), expected[r][c]) << r << "," << c;
    // Also after a refusal inside the search.
    bendingOnly({{1, 0, 500, 0, 0}});
    EXPECT_FALSE(select());
    EXPECT_EQ(fw::E_(1, 0), 1);
    EXPECT_EQ(fw::E_(1, 2), 500);
}

TEST(CShaft, PlaneSplitByLoadAngle) {
    // 0 degrees: no horizontal part. 90 degrees: a rounding-size vertical
    // part keeps the load in both lists.
    bendingOnly({{1, 1000, 500, 0, 0}});
    ASSERT_TRUE(select());
    EXPECT_EQ(Dv_(0, 5), 1);
    EXPECT_EQ(Du_(0, 5), 0);
    for (int r = 21; r <= 40; ++r) {
        EXPECT_EQ(fw::O_(r, 2), 0) << r;
        EXPECT_FLOAT_EQ(fw::O_(r, 3), std::fabs(fw::O_(r, 1))) << r;
    }
    bendingOnly({{1, 1000, 500, 0, 90}});
    ASSERT_TRUE(select());
    EXPECT_EQ(Dv_(0, 5), 1);
    EXPECT_EQ(Du_(0, 5), 1);
    EXPECT_LT(std::fabs(Dv_(1, 1)), 1e-6f);
    EXPECT_FLOAT_EQ(Du_(1, 1), 1000);
}

TEST(CShaft, MountingDecidesTheOwnWeight) {
    bendingOnly({{1, 1000, 500, 0, 0}});
    ASSERT_TRUE(select(kVertical));
    for (int c = 0; c <= 3; ++c) EXPECT_EQ(Dv_(0, c), 0);
    const float d = fw::O_(1, 1);
    EXPECT_FLOAT_EQ(fw::O_(4, 1), fw::Pround_Sig(fw::Pround_Sig(0.00616539 * d * d, 3) * 2000 / 1000, 3));
    int16_t other = 3;  // neither code: horizontal
    ASSERT_TRUE(c_Shaft(other).adopted);
    EXPECT_EQ(other, kHorizontal);
    EXPECT_EQ(Dv_(0, 0), 2);
    EXPECT_FLOAT_EQ(Dv_(0, 1), static_cast<float>(9.81 * Wm));
    EXPECT_EQ(Dv_(0, 3), 2000);
}

TEST(CShaft, TwistLimits) {
    // 500 N*m: 4.62, 2.49, 1.46 deg/m at 30, 35, 40 mm.
    bendingOnly({{1, 10, 500, 0, 0}});
    Tq = 500;
    Twist_Max = 2;
    ASSERT_TRUE(select());
    EXPECT_EQ(fw::O_(1, 1), 40);
    EXPECT_FLOAT_EQ(fw::O_(11, 1), 1.46f);
    // A twist equal to the limit is solved but not taken.
    Twist_Max = 1.46f;
    ASSERT_TRUE(select());
    EXPECT_EQ(fw::O_(1, 1), 45);
    // Even 300 mm twists too much: every diameter skipped, the message.
    Tq = 3e6f;
    Twist_Max = 2;
    services().boxes.clear();
    EXPECT_FALSE(select());
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].prompt, "Ds = 300   でも 答え が無い");
    EXPECT_FALSE(Adopted.valid);
}

TEST(CShaft, DecidingRowIsTheCheckThatRefusedTheNextSmallerDiameter) {
    struct Case {
        const char* what;
        std::vector<Load> loads;
        float torque, twistLimit;
        bool windowDefaults;  // else bendingOnly's shaft
        int16_t mounting;
        float adopted;
        int row;
    };
    const std::vector<Load> sampleLeft{{1, 10000, 0, 0, 0}, {2, 1000, 150, 1500, 0}, {2, 2000, 200, 2000, 30}};
    // clang-format off
    const Case cases[] = {
        // 35 mm twists 2.49 deg/m: refused before any solve.
        {"twist",                   {{1, 10, 500, 0, 0}},     500, 2,   false, kVertical,   40, 11},
        // 5000 N*m at mid-span: 148.5 N/mm^2 at 70 mm.
        {"bending at mid-span",     {{1, 10000, 1000, 0, 0}}, 0,   2,   false, kVertical,   80, 26},
        // 3750 N*m under the load, between the named points: row 9 shows it.
        {"bending under the load",  {{1, 10000, 500, 0, 0}},  0,   2,   false, kVertical,   70, 9},
        // 500 N*m on 25 mm: 163 N/mm^2 of torsional shear, over 112.
        {"torsional shear",         {{1, 10, 500, 0, 0}},     500, 100, false, kVertical,   30, 28},
        // The sample without its 60-degree load: 2.99 mm at mid-span on
        // 60 mm, about 6.2 on 50 mm, over 5; its stresses stay below 85.
        {"mid-span deflection",     sampleLeft,               500, 2,   true,  kHorizontal, 60, 32},
        // 1 N: 0.005 rad at Xs on 8 mm, about 0.03 on 5 mm, over 0.01.
        {"slope at Xs",             {{1, 1, 500, 0, 0}},      0,   2,   true,  kVertical,   8,  30},
        {"the smallest one passes", {{1, 1, 500, 0, 0}},      0,   2,   false, kVertical,   5,  0},
    };
    // clang-format on
    for (const Case& c : cases) {
        bendingOnly(c.loads);
        Tq = c.torque;
        Twist_Max = c.twistLimit;
        if (c.windowDefaults) U12 = 100, U24 = 2000, U45 = 200, Y_Mid_Max = 5, Xs = 50, Ys_Max = 5, As_Max = 0.01f;
        int16_t mounting = c.mounting;
        const Selection s = c_Shaft(mounting);
        ASSERT_TRUE(s.adopted) << c.what;
        EXPECT_EQ(fw::O_(1, 1), c.adopted) << c.what;
        EXPECT_EQ(s.decidingRow, c.row) << c.what;
    }
}

TEST(CShaft, ZeroLimitsTakeTheirStandardValues) {
    bendingOnly({{1, 1000, 500, 0, 0}});
    Sm_Max = Y_Mid_Max = Twist_Max = Ys_Max = As_Max = 0;
    ASSERT_TRUE(select());
    EXPECT_EQ(Sm_Max, 140);
    EXPECT_EQ(Y_Mid_Max, 10);
    EXPECT_EQ(Twist_Max, 2);
    EXPECT_EQ(Ys_Max, 10);
    EXPECT_FLOAT_EQ(As_Max, 0.1f);
    EXPECT_EQ(beam_si::YM, 206000);
}

TEST(CShaft, RefusalsStopBeforeTheSearch) {
    struct Case {
        const char* what;
        float span;
        int loads;
        float magnitude;
        const char* prompt;
    };
    // clang-format off
    const Case cases[] = {
        {"no span",       0,    1,  1000,     "U24 = 0"},
        {"no loads",      2000, 0,  1000,     "E_(*, 1) に 負荷のデ－タが無い"},
        {"zero loads",    2000, 1,  0,        "E_(*, *) の 負荷の個数 = 0"},
        {"31 loads",      2000, 31, 1000,     "負荷 は 30 個 まで です"},
        {"infinite load", 2000, 1,  INFINITY, "入力値 が 不適当 です"},
    };
    // clang-format on
    for (const Case& c : cases) {
        bendingOnly({});
        U24 = c.span;
        for (int r = 1; r <= c.loads; ++r) {
            fw::E_(r, 0) = 1;
            fw::E_(r, 1) = c.magnitude;
            fw::E_(r, 2) = 500;
        }
        fw::Ei_MAX = static_cast<int16_t>(c.loads);
        services().boxes.clear();
        EXPECT_FALSE(select()) << c.what;
        ASSERT_EQ(services().boxes.size(), 1u) << c.what;
        EXPECT_EQ(services().boxes[0].prompt, c.prompt) << c.what;
        EXPECT_FALSE(Adopted.valid) << c.what;
    }
}

}  // namespace
