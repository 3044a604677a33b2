#include <gtest/gtest.h>

#include <string>

#include "gear_drives/reducer_selection.h"
#include "gears/cycloidal_reducer_catalog.h"
#include "svc/headless.h"

namespace {

using gear_drives::c_RedMB_V;
using gear_drives::RedSel;

class ReducerSelection : public ::testing::Test {
protected:
    void SetUp() override {
        gears::d_Red_Mkr_Rate();
        gears::d_Red_Mkr_Dim();
    }
    svc::ScopedHeadless services;
};

TEST_F(ReducerSelection, RatingCatalogEfficiencyAfterLoading) { EXPECT_FLOAT_EQ(gears::RedM_(1, 8), .924f); }

// 60 Hz, 1 kgf m at 100 rpm: ratio 17 runs at 106 rpm; 0.1 kW gives only
// 0.85 kgf m, 0.2 kW 1.7.
TEST_F(ReducerSelection, SlowestSpeedThenSmallestMotor) {
    ASSERT_TRUE(c_RedMB_V(60, 1, 100));
    EXPECT_EQ(RedSel.RED_Name, "CNVM02-5075-B  ");
    EXPECT_FLOAT_EQ(RedSel.RED_PM, .2f);
    EXPECT_FLOAT_EQ(RedSel.RED_Retio, 17);
    EXPECT_FLOAT_EQ(RedSel.RED_Ns, 106);
    EXPECT_FLOAT_EQ(RedSel.RED_Tor, 1.7f);
    EXPECT_FLOAT_EQ(RedSel.Red_Ds, 18);
    // The dimension row's lengths: shaft end 46, overall 298, motor 42.
    EXPECT_FLOAT_EQ(RedSel.U16, 46);
    EXPECT_FLOAT_EQ(RedSel.U26, 46 - 40);
    EXPECT_FLOAT_EQ(RedSel.U610, 42);
    EXPECT_FLOAT_EQ(RedSel.U611, 298 - 46);
    EXPECT_TRUE(services->boxes.empty());

    ASSERT_TRUE(c_RedMB_V(50, 1, 100));
    EXPECT_FLOAT_EQ(RedSel.RED_Retio, 15);
    EXPECT_FLOAT_EQ(RedSel.RED_Ns, 100);
    EXPECT_FLOAT_EQ(RedSel.RED_PM, .2f);
}

// The table is sorted by the 50 Hz speed, equal speeds by power, whatever
// the frequency asked.
TEST_F(ReducerSelection, SortsRatingsBySpeedKeepingPowerOrder) {
    c_RedMB_V(60, 1, 100);
    const int n = static_cast<int>(gears::RedM_(0, 0));
    for (int r = 2; r <= n; ++r) {
        ASSERT_LE(gears::RedM_(r - 1, 3), gears::RedM_(r, 3)) << r;
        if (gears::RedM_(r - 1, 3) == gears::RedM_(r, 3)) {
            ASSERT_LE(gears::RedM_(r - 1, 1), gears::RedM_(r, 1)) << r;
        }
    }
}

// No reducer, or another frequency: the message, false, and the previous
// choice kept.
TEST_F(ReducerSelection, FailuresKeepThePreviousChoice) {
    ASSERT_TRUE(c_RedMB_V(60, 1, 100));
    struct Case {
        float Hz, Tor, Ns;
        const char* message;
    };
    const Case cases[] = {
        {60, 1, 601, "Imax =  43 でも 仕様を満足しない "},
        {50, 1, 501, "Imax =  43 でも 仕様を満足しない "},
        {55, 1, 100, "電源周波数は 50(Hz) か 60(Hz) の 何れか    now =  55"},
        {60, 1e9f, 100, "Imax =  43 でも 仕様を満足しない "},
    };
    for (const Case& c : cases) {
        services->boxes.clear();
        EXPECT_FALSE(c_RedMB_V(c.Hz, c.Tor, c.Ns)) << c.Ns;
        ASSERT_EQ(services->boxes.size(), 1u);
        EXPECT_EQ(services->boxes[0].prompt, c.message);
        EXPECT_EQ(services->boxes[0].title, "Sub c_RedMB_V");
        EXPECT_EQ(RedSel.RED_Name, "CNVM02-5075-B  ");
    }
}

// Every choice reaches the speed and torque asked, for a sweep of both.
TEST_F(ReducerSelection, ChoiceReachesSpeedAndTorque) {
    for (float Ns : {5.f, 20.f, 43.6f, 100.f, 300.f, 580.f})
        for (float Tor : {.5f, 4.59f, 10.f, 40.f}) {
            if (!c_RedMB_V(60, Tor, Ns)) continue;
            EXPECT_GE(RedSel.RED_Ns, Ns);
            EXPECT_GE(RedSel.RED_Tor, Tor);
            const int d = RedSel.RedMB_V_i;
            EXPECT_LE(gears::RedMB_V_(d, 2), RedSel.RED_Retio);
            EXPECT_GE(gears::RedMB_V_(d, 3), RedSel.RED_Retio);
        }
}

}  // namespace
