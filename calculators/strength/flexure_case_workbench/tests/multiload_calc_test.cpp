// The multi-load calculation apart from its window: the worked examples,
// the points n*L/20, the load list and the refusals.
#include "multiload_calc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "beam_solvers/beam_g.h"
#include "fw/tables.h"
#include "svc/headless.h"

namespace flexure_case_workbench {
namespace {

class MultiLoadCalc : public ::testing::Test {
protected:
    svc::ScopedHeadless services;
};

// The Sample of the cantilever window with the test load "集中 U45右端":
// 1000 kgf at the free end of 1000 mm, Ix 200, Zx 100, E 21000.
TEST_F(MultiLoadCalc, CantileverTipLoadSample) {
    const BeamInput in{.U45 = 1000, .Ix = 200, .Zx = 100, .YM = 21000};
    ASSERT_EQ(presetCaption(kForm4Twin, 1), "集中 U45右端");
    ASSERT_TRUE(applyPreset(kForm4Twin, 1, in));
    ASSERT_FALSE(checkBeam(kForm4Twin, in).refused);
    Extremes x;
    ASSERT_TRUE(evaluateBeam(kForm4Twin, in, x));
    EXPECT_FLOAT_EQ(x.dmin, -7.94f);  // P*L^3/(3EI) = 7.937
    EXPECT_FLOAT_EQ(x.Mmax, 1000);    // at the clamp
    EXPECT_FLOAT_EQ(x.Fmax, 1000);
    EXPECT_FLOAT_EQ(x.Smax, 10);
    ASSERT_EQ(fw::Ri_MAX, 21);
    EXPECT_FLOAT_EQ(fw::R_(1, 3), 1000);  // M at the clamp
    EXPECT_FLOAT_EQ(fw::R_(11, 3), 500);  // grows by 1 kgf*m per mm from the tip
    EXPECT_FLOAT_EQ(fw::R_(21, 4), -7.94f);
    EXPECT_FLOAT_EQ(fw::R_(1, 6), 10);
}

// Two supports without overhangs and one central load give case 6:
// W 1000 kgf, L 1000 mm, E 21000, Ix 80 cm^4.
TEST_F(MultiLoadCalc, CentralLoadOnTwoSupports) {
    const BeamInput in{.U12 = 0, .U24 = 1000, .U45 = 0, .Ix = 80, .Zx = 10, .YM = 21000};
    ASSERT_TRUE(applyPreset(kForm5Twin, 1, in));
    EXPECT_FLOAT_EQ(fw::E_(1, 2), 500);
    Extremes x;
    ASSERT_TRUE(evaluateBeam(kForm5Twin, in, x));
    EXPECT_FLOAT_EQ(x.dmin, -1.24f);
    EXPECT_FLOAT_EQ(-x.Mmin, 250);  // sagging, negative in the gravity tables
    EXPECT_FLOAT_EQ(beam_g::React_(0, 2), 500);
    EXPECT_FLOAT_EQ(beam_g::React_(0, 4), 500);
}

// The points are n*L/20 each: for L = 999 the last one is 999 itself,
// which adding L/20 twenty times in single precision can miss.
TEST_F(MultiLoadCalc, PointsEndAtTheBeamEnd) {
    for (float L : {1000.0f, 999.0f, 333.3f}) {
        const BeamInput in{.U45 = L, .Ix = 200, .Zx = 100, .YM = 21000};
        fw::Ei_MAX = 0;
        appendLoad(kPointLoad, 100, L / 2, 0);
        Extremes x;
        ASSERT_TRUE(evaluateBeam(kForm4Twin, in, x));
        ASSERT_EQ(fw::Ri_MAX, 21) << L;
        EXPECT_EQ(fw::R_(21, 1), L);
        EXPECT_FLOAT_EQ(fw::R_(2, 1), L / 20);
    }
}

// The maxima are those of the whole beam: a load between two points of a
// 999 mm span peaks under the load, P*a*b/L.
TEST_F(MultiLoadCalc, MaximaBetweenThePoints) {
    const BeamInput in{.U24 = 999, .Ix = 200, .Zx = 100, .YM = 21000};
    appendLoad(kPointLoad, 1000, 666, 0);
    Extremes x;
    ASSERT_TRUE(evaluateBeam(kForm5Twin, in, x));
    EXPECT_FLOAT_EQ(x.Mmin, -222);  // 1000 * 666 * 333 / 999 / 1000 = 222.0
    float gridMin = 0;
    for (int r = 1; r <= fw::Ri_MAX; ++r) gridMin = std::min(gridMin, fw::R_(r, 3));
    EXPECT_GT(gridMin, x.Mmin);
}

TEST_F(MultiLoadCalc, Refusals) {
    struct Row {
        const char* name;
        const MultiLoadTwin* twin;
        BeamInput in;
        std::vector<std::vector<float>> loads;  // kind, value, position, range
        const char* message;
    };
    const char* const kOutside = "荷重位置が梁の外になりました\r\r梁の外の荷重を削除するか、梁の長さを直して下さい";
    const BeamInput c{.U45 = 1000, .Ix = 200, .Zx = 100, .YM = 21000};
    const BeamInput t{.U12 = 100, .U24 = 1000, .U45 = 100, .Ix = 200, .Zx = 100, .YM = 21000};
    auto with = [](BeamInput in, auto change) {
        change(in);
        return in;
    };
    // clang-format off
    const std::vector<Row> rows{
        {"no cantilever", &kForm4Twin, with(c, [](BeamInput& b) { b.U45 = 0; }), {{1, 1, 0, 0}}, "U45 = 0"},
        {"no span", &kForm5Twin, with(t, [](BeamInput& b) { b.U24 = 0; }), {{1, 1, 0, 0}}, "U24 = 0"},
        {"negative overhang", &kForm5Twin, with(t, [](BeamInput& b) { b.U12 = -5; }), {{1, 1, 0, 0}}, "U12 =-5"},
        {"zero Ix", &kForm4Twin, with(c, [](BeamInput& b) { b.Ix = 0; }), {{1, 1, 0, 0}}, "Ix = 0"},
        {"zero Zx", &kForm5Twin, with(t, [](BeamInput& b) { b.Zx = 0; }), {{1, 1, 0, 0}}, "Zx = 0"},
        {"negative Zx", &kForm4Twin, with(c, [](BeamInput& b) { b.Zx = -1; }), {{1, 1, 0, 0}}, "Zx =-1"},
        {"negative modulus", &kForm4Twin, with(c, [](BeamInput& b) { b.YM = -21000; }), {{1, 1, 0, 0}},
         "ﾔﾝｸﾞ率 =-21000"},
        {"no load", &kForm4Twin, c, {}, "負荷 = 0"},
        {"zero first load", &kForm4Twin, c, {{1, 0, 10, 0}}, "負荷 = 0"},
        {"point beyond", &kForm4Twin, c, {{1, 1, 10, 0}, {1, 1, 1001, 0}}, kOutside},
        {"stretch beyond", &kForm5Twin, t, {{2, 1, 1000, 201}}, kOutside},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        fw::Ei_MAX = 0;
        for (const auto& l : r.loads) appendLoad(static_cast<int>(l[0]), l[1], l[2], l[3]);
        const Refusal refusal = checkBeam(*r.twin, r.in);
        EXPECT_TRUE(refusal.refused);
        EXPECT_EQ(refusal.message, r.message);
        // A refusal never touches the list: the user deletes the bad load.
        EXPECT_EQ(fw::Ei_MAX, static_cast<int>(r.loads.size()));
    }
}

TEST_F(MultiLoadCalc, LoadList) {
    appendLoad(kDistributedLoad, 500, 100, 300);
    appendLoad(kMomentLoad, 20, 50, 99);
    appendLoad(kPointLoad, 1000, 700, 99);
    sortLoads();
    // Point first; the distributed load keeps its range, the others have 0.
    const std::vector<std::vector<float>> sorted{{1, 1000, 700, 0}, {2, 500, 100, 300}, {3, 20, 50, 0}};
    for (int i = 1; i <= 3; ++i)
        for (int j = 0; j <= 3; ++j) EXPECT_EQ(fw::E_(i, j), sorted[i - 1][j]) << i << "," << j;
    deleteLoad(1);
    EXPECT_EQ(fw::Ei_MAX, 2);
    EXPECT_EQ(fw::E_(1, 1), 500);
    EXPECT_EQ(fw::E_(3, 1), 0);
    deleteLoad(7);  // no such row
    EXPECT_EQ(fw::Ei_MAX, 2);

    // A preset keeps the first load's value: 500 kgf/m over the whole cantilever.
    ASSERT_TRUE(applyPreset(kForm4Twin, 3, {.U45 = 800}));
    EXPECT_EQ(fw::Ei_MAX, 1);
    EXPECT_EQ(fw::E_(1, 0), 2);
    EXPECT_EQ(fw::E_(1, 1), 500);
    EXPECT_EQ(fw::E_(1, 3), 800);
    EXPECT_FALSE(applyPreset(kForm4Twin, 7, {.U45 = 800}));

    // The list holds 30 loads.
    fw::Ei_MAX = 0;
    for (int i = 1; i <= kMaxLoads; ++i) EXPECT_TRUE(appendLoad(kPointLoad, 1, 1, 0));
    EXPECT_FALSE(appendLoad(kPointLoad, 1, 1, 0));
    EXPECT_EQ(fw::Ei_MAX, kMaxLoads);
}

}  // namespace
}  // namespace flexure_case_workbench
