#include "catalogs/parallel_keys.h"

#include <gtest/gtest.h>

#include <array>

#include "resets/registry.h"
#include "svc/headless.h"

namespace {

using catalogs::d_Key_;
using catalogs::d_Key_L_;

using KeyRow = std::array<float, 8>;  // B, H, t1, t2, Dmin, Dmax, Lmin, Lmax

// clang-format off
constexpr KeyRow kQuotedRows[] = {
    {2, 2, 1.2f, 1, 6, 8, 6, 20},         {3, 3, 1.8f, 1.4f, 8, 10, 6, 36},
    {4, 4, 2.5f, 1.8f, 10, 12, 8, 45},    {5, 5, 3, 2.3f, 12, 17, 10, 56},
    {6, 6, 3.5f, 2.8f, 17, 22, 14, 70},   {8, 7, 4, 3.3f, 22, 30, 19, 90},
    {10, 8, 5, 3.3f, 30, 38, 22, 110},    {12, 8, 5, 3.3f, 38, 44, 28, 140},
    {14, 9, 5.5f, 3.8f, 44, 50, 36, 160}, {16, 10, 6, 4.3f, 50, 58, 40, 180},
    {18, 11, 7, 4.4f, 58, 65, 50, 200},   {20, 12, 7.5f, 4.9f, 65, 75, 56, 220},
    {22, 14, 9, 5.4f, 75, 85, 63, 250},   {25, 14, 9, 5.4f, 85, 95, 70, 280},
    {28, 16, 10, 6.4f, 95, 110, 80, 320}, {32, 18, 11, 7.4f, 110, 130, 90, 360},
    {36, 20, 12, 8.4f, 130, 150, 0, 0},   {40, 22, 13, 9.4f, 150, 170, 0, 0},
    {45, 25, 15, 10.4f, 170, 200, 0, 0},  {50, 28, 17, 11.4f, 200, 230, 0, 0},
    {56, 32, 20, 12.4f, 230, 260, 0, 0},  {63, 32, 20, 12.4f, 260, 290, 0, 0},
    {70, 36, 22, 14.4f, 290, 330, 0, 0},
};
// clang-format on
constexpr int kKeys = 23;

constexpr float kLengths[] = {6,  8,  10, 12, 14,  16,  18,  20,  22,  25,  28,  32,  36,  40,  45,  50, 56,
                              63, 70, 80, 90, 100, 110, 125, 140, 160, 180, 200, 220, 250, 280, 320, 360};

class KeyCatalog : public ::testing::Test {
protected:
    void SetUp() override { catalogs::d_Key(); }
    svc::ScopedHeadless services;
};

bool isStandardLength(float l) {
    for (float s : kLengths)
        if (s == l) return true;
    return false;
}

TEST_F(KeyCatalog, EveryRowAsTheCatalogGivesItWithItsCounts) {
    EXPECT_EQ(d_Key_(0, 0), kKeys);
    EXPECT_EQ(d_Key_(0, 1), 8);
    for (int r = 1; r <= kKeys; ++r)
        for (int j = 1; j <= 8; ++j)
            EXPECT_EQ(d_Key_(r, j), kQuotedRows[r - 1][static_cast<std::size_t>(j - 1)]) << "row " << r << " col " << j;
    for (int r = 1; r <= kKeys; ++r) EXPECT_EQ(d_Key_(r, 0), 0) << "no family code, row " << r;

    EXPECT_EQ(d_Key_L_(0), 33);
    for (int i = 1; i <= 33; ++i) EXPECT_EQ(d_Key_L_(i), kLengths[i - 1]) << i;

    // Loading again builds the same tables, not a second copy of the rows.
    catalogs::d_Key();
    EXPECT_EQ(d_Key_(0, 0), kKeys);
    EXPECT_EQ(d_Key_L_(0), 33);
    EXPECT_EQ(d_Key_(kKeys, 1), 70);
}

TEST_F(KeyCatalog, SizesRiseAndTheShaftRangesFollowEachOtherWithoutGaps) {
    for (int r = 1; r <= kKeys; ++r) {
        SCOPED_TRACE(r);
        EXPECT_LE(d_Key_(r, 2), d_Key_(r, 1));  // never higher than wide
        EXPECT_LT(d_Key_(r, 3), d_Key_(r, 2));  // shaft groove shallower than the key
        EXPECT_LT(d_Key_(r, 4), d_Key_(r, 3));  // hub groove shallower than the shaft groove
        EXPECT_LT(d_Key_(r, 5), d_Key_(r, 6));
        if (r == 1) continue;
        EXPECT_GT(d_Key_(r, 1), d_Key_(r - 1, 1));
        EXPECT_GE(d_Key_(r, 2), d_Key_(r - 1, 2));
        EXPECT_GE(d_Key_(r, 3), d_Key_(r - 1, 3));
        EXPECT_EQ(d_Key_(r, 5), d_Key_(r - 1, 6)) << "a shaft over Dmax of the key before";
    }
}

TEST_F(KeyCatalog, LengthRangesUpToB32AndNoneFromB36) {
    for (int r = 1; r <= kKeys; ++r) {
        SCOPED_TRACE(r);
        const float lmin = d_Key_(r, 7), lmax = d_Key_(r, 8);
        if (d_Key_(r, 1) >= 36) {
            EXPECT_EQ(lmin, 0);
            EXPECT_EQ(lmax, 0);
            continue;
        }
        EXPECT_LT(lmin, lmax);
        EXPECT_TRUE(isStandardLength(lmax));
        if (r > 1) {
            EXPECT_GE(lmin, d_Key_(r - 1, 7));
            EXPECT_GT(lmax, d_Key_(r - 1, 8));
        }
        // The catalog's 8 x 7 key starts at 19, between the standard 18 and 20.
        EXPECT_EQ(isStandardLength(lmin), r != 6);
    }
}

TEST_F(KeyCatalog, GroovesLeaveTopClearance) {
    // Shaft and hub groove together are deeper than the key is high, so the
    // hub slides over the key (the 36 x 20 row holds the standard's 8.4).
    for (int r = 1; r <= kKeys; ++r) EXPECT_GT(d_Key_(r, 3) + d_Key_(r, 4), d_Key_(r, 2)) << "row " << r;
}

}  // namespace

// The registry of state resets empties the catalog, as before every test.
TEST(ParallelKeyReset, RegistryEmptiesTheCatalog) {
    catalogs::d_Key();
    resets::runAll();
    EXPECT_EQ(catalogs::itemCount(catalogs::d_Key_), 0);
    EXPECT_EQ(catalogs::d_Key_L_(0), 0);
}
