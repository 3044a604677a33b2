#include <gtest/gtest.h>

#include <cmath>

#include "chains/chain_catalog.h"
#include "general_drive.h"
#include "motor_ratings/motor_ratings.h"

namespace {

using namespace sprocket_drive_general;

class GeneralDrive : public ::testing::Test {
protected:
    void SetUp() override {
        chains::d_Chain_RS();
        motor_ratings::Pm_Table();
    }
};

// 140 kgf m at 250 rpm, ratio 3, Doo max 350, 15 teeth, smooth drive.
TEST_F(GeneralDrive, Sample1) {
    const DriveResult r = selectDrive({140, 250, 3, 350, 15, 1});
    EXPECT_NEAR(r.Preq, 35.93, 0.005);
    EXPECT_FLOAT_EQ(r.Pm, 37);
    EXPECT_FLOAT_EQ(r.nD, 750);
    ASSERT_EQ(r.tables.size(), 2u);
    ASSERT_EQ(r.tables[0].rows.size(), 1u);
    const DriveRow& one = r.tables[0].rows[0];
    EXPECT_FLOAT_EQ(one.No, 80);
    EXPECT_FLOAT_EQ(one.Z1, 15);
    EXPECT_FLOAT_EQ(one.Z2, 45);
    EXPECT_FLOAT_EQ(one.Doo, 388.2f);
    const DriveTable& two = r.tables[1];
    EXPECT_FLOAT_EQ(two.factor, 1.7f);
    ASSERT_EQ(two.rows.size(), 5u);
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_FLOAT_EQ(two.rows[k].No, 60);
        EXPECT_FLOAT_EQ(two.rows[k].Z1, 15 + static_cast<float>(k));
        EXPECT_TRUE(two.rows[k].sufficient);
    }
    EXPECT_FLOAT_EQ(two.rows.front().Doo, 291.2f);
    EXPECT_FLOAT_EQ(two.rows.back().Doo, 363.9f);
}

// 360 kgf m at 20 rpm, ratio 2.533, Doo max 500, 15 teeth, medium shock.
TEST_F(GeneralDrive, Sample2) {
    const DriveResult r = selectDrive({360, 20, 2.533f, 500, 15, 1.3f});
    EXPECT_NEAR(r.Preq, 7.39, 0.005);
    EXPECT_FLOAT_EQ(r.Pm, 7.5f);
    EXPECT_FLOAT_EQ(r.Pd, 9.75f);
    EXPECT_NEAR(r.nD, 50.66, 1e-4);
    ASSERT_GE(r.tables.size(), 1u);
    const DriveTable& one = r.tables[0];
    ASSERT_EQ(one.rows.size(), 2u);
    EXPECT_FLOAT_EQ(one.rows[0].No, 120);
    EXPECT_FLOAT_EQ(one.rows[0].Z2, 37);
    EXPECT_FLOAT_EQ(one.rows[1].No, 120);
    EXPECT_FLOAT_EQ(one.rows[1].Z2, 40);
    const CatalogNote n = catalogNote();
    EXPECT_FLOAT_EQ(n.torque, 392.2f);
    EXPECT_FLOAT_EQ(n.power, 8.05f);
    EXPECT_FLOAT_EQ(n.rating, 11);
    EXPECT_FLOAT_EQ(n.tension, 1730);
}

// The row formulas against their closed forms: pitch and outside
// diameters, an even link count, the centre distance from it.
TEST_F(GeneralDrive, RowClosedForms) {
    const DriveResult r = selectDrive({140, 250, 3, 350, 15, 1});
    for (const DriveTable& t : r.tables)
        for (const DriveRow& d : t.rows) {
            const double P = d.P, z1 = d.Z1, z2 = d.Z2, deg = M_PI / 180;
            const double Do1 = P * (0.6 + 1 / std::tan(180 / z1 * deg)), Do2 = P * (0.6 + 1 / std::tan(180 / z2 * deg));
            EXPECT_NEAR(d.Do1, Do1, 0.5);
            EXPECT_NEAR(d.Cmin, (Do1 + Do2) / 2, 0.05);
            EXPECT_EQ(std::fmod(d.Lp, 2.0f), 0);
            const double a = 2 * d.Lp - z1 - z2;
            EXPECT_NEAR(d.C, P * (a + std::sqrt(a * a - 8 / (M_PI * M_PI) * (z2 - z1) * (z2 - z1))) / 8, 0.06);
            EXPECT_GE(d.C, d.Cmin);
            EXPECT_NEAR(d.safety, d.Fa / d.Freq, 0.01 * d.safety);
        }
}

// No chain carries the tension: the largest stands in, marked, with its
// safety below 1; a least tooth count above 20 gives empty tables, below 3
// none at all.
TEST_F(GeneralDrive, EdgeCases) {
    const DriveResult big = selectDrive({5000, 10, 1, 5000, 15, 1});
    ASSERT_FALSE(big.tables.empty());
    const DriveRow& d = big.tables[0].rows[0];
    EXPECT_FLOAT_EQ(d.No, 240);
    EXPECT_FALSE(d.sufficient);
    EXPECT_LT(d.safety, 1);
    const DriveResult high = selectDrive({140, 250, 3, 350, 21, 1});
    ASSERT_EQ(high.tables.size(), 4u);
    for (const DriveTable& t : high.tables) EXPECT_TRUE(t.rows.empty());
    EXPECT_TRUE(selectDrive({140, 250, 3, 350, 2, 1}).teethTooFew);
    // Above the largest standard motor: FNPm's box, and no table.
    const DriveResult huge = selectDrive({100000, 100, 2, 5000, 15, 1});
    EXPECT_TRUE(huge.noMotor);
    EXPECT_TRUE(huge.tables.empty());
}

}  // namespace
