/*
 * Checks the loaded disc spring tables against a separate typed-in copy of the values, against the
 * loads that their own curve coefficients give, and after cells have been overwritten and loaded
 * again. The tables are globals, so the fixture fills both series before each of its tests, and a
 * test that changes a cell relies on a later load to put it back. The last test stands outside the
 * fixture: it loads the tables itself and then runs the registered resets.
 */
#include "springs/disc_spring_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "resets/registry.h"
#include "springs/spring_rows.h"
#include "svc/headless.h"

namespace {

using springs::CDS_1_;
using springs::CDS_2_;

class DiscSpringTables : public ::testing::Test {
protected:
    void SetUp() override {
        // The loaders fill separate tables, so their order does not matter.
        springs::d_Sarabane_L();

        springs::d_Sarabane_H();
    }
    svc::ScopedHeadless services;
};

// clang-format off
const float kLight[21][12] = {
    {4, 4.2f, 8, 0.3f, 0.55f, 9, 96, 12, 134, 37.88f, 0.552f, -2.956f},
    {5, 5.2f, 10, 0.4f, 0.7f, 16, 93, 21, 131, 57.04f, 0.5245f, -5.085f},
    {6, 6.2f, 12.5f, 0.5f, 0.85f, 22, 81, 30, 113, 82.35f, 0.6648f, -3.845f},
    {7, 7.2f, 14, 0.5f, 0.9f, 21, 80, 28, 112, 66.62f, 0.6079f, -4.044f},
    {8, 8.2f, 16, 0.6f, 1.05f, 31, 81, 42, 113, 95.81f, 0.6669f, -4.432f},
    {9, 9.2f, 18, 0.7f, 1.2f, 42, 81, 58, 113, 127.8f, 0.7308f, -4.405f},
    {10, 10.2f, 20, 0.8f, 1.35f, 56, 81, 76, 114, 151.3f, 0.686f, -6.414f},
    {11, 11.2f, 22.5f, 0.8f, 1.45f, 54, 79, 72, 110, 124.5f, 0.6432f, -6.428f},
    {12, 12.2f, 25, 0.9f, 1.6f, 66, 74, 88, 104, 144.7f, 0.6478f, -7.315f},
    {14, 14.2f, 28, 1, 1.8f, 85, 79, 115, 113, 174.1f, 0.6947f, -7.093f},
    {16, 16.3f, 31.5f, 1.2f, 2.1f, 130, 85, 175, 119, 242.6f, 0.6856f, -10.31f},
    {18, 18.3f, 35.5f, 1.2f, 2.2f, 120, 79, 155, 107, 199.6f, 0.5718f, -14.32f},
    {20, 20.4f, 40, 1.6f, 2.75f, 235, 85, 320, 120, 370.8f, 0.7262f, -13.07f},
    {22, 22.4f, 45, 1.8f, 3.1f, 300, 85, 400, 118, 426.5f, 0.672f, -19.3f},
    {25, 25.4f, 50, 2, 3.4f, 355, 82, 485, 117, 483.1f, 0.7412f, -15.89f},
    {28, 28.5f, 56, 2, 3.6f, 340, 79, 455, 112, 416.9f, 0.6874f, -17.58f},
    {30, 31, 63, 2.5f, 4.25f, 540, 79, 735, 111, 618.9f, 0.7354f, -20.92f},
    {35, 36, 71, 2.5f, 4.5f, 515, 77, 685, 107, 539, 0.6759f, -23.97f},
    {40, 41, 80, 3, 5.3f, 800, 83, 1070, 116, 754.1f, 0.6939f, -30.87f},
    {45, 46, 90, 3.5f, 6, 1060, 81, 1440, 113, 925.9f, 0.7366f, -31.14f},
    {50, 51, 100, 3.5f, 6.3f, 1000, 76, 1335, 107, 818.8f, 0.6925f, -33.73f},
};
// clang-format on

// clang-format off
const float kHeavy[17][12] = {
    {4, 4.2f, 8, 0.4f, 0.6f, 15, 76, 21, 124, 90.29f, 0.6773f, -3.981f},
    {5, 5.2f, 10, 0.5f, 0.75f, 23, 76, 33, 124, 136.7f, 0.7865f, -3.643f},
    {6, 6.2f, 12.5f, 0.7f, 1, 47, 88, 67, 141, 286.3f, 0.784f, -6.38f},
    {7, 7.2f, 14, 0.8f, 1.1f, 56, 84, 81, 133, 301.3f, 0.8278f, -6.649f},
    {8, 8.2f, 16, 0.9f, 1.25f, 71, 84, 105, 136, 371.1f, 0.904f, -5.764f},
    {9, 9.2f, 18, 1, 1.4f, 88, 83, 130, 135, 407, 0.9095f, -6.163f},
    {10, 10.2f, 20, 1.1f, 1.55f, 105, 80, 155, 131, 435.6f, 0.9137f, -6.471f},
    {11, 11.2f, 22.5f, 1.2f, 1.7f, 120, 78, 175, 126, 434.5f, 0.8852f, -7.361f},
    {12, 12.2f, 25, 1.6f, 2.15f, 250, 101, 360, 156, 800.5f, 0.8544f, -15.64f},
    {14, 14.2f, 28, 1.6f, 2.25f, 240, 88, 350, 141, 687.1f, 0.8954f, -11.11f},
    {16, 16.3f, 31.5f, 1.8f, 2.5f, 295, 86, 430, 137, 789.1f, 0.8971f, -12.67f},
    {18, 18.3f, 35.5f, 2, 2.8f, 365, 85, 530, 136, 857.6f, 0.8907f, -14.18f},
    {20, 20.4f, 40, 2.2f, 3.1f, 430, 83, 620, 131, 897.1f, 0.8755f, -15.91f},
    {22, 22.4f, 45, 2.5f, 3.5f, 540, 83, 785, 132, 1038, 0.899f, -16.52f},
    {25, 25.4f, 50, 3, 4.1f, 835, 91, 1220, 145, 1481, 0.9153f, -21.87f},
    {28, 28.5f, 56, 3, 4.3f, 800, 80, 1130, 129, 1180, 0.8289f, -25.94f},
    {30, 31, 63, 3.5f, 4.9f, 1060, 84, 1530, 132, 1489, 0.8878f, -24.95f},
};
// clang-format on

// F = a delta^b + c at a deflection of the given share of h = H - t.
double curveLoad(const fw::Table2<float>& t, int r, double share) {
    // For the first light row h is 0.55 - 0.3 = 0.25 mm, so a share of 0.5 is a deflection of
    // 0.125 mm.
    const double delta = share * (t(r, 5) - t(r, 4));
    // At zero deflection this gives c, which is negative in the listed rows, so the curve does not
    // hold for very small deflections.
    return t(r, 10) * std::pow(delta, t(r, 11)) + t(r, 12);
}

TEST_F(DiscSpringTables, BothSeriesAsListed) {
    const auto light = springs::lightDiscSpringRows();
    const auto heavy = springs::heavyDiscSpringRows();
    // ASSERT stops the test on a wrong count, before the rows are looked at one by one.
    ASSERT_EQ(light.size(), 21u);
    ASSERT_EQ(heavy.size(), 17u);
    // Fields are cut by position, so a missing or extra space would shift those after it.
    for (std::string_view row : light) EXPECT_EQ(row.size(), 64u) << row;
    for (std::string_view row : heavy) EXPECT_EQ(row.size(), 64u) << row;
    // One row spelled out fixes the layout: characters 43 to 49 hold a, here 37.88, and 58 to 64
    // hold c.
    EXPECT_EQ(light.front(), " 4  4.2   8   0.3  0.55    9  96   12 134   37.88 0.552   -2.956");

    // Ties a table to its expected rows, so that both series go through the same checks.
    struct Series {
        const fw::Table2<float>* table;
        const float (*rows)[12];
        int n;
    };
    for (const Series& s : {Series{&CDS_1_, kLight, 21}, Series{&CDS_2_, kHeavy, 17}}) {
        const fw::Table2<float>& t = *s.table;
        SCOPED_TRACE(t.name());
        EXPECT_EQ(t(0, 0), s.n);
        EXPECT_EQ(t(0, 1), 12);
        EXPECT_EQ(t.lastRow(), s.n);
        // Exact equality works because the parsed text and the literal stand for the same decimal
        // and round to the same float. The table counts from 1 and the array from 0, hence the -
        // 1.
        for (int r = 1; r <= s.n; ++r)
            for (int j = 1; j <= 12; ++j) EXPECT_EQ(t(r, j), s.rows[r - 1][j - 1]) << r << ", " << j;
    }
}

TEST_F(DiscSpringTables, TheFittedCurveReproducesTheListedLoads) {
    // The listed loads here are 9 and 12 kgf.
    EXPECT_NEAR(curveLoad(CDS_1_, 1, .5), 9.06, .01);
    EXPECT_NEAR(curveLoad(CDS_1_, 1, .75), 12.08, .01);
    // A share of 1 is the spring pressed flat: nominal 50 has h = 2.8 mm, and 818.8 x 2.8^0.6925 -
    // 33.73 is about 1637 kgf.
    EXPECT_NEAR(curveLoad(CDS_1_, 21, 1), 1637, 1);
    for (const fw::Table2<float>* t : {&CDS_1_, &CDS_2_}) {
        for (int r = 1; r <= (*t)(0, 0); ++r) {
            // Heavy nominal 6: the listed curve gives about 24 % more than the
            // listed loads; both are kept as the maker lists them.
            if (t == &CDS_2_ && r == 3) continue;
            SCOPED_TRACE(t->name() + " " + std::to_string(r));
            // The tolerance is relative because the loads differ so widely: 6 % is 0.54 at 9 kgf
            // but 60 at 1000 kgf.
            EXPECT_NEAR(curveLoad(*t, r, .5), (*t)(r, 6), .06 * (*t)(r, 6));
            EXPECT_NEAR(curveLoad(*t, r, .75), (*t)(r, 8), .06 * (*t)(r, 8));
        }
    }
}

TEST_F(DiscSpringTables, ASecondLoadRestoresTheTables) {
    // Damages a data cell in one table and the row count in the other, so the reload has to
    // restore both kinds.
    CDS_1_(21, 1) = 0;
    CDS_2_(0, 0) = 0;
    springs::d_Sarabane_L();
    springs::d_Sarabane_H();
    EXPECT_EQ(CDS_1_(21, 1), 50);
    EXPECT_EQ(CDS_2_(0, 0), 17);
    // The last heavy row shows that the reload ran to the end.
    EXPECT_EQ(CDS_2_(17, 1), 30);
}

}  // namespace

// The registry of state resets empties the tables, as before every test.
TEST(DiscSpringReset, RegistryEmptiesTheTables) {
    // Loaded first, so that the zeros below come from the reset and not from tables that were
    // never filled.
    springs::d_Sarabane_L();
    springs::d_Sarabane_H();
    resets::runAll();
    // The row count is 0, so a loop bounded by it visits no rows.
    EXPECT_EQ(springs::CDS_1_(0, 0), 0);
    EXPECT_EQ(springs::CDS_2_(0, 0), 0);
}
