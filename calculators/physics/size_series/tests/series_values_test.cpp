/*
 * Checks the lists catalogSeries returns and the value demoValue picks from a fraction and a list.
 * The fixture fills the bearing and cylinder tables before each of its tests, because the catalog
 * series are read from them. The demoValue test needs no fixture, as its whole input is in its
 * arguments.
 */
#include <gtest/gtest.h>

#include <vector>

#include "catalogs/ball_bearings.h"
#include "cylinders/cylinder_catalog.h"
#include "size_series/base_series.h"

namespace {

using size_series::catalogSeries;

class SeriesValues : public ::testing::Test {
protected:
    void SetUp() override {
        catalogs::d_BeaBa();
        cylinders::d_Cyl(cylinders::RowZero::CountAndColumns);
    }
};

TEST_F(SeriesValues, ShaftDiametersStepByFiveThenByTen) {
    // Ten values from 5 to 50 in steps of 5, then fifteen from 60 to 200 in steps of 10.
    const std::vector<float> expected{5,  10,  15,  20,  25,  30,  35,  40,  45,  50,  60,  70, 80,
                                      90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200};
    EXPECT_EQ(catalogSeries(size_series::kShafts), expected);
}

TEST_F(SeriesValues, CatalogSeriesReadTheBearingAndCylinderTables) {
    const std::vector<float> bores = catalogSeries(size_series::kBores);
    ASSERT_EQ(bores.size(), 32u);
    EXPECT_EQ(std::vector<float>(bores.begin(), bores.begin() + 8),
              (std::vector<float>{10, 12, 15, 17, 20, 25, 30, 35}));
    EXPECT_EQ(bores.back(), 200);
    const std::vector<float> outside62 = catalogSeries(size_series::kOutside62);
    ASSERT_EQ(outside62.size(), 32u);
    EXPECT_EQ(outside62.front(), 30);
    EXPECT_EQ(outside62.back(), 360);
    const std::vector<float> outside63 = catalogSeries(size_series::kOutside63);
    ASSERT_EQ(outside63.size(), 32u);
    EXPECT_EQ(outside63.front(), 35);
    EXPECT_EQ(outside63.back(), 420);
    // Always ten bores, whatever the table counts (its row count is 10 here,
    // the other construction types hold more).
    EXPECT_EQ(catalogSeries(size_series::kCylinders),
              (std::vector<float>{40, 50, 63, 80, 100, 125, 140, 160, 180, 200}));
    // Kinds without a catalog, and the unknown kind 0, give an empty list rather than an error.
    EXPECT_TRUE(catalogSeries(size_series::kPreferred).empty());
    EXPECT_TRUE(catalogSeries(size_series::kTyped).empty());
    EXPECT_TRUE(catalogSeries(0).empty());
}

TEST(DemoValue, FirstEightyThenTwoDigitsAvoidingListedValues) {
    // clang-format off
    const struct { double r; std::vector<float> listed; float value; } cases[] = {
        {0.5, {}, 80},
        {0.0, {80}, 1},
        {0.999, {80}, 200},      // 199.8 -> 200
        {0.5, {80}, 100},        // 100.5 -> 100
        {0.3, {80}, 61},         // 60.7 to two digits
        {0.5, {80, 100}, 101},   // equal to a listed value: one up
        {0.5, {100, 80, 101}, 102},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(size_series::demoValue(c.r, c.listed), c.value) << c.r;
}

}  // namespace
