#include "extended_coupler/sweeps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "fw/tables.h"
#include "svc/headless.h"

// Its own namespace: the binary compiles its test files together.
namespace sweeps_test {
namespace {

namespace ec = extended_coupler;

svc::HeadlessServices& headless() { return static_cast<svc::HeadlessServices&>(svc::services()); }

// The pivots and tracer path the sweep had for each recorded row.
struct Recorded {
    ec::Point pivot1, pivot2;
    std::vector<ec::Point> path;
};

std::map<int, Recorded> recordAll(bool ranked, ec::SweepInputs in, ec::SweepReport& report) {
    std::map<int, Recorded> rows;
    ec::SweepHooks hooks;
    hooks.recorded = [&rows](const ec::Candidate& c, int row) {
        rows[row] = {c.link.pivot1, c.link.pivot2, ec::tracerPath(c, false)};
    };
    ec::correctL1R1(in);
    report = ranked ? ec::Calc_Rank(in, hooks) : ec::Calc_Sweep(in, hooks);
    return rows;
}

void expectSamePoint(ec::Point a, ec::Point b, float tol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
}

TEST(ExtendedCouplerSweep, TheDefaultsRecordSeventyCandidatesFromSixtyToOneTwenty) {
    ec::SweepReport report;
    const auto rows = recordAll(false, ec::plainDefaults(), report);
    EXPECT_EQ(report.candidates, 70);
    EXPECT_EQ(report.rows, 70);
    EXPECT_EQ(fw::D_(0, 0), 70);
    for (int i = 1; i <= 70; ++i) {
        EXPECT_EQ(fw::D_(i, 5), 60);
        EXPECT_EQ(fw::D_(i, 6), 120);
        EXPECT_EQ(rows.at(i).path.size(), 21u);
    }
    // Order: L1/R1 outermost, then Retio_L2, then R2/R1.
    EXPECT_FLOAT_EQ(fw::D_(1, 1), 1.2f);
    EXPECT_FLOAT_EQ(fw::D_(1, 2), 1200);
    EXPECT_FLOAT_EQ(fw::D_(1, 3), 0.9f);
    EXPECT_FLOAT_EQ(fw::D_(1, 4), 1296);  // 0.9 x 1200² / 1000
    EXPECT_FLOAT_EQ(fw::D_(1, ec::kColR2R1), 2);
    EXPECT_FLOAT_EQ(fw::D_(5, ec::kColR2R1), 4);
    EXPECT_FLOAT_EQ(fw::D_(35, 3), 1.2f);  // Max reached by repeated addition of 0.05
    EXPECT_FLOAT_EQ(fw::D_(36, 1), 1.3f);
    EXPECT_FLOAT_EQ(fw::D_(70, 4), 2028);  // 1.2 x 1300² / 1000
}

TEST(ExtendedCouplerSweep, OnlyL1R1IsCorrected) {
    struct Case {
        float min, max;
        float wantMin, wantMax;
        bool raisedMin, raisedMax;
    };
    for (const Case& c : {Case{1.0f, 1.3f, 1.15f, 1.3f, true, false}, Case{1.4f, 1.3f, 1.4f, 1.4f, false, true},
                          Case{1.0f, 1.1f, 1.15f, 1.15f, true, true}, Case{1.2f, 1.3f, 1.2f, 1.3f, false, false}}) {
        ec::SweepInputs in = ec::plainDefaults();
        in.l1r1.min = c.min;
        in.l1r1.max = c.max;
        in.retio.min = 2;  // an empty Retio_L2 range is left empty
        const ec::Corrections done = ec::correctL1R1(in);
        EXPECT_EQ(in.l1r1.min, c.wantMin);
        EXPECT_EQ(in.l1r1.max, c.wantMax);
        EXPECT_EQ(done.minRaised, c.raisedMin);
        EXPECT_EQ(done.maxRaised, c.raisedMax);
        EXPECT_EQ(in.retio.min, 2);
    }
}

TEST(ExtendedCouplerSweep, AMinAboveMaxRunsTheMinAlone) {
    ec::SweepInputs in = ec::plainDefaults();
    in.l1r1 = {1.4f, 1.3f, 0.1f};
    ec::SweepReport report;
    recordAll(false, in, report);
    EXPECT_EQ(report.rows, 35);
    for (int i = 1; i <= 35; ++i) EXPECT_FLOAT_EQ(fw::D_(i, 1), 1.4f);

    in = ec::plainDefaults();
    in.retio = {1.3f, 1.2f, 0.05f};  // not corrected: no candidate
    recordAll(false, in, report);
    EXPECT_EQ(report.rows, 0);
    EXPECT_EQ(fw::D_(0, 0), 0);
}

TEST(ExtendedCouplerSweep, ARockerTooShortForTheConstructionSkipsTheCandidate) {
    ec::SweepInputs in = ec::plainDefaults();
    in.r2r1 = {0.05f, 2, 1.95f};  // 0.05 is too short, 2 fits
    ec::SweepReport report;
    recordAll(false, in, report);
    EXPECT_EQ(report.candidates, 28);
    EXPECT_EQ(report.rows, 14);
    for (int i = 1; i <= 14; ++i) EXPECT_FLOAT_EQ(fw::D_(i, ec::kColR2R1), 2);
}

TEST(ExtendedCouplerSweep, EachRowRebuildsItsOwnCandidateWhateverWasComputedLast) {
    for (bool ranked : {false, true}) {
        ec::SweepReport report;
        const auto rows = recordAll(ranked, ranked ? ec::rankedDefaults() : ec::plainDefaults(), report);
        ASSERT_GT(report.rows, 1);
        for (int i = report.rows; i >= 1; --i) {  // backwards: the last candidate is the sweep's
            ec::Candidate c;
            ASSERT_TRUE(ec::rowCandidate(i, ranked, c));
            const Recorded& r = rows.at(i);
            expectSamePoint(c.link.pivot1, r.pivot1, 0.1f);
            expectSamePoint(c.link.pivot2, r.pivot2, 0.1f);
            const auto path = ec::tracerPath(c, false);
            ASSERT_EQ(path.size(), r.path.size()) << i;
            // Rows keep start and end to 0.1 degree: the ranked path may shift by that much.
            const float tol = ranked ? 0.003f * c.link.R1 : 0.2f;
            for (std::size_t j = 0; j < path.size(); ++j) expectSamePoint(path[j], r.path[j], tol);
        }
    }
}

TEST(ExtendedCouplerSweep, RetioL2ReachesOneExactlyFromPointNineButNotFromPointFive) {
    const auto fromNine = ec::loopValues({0.9f, 1.2f, 0.05f}, 0.0001f);
    ASSERT_EQ(fromNine.size(), 7u);
    EXPECT_EQ(fromNine[2], 1.0f);
    const auto fromFive = ec::loopValues({0.5f, 1.2f, 0.1f}, 0.0001f);
    ASSERT_EQ(fromFive.size(), 8u);
    EXPECT_NE(fromFive[5], 1.0f);
    EXPECT_EQ(fromFive[5], std::nextafter(1.0f, 2.0f));  // 1.0000001
}

TEST(ExtendedCouplerSweep, InputsTheSolvesCannotTakeAreRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        void (*change)(ec::SweepInputs&);
        const char* message;
    };
    const Case cases[] = {
        {"R1 0", [](ec::SweepInputs& in) { in.R1 = 0; }, ec::kR1NotPositive},
        {"R1 negative", [](ec::SweepInputs& in) { in.R1 = -1000; }, ec::kR1NotPositive},
        {"R1 NaN", [](ec::SweepInputs& in) { in.R1 = std::numeric_limits<float>::quiet_NaN(); }, ec::kR1NotPositive},
        {"R2/R1 Min 0", [](ec::SweepInputs& in) { in.r2r1.min = 0; }, ec::kR2R1NotPositive},
        {"R2/R1 Min negative", [](ec::SweepInputs& in) { in.r2r1.min = -2; }, ec::kR2R1NotPositive},
        {"L1/R1 Step 0", [](ec::SweepInputs& in) { in.l1r1.step = 0; }, ec::kZeroStep},
        {"Retio_L2 Step 0", [](ec::SweepInputs& in) { in.retio.step = 0; }, ec::kZeroStep},
        {"R2/R1 Step 0", [](ec::SweepInputs& in) { in.r2r1.step = 0; }, ec::kZeroStep},
        {"Step below the value's precision", [](ec::SweepInputs& in) { in.r2r1.step = 1e-8f; }, ec::kZeroStep},
        {"too many candidates",
         [](ec::SweepInputs& in) {
             in.r2r1 = {2, 400, 0.001f};
         },
         ec::kTooMany},
        {"R1 beyond single precision", [](ec::SweepInputs& in) { in.R1 = 1e30f; }, ec::kTooLarge},
        {"Retio_L2 beyond single precision", [](ec::SweepInputs& in) { in.retio.max = 1e35f; }, ec::kTooMany},
        {"R2/R1 beyond single precision",
         [](ec::SweepInputs& in) {
             in.r2r1 = {1e36f, 1e36f, 1e36f};
         },
         ec::kTooLarge},
        {"endless Max", [](ec::SweepInputs& in) { in.retio.max = std::numeric_limits<float>::infinity(); },
         ec::kTooMany},
    };
    (void)nan;
    for (const Case& c : cases) {
        ec::SweepInputs in = ec::plainDefaults();
        c.change(in);
        EXPECT_EQ(ec::inputRefusal(in), c.message) << c.what;
    }
    EXPECT_EQ(ec::inputRefusal(ec::plainDefaults()), "");
    ec::SweepInputs fine = ec::plainDefaults();
    fine.r2r1.step = -0.5f;  // a negative step only runs no candidate
    EXPECT_EQ(ec::inputRefusal(fine), "");
    EXPECT_TRUE(headless().boxes.empty());
}

TEST(ExtendedCouplerSweep, AFullTableEndsTheSweep) {
    ec::SweepInputs in = ec::plainDefaults();
    in.r2r1 = {2, 4, 0.001f};  // 2 x 7 x 2001 candidates
    ASSERT_EQ(ec::inputRefusal(in), "");
    ec::SweepReport report;
    recordAll(false, in, report);
    EXPECT_TRUE(report.tableFull);
    EXPECT_EQ(report.rows, ec::kMostRows);
    EXPECT_EQ(fw::D_(0, 0), ec::kMostRows);
}

TEST(ExtendedCouplerRankedSweep, TheDefaultsTryFortyTwoCandidatesAndAcceptTheKnownRows) {
    ec::SweepReport report;
    int considered = 0;
    ec::SweepHooks hooks;
    hooks.considered = [&considered](const ec::Candidate&) { ++considered; };
    report = ec::Calc_Rank(ec::rankedDefaults(), hooks);
    EXPECT_EQ(report.candidates, 42);
    EXPECT_EQ(considered, 42);
    EXPECT_EQ(report.rows, 26);  // the count the defaults have always given
    for (int i = 1; i <= report.rows; ++i) {
        EXPECT_LT(fw::D_(i, 5), fw::D_(i, 6));
        EXPECT_GT(fw::D_(i, 7), 0);
    }
}

TEST(ExtendedCouplerRankedSweep, HeightPerStrokeIsInPercent) {
    ec::Candidate c;
    c.xMax = 1500;
    c.xMin = 500;
    c.H = 5;
    EXPECT_FLOAT_EQ(ec::heightPerStroke(c), 0.5f);
    ec::writeRow(1, c, ec::kRankedColumns);
    EXPECT_FLOAT_EQ(fw::D_(1, 7), 0.5f);
    c.xMin = c.xMax;  // no stroke: no percentage
    EXPECT_EQ(ec::heightPerStroke(c), 0);
}

TEST(ExtendedCouplerRankedSweep, TheExactRatioSkipsTheDipAndMiddleTests) {
    // Straight-line linkages judged once as the exact ratio and once as the
    // ratio just below it: only the dip and middle tests tell them apart, and
    // they only ever reject.
    int accepted = 0;
    for (float l1r1 : {1.15f, 1.2f, 1.3f, 1.5f, 2.0f})
        for (float r2r1 : {1.5f, 2.0f, 3.0f, 3.5f, 4.0f, 6.0f}) {
            const float R1 = 1000, L1 = l1r1 * R1;
            ec::Candidate straight;
            straight.retio = 1;
            ec::rankedCandidate(R1, L1, L1 * L1 / R1, r2r1, straight);
            ec::Candidate below = straight;
            below.retio = std::nextafter(1.0f, 0.0f);
            const bool exact = ec::accept(straight);
            accepted += exact;
            EXPECT_FALSE(!exact && ec::accept(below)) << l1r1 << " " << r2r1;
        }
    EXPECT_GT(accepted, 0);
}

// H / St of straight-line linkages (Retio_L2 1, R1 1000) against the closed
// form: the crank pin on its circle, the rocker pin where the coupler L1
// meets the rocker's circle, the tracer L1²/R1 on past the crank pin. The
// tracer is farthest right at crank 0 (the search's start, 0.01 degree on)
// and farthest left at 180, so St = 2 (L1 + L2 - R1); H is the tracer's rise
// from the start to its highest point, at 90 degrees. Column 7 keeps H / St
// to 2 decimals.
struct StraightCase {
    const char* name;
    float l1r1, r2r1;
    double H, St, percent;  // closed form, H measured from crank 0.01
    float from, step;       // an L1/R1 run that reaches l1r1 by one step
};

void PrintTo(const StraightCase& k, std::ostream* os) { *os << k.name; }

class RankedStraightLine : public testing::TestWithParam<StraightCase> {};

TEST_P(RankedStraightLine, HeightPerStrokeAgreesWithTheClosedForm) {
    const StraightCase k = GetParam();
    EXPECT_NEAR(100 * k.H / k.St, k.percent, 0.001);
    // The linkage alone, and reached by one step from the L1/R1 below it:
    // the 21st position of the height scan, which the stepping rounds to
    // either side of 90, counts in both.
    for (const ec::Range l1r1 : {ec::Range{k.l1r1, k.l1r1, 0.1f}, ec::Range{k.from, k.l1r1, k.step}}) {
        SCOPED_TRACE(l1r1.min);
        ec::SweepInputs in = ec::rankedDefaults();
        in.l1r1 = l1r1;
        in.retio = {1, 1, 0.05f};
        in.r2r1 = {k.r2r1, k.r2r1, 0.5f};
        ec::correctL1R1(in);
        const ec::SweepReport report = ec::Calc_Rank(in, {});
        ASSERT_GE(report.rows, 1);
        const int row = report.rows;  // the last L1/R1 comes last
        EXPECT_NEAR(fw::D_(row, 1), k.l1r1, 1e-4);
        EXPECT_NEAR(fw::D_(row, 7), k.percent, 0.006);
    }
}

// The linkage (1.3, 3) and the Sample's six straight-line rows.
INSTANTIATE_TEST_SUITE_P(
    Closed, RankedStraightLine,
    testing::Values(StraightCase{"L1R1_1_2_R2R1_3", 1.2f, 3, 432.51, 4400, 9.830, 1.15f, 0.05f},
                    StraightCase{"L1R1_1_2_R2R1_3_5", 1.2f, 3.5f, 412.30, 4400, 9.371, 1.15f, 0.05f},
                    StraightCase{"L1R1_1_2_R2R1_4", 1.2f, 4, 399.14, 4400, 9.071, 1.15f, 0.05f},
                    StraightCase{"L1R1_1_3_R2R1_3", 1.3f, 3, 454.66, 4600, 9.884, 1.2f, 0.1f},
                    StraightCase{"L1R1_1_3_R2R1_3_5", 1.3f, 3.5f, 437.38, 4600, 9.508, 1.2f, 0.1f},
                    StraightCase{"L1R1_1_3_R2R1_4", 1.3f, 4, 426.18, 4600, 9.265, 1.2f, 0.1f}),
    [](const testing::TestParamInfo<StraightCase>& info) { return std::string(info.param.name); });

// The Sample sorted by H / St: the three straight-line rows of L1/R1 1.3
// hold the closed form's 9.884, 9.508, 9.265 (within the sweep's grid step).
TEST(ExtendedCouplerRankedSweep, TheSamplesStraightLineRowsOfL1R1OnePointThree) {
    const ec::SweepReport report = ec::Calc_Rank(ec::rankedDefaults(), {});
    std::vector<float> percents;
    for (int i = 1; i <= report.rows; ++i)
        if (std::fabs(fw::D_(i, 1) - 1.3f) < 1e-4f && fw::D_(i, 3) == 1) percents.push_back(fw::D_(i, 7));
    ASSERT_EQ(percents.size(), 3u);  // R2/R1 3, 3.5 and 4
    EXPECT_NEAR(percents[0], 9.884f, 0.005f);
    EXPECT_NEAR(percents[1], 9.508f, 0.005f);
    EXPECT_NEAR(percents[2], 9.265f, 0.005f);
}

}  // namespace
}  // namespace sweeps_test
