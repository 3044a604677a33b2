/*
 * Checks the loaded bolt and nut tables in two ways: against values written out here, and against
 * rules that tie the columns, rows and tables to each other. The fixture loads the catalog before
 * each of its tests, so a test may overwrite cells without affecting the next. Cells are read as
 * (row, column), with counts in row 0 and data from row 1. The last test uses no fixture, since it
 * does its own load and reset.
 */
#include "catalogs/bolts_nuts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "resets/registry.h"
#include "svc/headless.h"

namespace {

using catalogs::Bolt_;
using catalogs::Bolt_S_;
using catalogs::Bolt_SB_;
using catalogs::CatalogTable;
using catalogs::Nut_;

// The services member is constructed before SetUp runs, so the headless services exist when the
// catalog is loaded.
class BoltNutCatalog : public ::testing::Test {
protected:
    void SetUp() override { catalogs::d_Bolt_Nut(); }
    svc::ScopedHeadless services;
};

// Extraction skips any run of blanks and stops at the first failure, so column alignment doesn't
// matter and trailing blanks add no number.
std::vector<float> numbers(const char* text) {
    std::istringstream in(text);
    std::vector<float> out;
    for (float v; in >> v;) out.push_back(v);
    return out;
}

// The row of a table whose nominal diameter is d; 0 when none.
int rowOf(const CatalogTable& t, float d) {
    // Row 0 holds the counts, which leaves 0 free to mean "not found". Exact comparison works
    // because the diameters are whole numbers.
    for (int r = 1; r <= t(0, 0); ++r)
        if (t(r, 1) == d) return r;
    return 0;
}

// Ascending; the first 15 entries, M3 to M48, are also the socket head sizes.
const float kSizes[] = {3, 4, 5, 6, 8, 10, 12, 14, 16, 20, 24, 30, 36, 42, 48, 56, 64, 72, 80};

TEST_F(BoltNutCatalog, CountsSizesAndTheCatalogsOwnRows) {
    struct Table {
        const CatalogTable* t;
        int n;
        float columns;
        std::vector<float> sizes;
    };
    // clang-format off
    const Table tables[] = {
        {&Bolt_, 19, 11, {std::begin(kSizes), std::end(kSizes)}},
        {&Bolt_S_, 9, 11, {8, 10, 12, 14, 16, 20, 24, 30, 36}},
        {&Bolt_SB_, 15, 11, {std::begin(kSizes), std::begin(kSizes) + 15}},
        {&Nut_, 19, 7, {std::begin(kSizes), std::end(kSizes)}},
    };
    // clang-format on
    for (const Table& t : tables) {
        SCOPED_TRACE(t.t->name());
        EXPECT_EQ((*t.t)(0, 0), t.n);
        EXPECT_EQ((*t.t)(0, 1), t.columns);
        EXPECT_EQ(t.t->lastRow(), t.n);
        for (int r = 1; r <= t.n; ++r) {
            EXPECT_EQ((*t.t)(r, 0), 0);
            EXPECT_EQ((*t.t)(r, 1), t.sizes[static_cast<std::size_t>(r - 1)]);
        }
    }
    struct Quoted {
        const CatalogTable* t;
        const char* row;
    };
    // clang-format off
    const Quoted quoted[] = {
        {&Bolt_, " 3  0.5  0     2     5.5   6.4  12   0   0   5  32"},
        {&Bolt_, "30  3.5  2    19    46    53.1  66  72  85  40 240"},
        {&Bolt_, "80  0    6    50   115   133     0 172 185 130 400"},
        {&Bolt_S_, " 8  1.25 1     5.5  12    13.9  22   0   0  11 100"},
        {&Bolt_SB_, " 3  0.5   5.5  3     2.5   2.9  12   0   0   4  20"},
        {&Bolt_SB_, "48  5    72   48    36    41.8 102 108 121  90 300"},
        {&Nut_, " 3  2.4  1.8   6.4   6.4 5.9  0.7"},
        {&Nut_, " 4  3.2  2.4   8.1   8.1 7.6  1  "},
        {&Nut_, "80 64   48  133     0    0    0  "},
    };
    // clang-format on
    for (const Quoted& q : quoted) {
        const std::vector<float> want = numbers(q.row);
        // Found by diameter, not by position. The two assertions below stop the test before row 0
        // is compared as data or the column counts disagree.
        const int r = rowOf(*q.t, want[0]);
        ASSERT_NE(r, 0) << q.row;
        ASSERT_EQ(want.size(), static_cast<std::size_t>((*q.t)(0, 1)));
        for (std::size_t j = 0; j < want.size(); ++j)
            EXPECT_EQ((*q.t)(r, static_cast<int>(j + 1)), want[j])
                << q.t->name() << " " << q.row << " column " << j + 1;
    }
}

TEST_F(BoltNutCatalog, BoltDimensionsFollowTheirSizeAndTheThreadLengthRule) {
    for (const CatalogTable* t : {&Bolt_, &Bolt_S_, &Bolt_SB_}) {
        for (int r = 1; r <= (*t)(0, 0); ++r) {
            const float d = (*t)(r, 1), coarse = (*t)(r, 2), head = (*t)(r, 4), flats = (*t)(r, 5),
                        corners = (*t)(r, 6), lMin = (*t)(r, 10), lMax = (*t)(r, 11);
            SCOPED_TRACE(t->name() + " M" + std::to_string(static_cast<int>(d)));
            EXPECT_EQ(coarse == 0, d >= 72);
            // acos(-1) / 6 is 30 degrees. The wider limit from 100 allows for whole-millimetre
            // values: M64 has 95 / cos 30 = 109.7 against 110. Below that, the M48 socket row is
            // furthest off, 41.57 against 41.8.
            EXPECT_NEAR(corners, flats / std::cos(std::acos(-1.0) / 6), corners < 100 ? .25 : .5);
            EXPECT_LT(lMin, lMax);
            // Thread lengths by bolt length band, 0 where the length range has none.
            EXPECT_EQ((*t)(r, 7), lMin <= 125 ? 2 * d + 6 : 0);
            // M80 runs from 130 to 400, so S1 is 0, S2 = 172 and S3 = 185. M12 ends at 120 and has
            // only S1 = 30.
            EXPECT_EQ((*t)(r, 8), lMax > 125 && lMin <= 200 ? 2 * d + 12 : 0);
            EXPECT_EQ((*t)(r, 9), lMax > 200 ? 2 * d + 25 : 0);
            // Column 3 of Bolt_SB_ is the head diameter, so it is left out here. M72 and M80 have
            // no coarse pitch to compare with; their fine pitch of 6 is held below 7 instead.
            if (t != &Bolt_SB_ && (*t)(r, 3) != 0) {
                EXPECT_LT((*t)(r, 3), coarse == 0 ? 7 : coarse);  // fine below coarse
            }
            // The row before the first holds the counts, not a bolt.
            if (r == 1) continue;
            EXPECT_GT(d, (*t)(r - 1, 1));
            EXPECT_GT(head, (*t)(r - 1, 4));
            EXPECT_GT(flats, (*t)(r - 1, 5));
            // Neighbouring sizes may share a length limit: M14 and M16 both start at 25.
            EXPECT_GE(lMin, (*t)(r - 1, 10));
            EXPECT_GE(lMax, (*t)(r - 1, 11));
            // The 0 of M72 and M80 means no pitch and would fail as a drop from 5.5.
            if (coarse != 0) {
                EXPECT_GE(coarse, (*t)(r - 1, 2));
            }
        }
    }
    // Rows 1 to 15 of both tables hold the same sizes, so one index serves both. The head ratio
    // runs from 1.5 (M24: 36 / 24) to 1.83 (M3: 5.5 / 3).
    for (int r = 1; r <= 15; ++r) {
        const float d = Bolt_SB_(r, 1);
        EXPECT_EQ(Bolt_SB_(r, 4), d);        // head height
        EXPECT_GE(Bolt_SB_(r, 3), 1.5 * d);  // head diameter
        EXPECT_LE(Bolt_SB_(r, 3), 1.85 * d);
        EXPECT_LT(Bolt_SB_(r, 5), Bolt_(r, 5));  // socket smaller than a hex head
    }
    for (int r = 1; r <= 9; ++r) {
        // Small hex bolts start at M8, which is row 5 of Bolt_, so the row numbers differ.
        const int hex = rowOf(Bolt_, Bolt_S_(r, 1));
        EXPECT_EQ(Bolt_S_(r, 4), Bolt_(hex, 4));
        EXPECT_EQ(Bolt_S_(r, 2), Bolt_(hex, 2));
        EXPECT_LT(Bolt_S_(r, 5), Bolt_(hex, 5));
    }
}

TEST_F(BoltNutCatalog, NutsFitTheirBoltsAndSpringWashersStopAtM36) {
    for (int r = 1; r <= 19; ++r) {
        const float d = Nut_(r, 1);
        SCOPED_TRACE("M" + std::to_string(static_cast<int>(d)));
        EXPECT_NEAR(Nut_(r, 2), .8 * d, .25 * d);
        EXPECT_NEAR(Nut_(r, 3), .6 * d, .15 * d);
        EXPECT_LT(Nut_(r, 3), Nut_(r, 2));
        EXPECT_EQ(Nut_(r, 4), Bolt_(r, 6));
        // Zeros here mean no washer; the ratio and growth checks below would fail on them.
        if (d >= 42) {
            for (int j = 5; j <= 7; ++j) EXPECT_EQ(Nut_(r, j), 0);
            continue;
        }
        EXPECT_EQ(Nut_(r, 5), Nut_(r, 4));
        EXPECT_GT(Nut_(r, 6), 1.5 * d);            // washer outside diameter
        EXPECT_NEAR(Nut_(r, 7), .25 * d, .1 * d);  // washer thickness
        if (r > 1) {
            EXPECT_GT(Nut_(r, 2), Nut_(r - 1, 2));
            EXPECT_GT(Nut_(r, 6), Nut_(r - 1, 6));
            EXPECT_GT(Nut_(r, 7), Nut_(r - 1, 7));
        }
    }
}

TEST_F(BoltNutCatalog, StockLengths) {
    const float want[] = {5,   6,   8,   10,  12,  14,  16,  20,  25,  30,  35,  40,  45,  50,
                          55,  60,  65,  70,  75,  80,  85,  90,  100, 110, 120, 130, 140, 150,
                          160, 170, 180, 190, 200, 220, 240, 260, 280, 300, 325, 350, 375, 400};
    EXPECT_EQ(catalogs::L_Bolt_(0), 42);
    // The table counts from 1 because (0) holds the count, while the array counts from 0.
    for (int i = 1; i <= 42; ++i) EXPECT_EQ(catalogs::L_Bolt_(i), want[i - 1]) << i;
}

TEST_F(BoltNutCatalog, ASecondLoadBuildsTheSameTables) {
    // Spoils a value, a row count and the last length. The load must rewrite them all without
    // relying on what the tables held.
    Nut_(19, 4) = 0;
    Bolt_(0, 0) = 3;
    catalogs::L_Bolt_(42) = 0;
    catalogs::d_Bolt_Nut();
    EXPECT_EQ(Nut_(19, 4), 133);
    EXPECT_EQ(Nut_(0, 1), 7);
    EXPECT_EQ(Bolt_(0, 0), 19);
    EXPECT_EQ(catalogs::L_Bolt_(42), 400);
}

}  // namespace

// The registry of state resets empties the catalog, as before every test.
TEST(BoltNutReset, RegistryEmptiesTheCatalog) {
    // Loaded first, so that the zeros below come from the reset and not from tables that were
    // never filled.
    catalogs::d_Bolt_Nut();
    resets::runAll();
    EXPECT_EQ(catalogs::itemCount(catalogs::Bolt_), 0);
    EXPECT_EQ(catalogs::itemCount(catalogs::Nut_), 0);
    EXPECT_EQ(catalogs::L_Bolt_(0), 0);
}
