/*
 * Checks that one load call fills two rod end tables, for female and male threads, together with
 * their headers and titles. Each table is compared with a copy kept here through a shared
 * template, and then with the other one, since a size has the same ball and widths in both
 * although the columns are numbered differently. The tables are global and writable, so one test
 * damages them and loads again, and the last one empties them through the reset registry.
 */
#include <gtest/gtest.h>

#include <array>

#include "linear_motion/rod_end_catalog.h"
#include "resets/registry.h"

namespace {

using linear_motion::Rod_End_NHS_T_;
using linear_motion::Rod_End_NOS_T_;

// The catalog as the maker lists it, columns 0 to 18 (female thread) and
// 0 to 14 (male thread).
constexpr std::array<std::array<float, 19>, 10> kFemale{{
    {{3, 27, 12, 6, 7, 6.5, 8, 4.5, 21, 10, 3, 9.525, 7.4, 0.3, 8, 10, 42, 1570, 7}},
    {{4, 31, 14, 7, 8, 9, 9.5, 5.3, 24, 12, 4, 10.318, 7.6, 0.3, 9, 11, 35, 2250, 10}},
    {{5, 35, 16, 8, 9, 9, 11, 6, 27, 14, 4, 11.112, 7.7, 0.3, 15, 13, 90, 3920, 17}},
    {{6, 39, 18, 9, 11, 10, 13, 6.75, 30, 14, 5, 12.7, 9, 0.3, 8, 13, 30, 5000, 25}},
    {{8, 47, 22, 12, 14, 12.5, 16, 9, 36, 17, 5, 15.875, 10.4, 0.5, 8, 14, 25, 7450, 43}},
    {{10, 56, 26, 14, 17, 15, 18, 10.5, 43, 21, 6.5, 19.05, 12.9, 0.5, 8, 14, 25, 9410, 72}},
    {{12, 65, 30, 16, 19, 17.5, 22, 12, 50, 24, 6.5, 22.225, 15.4, 0.5, 8, 13, 25, 11000, 107}},
    {{14, 74, 34, 19, 22, 20, 25, 13.5, 57, 27, 8, 25.4, 16.9, 0.7, 10, 18, 24, 15200, 160}},
    {{16, 92, 42, 21, 22, 22, 27, 15, 64, 33, 8, 28.575, 19.4, 0.7, 9, 15, 24, 20200, 210}},
    {{20, 100, 48, 25, 30, 27.5, 34, 18, 77, 40, 10, 34.925, 24.4, 0.7, 9, 15, 24, 27800, 380}},
}};
// The male rows have four columns fewer, so matching quantities sit at other indexes: female
// column 7 is male column 4, and female columns 11 and 17 are male columns 7 and 13. Matching
// columns may still differ in value: for size 5 the rating is 3920 in the female table and 3430
// here.
constexpr std::array<std::array<float, 15>, 10> kMale{{
    {{3, 33, 12, 6, 4.5, 27, 15, 9.525, 7.4, 0.3, 8, 10, 42, 1570, 5}},
    {{4, 37, 14, 7, 5.3, 30, 17, 10.318, 7.6, 0.3, 9, 11, 35, 2250, 7}},
    {{5, 41, 16, 8, 6, 33, 20, 11.112, 7.7, 0.3, 15, 13, 90, 3430, 13}},
    {{6, 45, 18, 9, 6.75, 36, 22, 12.7, 9, 0.3, 8, 13, 30, 4900, 19}},
    {{8, 53, 22, 12, 9, 42, 25, 15.875, 10.4, 0.5, 8, 14, 25, 6860, 32}},
    {{10, 61, 26, 14, 10.5, 48, 29, 19.05, 12.9, 0.5, 8, 14, 25, 9410, 54}},
    {{12, 60, 30, 16, 12, 54, 33, 22.225, 15.4, 0.5, 8, 13, 25, 11000, 85}},
    {{14, 77, 34, 19, 13.5, 60, 36, 25.4, 16.9, 0.7, 10, 18, 24, 15200, 126}},
    {{16, 85, 38, 21, 15, 66, 40, 28.575, 19.4, 0.7, 9, 15, 24, 20200, 185}},
    {{20, 101, 45, 25, 18, 78, 47, 34.925, 25.8, 0.7, 9, 15, 24, 27800, 340}},
}};

// Columns is deduced from the expected array, 19 or 15, so one helper serves both tables. Table
// rows start at 1 and array rows at 0, hence r - 1; the header in row 0 is left to the caller.
template <std::size_t Columns>
void expectTable(const fw::Table2<float>& table, const std::array<std::array<float, Columns>, 10>& expected) {
    for (int r = 1; r <= 10; ++r)
        for (int j = 0; j < static_cast<int>(Columns); ++j)
            EXPECT_FLOAT_EQ(table(r, j), expected[r - 1][j]) << table.name() << " row " << r << " column " << j;
}

TEST(RodEndCatalog, LoadsBothTypesAsListed) {
    linear_motion::d_spherical_eye_rating();
    // Row 0 holds the row count and the highest column index, so 18 means 19 columns counted from
    // 0.
    EXPECT_EQ(Rod_End_NHS_T_(0, 0), 10);
    EXPECT_EQ(Rod_End_NHS_T_(0, 1), 18);
    EXPECT_EQ(Rod_End_NOS_T_(0, 0), 10);
    EXPECT_EQ(Rod_End_NOS_T_(0, 1), 14);
    expectTable(Rod_End_NHS_T_, kFemale);
    expectTable(Rod_End_NOS_T_, kMale);
    // The titles have to be set by the same load call as the tables.
    EXPECT_EQ(linear_motion::Rod_End_NHS_Title, "ﾒｰｶｰ ﾛｯﾄﾞｴﾝﾄﾞ   NHS T   めねじ");
    EXPECT_EQ(linear_motion::Rod_End_NOS_Title, "ﾒｰｶｰ ﾛｯﾄﾞｴﾝﾄﾞ   NOS T   おねじ");
}

TEST(RodEndCatalog, RowsOfBothTypesAgreeAndRatingsRiseWithSize) {
    linear_motion::d_spherical_eye_rating();
    for (int r = 1; r <= 10; ++r) {
        EXPECT_EQ(Rod_End_NHS_T_(r, 0), Rod_End_NOS_T_(r, 0)) << "size, row " << r;
        EXPECT_EQ(Rod_End_NHS_T_(r, 3), Rod_End_NOS_T_(r, 3)) << "B1, row " << r;
        // In row 5, size 8, both tables give 15.875, one in column 11 and the other in column 7.
        EXPECT_EQ(Rod_End_NHS_T_(r, 11), Rod_End_NOS_T_(r, 7)) << "ball, row " << r;
        EXPECT_EQ(Rod_End_NHS_T_(r, 7), Rod_End_NOS_T_(r, 4)) << "B, row " << r;
        // Row 1 has no smaller size before it; the row above it is the header.
        if (r > 1) {
            EXPECT_GT(Rod_End_NHS_T_(r, 17), Rod_End_NHS_T_(r - 1, 17)) << "female Cs, row " << r;
            EXPECT_GT(Rod_End_NOS_T_(r, 13), Rod_End_NOS_T_(r - 1, 13)) << "male Cs, row " << r;
        }
    }
}

TEST(RodEndCatalog, SecondLoadGivesTheSameTables) {
    linear_motion::d_spherical_eye_rating();
    // Damages a rating in one table and the row count in the other, so the second load has to
    // rewrite data and header alike.
    Rod_End_NHS_T_(3, 17) = 0;
    Rod_End_NOS_T_(0, 0) = 99;
    linear_motion::d_spherical_eye_rating();
    expectTable(Rod_End_NHS_T_, kFemale);
    expectTable(Rod_End_NOS_T_, kMale);
    // expectTable does not look at row 0, so the count is checked apart.
    EXPECT_EQ(Rod_End_NOS_T_(0, 0), 10);
}

}  // namespace

// The registry of state resets empties the catalog, as before every test.
TEST(RodEndReset, RegistryEmptiesTheCatalog) {
    // Fills the tables and titles first, so that the empty values below must come from runAll.
    linear_motion::d_spherical_eye_rating();
    resets::runAll();
    EXPECT_EQ(linear_motion::Rod_End_NHS_T_(0, 0), 0);
    EXPECT_EQ(linear_motion::Rod_End_NOS_T_(0, 0), 0);
    // The title is a string outside the tables and needs its own reset.
    EXPECT_EQ(linear_motion::Rod_End_NHS_Title, "");
}
