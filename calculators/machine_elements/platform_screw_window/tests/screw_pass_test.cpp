#include "platform_screw_window/screw_pass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "linear_motion/ball_screw_catalog.h"

namespace {

using platform_screw_window::LiftDuty;
using platform_screw_window::ScrewPass;
using platform_screw_window::screwPass;
using platform_screw_window::ScrewRow;

class ScrewPassTest : public ::testing::Test {
protected:
    void SetUp() override { linear_motion::d_Mkr_BSc(); }
};

// Torque (kgf m, as listed) times angular speed: the motor output of one
// row in kW.
double rowPower(const ScrewRow& r) { return r.torque * 9.8 / 1000 * 2 * 3.14159265358979 * r.n / 60; }

// 5000 kgf over 188 mm, 50000 reciprocations, Kf 1, 30 s: W = 49 kN, the
// motor rating W S / (0.95 T1) = 0.323 kW whatever the lead, 833 h
// required.
TEST_F(ScrewPassTest, WorkedExample) {
    const ScrewPass pass = screwPass({.load = 5000, .S = 188, .N = 50000, .Kf = 1, .T1 = 30});
    EXPECT_FLOAT_EQ(pass.W, 49);
    EXPECT_NEAR(pass.P, 49 * 0.188 / (0.95 * 30), 1e-6);
    EXPECT_NEAR(pass.P, 0.323, 5e-4);
    EXPECT_FLOAT_EQ(pass.Lh_req, 833);
    ASSERT_FALSE(pass.rows.empty());
    for (const ScrewRow& r : pass.rows) {
        // Every row is a candidate: it carries W statically and reaches N.
        EXPECT_GE(linear_motion::Bsc_(r.row, 5), 49) << r.designation;
        EXPECT_GE(r.reciprocations, 50000) << r.designation;
        // Rounding to 3 digits of torque and speed keeps within 1 %.
        EXPECT_NEAR(rowPower(r), 0.323, 0.0033) << r.designation;
        EXPECT_FLOAT_EQ(r.Ca, std::round(linear_motion::Bsc_(r.row, 4) / 9.8f * 100) / 100) << r.designation;
    }
}

// 120 s a stroke quarters each speed and the motor rating; the lives in
// revolutions and reciprocations do not change.
TEST_F(ScrewPassTest, FourTimesTheTimeQuartersSpeedAndPower) {
    const ScrewPass fast = screwPass({.load = 5000, .S = 188, .N = 50000, .Kf = 1, .T1 = 30});
    const ScrewPass slow = screwPass({.load = 5000, .S = 188, .N = 50000, .Kf = 1, .T1 = 120});
    ASSERT_EQ(fast.rows.size(), slow.rows.size());
    EXPECT_NEAR(slow.P, fast.P / 4, 1e-6);
    EXPECT_FLOAT_EQ(slow.Lh_req, 3330);
    for (std::size_t i = 0; i < fast.rows.size(); ++i) {
        EXPECT_EQ(slow.rows[i].row, fast.rows[i].row);
        EXPECT_NEAR(slow.rows[i].n, fast.rows[i].n / 4, fast.rows[i].n * 0.005) << fast.rows[i].designation;
        EXPECT_EQ(slow.rows[i].reciprocations, fast.rows[i].reciprocations);
    }
}

// The second build's duty, 7100 kgf over 200 mm and 10000 reciprocations:
// W = 69.58 kN and 2 x 30 x 10000 / 3600 = 167 h.
TEST_F(ScrewPassTest, SecondBuildDuty) {
    const ScrewPass pass = screwPass({.load = 7100, .S = 200, .N = 10000, .Kf = 1, .T1 = 30});
    EXPECT_FLOAT_EQ(pass.W, 69.58f);
    EXPECT_FLOAT_EQ(pass.Lh_req, 167);
    EXPECT_FALSE(pass.rows.empty());
}

// A light load: more than ten screws qualify; the first ten of the catalog
// are listed, then by shaft diameter, equal diameters in catalog order.
TEST_F(ScrewPassTest, OverTenListsTheFirstTenByDiameter) {
    const ScrewPass pass = screwPass({.load = 1000, .S = 188, .N = 50000, .Kf = 1, .T1 = 30});
    const float W = 9.8f;
    std::vector<int> qualifying;
    for (int j = 1; j <= static_cast<int>(linear_motion::Bsc_(0, 0)); ++j) {
        const double L = std::pow(linear_motion::Bsc_(j, 4) / W, 3) * 1e6;
        if (linear_motion::Bsc_(j, 5) >= W && L * linear_motion::Bsc_(j, 3) / 188 / 2 >= 50000) qualifying.push_back(j);
    }
    ASSERT_GT(qualifying.size(), 10u);
    ASSERT_EQ(pass.rows.size(), 10u);
    std::vector<int> listed;
    for (const ScrewRow& r : pass.rows) listed.push_back(r.row);
    std::vector<int> sortedListed = listed;
    std::sort(sortedListed.begin(), sortedListed.end());
    EXPECT_EQ(sortedListed, std::vector<int>(qualifying.begin(), qualifying.begin() + 10));
    for (std::size_t i = 1; i < pass.rows.size(); ++i) {
        const ScrewRow& a = pass.rows[i - 1];
        const ScrewRow& b = pass.rows[i];
        EXPECT_TRUE(a.Do < b.Do || (a.Do == b.Do && a.row < b.row)) << a.designation << " / " << b.designation;
    }
}

// A load above every static rating lists nothing; the largest rating is
// what the window reports.
TEST_F(ScrewPassTest, LoadAboveEveryStaticRating) {
    const float most = platform_screw_window::largestCoa();
    const float load = most * 1000 / 9.8f + 100;
    const ScrewPass pass = screwPass({.load = load, .S = 188, .N = 100, .Kf = 1, .T1 = 30});
    EXPECT_TRUE(pass.rows.empty());
    EXPECT_GT(pass.W, most);
    EXPECT_EQ(pass.P, 0);
}

// A value that is not a finite positive number lists nothing (and does not
// divide by it).
TEST_F(ScrewPassTest, UnusableDutyListsNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const LiftDuty good{.load = 5000, .S = 188, .N = 50000, .Kf = 1, .T1 = 30};
    for (float bad : {0.0f, -1.0f, nan, inf}) {
        for (int field = 0; field < 5; ++field) {
            LiftDuty d = good;
            float* v[] = {&d.load, &d.S, &d.N, &d.Kf, &d.T1};
            *v[field] = bad;
            const ScrewPass pass = screwPass(d);
            EXPECT_TRUE(pass.rows.empty()) << field << " " << bad;
            EXPECT_EQ(pass.P, 0) << field << " " << bad;
        }
    }
    EXPECT_EQ(platform_screw_window::mostReciprocations({.load = nan, .S = 188, .N = 1, .Kf = 1, .T1 = 30}), 0);
}

}  // namespace
