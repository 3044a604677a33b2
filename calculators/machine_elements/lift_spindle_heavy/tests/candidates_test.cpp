#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "fw/rounding.h"
#include "lift_spindle_heavy.h"
#include "linear_motion/ball_screw_catalog.h"

namespace {

using lift_spindle_heavy::CandidateList;
using lift_spindle_heavy::liftCandidates;
using lift_spindle_heavy::LiftDuty;
using lift_spindle_heavy::ScrewCandidate;
using linear_motion::Bsc_;

class LiftCandidates : public ::testing::Test {
protected:
    void SetUp() override { linear_motion::d_Mkr_BSc(); }
    void TearDown() override { linear_motion::d_Mkr_BSc(); }

    static std::vector<std::string> names(const CandidateList& list) {
        std::vector<std::string> out;
        for (const ScrewCandidate& c : list.rows) out.push_back(c.designation);
        return out;
    }
};

constexpr LiftDuty kWorked{.F = 80, .S = 200, .T = 30, .Kf = 1.2f, .N = 10000};

// F 80 kN, S 200 mm, T 30 s, Kf 1.2, N 10000: five screws by life, the
// motor rating 0.561 kW.
TEST_F(LiftCandidates, WorkedExampleListsFiveScrewsByLife) {
    const CandidateList list = liftCandidates(kWorked);
    EXPECT_EQ(names(list), (std::vector<std::string>{"BLK 5050-3.6", "WTF 50100-3", "BLK 4040-7.2", "BTK 5016-5.3",
                                                     "BLK 5050-7.2"}));
    std::vector<float> lives;
    for (const ScrewCandidate& c : list.rows) lives.push_back(c.Lh);
    EXPECT_EQ(lives, (std::vector<float>{177, 225, 251, 622, 1050}));
    EXPECT_EQ(fw::Pround_Sig(list.P, 3), 0.561f);
    // The same for every row: F S / (950 T).
    EXPECT_NEAR(list.P, 80.0 * 200 / (950 * 30), 1e-6);

    // BTK 5016-5.3: L = (93.8 / 96)^3 10^6 = 932,813 revolutions at 25 rpm.
    const ScrewCandidate& screw = list.rows[3];
    EXPECT_NEAR(std::pow(93.8 / 96, 3) * 1e6, 932813, 1);
    EXPECT_EQ(screw.L, 933000);
    EXPECT_EQ(screw.n, 25);
    EXPECT_EQ(screw.Ls, 14.9f);
    EXPECT_EQ(screw.Nr, 37300);
    EXPECT_EQ(screw.Tq, 214);
    EXPECT_EQ(screw.row, 19);
}

// Each listed row carries its own catalog figures after the sort, the
// flange thickness (not printed, drawn) included.
TEST_F(LiftCandidates, EveryFieldMovesWithItsRow) {
    for (const LiftDuty& duty : {kWorked, LiftDuty{.F = 5, .S = 300, .T = 45, .Kf = 1.5f, .N = 50}}) {
        const CandidateList list = liftCandidates(duty);
        ASSERT_GE(list.rows.size(), 5u);
        for (const ScrewCandidate& c : list.rows) {
            const int j = c.row;
            EXPECT_EQ(c.designation + std::string(12 - c.designation.size(), ' '), linear_motion::Bsc_Name(j));
            EXPECT_EQ(c.d, Bsc_(j, 2));
            EXPECT_EQ(c.Ph, Bsc_(j, 3));
            EXPECT_EQ(c.C0a, Bsc_(j, 5));
            EXPECT_EQ(c.nutD, Bsc_(j, 11));
            EXPECT_EQ(c.nutL, Bsc_(j, 12));
            EXPECT_EQ(c.flangeD1, Bsc_(j, 13));
            EXPECT_EQ(c.flangeB, Bsc_(j, 14));
            EXPECT_EQ(c.flangeT, Bsc_(j, 15));
            EXPECT_GE(c.C0a, duty.F);
            EXPECT_GE(c.Nr, fw::Pround_Sig(duty.N, 3));
        }
        for (std::size_t k = 1; k < list.rows.size(); ++k) EXPECT_LE(list.rows[k - 1].Lh, list.rows[k].Lh);
    }
}

// The static rating bounds the load, equal included; reciprocations bound
// the life.
TEST_F(LiftCandidates, StaticRatingAndReciprocationsFilter) {
    struct Case {
        float F, N;
        std::vector<std::string> listed;
    };
    const Case cases[] = {
        {315.2f, 1, {"BTK 5016-5.3"}},
        {315.3f, 1, {}},
        {80, 62700, {"BLK 5050-7.2"}},
        {80, 62900, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(names(liftCandidates({.F = c.F, .S = 200, .T = 30, .Kf = 1.2f, .N = c.N})), c.listed)
            << "F " << c.F << " N " << c.N;
    EXPECT_EQ(lift_spindle_heavy::largestC0a(), 315.2f);
    EXPECT_EQ(lift_spindle_heavy::mostReciprocations(kWorked), 62800);
}

// Two screws of the same life keep their catalog order.
TEST_F(LiftCandidates, EqualLivesKeepCatalogOrder) {
    // BTK 4512-5.3 (row 18) given the ratings and lead of BTK 5016-5.3.
    for (int col : {3, 4, 5}) Bsc_(18, col) = Bsc_(19, col);
    const CandidateList list = liftCandidates(kWorked);
    ASSERT_EQ(list.rows.size(), 6u);
    EXPECT_EQ(list.rows[3].designation, "BTK 4512-5.3");
    EXPECT_EQ(list.rows[4].designation, "BTK 5016-5.3");
    EXPECT_EQ(list.rows[3].Lh, list.rows[4].Lh);
}

// A duty that is no duty lists nothing.
TEST_F(LiftCandidates, UnusableDutyListsNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (const LiftDuty& duty :
         {LiftDuty{0, 200, 30, 1.2f, 10}, LiftDuty{80, -200, 30, 1.2f, 10}, LiftDuty{80, 200, 0, 1.2f, 10},
          LiftDuty{80, 200, 30, 0, 10}, LiftDuty{80, 200, 30, 1.2f, 0}, LiftDuty{nan, 200, 30, 1.2f, 10},
          LiftDuty{80, inf, 30, 1.2f, 10}}) {
        const CandidateList list = liftCandidates(duty);
        EXPECT_TRUE(list.rows.empty());
        EXPECT_EQ(list.P, 0);
    }
    // An empty catalog too.
    Bsc_(0, 0) = 0;
    EXPECT_TRUE(liftCandidates(kWorked).rows.empty());
    EXPECT_EQ(lift_spindle_heavy::largestC0a(), 0);
}

}  // namespace
