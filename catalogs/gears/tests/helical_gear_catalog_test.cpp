/*
 * Checks the gear tables after a full load: row limits and labels, dimensions, torques and stock
 * pairs. Expected values are partly quoted in this test and partly worked out again from the tooth
 * numbers, and the torque rows must also rise and fall in the right directions. The fixture runs
 * both loaders before each of its tests, so a test may overwrite the global tables freely. Further
 * tests cover reloading, an index out of range, which ends the program with a recorded message
 * box, and the registered reset.
 */
#include "gears/helical_gear_catalog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fw/state.h"
#include "fw/tables.h"
#include "gears/helical_gear_rows.h"
#include "resets/registry.h"
#include "svc/headless.h"

namespace {

using gears::NHG_;
using gears::NHG_Pair_;
using gears::NHG_Tor_Cat_F_;

// Row limits by module index, written out here again so that a changed limit in the catalog is
// noticed. Index 0 is a filler.
constexpr int kFirst[6] = {0, 3, 1, 1, 1, 1};
constexpr int kLast[6] = {0, 28, 28, 26, 23, 23};

class HelicalGearCatalog : public ::testing::Test {
protected:
    // Two calls are needed, as Gear_Data_Set does not fill the pair table.
    void SetUp() override {
        gears::Gear_Data_Set();
        gears::Gear_Z_Set();
    }

    svc::ScopedHeadless services;
};

TEST_F(HelicalGearCatalog, RowLimitsLabelsAndHeadersOfThePointTable) {
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(gears::NHG_Row_First(k), kFirst[k]);
        EXPECT_EQ(gears::NHG_Row_Last(k), kLast[k]);
        // Compares addresses, not values: both names must reach the same element, so that a write
        // through one is seen through the other. The same holds for Z_End and NHG_Row_Last.
        EXPECT_EQ(&gears::NHG_Row_Min(k), &gears::NHG_Row_First(k));
        EXPECT_EQ(&gears::Z_End(k), &gears::NHG_Row_Last(k));
    }
    const char* modules[] = {"", "m 1.0", "m 1.5", "m 2.0", "m 2.5", "m 3.0"};
    const char* speeds[] = {"", "50", "100", "300", "600", "900", "1200", "1800", "3000"};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(gears::NHG_Label(0, k), modules[k]);
        EXPECT_EQ(gears::NHG_Label_(0, k), modules[k]);
        EXPECT_EQ(fw::V_Txt(0, k), modules[k]);
    }
    // The headers live in the shared fw::V_ and fw::V_Txt, so they are set once more right before
    // they are checked.
    gears::Gear_Label_Set();
    const float rpm[] = {0, 50, 100, 300, 600, 900, 1200, 1800, 3000};
    for (int j = 1; j <= 8; ++j) {
        EXPECT_EQ(gears::NHG_Label(1, j), speeds[j]);
        EXPECT_EQ(fw::V_Txt(1, j), speeds[j]);
        EXPECT_EQ(fw::V_(0, j), rpm[j]);
    }
    const float teeth[] = {0,  15, 16, 18, 20, 22, 24, 25, 28, 30, 32, 36,  40,  44, 45,
                           48, 50, 54, 60, 64, 66, 72, 75, 80, 88, 96, 100, 112, 120};
    for (int i = 1; i <= 28; ++i) EXPECT_EQ(fw::V_(i, 0), teeth[i]);
    // The corner element holds the number of tooth rows.
    EXPECT_EQ(fw::V_(0, 0), 28);
}

// The maker's Db / Ds / Ds min by tooth number and module (0: none).
// clang-format off
const char* const kDimensions[] = {
    "15 | 0/0/0 | 18/10/8 | 24/15/12 | 30/18/12 | 36/22/18",
    "16 | 0/0/0 | 20/10/8 | 26/15/12 | 32/18/12 | 38/22/18",
    "18 | 15/8/8 | 22/12/10 | 30/15/12 | 37/20/15 | 45/25/18",
    "20 | 17/10/8 | 26/15/12 | 34/18/12 | 42/25/18 | 50/30/20",
    "22 | 19/10/8 | 28/15/12 | 36/18/12 | 45/25/18 | 55/30/20",
    "24 | 21/12/10 | 30/15/12 | 40/20/15 | 50/25/18 | 60/30/20",
    "25 | 21/12/10 | 30/15/12 | 40/20/15 | 50/25/18 | 65/35/25",
    "28 | 24/12/10 | 36/18/12 | 50/25/18 | 60/30/20 | 70/35/25",
    "30 | 24/12/10 | 36/18/12 | 50/25/18 | 60/30/20 | 70/35/25",
    "32 | 28/15/12 | 36/18/12 | 50/25/18 | 70/35/25 | 70/35/25",
    "36 | 30/15/12 | 40/20/15 | 60/30/20 | 70/35/25 | 80/0/25",
    "40 | 30/15/12 | 40/20/15 | 60/30/20 | 70/35/25 | 80/0/25",
    "44 | 30/15/12 | 50/25/18 | 60/30/20 | 70/0/25 | 80/0/30",
    "45 | 30/15/12 | 50/25/18 | 60/30/20 | 80/0/25 | 90/0/30",
    "48 | 40/20/15 | 50/25/18 | 70/35/25 | 80/0/25 | 90/0/30",
    "50 | 40/20/15 | 50/25/18 | 70/35/25 | 80/0/25 | 90/0/30",
    "54 | 40/20/15 | 60/30/20 | 70/0/25 | 90/0/30 | 100/0/35",
    "60 | 40/20/15 | 60/30/20 | 80/0/25 | 90/0/30 | 110/0/35",
    "64 | 50/25/18 | 60/30/20 | 80/0/25 | 100/0/30 | 110/0/35",
    "66 | 50/25/18 | 60/30/20 | 80/0/25 | 100/0/30 | 110/0/35",
    "72 | 50/25/18 | 60/0/20 | 80/0/25 | 110/0/35 | 120/0/35",
    "75 | 50/25/18 | 70/0/25 | 80/0/25 | 110/0/35 | 130/0/40",
    "80 | 50/25/18 | 70/0/25 | 90/0/30 | 110/0/35 | 130/0/40",
    "88 | 50/25/18 | 70/0/25 | 90/0/30 | 0/0/0 | 0/0/0",
    "96 | 60/30/20 | 70/0/25 | 90/0/30 | 0/0/0 | 0/0/0",
    "100 | 60/30/20 | 80/0/25 | 90/0/30 | 0/0/0 | 0/0/0",
    "112 | 60/30/20 | 80/0/25 | 0/0/0 | 0/0/0 | 0/0/0",
    "120 | 60/30/20 | 80/0/25 | 0/0/0 | 0/0/0 | 0/0/0",
};
// clang-format on

TEST_F(HelicalGearCatalog, DimensionsAsTheMakerListsThem) {
    ASSERT_EQ(gears::gearDimensionRows().size(), 28u);
    for (std::string_view row : gears::gearDimensionRows()) EXPECT_EQ(row.size(), 50u) << row;
    for (int i = 1; i <= 28; ++i) {
        // Each line reads as the tooth number followed by five groups of "| Db/Ds/Ds min". The
        // stream skips blanks, and the separators go into bar and slash.
        std::istringstream in(kDimensions[i - 1]);
        float z;
        char bar, slash;
        in >> z;
        for (int k = 1; k <= 5; ++k) {
            float db, ds, dsMin;
            in >> bar >> db >> slash >> ds >> slash >> dsMin;
            // Names the gear in a failure message, since the loop indices are not shown otherwise.
            SCOPED_TRACE("Z " + std::to_string(z) + " K " + std::to_string(k));
            EXPECT_EQ(NHG_(i, 4, k), db);
            EXPECT_EQ(NHG_(i, 5, k), ds);
            EXPECT_EQ(NHG_(i, 6, k), dsMin);
        }
    }
}

TEST_F(HelicalGearCatalog, DerivedDimensionsCountsAndTheMissingSmallGearsOfModuleOne) {
    const float boss[] = {0, 7, 10, 10, 12, 12};
    for (int k = 1; k <= 5; ++k) {
        const float m = 0.5f * k + 0.5f;
        EXPECT_EQ(NHG_(0, 0, k), kLast[k]);
        // Runs to row 28 and not to the module's last row, because the loader fills the derived
        // columns there as well. With a Db of 0, column 7 is 0 too.
        for (int i = kFirst[k]; i <= 28; ++i) {
            SCOPED_TRACE("i " + std::to_string(i) + " K " + std::to_string(k));
            const float z = NHG_(i, 1, k);
            EXPECT_EQ(NHG_(i, 0, k), m);
            EXPECT_EQ(NHG_(i, 2, k), m * z);
            EXPECT_EQ(NHG_(i, 3, k), m * (z + 2));
            // The loader's rounding to a whole number, written as floor(x + 0.5).
            EXPECT_EQ(NHG_(i, 7, k), std::floor(0.67 * NHG_(i, 4, k) + 0.5));
            EXPECT_EQ(NHG_(i, 8, k), 10 * m);
            EXPECT_EQ(NHG_(i, 9, k), boss[k]);
        }
    }
    // Rows 1 and 2 are the gears with 15 and 16 teeth. The loader blanks columns 1 to 9 for module
    // 1.0 but leaves the module itself in column 0.
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(NHG_(i, 0, 1), 1);
        for (int j = 1; j <= 9; ++j) EXPECT_EQ(NHG_(i, j, 1), 0) << i << ", " << j;
    }
    EXPECT_EQ(NHG_(3, 1, 1), 18);
    // Row 11 is 36 teeth; in module 3.0 its Db is 80, and 0.67 * 80 = 53.6 rounds to 54.
    EXPECT_EQ(NHG_(11, 7, 5), 54);
    EXPECT_EQ(NHG_(11, 5, 5), 0);
    // 120 teeth of module 1.5: 1.5 * 120 = 180, and 1.5 * 122 = 183 in the next column.
    EXPECT_EQ(NHG_(28, 2, 2), 180);
    EXPECT_EQ(NHG_(28, 3, 2), 183);
    // 80 teeth of module 3.0: 3 * 82 = 246.
    EXPECT_EQ(NHG_(23, 3, 5), 246);
}

// One torque row: t[0] is the value at 50 rpm and t[7] the one at 3000 rpm, so speed column j is
// t[j - 1].
struct QuotedTorque {
    int k;
    float z;
    float t[8];
};
// clang-format off
const QuotedTorque kQuotedTorques[] = {
    {1, 18, {1.24f, 1.24f, 1.24f, 1.23f, 1.23f, 1.23f, 1.22f, 1.21f}},
    {1, 30, {2.28f, 2.28f, 2.27f, 2.26f, 2.26f, 2.26f, 2.23f, 2.2f}},
    {1, 120, {9.77f, 9.77f, 9.74f, 9.7f, 9.67f, 9.63f, 9.55f, 9.41f}},
    {2, 15, {3.29f, 3.29f, 3.28f, 3.27f, 3.26f, 3.25f, 3.23f, 3.2f}},
    {2, 120, {32.7f, 32.7f, 32.6f, 32.4f, 32.3f, 32.2f, 31.9f, 31.4f}},
    {3, 15, {7.8f, 7.79f, 7.77f, 7.74f, 7.71f, 7.68f, 7.62f, 7.51f}},
    {3, 100, {64, 63.9f, 63.7f, 63.4f, 63, 62.7f, 62, 60.7f}},
    {4, 15, {15.2f, 15.2f, 15.2f, 15.1f, 15, 14.9f, 14.8f, 14.5f}},
    {4, 80, {99.3f, 99.2f, 98.8f, 98.1f, 97.5f, 96.8f, 95.5f, 93.1f}},
    {5, 15, {26.3f, 26.3f, 26.2f, 26, 25.9f, 25.7f, 25.4f, 24.9f}},
    {5, 30, {60.9f, 60.8f, 60.5f, 60.1f, 59.6f, 59.2f, 58.4f, 56.7f}},
    {5, 80, {172, 171, 170, 169, 168, 166, 164, 159}},
};
// clang-format on

int rowOf(float z) {
    // Tooth numbers are whole and therefore exact as floats, which makes == reliable. The result 0
    // means no such gear.
    for (int i = 1; i <= 28; ++i)
        if (gears::kToothNumbers[i] == z) return i;
    return 0;
}

TEST_F(HelicalGearCatalog, TheMakersTorqueRowsAreKeptExactly) {
    for (const QuotedTorque& q : kQuotedTorques) {
        const int i = rowOf(q.z);
        // Row 0 is no gear row, so a tooth number that is not found must stop the test.
        ASSERT_NE(i, 0);
        EXPECT_EQ(NHG_Tor_Cat_F_(i, 0, q.k), q.z);
        for (int j = 1; j <= 8; ++j) EXPECT_EQ(NHG_Tor_Cat_F_(i, j, q.k), q.t[j - 1]) << q.k << " " << q.z << " " << j;
    }
    // The same value as in the quoted list, addressed by bare indices: row 9 is 30 teeth, column 8
    // is 3000 rpm, k = 5 is module 3.0.
    EXPECT_EQ(NHG_Tor_Cat_F_(9, 8, 5), 56.7f);
}

TEST_F(HelicalGearCatalog, TorqueRowsCoverEachModuleAndRiseWithTeethAndModuleAndFallWithSpeed) {
    // The five row ranges hold 26 + 28 + 26 + 23 + 23 = 126 gears. One text row more or less would
    // shift the torques of the modules after it.
    EXPECT_EQ(gears::gearTorqueRows().size(), 126u);
    // The eighth torque field covers characters 54 to 59, which sets the row length.
    for (std::string_view row : gears::gearTorqueRows()) EXPECT_EQ(row.size(), 59u) << row;
    for (int k = 1; k <= 5; ++k) {
        for (int i = 0; i <= 28; ++i) {
            const bool filled = i >= kFirst[k] && i <= kLast[k];
            SCOPED_TRACE("i " + std::to_string(i) + " K " + std::to_string(k));
            // Outside the module's range even the tooth number must be 0; row 0 counts as outside.
            EXPECT_EQ(NHG_Tor_Cat_F_(i, 0, k), filled ? gears::kToothNumbers[i] : 0);
            for (int j = 1; j <= 8; ++j) {
                const float t = NHG_Tor_Cat_F_(i, j, k);
                if (!filled) {
                    EXPECT_EQ(t, 0);
                    // An empty row has nothing to rank, and its zeros would fail the comparisons
                    // below.
                    continue;
                }
                EXPECT_GT(t, 0);
                if (j > 1) {
                    // Equal neighbours are allowed because of the catalog's rounding: module 1.5
                    // with 120 teeth has 32.7 at both 50 and 100 rpm.
                    EXPECT_LE(t, NHG_Tor_Cat_F_(i, j - 1, k));
                }
                // The first gear of a module has no smaller one to be compared with.
                if (i > kFirst[k]) {
                    EXPECT_GT(t, NHG_Tor_Cat_F_(i - 1, j, k));
                }
                // Compares with the next smaller module only where that module has the same gear.
                // Rows 1 and 2 of module 1.5 are left out, since module 1.0 starts at row 3.
                if (k > 1 && i >= kFirst[k - 1] && i <= kLast[k - 1]) {
                    EXPECT_GT(t, NHG_Tor_Cat_F_(i, j, k - 1));
                }
            }
            // The loss from 50 to 3000 rpm stays within what the maker's rows show.
            if (filled) {
                // Module 3.0 with 30 teeth: 1 - 56.7 / 60.9 = .069.
                const float loss = 1 - NHG_Tor_Cat_F_(i, 8, k) / NHG_Tor_Cat_F_(i, 1, k);
                EXPECT_GE(loss, .02f);
                EXPECT_LE(loss, .08f);
            }
        }
    }
}

// Pinion teeth of every stock pair, worked out from the tooth numbers.
std::vector<float> expectedPairs(int k, float ratio) {
    // The set takes a half-open range, so the + 1 keeps the module's last gear in it.
    std::set<float> teeth(gears::kToothNumbers + kFirst[k], gears::kToothNumbers + kLast[k] + 1);
    std::vector<float> out;
    for (float z1 : teeth) {
        // A pair exists when the larger gear is a stock gear of the same module. At ratio 1.5, 16
        // teeth need 24, which exists, while 15 would need 22.5. Both factors are exact as floats,
        // so the lookup is too.
        if (!teeth.count(z1 * ratio)) continue;
        // Two pairs of module 2.0 are absent from the pair table although both gears are in the
        // catalog: 64 with 96 teeth, and 40 with 80.
        if (k == 3 && ((ratio == 1.5f && z1 == 64) || (ratio == 2 && z1 == 40))) continue;
        out.push_back(z1);
    }
    return out;
}

TEST_F(HelicalGearCatalog, PairsListEveryStockPairOfAModuleInItsBlock) {
    const float ratios[] = {0, 1.5f, 2, 2.5f, 3, 4, 5, 6, 7};
    // The last entry, 64, is one past the final row, so that block k always ends before
    // blockFirst[k + 1]. The blocks hold 13, 15, 13, 11 and 11 rows, 63 in all.
    const int blockFirst[] = {0, 1, 14, 29, 42, 53, 64};
    const float modules[] = {0, 1, 1.5f, 2, 2.5f, 3};
    EXPECT_EQ(NHG_Pair_(0, 0), 63);
    for (int a = 1; a <= 8; ++a) EXPECT_EQ(NHG_Pair_(0, a), ratios[a]);
    for (int k = 1; k <= 5; ++k) {
        for (int row = blockFirst[k]; row < blockFirst[k + 1]; ++row) EXPECT_EQ(NHG_Pair_(row, 0), modules[k]);
        for (int a = 1; a <= 8; ++a) {
            const std::vector<float> want = expectedPairs(k, ratios[a]);
            std::vector<float> got;
            for (int row = blockFirst[k]; row < blockFirst[k + 1]; ++row) {
                if (NHG_Pair_(row, a) == 0) continue;
                // got.size() counts the entries found so far. If a zero stood between two entries,
                // the row's offset in its block would be larger than that count.
                EXPECT_EQ(got.size(), static_cast<std::size_t>(row - blockFirst[k])) << "zeros only at the end";
                got.push_back(NHG_Pair_(row, a));
            }
            EXPECT_EQ(got, want) << "K " << k << " ratio " << ratios[a];
        }
    }
    // Module 1.0 at ratio 1.5, module 3.0 at ratio 3.0; only module 1.5 pairs at 7.0.
    const float m1Ratio15[] = {20, 24, 30, 32, 36, 40, 44, 48, 50, 64, 80, 0, 0};
    // Also checks the two zeros that fill up the block of 13 rows behind the eleven pairs.
    for (int n = 0; n < 13; ++n) EXPECT_EQ(NHG_Pair_(1 + n, 1), m1Ratio15[n]);
    const float m3Ratio3[] = {15, 16, 18, 20, 22, 24, 25, 0, 0, 0, 0};
    for (int n = 0; n < 11; ++n) EXPECT_EQ(NHG_Pair_(53 + n, 4), m3Ratio3[n]);
    // A ratio of 7 needs 16 and 112 teeth. Module 1.0 has the 112 but no 16, and the modules above
    // 1.5 end at 100 teeth or fewer.
    for (int row = 1; row <= 63; ++row) EXPECT_EQ(NHG_Pair_(row, 8), row == 14 ? 16 : 0) << row;
}

TEST_F(HelicalGearCatalog, ReloadingRestoresWhatACallerOverwrote) {
    // Overwrites one element in each kind of table: a speed and a tooth number in the shared
    // headers, a Db, a torque and a pinion. Each must come back from its loader, although the text
    // is parsed only once.
    fw::V_(0, 3) = 7;
    fw::V_(5, 0) = 0;
    NHG_(3, 4, 1) = -1;
    NHG_Tor_Cat_F_(9, 8, 5) = 0;
    NHG_Pair_(1, 1) = 99;
    gears::Gear_Data_Set();
    gears::Gear_Z_Set();
    EXPECT_EQ(fw::V_(0, 3), 300);
    EXPECT_EQ(fw::V_(5, 0), 22);
    EXPECT_EQ(NHG_(3, 4, 1), 15);
    EXPECT_EQ(NHG_Tor_Cat_F_(9, 8, 5), 56.7f);
    EXPECT_EQ(NHG_Pair_(1, 1), 20);
}

TEST_F(HelicalGearCatalog, AnIndexOutsideTheTablesIsAReportedMisuse) {
    // The three calls go wrong in one index each: module 6 of 5, row 29 of 28, and speed column 9
    // of 8.
    EXPECT_THROW(NHG_(0, 0, 6), svc::ProgramEnded);
    EXPECT_THROW(NHG_(29, 0, 1), svc::ProgramEnded);
    EXPECT_THROW(NHG_Tor_Cat_F_(1, 9, 1), svc::ProgramEnded);
    // Each misuse leaves one box and the boxes are not cleared in between, so the third call is
    // found at index 2.
    ASSERT_EQ(services->boxes.size(), 3u);
    EXPECT_EQ(services->boxes[0].title, "Table NHG_");
    EXPECT_EQ(services->boxes[0].prompt,
              "Index = NHG_(0, 0, 6)\r\rRows = 0 To 28\r\rColumns = 0 To 9\r\rModules = 1 To 5");
    EXPECT_EQ(services->boxes[2].title, "Table NHG_Tor_Cat_F_");
}

}  // namespace

// The registry of state resets empties the catalog, as before every test.
TEST(HelicalGearReset, RegistryEmptiesTheCatalog) {
    gears::Gear_Data_Set();
    gears::Gear_Z_Set();
    // Before this call the pair count is 63 and the last row of module 1.0 is 28, so zeros there
    // show that the tables were emptied.
    resets::runAll();
    EXPECT_EQ(gears::NHG_Pair_(0, 0), 0);
    EXPECT_EQ(gears::NHG_Row_Last(1), 0);
    EXPECT_EQ(gears::NHG_(1, 1, 1), 0);
}
