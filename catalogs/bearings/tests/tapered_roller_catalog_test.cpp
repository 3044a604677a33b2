/*
 * Checks the loaded bearing table against expectations kept here: the full list of designations,
 * seven quoted rows and relations between columns. The fixture reloads the shared tables BeaT_
 * (numbers) and BeaTm_ (texts) before each of its tests, which then read them by row and column,
 * row 0 holding the counts and a heading. Because order, flags, bounds and series are tested as
 * relations, many wrong digits in rows that are not quoted show up too. The last test runs without
 * the fixture, so it loads the catalog itself before emptying it through the registry.
 */
#include "bearings/tapered_roller_catalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bearings/tapered_roller_rows.h"
#include "resets/registry.h"

// Its own namespace: the binary compiles its test files together.
namespace tapered_roller_catalog_test {
namespace {

using bearings::BeaT_;
using bearings::BeaTm_;

constexpr int kRows = 155;

// The catalog's designations, rows 1 to 155.
// clang-format off
constexpr const char* kDesignations[kRows] = {
    "H-E30202", "H-E30302J", "E30203J", "32203",     "E30303J",   "32303",    "E32004J",   "E30204J",    "32204",
    "E30304J",  "H-E32304J", "E32005J", "E33005J",   "H-30205J",  "32205",    "H-E30305J", "H-E30305DJ", "H-E32305J",
    "E32006J",  "E33006J",   "E30206J", "E32206J",   "H-E30306J", "E30306DJ", "H-E32306J", "E32907J",    "E32007J",
    "E33007J",  "E30207J",   "E32207J", "H-E33207J", "E30307J",   "E30307DJ", "E32307J",   "E32908J",    "E32008J",
    "E33008J",  "E33108J",   "E30208J", "E32208J",   "H-E33208J", "E30308J",  "E30308DJ",  "E32308J",    "E32909J",
    "E32009J",  "E33009J",   "E33109J", "E30209J",   "E32209J",   "E33209J",  "E30309J",   "E30309DJ",   "E32309J",
    "E32910J",  "E32010J",   "E33010J", "E33110J",   "E30210J",   "E32210J",  "E30310J",   "E30310DJ",   "E32310J",
    "E32911J",  "E32011J",   "E33011J", "E33111J",   "E30211J",   "E32211J",  "E30311J",   "E30311DJ",   "E32311J",
    "E32912J",  "E32012J",   "E33012J", "E33112J",   "E30212J",   "E32212J",  "E30312J",   "E30312DJ",   "E32312J",
    "E32913J",  "E32013J",   "E33013J", "E33113J",   "E30213J",   "E32213J",  "E33213J",   "E30313J",    "E30313DJ",
    "E32313J",  "E32914J",   "E32014J", "E33014J",   "E33114J",   "E30214J",  "E32214J",   "E30314J",    "E30314DJ",
    "E32314J",  "E32915J",   "E32015J", "E33015J",   "E33115J",   "E30215J",  "E32215J",   "E30315J",    "E30315DJ",
    "E32315J",  "E32916J",   "E32016J", "E33016J",   "E33116J",   "E30216J",  "E32216J",   "30316",      "E30316DJ",
    "E32316J",  "E32917J",   "E32017J", "E33017J",   "E33117J",   "E30217J",  "E32217J",   "E33217J",    "30317",
    "30317D",   "E32317J",   "E32918J", "E32018J",   "E33018J",   "E33118J",  "E30218J",   "E32218J",    "30318",
    "30318D",   "32318",     "E32919J", "E32019J",   "E33019J",   "E33119J",  "E30219J",   "E32219J",    "30319",
    "30319D",   "32319",     "E32920J", "E32020J",   "E33020J",   "E33120J",  "E30220J",   "E32220J",    "30320",
    "30320D",   "32320",
};
// clang-format on

// The rows quoted in the catalog's description and their table rows:
// flag, d, D, T, B, C, R1, R, Cr, Cor (kgf), a, e, Y2, Yo, Cor / Yo.
struct QuotedRow {
    // Counts from 1 like the table rows, so the compiled-in row for it is at index row - 1.
    int row;
    std::string_view text;
    // The text's ratings are converted on loading: in row 1, 15.8 / 9.8 * 1000 = 1612 is held as
    // 1610. CorYo is the quotient to three significant digits, 1480 / 1.04 = 1423 held as 1420.
    float flag, d, D, T, B, C, R1, R, Cr, Cor, a, e, Y2, Yo, CorYo;
};
// clang-format off
constexpr QuotedRow kQuoted[] = {
    {1, "0  15  35 11.75 11   10   0.6 0.6  15.8  14.5 H-E30202      3.4 0.32 1.88 1.04", 0, 15, 35, 11.75f, 11, 10,
     .6f, .6f, 1610, 1480, 3.4f, .32f, 1.88f, 1.04f, 1420},
    {2, "1  15  42 14.25 13   11   1   1    21.9  19.2 H-E30302J     4.3 0.29 2.11 1.16", 1, 15, 42, 14.25f, 13, 11, 1,
     1, 2230, 1960, 4.3f, .29f, 2.11f, 1.16f, 1690},
    {16, "0  25  62 18.25 17   15   1.5 1.5  48.2  46.9 H-E30305J     5.4 0.3  2    1.1 ", 0, 25, 62, 18.25f, 17, 15,
     1.5f, 1.5f, 4920, 4790, 5.4f, .3f, 2, 1.1f, 4350},
    {17, "0  25  62 18.25 17   13   1.5 1.5  39.8  42.5 H-E30305DJ   -2.2 0.83 0.73 0.4 ", 0, 25, 62, 18.25f, 17, 13,
     1.5f, 1.5f, 4060, 4340, -2.2f, .83f, .73f, .4f, 10900},
    {118, "1  80 170 61.5  58   48   3   2.5 380   500   E32316J      19.1 0.35 1.74 0.96", 1, 80, 170, 61.5f, 58, 48,
     3, 2.5f, 38800, 51000, 19.1f, .35f, 1.74f, .96f, 53100},
    {117, "0  80 170 42.5  39   27   3   2.5 236   283   E30316DJ    -10.5 0.83 0.73 0.4 ", 0, 80, 170, 42.5f, 39, 27,
     3, 2.5f, 24100, 28900, -10.5f, .83f, .73f, .4f, 72300},
    {155, "1 100 215 77.5  73   60   4   3   465   670    32320       26.5 0.35 1.73 0.95", 1, 100, 215, 77.5f, 73, 60,
     4, 3, 47400, 68400, 26.5f, .35f, 1.73f, .95f, 72000},
};
// clang-format on

std::string trimmed(const std::string& s) {
    // A text of blanks only has to return here, since substr would throw with npos as its start. "
    // 32203     " gives "32203".
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Reloading for each test keeps them independent: one of them overwrites cells, and the reset test
// leaves the tables empty.
class TaperedRollerCatalog : public ::testing::Test {
protected:
    void SetUp() override { bearings::d_BeaT_Mkr(); }

    // Compares whole trimmed names, so E30306J does not match E30306DJ. Row 0 is never searched,
    // which leaves 0 free to mean that the name is absent.
    static int rowOf(const std::string& designation) {
        for (int i = 1; i <= kRows; ++i)
            if (trimmed(BeaTm_(i, 1)) == designation) return i;
        return 0;
    }
};

TEST_F(TaperedRollerCatalog, QuotedRowsAreCompiledInAndLoadedExactly) {
    for (const QuotedRow& q : kQuoted) {
        EXPECT_EQ(bearings::taperedRollerRows[q.row - 1], q.text);
        // Stands in column order 0 to 15; the row number goes in second because column 1 of the
        // table holds it.
        const float want[] = {
            q.flag, static_cast<float>(q.row), q.d, q.D, q.T, q.B, q.C, q.R1, q.R, q.Cr, q.Cor, q.a, q.e, q.Y2, q.Yo,
            q.CorYo};
        // Exact comparison is intended: the loader must arrive at the same float as the literal,
        // without a tolerance.
        for (int j = 0; j <= 15; ++j) EXPECT_EQ(BeaT_(q.row, j), want[j]) << "row " << q.row << " column " << j;
    }
}

TEST_F(TaperedRollerCatalog, CountsDesignationsAndRowFormat) {
    EXPECT_EQ(BeaT_(0, 0), kRows);
    EXPECT_EQ(BeaT_(0, 1), 15);
    EXPECT_EQ(BeaTm_(0, 0), "ﾒｰｶｰ");
    // Fatal on a mismatch, because the loop below indexes the compiled-in rows up to kRows.
    ASSERT_EQ(bearings::taperedRollerRows.size(), static_cast<std::size_t>(kRows));
    for (int i = 1; i <= kRows; ++i) {
        EXPECT_EQ(BeaT_(i, 1), i);
        EXPECT_EQ(trimmed(BeaTm_(i, 1)), kDesignations[i - 1]) << i;
        // Designations keep their padding from the fixed-width row; trimming happens only for
        // comparison.
        ASSERT_EQ(BeaTm_(i, 1).size(), 11u) << i;
        // No letter prefix: a leading blank.
        EXPECT_EQ(BeaTm_(i, 1)[0] == ' ', kDesignations[i - 1][0] <= '9') << i;
        const std::string_view text = bearings::taperedRollerRows[static_cast<std::size_t>(i - 1)];
        // Fatal as well: the gap check indexes the view without a range check, so a shorter row
        // would be read past its end.
        ASSERT_EQ(text.size(), 78u) << i;
        // Positions count from 1, hence gap - 1. They are the blanks between the fields; the 11
        // places between 46 and 58 hold the designation. A value shifted by one place usually
        // lands on one of them.
        for (int gap : {2, 6, 10, 16, 21, 26, 30, 34, 40, 46, 58, 64, 69, 74}) EXPECT_EQ(text[gap - 1], ' ') << text;
    }
    EXPECT_EQ(BeaTm_(4, 1), " 32203     ");
    // The row after the last must still be readable and empty.
    for (int j = 0; j <= 15; ++j) EXPECT_EQ(BeaT_(kRows + 1, j), 0);
    EXPECT_EQ(BeaTm_(kRows + 1, 1), "");
}

// Catalog order, the bore groups and the first rows of a bore that the
// searches start from.
TEST_F(TaperedRollerCatalog, OrderAndBoreGroups) {
    std::map<float, int> perBore;
    for (int i = 1; i <= kRows; ++i) {
        // Floats serve as keys here because equal bores are loaded as the identical value; no
        // arithmetic is done on them.
        ++perBore[BeaT_(i, 2)];
        if (i > 1) {
            // Equal neighbours are allowed, as a bore has several rows; within one bore the
            // outside diameter may not fall.
            EXPECT_LE(BeaT_(i - 1, 2), BeaT_(i, 2)) << i;
            if (BeaT_(i - 1, 2) == BeaT_(i, 2)) {
                EXPECT_LE(BeaT_(i - 1, 3), BeaT_(i, 3)) << i;
            }
        }
    }
    EXPECT_EQ(perBore.size(), 19u);
    for (auto [d, count] : perBore) {
        EXPECT_GE(count, 2) << d;
        EXPECT_LE(count, 10) << d;
    }
    // Returns the first row whose bore is at least d, which is the start of the bore group only
    // while the rows ascend by bore. A d between two bores gives the next larger one, and a d
    // above 100 gives 0.
    auto firstWithBore = [](float d) {
        for (int i = 1; i <= kRows; ++i)
            if (BeaT_(i, 2) >= d) return i;
        return 0;
    };
    EXPECT_EQ(firstWithBore(20), 7);    // E32004J
    EXPECT_EQ(firstWithBore(40), 35);   // E32908J
    EXPECT_EQ(firstWithBore(75), 101);  // E32915J
    EXPECT_EQ(firstWithBore(100), 147);
}

// The flag marks the largest Cr of each d x D group; the lone 15 x 35
// bearing carries none.
TEST_F(TaperedRollerCatalog, FlagOnTheLargestCrOfEachGroup) {
    // Keyed by bore and outside diameter, each group listing its row numbers in catalog order.
    std::map<std::pair<float, float>, std::vector<int>> groups;
    for (int i = 1; i <= kRows; ++i) groups[{BeaT_(i, 2), BeaT_(i, 3)}].push_back(i);
    int flagged = 0;
    for (const auto& [size, rows] : groups) {
        // On equal ratings max_element returns the first row. The strict comparison below then
        // fails for the other one, so a tie for the largest Cr is reported instead of passing
        // unnoticed.
        const int best =
            *std::max_element(rows.begin(), rows.end(), [](int a, int b) { return BeaT_(a, 9) < BeaT_(b, 9); });
        for (int r : rows) {
            if (r != best) {
                EXPECT_LT(BeaT_(r, 9), BeaT_(best, 9)) << r;
            }
            // This row is the best of its group simply by being alone in it, so it needs the
            // exception to expect a 0.
            const bool lone1535 = size == std::pair<float, float>{15, 35};
            EXPECT_EQ(BeaT_(r, 0), r == best && !lone1535 ? 1 : 0) << r;
            flagged += BeaT_(r, 0) == 1;
        }
    }
    // One flag per group with the 15 x 35 group left out, so 81 flags stand for 82 groups.
    EXPECT_EQ(flagged, 81);
}

// The catalog's stated bounds, each reached; the factors of every row
// related as in the quoted rows; steep types with a negative a.
TEST_F(TaperedRollerCatalog, BoundsAndFactorRelations) {
    struct Bound {
        int column;
        float lo, hi;
    };
    // Column numbers follow BeaT_: 2 d, 3 D, 4 T, 9 Cr, 10 Cor, 11 a, 12 e, 13 Y2.
    const Bound bounds[] = {{2, 15, 100},      {3, 35, 215},        {4, 11.75f, 77.5f}, {9, 1610, 47400},
                            {10, 1480, 68400}, {11, -14.5f, 26.5f}, {12, .27f, .83f},   {13, .73f, 2.23f}};
    for (const Bound& b : bounds) {
        float lo = 1e9f, hi = -1e9f;
        for (int i = 1; i <= kRows; ++i) lo = std::min(lo, BeaT_(i, b.column)), hi = std::max(hi, BeaT_(i, b.column));
        // Equality with the extremes proves two things at once: no row lies outside the bound, and
        // at least one row reaches it.
        EXPECT_EQ(lo, b.lo) << "column " << b.column;
        EXPECT_EQ(hi, b.hi) << "column " << b.column;
    }
    for (int i = 1; i <= kRows; ++i) {
        const float e = BeaT_(i, 12), Y2 = BeaT_(i, 13), Yo = BeaT_(i, 14);
        // The factors are rounded to two decimals, so the products scatter: row 1 gives 0.32 *
        // 1.88 = 0.602 and row 17 gives 0.83 * 0.73 = 0.606.
        EXPECT_NEAR(e * Y2, .605, .012) << i;
        // Row 1 gives 1.04 / 1.88 = 0.553, row 17 gives 0.4 / 0.73 = 0.548.
        EXPECT_NEAR(Yo / Y2, .552, .01) << i;
        const std::string name = kDesignations[i - 1];
        const bool steep = name.find('D') != std::string::npos;
        // Works in both directions: a D in the name requires e = 0.83, and no other type may have
        // that value.
        EXPECT_EQ(steep, e == .83f) << name;
        if (steep) {
            EXPECT_LT(BeaT_(i, 11), 0) << name;
        }
        // Widths: cone and cup within the assembled width.
        EXPECT_LE(BeaT_(i, 5), BeaT_(i, 4)) << name;
        EXPECT_LE(BeaT_(i, 6), BeaT_(i, 5)) << name;
    }
}

// The series key of a designation: its five digits, with D for the steep types.
std::string seriesOf(const std::string& name) {
    // Skips prefixes such as H-E, then keeps only the first three of the five digits, since the
    // last two change with the size. E30306DJ gives 303D and E30306J gives 303, which keeps the
    // steep types in a series of their own.
    const auto digits = name.find_first_of("0123456789");
    const std::string number = name.substr(digits, 5);
    return number.substr(0, 3) + (name.find('D') != std::string::npos ? "D" : "");
}

// Within a series bore, outside diameter and both ratings grow, the width
// does not shrink; Cor / Cr stays within the range of the quoted rows.
TEST_F(TaperedRollerCatalog, RatingsRiseWithSizeInEverySeries) {
    double lo = 1e9, hi = 0;
    // The quoted rows span 1960 / 2230 = 0.879 (row 2) to 68400 / 47400 = 1.443 (row 155). Both
    // rows are met again in the loop below, so its comparisons must include the ends.
    for (const QuotedRow& q : kQuoted) lo = std::min(lo, double(q.Cor) / q.Cr), hi = std::max(hi, double(q.Cor) / q.Cr);
    std::map<std::string, int> last;
    for (int i = 1; i <= kRows; ++i) {
        const std::string series = seriesOf(kDesignations[i - 1]);
        EXPECT_GE(double(BeaT_(i, 10)) / BeaT_(i, 9), lo) << kDesignations[i - 1];
        EXPECT_LE(double(BeaT_(i, 10)) / BeaT_(i, 9), hi) << kDesignations[i - 1];
        // Rows ascend by bore, so the row remembered for a series is its next smaller size. The
        // first row of a series has nothing to compare with.
        if (last.count(series)) {
            const int p = last[series];
            // Strict growth also rules out two rows of one series with the same bore.
            for (int j : {2, 3, 9, 10}) EXPECT_GT(BeaT_(i, j), BeaT_(p, j)) << kDesignations[i - 1] << " column " << j;
            EXPECT_GE(BeaT_(i, 4), BeaT_(p, 4)) << kDesignations[i - 1];
        }
        last[series] = i;
    }
    // The keys are 302, 303, 303D, 320, 322, 323, 329, 330, 331 and 332.
    EXPECT_EQ(last.size(), 10u);
}

// Values the tapered-bearing calculators' worked examples rest on.
TEST_F(TaperedRollerCatalog, ValuesOfTheWorkedExamples) {
    const int steep30306 = rowOf("E30306DJ");
    // The checks below address the rows by number, so a moved row stops the test here instead of
    // comparing another bearing.
    ASSERT_EQ(steep30306, 24);
    EXPECT_EQ(BeaT_(24, 9), 5190);
    EXPECT_EQ(BeaT_(24, 13), .73f);
    ASSERT_EQ(rowOf("E32907J"), 26);
    EXPECT_EQ(BeaT_(26, 9), 2670);
    EXPECT_EQ(BeaT_(26, 13), 2.06f);
    ASSERT_EQ(rowOf("H-E32305J"), 18);
    ASSERT_EQ(rowOf("H-E32304J"), 11);
    EXPECT_LT(BeaT_(11, 11), 8);
    EXPECT_EQ(rowOf("E32307J"), 34);
}

TEST_F(TaperedRollerCatalog, LoadingAgainGivesTheSameContents) {
    std::vector<float> values;
    std::vector<std::string> names;
    // Starts at row 0 to include the counts.
    for (int i = 0; i <= kRows; ++i) {
        for (int j = 0; j <= 15; ++j) values.push_back(BeaT_(i, j));
        names.push_back(BeaTm_(i, 1));
    }
    // Spoils a rating and a name, so that a second load which left existing contents alone would
    // be caught.
    BeaT_(5, 9) = 1;
    BeaTm_(5, 1) = "x";
    bearings::d_BeaT_Mkr();
    // Runs through the saved values in the order they were pushed, so both loops must keep the
    // same nesting.
    std::size_t k = 0;
    for (int i = 0; i <= kRows; ++i) {
        for (int j = 0; j <= 15; ++j) EXPECT_EQ(BeaT_(i, j), values[k++]);
        EXPECT_EQ(BeaTm_(i, 1), names[static_cast<std::size_t>(i)]);
    }
}

}  // namespace

// The registry of state resets empties the catalog, as before every test.
TEST(TaperedRollerReset, RegistryEmptiesTheCatalog) {
    // Loading first matters: on tables that were already empty the checks below would prove
    // nothing.
    bearings::d_BeaT_Mkr();
    resets::runAll();
    EXPECT_EQ(bearings::BeaT_(0, 0), 0);
    EXPECT_EQ(bearings::BeaTm_(0, 0), "");
}
}  // namespace tapered_roller_catalog_test
