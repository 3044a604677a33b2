/*
 * Compares the loaded reducer tables with quoted rows and with rules that tie their columns
 * together, such as speeds fixed by the ratio and efficiencies worked out again here. The fixture
 * loads both tables before each of its tests. The dimension tests also join the two tables, so
 * that each rated ratio has to fall into a dimension row of the same power. A last test stands
 * outside the fixture and runs the reset registry on loaded tables.
 */
#include "gears/cycloidal_reducer_catalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "fw/state.h"
#include "gears/cycloidal_reducer_rows.h"
#include "resets/registry.h"
#include "svc/headless.h"

namespace {

using gears::RedM_;
using gears::RedMB_V_;
using gears::RedMB_V_m_;

class CycloidalReducerCatalog : public ::testing::Test {
protected:
    void SetUp() override {
        gears::d_Red_Mkr_Rate();
        gears::d_Red_Mkr_Dim();
    }

    // GoogleTest builds a new fixture object for each test, so this is in place before SetUp loads
    // the tables and is gone after the test.
    svc::ScopedHeadless services;
};

// One motor power and its rating rows, first and last included. The blocks follow each other
// without a gap from row 1 to 132.
struct Block {
    float kW;
    int first, last;
};
const Block kRatingBlocks[] = {{.1f, 1, 32},     {.2f, 33, 59},    {.4f, 60, 83},   {.75f, 84, 103},
                               {1.5f, 104, 115}, {2.2f, 116, 125}, {3.7f, 126, 132}};

// Output speeds at 50 and 60 Hz by reduction ratio.
const std::map<float, std::pair<float, float>> kSpeeds = {
    {3, {500, 600}},     {5, {300, 360}},     {6, {250, 300}},     {8, {188, 225}},     {11, {136, 164}},
    {13, {115, 138}},    {15, {100, 120}},    {17, {88, 106}},     {21, {71, 86}},      {25, {60, 72}},
    {29, {52, 62}},      {35, {43, 51}},      {43, {35, 42}},      {51, {29, 35}},      {59, {25, 31}},
    {71, {21, 25}},      {87, {17, 21}},      {103, {15, 17}},     {104, {14, 17}},     {119, {13, 15}},
    {121, {12, 15}},     {143, {10, 13}},     {165, {9.1f, 11}},   {195, {7.7f, 9.2f}}, {231, {6.5f, 7.8f}},
    {273, {5.5f, 6.6f}}, {319, {4.7f, 5.6f}}, {377, {4, 4.8f}},    {473, {3.2f, 3.8f}}, {559, {2.7f, 3.2f}},
    {649, {2.3f, 2.8f}}, {731, {2.1f, 2.5f}}, {841, {1.8f, 2.1f}}, {1003, {1.5f, 1.8f}}};

// Output torque over motor torque at the output speed, to three decimals.
float efficiency(float torque, float kW, float speed) {
    // Rounds half up with floor instead of calling fw::Pround, which keeps the expected value
    // independent of the code under test. Row 1: 924.02 + .5 is cut to 924, giving .924.
    return static_cast<float>(std::floor(torque / (974.0 * kW / speed) * 1000 + .5) / 1000);
}

// The two torques of a row need only agree within 1.2 percent because the catalog rounds them: in
// row 32, 55.4 * 5 / 6 = 46.17 stands as 46.2.
TEST_F(CycloidalReducerCatalog, RatingRowsByMotorPowerWithTheMakersValues) {
    EXPECT_EQ(RedM_(0, 0), 132);
    EXPECT_EQ(RedM_(0, 1), 9);
    for (const Block& b : kRatingBlocks) {
        for (int r = b.first; r <= b.last; ++r) {
            SCOPED_TRACE(r);
            // The loader leaves column 0 of the data rows empty.
            EXPECT_EQ(RedM_(r, 0), 0);
            EXPECT_EQ(RedM_(r, 1), b.kW);
            // Ratios rise only inside a block. Row 33 is back at ratio 3 after 1003 in row 32, so
            // a block's first row has nothing to be compared with.
            if (r > b.first) {
                EXPECT_GT(RedM_(r, 2), RedM_(r - 1, 2));
            }
            const auto speed = kSpeeds.find(RedM_(r, 2));
            // Must stop the test here, since the iterator is dereferenced next.
            ASSERT_NE(speed, kSpeeds.end());
            EXPECT_EQ(RedM_(r, 3), speed->second.first);
            EXPECT_EQ(RedM_(r, 4), speed->second.second);
            // The same motor torque at 60 Hz drives the output 6/5 as fast.
            EXPECT_NEAR(RedM_(r, 6), RedM_(r, 5) * 5 / 6, .012 * RedM_(r, 6));
            EXPECT_GT(RedM_(r, 7), 0);
            EXPECT_EQ(RedM_(r, 8), efficiency(RedM_(r, 5), b.kW, RedM_(r, 3)));
            EXPECT_EQ(RedM_(r, 9), efficiency(RedM_(r, 6), b.kW, RedM_(r, 4)));
            EXPECT_GT(RedM_(r, 8), .5f);
            EXPECT_LT(RedM_(r, 8), 1);
        }
    }
    // v[0] belongs to column 1, hence the j - 1 in the comparison below.
    struct Row {
        int r;
        float v[7];
    };
    // The first and last rows of the two smallest powers, the last row of the table, and one row
    // from inside the .75 kW block.
    const Row quoted[] = {
        {1, {.1f, 3, 500, 600, .18f, .15f, 62}},       {32, {.1f, 1003, 1.5f, 1.8f, 55.4f, 46.2f, 740}},
        {33, {.2f, 3, 500, 600, .36f, .3f, 62}},       {59, {.2f, 473, 3.2f, 3.8f, 52.3f, 43.6f, 740}},
        {101, {.75f, 104, 14, 17, 43.1f, 35.9f, 740}}, {132, {3.7f, 21, 71, 86, 46.7f, 38.9f, 740}}};
    for (const Row& q : quoted)
        for (int j = 1; j <= 7; ++j) EXPECT_EQ(RedM_(q.r, j), q.v[j - 1]) << q.r << ", " << j;
    EXPECT_EQ(RedM_(1, 8), .924f);
}

TEST_F(CycloidalReducerCatalog, RatingRowsComeBackInCatalogOrderAfterASort) {
    // Swaps two whole rows, column 0 included, to stand for a caller that has sorted the table in
    // place. The loader has to put every row back in text order.
    for (int j = 0; j <= 9; ++j) std::swap(RedM_(1, j), RedM_(132, j));
    gears::d_Red_Mkr_Rate();
    EXPECT_EQ(RedM_(1, 1), .1f);
    EXPECT_EQ(RedM_(132, 1), 3.7f);
    EXPECT_EQ(RedM_(0, 0), 132);
}

TEST_F(CycloidalReducerCatalog, DimensionRowsDesignationsAndTheFirstAndLastRowAsCompiledIn) {
    const auto rows = gears::reducerDimensionRows();
    ASSERT_EQ(rows.size(), 43u);
    // The last field starts at character 76 and is four long, so a full row ends at 79.
    for (std::string_view row : rows) EXPECT_EQ(row.size(), 79u) << row;
    // The blanks count as much as the digits, since the loader cuts the fields by position.
    EXPECT_EQ(rows.front(), "0.1    3    5 PNVM01-5081-B   40 54 272 4 13  47 22  75 110 124 130  9  85  7.5");
    EXPECT_EQ(rows.back(), "3.7   15   21 CNVM5-5125-B    75 93 600 6 20  93 42 150 205 212 235 14 147 63  ");

    EXPECT_EQ(RedMB_V_(0, 0), 43);
    EXPECT_EQ(RedMB_V_(0, 1), 17);
    // The leading 0 lets the index equal the column number. Column 14 is the derived one: 130 /
    // sqrt(2) = 91.9 in the first row and 235 / sqrt(2) = 166.2 in the last.
    const float first[] = {0, .1f, 3, 5, 40, 54, 272, 4, 13, 47, 22, 75, 110, 124, 91.9f, 9, 85, 7.5f};
    const float last[] = {0, 3.7f, 15, 21, 75, 93, 600, 6, 20, 93, 42, 150, 205, 212, 166.2f, 14, 147, 63};
    for (int j = 1; j <= 17; ++j) {
        EXPECT_EQ(RedMB_V_(1, j), first[j]) << j;
        EXPECT_EQ(RedMB_V_(43, j), last[j]) << j;
    }
    // The designation keeps its blanks up to 15 characters, so a comparison with the bare name
    // would fail.
    EXPECT_EQ(RedMB_V_m_(1), "PNVM01-5081-B  ");
    EXPECT_EQ(RedMB_V_m_(43), "CNVM5-5125-B   ");
    // Two 0.1 kW rows share a designation with different dimensions.
    EXPECT_EQ(RedMB_V_m_(7), "CNVM01-5115DA-B");
    EXPECT_EQ(RedMB_V_m_(8), "CNVM01-5115DA-B");
    EXPECT_EQ(RedMB_V_(7, 2), 559);
    EXPECT_EQ(RedMB_V_(8, 3), 1003);
    EXPECT_NE(RedMB_V_(7, 6), RedMB_V_(8, 6));
    // Rows of a single ratio.
    EXPECT_EQ(RedMB_V_(20, 2), 51);
    EXPECT_EQ(RedMB_V_(20, 3), 51);
    EXPECT_EQ(RedMB_V_m_(20), "CNVM05-5095-B  ");
}

TEST_F(CycloidalReducerCatalog, DimensionRowsByMotorPowerServeEveryRatedRatioOfTheirPower) {
    const float power[] = {.1f, .2f, .4f, .75f, 1.5f, 2.2f, 3.7f};
    // The counts add up to the 43 dimension rows.
    const int count[] = {8, 8, 8, 8, 4, 4, 3};
    int r = 1;
    for (int p = 0; p < 7; ++p) {
        for (int n = 0; n < count[p]; ++n, ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(RedMB_V_(r, 1), power[p]);
            EXPECT_LE(RedMB_V_(r, 2), RedMB_V_(r, 3));
            // Ratio ranges of one power must not overlap, so that a ratio picks a single row; the
            // first row of a power has no earlier range to clear.
            if (n > 0) {
                EXPECT_GT(RedMB_V_(r, 2), RedMB_V_(r - 1, 3));
            }
            EXPECT_EQ(RedMB_V_m_(r).size(), 15u);
            const std::string name = RedMB_V_m_(r);
            EXPECT_TRUE(name.starts_with("PNVM") || name.starts_with("CNVM")) << name;
            // Goes back from the stored distance to the bolt circle: 91.9 * sqrt(2) = 129.97,
            // which rounds to 130. Rounding is needed because the stored value has one decimal.
            const float bolts = static_cast<float>(std::floor(RedMB_V_(r, 14) * std::sqrt(2.0) + .5));
            EXPECT_TRUE(bolts == 130 || bolts == 165 || bolts == 190 || bolts == 215 || bolts == 235) << bolts;
            EXPECT_GT(RedMB_V_(r, 6), RedMB_V_(r, 5));
            EXPECT_GT(RedMB_V_(r, 5), RedMB_V_(r, 4));
        }
    }
    // Every rated ratio has its flange row of the same power.
    for (int row = 1; row <= 132; ++row) {
        // Looks for a row of equal power whose range encloses the ratio, limits included. The .1
        // kW ratio 3 is served by row 1, which runs from 3 to 5.
        bool served = false;
        for (int d = 1; d <= 43; ++d)
            served = served || (RedMB_V_(d, 1) == RedM_(row, 1) && RedMB_V_(d, 2) <= RedM_(row, 2) &&
                                RedM_(row, 2) <= RedMB_V_(d, 3));
        EXPECT_TRUE(served) << RedM_(row, 1) << " kW ratio " << RedM_(row, 2);
    }
}

}  // namespace

// The registry of state resets empties the catalog, as before every test.
TEST(CycloidalReducerReset, RegistryEmptiesTheCatalog) {
    // Loading first makes sure that the zeros below come from the reset and not from tables that
    // were still empty.
    gears::d_Red_Mkr_Rate();
    gears::d_Red_Mkr_Dim();
    resets::runAll();
    EXPECT_EQ(gears::RedM_(0, 0), 0);
    EXPECT_EQ(gears::RedMB_V_(0, 0), 0);
    EXPECT_EQ(gears::RedMB_V_m_(1), "");
}
