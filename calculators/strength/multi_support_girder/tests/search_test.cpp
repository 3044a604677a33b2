// The support-force search against the closed forms of continuous beams on
// equally spaced supports under a uniform load.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "beam_solvers/beam_si.h"
#include "calc_checks.h"
#include "fw/rounding.h"
#include "fw/tables.h"
#include "support_search.h"
#include "svc/headless.h"

namespace {

using namespace multi_support_girder;
using beam_si::React_;

svc::HeadlessServices& services() { return static_cast<svc::HeadlessServices&>(svc::services()); }

// The defaults: m 6.92 kg/m, Ix 75.3, Zx 20.1, outer load 1000 kg/m.
constexpr double kW = 9.8 * 6.92 + 9.8 * 1000;  // 9867.8 N/m

void prepare(int n, float L) {
    setLoads(L, 6.92f, 75.3f, 20.1f, 1000);
    fillSearchTable();
    setModel(n, L);
}

struct Case {
    const char* name;
    int n;
    float L;
    int rounds;
    // Forces in units of w times the spacing: X1 at the ends, X2 inside.
    double end, inner;
    // The solver's reactions at its supports, in the same units.
    double kept;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The stop width is a ten-millionth of the whole load w L (1.97 mN for
// 2000 mm): 39 rounds of the bracket of 200000 N; the two-force searches
// count inner rounds, 2 x 38 for each of 38 outer rounds (on 6 supports two
// values tie before the end of some inner walks).
// clang-format off
const Case kCases[] = {
    {"three", 3, 2000, 39,   3.0 / 8,   0,         10.0 / 8},   // 3/16 and 10/16 of w L
    {"four",  4, 3000, 38,   0.4,       0,         1.1},
    {"five",  5, 3000, 2888, 11.0 / 28, 26.0 / 28, 32.0 / 28},
    {"six",   6, 3000, 2811, 15.0 / 38, 37.0 / 38, 43.0 / 38},
};
// clang-format on

class SearchTest : public ::testing::TestWithParam<Case> {};

TEST_P(SearchTest, FindsTheThreeMomentForces) {
    const Case& c = GetParam();
    prepare(c.n, c.L);
    const double ws = kW * c.L / 1000 / (c.n - 1), W = kW * c.L / 1000;
    ASSERT_TRUE(c.n <= 4 ? Min618_1() : Min618_2());
    EXPECT_EQ(Min618_Tbl(1, 0), c.rounds);
    EXPECT_NEAR(Min618_Tbl(0, 1), -c.end * ws, 2e-6 * W);
    if (c.n >= 5) {
        EXPECT_NEAR(Min618_Tbl(0, 2), -c.inner * ws, 2e-6 * W);
    }
    EXPECT_EQ(fw::Ei_MAX, 1) << "the trial loads are gone";
    placeForces(c.n);
    beam_si::Beam_15_SI(0);
    // The solver gives its reactions to 3 significant digits.
    EXPECT_EQ(React_(0, 2), fw::Pround_Sig(c.kept * ws, 3));
    EXPECT_EQ(React_(0, 4), fw::Pround_Sig((c.n == 3 ? c.end : c.kept) * ws, 3));
    EXPECT_EQ(unsettledSupport(c.n), "");
    removeForces();
    EXPECT_EQ(fw::Ei_MAX, 1);
    EXPECT_EQ(nSiten, -1);
    EXPECT_TRUE(services().boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Supports, SearchTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The printed digits of the forces (4 significant) for light and heavy
// beams: the stop width follows the load. Closed forms of equal spans s
// under w (three-moment equation): end force 3/8, 2/5, 11/28, 15/38 w s;
// inner force of 5 supports 26/28 w s, of 6 supports 37/38 w s.
struct Digits {
    const char* name;
    int n;
    float L, m, Ix, Zx, m2;
    double end, inner;
    float endBefore, innerBefore;  // what the stop width of 0.1 N printed (0: not looked at)
};
void PrintTo(const Digits& d, std::ostream* os) { *os << d.name; }

// clang-format off
const Digits kDigits[] = {
    {"sixLight",       6, 1500, 2,    12,   5,    50,   15.0 / 38, 37.0 / 38, -60.45f, -149},
    {"fiveSample",     5, 3000, 6.92f, 75.3f, 20.1f, 1000, 11.0 / 28, 26.0 / 28, -2907,   -6871},
    {"threeFeather",   3, 500,  0.01f, 1,    1,    0.02f, 3.0 / 8,   0,         0,       0},
    {"fourHeavy",      4, 3000, 100,  5000, 500,  20000, 0.4,      0,         0,       0},
};
// clang-format on

class PrintedDigits : public ::testing::TestWithParam<Digits> {};

TEST_P(PrintedDigits, OfTheForcesAreRight) {
    const Digits& d = GetParam();
    setLoads(d.L, d.m, d.Ix, d.Zx, d.m2);
    fillSearchTable();
    setModel(d.n, d.L);
    const double w = 9.8 * (static_cast<double>(d.m) + d.m2) / 1000, ws = w * d.L / (d.n - 1);
    EXPECT_NEAR(wholeLoad(), w * d.L, 1e-6 * w * d.L);
    ASSERT_TRUE(d.n <= 4 ? Min618_1() : Min618_2());
    EXPECT_EQ(fw::Pround_Sig(Min618_Tbl(0, 1), 4), fw::Pround_Sig(static_cast<float>(-d.end * ws), 4));
    if (d.n >= 5) {
        EXPECT_EQ(fw::Pround_Sig(Min618_Tbl(0, 2), 4), fw::Pround_Sig(static_cast<float>(-d.inner * ws), 4));
    }
    EXPECT_TRUE(services().boxes.empty());
    removeForces();
}

INSTANTIATE_TEST_SUITE_P(Loads, PrintedDigits, ::testing::ValuesIn(kDigits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Search, TheWorkedThreeAndFiveSupportFigures) {
    prepare(3, 2000);
    ASSERT_TRUE(Min618_1());
    EXPECT_NEAR(Min618_Tbl(0, 1), -3700.4, 0.1);
    // The first round tries two forces symmetric about 0.
    EXPECT_FLOAT_EQ(fw::V_(1, 1), -23606.78f);
    EXPECT_EQ(fw::V_(0, 0), 39);
    prepare(5, 3000);
    ASSERT_TRUE(Min618_2());
    placeForces(5);
    beam_si::Beam_15_SI(0);
    EXPECT_NEAR(-Min618_Tbl(0, 1), 2907.5, 0.5);
    // The nested walk settles the inner force to within a newton.
    EXPECT_NEAR(-Min618_Tbl(0, 2), 6872.2, 1.0);
    EXPECT_EQ(React_(0, 2), 8460);
}

TEST(Search, TheObjectivesLeaveTheLoadListAsItWas) {
    prepare(6, 3000);
    const float own = fw::E_(0, 1), outer = fw::E_(1, 1);
    FN_Y2o(-1000, -2000);
    EXPECT_EQ(fw::Ei_MAX, 1);
    EXPECT_EQ(fw::E_(0, 1), own);
    EXPECT_EQ(fw::E_(1, 1), outer);
    nSiten = 7;
    EXPECT_EQ(FN_Y1o(-1000), 0) << "FN_Y1o serves 3 and 4 supports only";
    EXPECT_EQ(fw::Ei_MAX, 1);
}

TEST(Search, ABadBracketIsRefusedWithItsValues) {
    prepare(3, 2000);
    Min618_Tbl(1, 1) = 5;
    Min618_Tbl(1, 2) = 5;
    EXPECT_FALSE(Min618_1());
    Min618_Tbl(1, 2) = 10;
    Min618_Tbl(2, 3) = 0;
    EXPECT_FALSE(Min618_2());
    ASSERT_EQ(services().boxes.size(), 2u);
    EXPECT_EQ(services().boxes[0].prompt, "X1_min = 5   X1_max = 5   X1_def = .001973563");
    EXPECT_EQ(services().boxes[0].title, "Sub Min618_1");
    EXPECT_EQ(services().boxes[0].style, svc::kCritical);
    EXPECT_EQ(services().boxes[1].prompt, "X2_min = -100000   X2_max = 100000   X2_def = 0");
    EXPECT_EQ(services().boxes[1].title, "Sub Min618_2");
}

TEST(Search, TheRoundLimitEndsTheWalkWithoutAResult) {
    int calls = 0;
    // Ever larger values never tie, and a negative stop width never stops.
    const GoldenResult r = goldenSection(
        0, 1, -1, 0, [&calls](float) { return static_cast<float>(++calls); }, "Sub Min618_1");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(calls, 2 * kRoundLimit);
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].prompt, "計算回数 =  10000");
}

TEST(Search, AForceThatMissesItsSupportIsReported) {
    prepare(3, 2000);
    Min618_Tbl(0, 1) = -1000;
    placeForces(3);
    EXPECT_NE(unsettledSupport(3).find("支点位置の 撓み"), std::string::npos);
    removeForces();
    Min618_Tbl(0, 1) = -99999.95f;
    placeForces(3);
    EXPECT_NE(unsettledSupport(3).find("さぐり範囲"), std::string::npos);
}

TEST(Search, NearZeroBesideTheBeamsDeflection) {
    // clang-format off
    struct Row { float r, scale; bool zero; };
    const Row rows[] = {
        {0,       1,     true},
        {0.009f,  1,     true},
        {0.02f,   1,     false},
        {-0.02f,  1,     false},
        {5e-4f,   0,     true},
        {2e-3f,   0.01f, false},
        {NAN,     1,     false},
        {0,       NAN,   false},
    };
    // clang-format on
    for (const Row& row : rows) EXPECT_EQ(nearZero(row.r, row.scale), row.zero) << row.r << " " << row.scale;
}

}  // namespace
