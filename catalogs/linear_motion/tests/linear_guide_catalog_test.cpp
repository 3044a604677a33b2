/*
 * Checks the loaded linear guide catalog against expectations written out here a second time: the
 * designation of each row, the values of eleven sample rows and the flags of each type group. The
 * fixture loads the global tables before its tests, which read them through cell and designation.
 * Rows not listed in full are covered by rules instead: completeness, a plausible ratio of the two
 * ratings, and ratings that rise with size and block length. Because the tables are global, one
 * test spoils values and loads again, and the last one loads them to see the registry clear them.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "linear_motion/linear_guide_catalog.h"
#include "linear_motion/linear_guide_rows.h"
#include "resets/registry.h"

namespace {

using linear_motion::mrail_carriage_sizer_;
using linear_motion::rail_carriage_sizer_;

// Sizes kDesignations, so one name too many fails to compile. One too few leaves an empty view at
// the end, which would show up as a mismatch at row 221.
constexpr int kRows = 221;

// The designations of rows 1 to 221 in catalog order.
constexpr std::array<std::string_view, kRows> kDesignations{
    "SR  15 TB",   "SR  15 SB",  "SR  20 TB",  "SR  20 SB",  "SR  25 TB-Y", "SR  25 SB-Y", "SR  30 TB",  "SR  30 SB",
    "SR  35 TB",   "SR  35 SB",  "SR  45 TB",  "SR  55 TB",  "SR  15 W",    "SR  15 V",    "SR  20 W",   "SR  20 V",
    "SR  25 W-Y",  "SR  25 V-Y", "SR  30 W",   "SR  30 V",   "SR  35 W",    "SR  35 V",    "SR  45 W",   "SR  55 W",
    "SR  70 T",    "SR  85 T",   "SR  100 T",  "SR  120 T",  "SR  150 T",   "HSR 15 A",    "HSR 20 A",   "HSR 20 LA",
    "HSR 25 A",    "HSR 25 LA",  "HSR 30 A",   "HSR 30 LA",  "HSR 35 A",    "HSR 35 LA",   "HSR 45 A",   "HSR 45 LA",
    "HSR 55 A",    "HSR 55 LA",  "HSR 65 A",   "HSR 65 LA",  "HSR 85 A",    "HSR 85 LA",   "HSR 15 B",   "HSR 20 B",
    "HSR 20 LB",   "HSR 25 B",   "HSR 25 LB",  "HSR 30 B",   "HSR 30 LB",   "HSR 35 B",    "HSR 35 LB",  "HSR 45 B",
    "HSR 45 LB",   "HSR 55 B",   "HSR 55 LB",  "HSR 65 B",   "HSR 65 LB",   "HSR 85 B",    "HSR 85 LB",  "HSR 15 R",
    "HSR 20 R",    "HSR 20 LR",  "HSR 25 R",   "HSR 25 LR",  "HSR 30 R",    "HSR 30 LR",   "HSR 35 R",   "HSR 35 LR",
    "HSR 45 R",    "HSR 45 LR",  "HSR 55 R",   "HSR 55 LR",  "HSR 65 R",    "HSR 65 LR",   "HSR 85 R",   "HSR 85 LR",
    "HSR 20 CA",   "HSR 20 HA",  "HSR 25 CA",  "HSR 25 HA",  "HSR 30 CA",   "HSR 30 HA",   "HSR 35 CA",  "HSR 35 HA",
    "HSR 45 CA",   "HSR 45 HA",  "HSR 55 CA",  "HSR 55 HA",  "HSR 65 CA",   "HSR 65 HA",   "HSR 85 CA",  "HSR 85 HA",
    "HSR 20 CB",   "HSR 20 HA",  "HSR 25 CA",  "HSR 25 HA",  "HSR 30 CA",   "HSR 30 HA",   "HSR 35 CA",  "HSR 35 HA",
    "HSR 45 CA",   "HSR 45 HA",  "HSR 55 CA",  "HSR 55 HA",  "HSR 65 CA",   "HSR 65 HA",   "HSR 85 CA",  "HSR 85 HA",
    "HSR 100 HA",  "HSR 100 HB", "HSR 100 HR", "HSR 120 HA", "HSR 120 HB",  "HSR 120 HR",  "HSR 150 HA", "HSR 150 HB",
    "HSR 150 HR",  "HSR 15 YR",  "HSR 20 YR",  "HSR 25 YR",  "HSR 30 YR",   "HSR 35 YR",   "HSR 45 YR",  "HSR 55 YR",
    "HSR 65 YR",   "HSR 35 HA",  "HSR 45 HA",  "HSR 55 HA",  "HSR 65 HA",   "HSR 35 HB",   "HSR 45 HB",  "HSR 55 HB",
    "HSR 65 HB",   "HSR 35 LR",  "HSR 45 LR",  "HSR 55 LR",  "HSR 65 LR",   "CSR 15",      "CSR 20 S",   "CSR 20",
    "CSR 25 S",    "CSR 25",     "CSR 30 S",   "CSR 30",     "CSR 35",      "CSR 45",      "JR  25 A",   "JR  25 B",
    "JR  25 R",    "JR  35 A",   "JR  35 B",   "JR  35 R",   "JR  45 A",    "JR  45 B",    "JR  45 R",   "JR  55 A",
    "JR  55 B",    "JR  55 R",   "GSR 15 T",   "GSR 20 T",   "GSR 25 T",    "GSR 30 T",    "GSR 35 T",   "HRW 17 CA",
    "HRW 21 CA",   "HRW 27 CA",  "HRW 35 CA",  "HRW 50 CA",  "HRW 60 CA",   "HRW 17 CR",   "HRW 21 CR",  "HRW 27 CR",
    "HRW 35 CR",   "HRW 50 CR",  "HR  918",    "HR  1123",   "HR  1530",    "HR  2042",    "HR  2042 T", "HR  2555",
    "HR  2555 T",  "HR  3065",   "HR  3065 T", "HR  3575",   "HR  3575 T",  "HR  4085",    "HR  4085 T", "HR  50105",
    "HR  50105 T", "HR  60125",  "HRA 1760",   "HRA 2170",   "HRA 2780",    "HRA 35120",   "HRA 50166",  "HRT 918",
    "HRT 1123",    "HRT 1530",   "HRT 2042",   "HRT 2042 T", "HRT 2555",    "HRT 2555 T",  "NSR 20 TBC", "NSR 25 TBC",
    "NSR 30 TBC",  "NSR 40 TBC", "NSR 50 TBC", "NSR 70 TBC", "NSR 85 TBF",  "NSR 100 TBF", "NSR 15 TBA", "NSR 20 TBA",
    "NSR 25 TBA",  "NSR 30 TBA", "NSR 40 TBA", "NSR 50 TBA", "NSR 70 TBA",
};

// Rows the catalog lists in full: columns 0 to 3 and 5 to 13.
struct ListedRow {
    // row is the catalog's own number, counted from 1. The values follow kListedColumns, so their
    // index is not always the column: column 4 is left out, and from there on values[k] belongs to
    // column k + 1. In row 1, values[4] = 24 is column 5 and values[9] = 9.51 is column 10.
    int row;
    std::string_view designation;
    std::array<float, 13> values;
};
// clang-format off
constexpr ListedRow kListedRows[] = {
    {1, "SR  15 TB", {1, 1, 4, 0, 24, 52, 57, 15, 12.5, 9.51, 19.3, 0.2, 1.2}},
    {2, "SR  15 SB", {1, 1, 4, 0, 24, 52, 41, 15, 12.5, 5.39, 11.1, 0.15, 1.2}},
    {28, "SR  120 T", {2, 0, 4, 1, 100, 205, 235, 114, 65, 279, 377, 0, 0}},
    {113, "HSR 100 HA", {8, 0, 9, 0, 120, 250, 334, 100, 70, 351, 506, 32, 49}},
    {121, "HSR 150 HR", {8, 0, 6, 0, 145, 266, 365, 144, 85, 518, 728, 62, 61}},
    {142, "CSR 15", {13, 0, 0, 0, 47, 38.3, 57, 15, 15, 8.33, 13.5, 0.34, 1.5}},
    {151, "JR  25 A", {14, 0, 4, 1, 61, 70, 83, 48, 47, 19.9, 34.4, 0.59, 4.2}},
    {168, "HRW 17 CA", {16, 1, 4, 1, 17, 60, 51, 33, 9, 4.31, 8.14, 0.15, 2.1}},
    {195, "HRA 1760", {19, 0, 4, 1, 17, 60, 46, 33, 9, 3.14, 6.08, 0.2, 2.1}},
    {215, "NSR 15 TBA", {22, 0, 4, 1, 27, 34, 43, 15, 16.5, 4.41, 7.84, 0.16, 1.6}},
    {221, "NSR 70 TBA", {22, 0, 4, 1, 90, 126, 150, 70, 51.4, 94.3, 170, 5.8, 23.6}},
};
// clang-format on
constexpr int kListedColumns[] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// The type groups: rows, the last row with a stainless version (0: none),
// bolts and holes of the group (-1: by block style, checked apart).
struct TypeGroup {
    // first and last are inclusive rows. lastStainless is a row number too, not a count, so 0 lies
    // below every row and turns the flag off for the whole group; in type 2, rows 13 to 20 carry
    // it and rows 21 to 29 do not. The groups must stay in row order without gaps.
    int type, first, last, lastStainless, bolts, tapped;
};
// clang-format off
constexpr TypeGroup kGroups[] = {
    {1, 1, 12, 12, 4, 0},         {2, 13, 29, 20, 4, 1},      {3, 30, 46, 38, 4, 1},
    {4, 47, 63, 55, 4, 0},        {5, 64, 80, 72, 4, 1},      {6, 81, 96, 88, 6, 1},
    {7, 97, 112, 104, 6, 0},      {8, 113, 121, 0, -1, 0},    {9, 122, 129, 126, 4, 1},
    {10, 130, 133, 0, 6, 1},      {11, 134, 137, 0, 4, 1},    {12, 138, 141, 0, 4, 1},
    {13, 142, 150, 0, 0, 0},      {14, 151, 162, 0, 4, -1},   {15, 163, 167, 0, 4, 1},
    {16, 168, 173, 171, 4, 1},    {17, 174, 178, 177, 4, 1},  {18, 179, 194, 185, 4, 1},
    {19, 195, 199, 0, 4, 1},      {20, 200, 206, 0, 4, 1},    {21, 207, 214, 0, 4, 0},
    {22, 215, 221, 0, 4, 1},
};
// clang-format on

float cell(int r, int j) { return rail_carriage_sizer_(r, j); }
// Returns a copy that still has its padding blanks; sizeStyle strips them.
std::string designation(int r) { return mrail_carriage_sizer_(r); }

// The nominal size and block style of a designation ("HSR 20 LA": 20 and
// "LA"; "HR  2042 T": 2042 and "T"); a "-Y" variant counts as its style.
struct SizeStyle {
    // The digits are read as one number, so "HR  50105" has size 50105. That is enough to order
    // rows within a type, and sizes are compared only there.
    double size;
    std::string style;
};
// Expects a series field of three characters, blank-filled as in "SR ", and then a size. A shorter
// name, or one with nothing but blanks after that field, makes substr throw std::out_of_range.
// Traced: "SR  25 TB-Y " is first cut to "25 TB-Y ", splits into 25 and "TB-Y", and ends as style
// "TB".
SizeStyle sizeStyle(std::string name) {
    std::string rest = name.substr(3);
    const auto from = rest.find_first_not_of(' ');
    rest = rest.substr(from);
    const auto blank = rest.find(' ');
    SizeStyle s{std::atof(rest.substr(0, blank).c_str()), ""};
    // Without a blank after the size, the line above has taken the whole rest as the number and
    // the style stays empty.
    if (blank != std::string::npos) {
        s.style = rest.substr(blank + 1);
        // For "HR  918" with its padding only blanks are left here: find_last_not_of returns npos,
        // adding 1 wraps it to 0, and the style becomes empty.
        s.style = s.style.substr(0, s.style.find_last_not_of(' ') + 1);
        // Without this cut SR 25 TB-Y would have a style of its own and would not be compared with
        // SR 20 TB and SR 30 TB.
        if (s.style.size() > 2 && s.style.ends_with("-Y")) s.style.resize(s.style.size() - 2);
    }
    return s;
}

class LinearGuideCatalog : public ::testing::Test {
protected:
    // The state resets empty the tables before a test, so they have to be filled anew here.
    void SetUp() override { linear_motion::d_rail_carriage_sizer(); }
};

TEST_F(LinearGuideCatalog, RowsAreFixedWidthWithTheirDesignations) {
    // A wrong row count ends the test here. The widths are checked with EXPECT, so all rows of
    // another length are reported in one run, numbered from 1 as in the catalog.
    ASSERT_EQ(linear_motion::linearGuideRows.size(), static_cast<std::size_t>(kRows));
    for (std::size_t i = 0; i < linear_motion::linearGuideRows.size(); ++i)
        EXPECT_EQ(linear_motion::linearGuideRows[i].size(), 75u) << "row " << i + 1;
}

TEST_F(LinearGuideCatalog, CountsDesignationsAndRunningNumbers) {
    // Row 0 is a header: it holds the number of rows and the highest column index.
    EXPECT_EQ(cell(0, 0), 221);
    EXPECT_EQ(cell(0, 1), 14);
    for (int r = 1; r <= kRows; ++r) {
        std::string expected(kDesignations[r - 1]);
        // Stored names are padded with blanks to 12 characters, so the bare name is padded
        // likewise and the comparison covers the width as well; "SR  15 TB" gains three blanks.
        expected.resize(12, ' ');
        EXPECT_EQ(designation(r), expected) << "row " << r;
        // Column 4 has to be 0 throughout, so kListedColumns can leave it out.
        EXPECT_EQ(cell(r, 4), 0) << "row " << r;
        // Column 14 repeats the row number, which would reveal a row loaded into the wrong place.
        EXPECT_EQ(cell(r, 14), r);
    }
}

TEST_F(LinearGuideCatalog, ListedRowsLoadExactly) {
    for (const ListedRow& listed : kListedRows) {
        // Compares as many characters as the listed name has, because the stored one carries
        // padding.
        EXPECT_EQ(designation(listed.row).substr(0, listed.designation.size()), listed.designation);
        for (std::size_t k = 0; k < std::size(kListedColumns); ++k)
            EXPECT_FLOAT_EQ(cell(listed.row, kListedColumns[k]), listed.values[k])
                << "row " << listed.row << " column " << kListedColumns[k];
    }
}

TEST_F(LinearGuideCatalog, TypeGroupsCarryTheirFlags) {
    // The row at which the coming group must start. Checked for each group, and against 222 after
    // the last, it shows that the groups cover rows 1 to 221 once without a gap.
    int next = 1;
    for (const TypeGroup& g : kGroups) {
        EXPECT_EQ(g.first, next);
        next = g.last + 1;
        for (int r = g.first; r <= g.last; ++r) {
            EXPECT_EQ(cell(r, 0), g.type) << "row " << r;
            EXPECT_EQ(cell(r, 1), r <= g.lastStainless ? 1 : 0) << "SUS, row " << r;
            const std::string style = sizeStyle(designation(r)).style;
            // Types 8 and 14 are the ones that use -1. In type 8 the HR blocks have 6 bolts and
            // the others 9, so row 113 expects 9 and row 121 expects 6. In type 14 style B expects
            // 0 in column 3, while A and R expect 1.
            const int bolts = g.bolts >= 0 ? g.bolts : (style == "HR" ? 6 : 9);
            const int tapped = g.tapped >= 0 ? g.tapped : (style == "B" ? 0 : 1);
            EXPECT_EQ(cell(r, 2), bolts) << "bolts, row " << r;
            EXPECT_EQ(cell(r, 3), tapped) << "holes, row " << r;
        }
    }
    EXPECT_EQ(next, kRows + 1);
}

// Every row: dimensions and ratings present, C0 / C within the range the
// listed rows span; masses given everywhere but rows 28 and 29.
TEST_F(LinearGuideCatalog, EveryRowIsComplete) {
    for (int r = 1; r <= kRows; ++r) {
        for (int j = 5; j <= 11; ++j) EXPECT_GT(cell(r, j), 0) << "row " << r << " column " << j;
        EXPECT_LT(cell(r, 9), cell(r, 5)) << "rail below the block top, row " << r;
        // The limits leave a little room around the listed rows, whose lowest ratio is 377 / 279 =
        // 1.35 in row 28 and whose highest is 11.1 / 5.39 = 2.06 in row 2.
        const float ratio = cell(r, 11) / cell(r, 10);
        EXPECT_GE(ratio, 1.3f) << "row " << r;
        EXPECT_LE(ratio, 2.1f) << "row " << r;
        const bool massless = r == 28 || r == 29;
        // Comparing truth values checks both directions: a mass must be present in normal rows and
        // absent in rows 28 and 29. Adding those masses to the catalog therefore means changing
        // massless too.
        EXPECT_EQ(cell(r, 12) > 0, !massless) << "row " << r;
        EXPECT_EQ(cell(r, 13) > 0, !massless) << "row " << r;
    }
}

// Within a type and block style a larger size is no lower, has an equal or
// wider and higher rail, and rates and weighs more; within a type and size a
// longer block rates higher and a block of the same length rates the same.
TEST_F(LinearGuideCatalog, RatingsRiseWithSizeAndBlockLength) {
    for (const TypeGroup& g : kGroups) {
        for (int a = g.first; a <= g.last; ++a) {
            const SizeStyle sa = sizeStyle(designation(a));
            // Starting at a + 1 takes each pair of the group once, with b as the later row.
            for (int b = a + 1; b <= g.last; ++b) {
                const SizeStyle sb = sizeStyle(designation(b));
                const std::string pair = designation(a) + " / " + designation(b);
                if (sa.style == sb.style && sb.size > sa.size) {
                    EXPECT_GE(cell(b, 5), cell(a, 5)) << pair;
                    EXPECT_GE(cell(b, 8), cell(a, 8)) << pair;
                    EXPECT_GE(cell(b, 9), cell(a, 9)) << pair;
                    EXPECT_GT(cell(b, 10), cell(a, 10)) << pair;
                    EXPECT_GT(cell(b, 11), cell(a, 11)) << pair;
                    // Rows 28 and 29 have mass 0 and would fail against the smaller sizes of style
                    // T before them, so such pairs are left out.
                    if (cell(a, 12) > 0 && cell(b, 12) > 0) {
                        EXPECT_GT(cell(b, 12), cell(a, 12)) << pair;
                    }
                }
                // Equal digits parse to the same double, so an exact comparison is enough.
                if (sa.size == sb.size) {
                    EXPECT_EQ(cell(b, 8), cell(a, 8)) << pair;
                    const float la = cell(a, 7), lb = cell(b, 7);
                    if (la == lb) {
                        EXPECT_EQ(cell(b, 10), cell(a, 10)) << pair;
                        EXPECT_EQ(cell(b, 11), cell(a, 11)) << pair;
                    } else {
                        // Compares two directions, so it works whichever block is listed first. SR
                        // 15 TB is 57 long and rated 9.51, SR 15 SB is 41 long and rated 5.39: the
                        // later row is neither longer nor rated higher, and false equals false.
                        EXPECT_EQ(lb > la, cell(b, 10) > cell(a, 10)) << pair;
                        EXPECT_EQ(lb > la, cell(b, 11) > cell(a, 11)) << pair;
                    }
                }
            }
        }
    }
}

TEST_F(LinearGuideCatalog, SecondLoadRewritesTheSameValues) {
    const float c = cell(100, 10);
    // Spoils one number and one name through the references the accessors return. The load must
    // write them again although the tables are already filled.
    rail_carriage_sizer_(100, 10) = 0;
    mrail_carriage_sizer_(100) = "";
    linear_motion::d_rail_carriage_sizer();
    EXPECT_EQ(cell(100, 10), c);
    EXPECT_EQ(designation(100), "HSR 25 HA   ");
    // A load that counted on from the old value would show more than 221 here.
    EXPECT_EQ(cell(0, 0), 221);
}

}  // namespace

// The registry of state resets empties the catalog, as before every test.
TEST(LinearGuideReset, RegistryEmptiesTheCatalog) {
    // Loads first, since a catalog that is already empty would pass without any reset. runAll must
    // then clear the numbers and the names.
    linear_motion::d_rail_carriage_sizer();
    resets::runAll();
    EXPECT_EQ(linear_motion::rail_carriage_sizer_(0, 0), 0);
    EXPECT_EQ(linear_motion::mrail_carriage_sizer_(1), "");
}
