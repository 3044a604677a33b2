/*
 * Checks the loaded ball bearing tables against figures written out here: quoted catalog rows, a
 * data sheet, ratings used by worked examples, and rules on counts, order and growth that run over
 * all rows. The fixture loads the catalog before each of its tests, so a test may alter a table
 * without affecting the next. Expected values are rounded by helpers of this file, not by the
 * library function the loader uses. The reset test stands outside the fixture and loads the
 * catalog itself.
 */
#include "catalogs/ball_bearings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogs/ball_bearing_rows.h"
#include "resets/registry.h"

namespace {

using catalogs::CatalogTable;

// count is the expected number of bearings, stated independently so that both the table and the
// text rows can be held against it.
struct Series {
    int number;
    const CatalogTable& table;
    std::span<const std::string_view> rows;
    int count;
};

// clang-format off
const Series kSeries[] = {
    {60, catalogs::BeaBa60_, catalogs::ballBearingRows60, 32},
    {62, catalogs::BeaBa62_, catalogs::ballBearingRows62, 32},
    {63, catalogs::BeaBa63_, catalogs::ballBearingRows63, 32},
    {67, catalogs::BeaBa67_, catalogs::ballBearingRows67, 7},
    {68, catalogs::BeaBa68_, catalogs::ballBearingRows68, 32},
    {69, catalogs::BeaBa69_, catalogs::ballBearingRows69, 32},
};
// clang-format on

class BallBearings : public ::testing::Test {
protected:
    // Loading empties the tables first, so values changed by an earlier test do not survive.
    void SetUp() override { catalogs::d_BeaBa(); }

    // The row of a designation number; 0 when the table has none.
    static int rowOf(const CatalogTable& t, int designation) {
        // Row 0 is the header, so the search starts at 1 and 0 is free to mean not found.
        for (int i = 1; i <= t(0, 0); ++i)
            if (t(i, 1) == designation) return i;
        return 0;
    }
    // 6204 / 100 = 62. The pointer is not checked, so the designation must belong to one of the
    // six series.
    static const CatalogTable& tableOf(int designation) { return *catalogs::ballBearingSeries(designation / 100); }
};

// The rows quoted in the catalog's description: the text as compiled in and
// the table row the loader makes of it (Cr, Cor in kgf; column 9 = P1).
struct QuotedRow {
    // values follow the table's columns 0 to 12, after conversion: 12.8 kN in the text of 6204
    // stands as 1310 in values[6].
    std::string_view text;
    float values[13];
};
// clang-format off
constexpr QuotedRow kQuoted[] = {
    {"6000  10  26  8 0.3   4.55   1.96  0.019   0      141      0      0",
     {60, 6000, 10, 26, 8, 0.3f, 464, 200, 0.019f, 0, 141, 0, 0}},
    {"6204  20  47 14 1    12.8    6.65  0.106   6.19   182    805    686",
     {62, 6204, 20, 47, 14, 1, 1310, 679, 0.106f, 1114, 182, 805, 686}},
    {"6320 100 215 47 2.5 173    141     7     102.3   9152  17780  20755",
     {63, 6320, 100, 215, 47, 2.5f, 17700, 14400, 7, 18410, 9152, 17780, 20755}},
    {"6328 140 300 62 3   253    246    18.5     0        0  52465  61040",
     {63, 6328, 140, 300, 62, 3, 25800, 25100, 18.5f, 0, 0, 52465, 61040}},
    {"6700  10  15  3 0.1   1.01   0.56  0.002   0        0      0      0",
     {67, 6700, 10, 15, 3, 0.1f, 103, 57.1f, 0.002f, 0, 0, 0, 0}},
    {"6932 160 220 28 2    87     96     2.61    0        0      0      0",
     {69, 6932, 160, 220, 28, 2, 8880, 9800, 2.61f, 0, 0, 0, 0}},
    {"6934 170 230 28 2    86     95.5   2.74    0        0      0      0",
     {69, 6934, 170, 230, 28, 2, 8780, 9740, 2.74f, 0, 0, 0, 0}},
};
// clang-format on

// The maker's 6300-series data sheet: d, D, B, R, Cr and Cor in kN, the
// outer-ring factor I*N/(Y*R).
struct SheetRow {
    // Cr and Cor are still in kN here and factor is not yet multiplied by 180; the test converts
    // them before comparing.
    int no;
    float d, D, B, R, Cr, Cor, factor;
};
// clang-format off
constexpr SheetRow kSheet[] = {
    {6300, 10, 35, 11, 0.6f, 8.2f, 3.5f, 4.73f},  {6301, 12, 37, 12, 1, 9.7f, 4.2f, 5.01f},
    {6302, 15, 42, 13, 1, 11.4f, 5.45f, 5.22f},   {6303, 17, 47, 14, 1, 13.5f, 6.55f, 9.58f},
    {6304, 20, 52, 15, 1, 15.9f, 7.9f, 9.33f},    {6305, 25, 62, 17, 1, 21.2f, 10.9f, 12.24f},
    {6306, 30, 72, 19, 1, 26.7f, 15, 17.23f},     {6307, 35, 80, 21, 1.5f, 33.5f, 19.1f, 20.56f},
    {6308, 40, 90, 23, 1.5f, 40.5f, 24, 24.88f},  {6309, 45, 100, 25, 1.5f, 53, 32, 21.06f},
    {6310, 50, 110, 27, 2, 62, 38.5f, 22.42f},    {6311, 55, 120, 29, 2, 71.5f, 45, 27.79f},
    {6312, 60, 130, 31, 2, 82, 52, 38.53f},       {6313, 65, 140, 33, 2, 92.5f, 60, 45.95f},
    {6314, 70, 150, 35, 2, 104, 68, 52.74f},      {6315, 75, 160, 37, 2, 113, 77, 59.76f},
    {6316, 80, 170, 39, 2, 123, 86.5f, 67.4f},    {6317, 85, 180, 41, 2.5f, 133, 97, 71.65f},
    {6318, 90, 190, 43, 2.5f, 143, 107, 79.81f},  {6319, 95, 200, 45, 2.5f, 153, 119, 89.64f},
    {6320, 100, 215, 47, 2.5f, 173, 141, 102.3f},
};
// clang-format on

// x to n significant digits (no value here falls on a half).
float significant(double x, int n) {
    // The place value of the last digit kept; x must be above 0 for the logarithm. For 1306.1 and
    // n = 3 it is 10 to the power 3 - 2, so 130.61 rounds to 131 and the result is 1310.
    const double unit = std::pow(10.0, std::floor(std::log10(x)) - (n - 1));
    return static_cast<float>(std::round(x / unit) * unit);
}
float kgf(float kN) { return significant(1000.0 * kN / 9.8, 3); }

TEST_F(BallBearings, QuotedRowsAreCompiledInAndLoadedExactly) {
    for (const QuotedRow& q : kQuoted) {
        const int no = static_cast<int>(q.values[1]);
        // The result is used without a check for the end, so a quoted row must belong to a series
        // listed in kSeries.
        const Series& s = *std::find_if(std::begin(kSeries), std::end(kSeries),
                                        [&](const Series& x) { return x.number == no / 100; });
        // The whole text must match, blanks included, because the loader reads by character
        // position.
        EXPECT_NE(std::find(s.rows.begin(), s.rows.end(), q.text), s.rows.end()) << q.text;
        const int r = rowOf(s.table, no);
        // Stops here when the bearing is absent, as row 0 would compare the header with the quoted
        // values.
        ASSERT_GT(r, 0) << no;
        for (int j = 0; j <= 12; ++j) EXPECT_EQ(s.table(r, j), q.values[j]) << no << " column " << j;
    }
    // The 6200 example of the conversions.
    const int r = rowOf(catalogs::BeaBa62_, 6200);
    EXPECT_EQ(catalogs::BeaBa62_(r, 6), 520);
    EXPECT_EQ(catalogs::BeaBa62_(r, 7), 244);
    // 559.8 is 180 x 3.11. It has no exact binary form, hence the comparison with a small
    // tolerance, while whole kgf values are compared exactly.
    EXPECT_FLOAT_EQ(catalogs::BeaBa62_(r, 9), 559.8f);
}

TEST_F(BallBearings, The6300DataSheetInFull) {
    for (const SheetRow& w : kSheet) {
        const int r = rowOf(catalogs::BeaBa63_, w.no);
        // The series runs without gaps up to 6320, so 6300 is row 1 and 6320 is row 21.
        ASSERT_EQ(r, w.no - 6300 + 1);
        const CatalogTable& t = catalogs::BeaBa63_;
        EXPECT_EQ(t(r, 2), w.d) << w.no;
        EXPECT_EQ(t(r, 3), w.D) << w.no;
        EXPECT_EQ(t(r, 4), w.B) << w.no;
        EXPECT_EQ(t(r, 5), w.R) << w.no;
        // 6300: 8.2 kN gives 836.7, so 837 is expected.
        EXPECT_EQ(t(r, 6), kgf(w.Cr)) << w.no;
        EXPECT_EQ(t(r, 7), kgf(w.Cor)) << w.no;
        EXPECT_FLOAT_EQ(t(r, 9), significant(180.0f * w.factor, 4)) << w.no;
    }
}

// Values the calculators' worked examples rest on (kgf).
TEST_F(BallBearings, RatingsOfTheWorkedExamples) {
    struct Rating {
        int no;
        float Cr, Cor;
    };
    // A Cr of 0 means that no value is pinned for it, as with 6203, where just Cor is checked.
    const Rating pinned[] = {{6203, 0, 469},     {6204, 1310, 679},  {6208, 2970, 1820}, {6305, 2160, 1110},
                             {6308, 4130, 2450}, {6932, 8880, 9800}, {6934, 8780, 9740}};
    for (const Rating& p : pinned) {
        const CatalogTable& t = tableOf(p.no);
        const int r = rowOf(t, p.no);
        ASSERT_GT(r, 0) << p.no;
        if (p.Cr > 0) {
            EXPECT_EQ(t(r, 6), p.Cr) << p.no;
        }
        EXPECT_EQ(t(r, 7), p.Cor) << p.no;
    }
}

int boreOf(int designation) {
    // The last two digits are the bore code: 00 to 03 come from the list, higher codes are a fifth
    // of the bore. 6203 gives 17, 6204 gives 20 and 6328 gives 140.
    const int k = designation % 100;
    constexpr int small[] = {10, 12, 15, 17};
    return k < 4 ? small[k] : 5 * k;
}

TEST_F(BallBearings, CountsDesignationsAndBores) {
    // Outside diameters of the 62 and 63 series as the section finder lists them.
    const float D62[] = {30,  32,  35,  40,  47,  52,  62,  72,  80,  85,  90,  100, 110, 120, 125, 130,
                         140, 150, 160, 170, 180, 190, 200, 215, 230, 250, 270, 290, 310, 320, 340, 360};
    const float D63[] = {35,  37,  42,  47,  52,  62,  72,  80,  90,  100, 110, 120, 130, 140, 150, 160,
                         170, 180, 190, 200, 215, 225, 240, 260, 280, 300, 320, 340, 360, 380, 400, 420};
    for (const Series& s : kSeries) {
        const CatalogTable& t = s.table;
        EXPECT_EQ(catalogs::ballBearingSeries(s.number), &t);
        ASSERT_EQ(t(0, 0), s.count) << s.number;
        EXPECT_EQ(t(0, 1), 12) << s.number;
        for (int j = 2; j <= 12; ++j) EXPECT_EQ(t(0, j), 0);
        ASSERT_EQ(static_cast<int>(s.rows.size()), s.count);
        for (int i = 1; i <= s.count; ++i) {
            // Codes go up by one to 22 in row 23, then by two: row 24 is 24 and row 32 is 40.
            // Series 67 ends at row 7, 6706, before the step changes.
            const int no = s.number * 100 + (i <= 23 ? i - 1 : 22 + 2 * (i - 23));
            EXPECT_EQ(t(i, 0), s.number);
            EXPECT_EQ(t(i, 1), no);
            EXPECT_EQ(t(i, 2), boreOf(no)) << no;
            if (s.number == 62) {
                EXPECT_EQ(t(i, 3), D62[i - 1]) << no;
            }
            if (s.number == 63) {
                EXPECT_EQ(t(i, 3), D63[i - 1]) << no;
            }
        }
        // Applies to series 67 alone, whose row 8 must be empty; the other tables are filled to
        // their last row.
        if (s.count < t.lastRow()) {
            for (int j = 0; j <= 12; ++j) EXPECT_EQ(t(s.count + 1, j), 0) << s.number;
        }
        // Fixed columns: 67 characters, blanks between the fields.
        for (std::string_view row : s.rows) {
            ASSERT_EQ(row.size(), 67u) << row;
            // Gap positions count from 1 and lie between the loader's fields: characters 1 to 4
            // hold the designation, 5 is blank, and the bore starts at 6. A shifted row would be
            // cut in the wrong places.
            for (int gap : {5, 9, 13, 16, 20, 27, 34, 41, 48, 55, 62}) EXPECT_EQ(row[gap - 1], ' ') << row;
        }
    }
    // A number outside the six series must give null, not a neighbouring table.
    EXPECT_EQ(catalogs::ballBearingSeries(61), nullptr);
}

// Both ends of a range belong to it.
bool within(int no, std::initializer_list<std::pair<int, int>> ranges) {
    for (auto [a, b] : ranges)
        if (no >= a && no <= b) return true;
    return false;
}

// Every size, rating and mass grows along a series (the catalog's 6934
// below 6932 is its only exception); Cor / Cr stays in the range of the
// quoted rows; the optional columns are filled exactly where the catalog
// has values, and grow where filled.
TEST_F(BallBearings, TrendsAndRangesOnEveryRow) {
    // Start values beyond any real ratio, so the first one widened in replaces both.
    double lo = 1e9, hi = 0;
    auto widen = [&](double ratio) {
        lo = std::min(lo, ratio);
        hi = std::max(hi, ratio);
    };
    for (const QuotedRow& q : kQuoted) widen(q.values[7] / q.values[6]);
    // Takes the ratio of the rounded kgf values, as the tables hold them; the unrounded kN ratio
    // could put a row just outside its own bound. The limits become about 0.427 from 6300 (357 /
    // 837) and 1.109 from 6934 (9740 / 8780).
    for (const SheetRow& w : kSheet) widen(kgf(w.Cor) / kgf(w.Cr));

    int exceptions = 0;
    for (const Series& s : kSeries) {
        const CatalogTable& t = s.table;
        for (int i = 1; i <= s.count; ++i) {
            const int no = static_cast<int>(t(i, 1));
            EXPECT_GT(t(i, 8), 0) << no;
            EXPECT_GE(t(i, 7) / t(i, 6), lo) << no;
            EXPECT_LE(t(i, 7) / t(i, 6), hi) << no;
            // Comparing the two truth values checks both directions: a missing value inside the
            // ranges fails, and so does a stray one outside them.
            EXPECT_EQ(t(i, 9) > 0, within(no, {{6200, 6220}, {6300, 6320}})) << no;
            EXPECT_EQ(t(i, 10) > 0, within(no, {{6000, 6020}, {6200, 6224}, {6300, 6324}})) << no;
            EXPECT_EQ(t(i, 11) > 0, within(no, {{6204, 6218}, {6305, 6328}})) << no;
            EXPECT_EQ(t(i, 12) > 0, within(no, {{6204, 6218}, {6305, 6328}})) << no;
            // The row above the first is the header, which holds no bearing to compare with.
            if (i == 1) continue;
            for (int j = 1; j <= 8; ++j) {
                // Equal neighbours pass, since sizes such as the chamfer repeat: 6301 to 6306 all
                // have 1.
                if (t(i, j) >= t(i - 1, j)) continue;
                ++exceptions;
                EXPECT_EQ(no, 6934) << "column " << j;
            }
            for (int j = 10; j <= 12; ++j) {
                // Rows without a value are skipped. The first filled row is compared with the 0
                // above it and passes, as 6305 does after the empty 6304.
                if (t(i, j) > 0) {
                    EXPECT_GT(t(i, j), t(i - 1, j)) << no << " column " << j;
                }
            }
            // Series 63 is left out because its factor does not grow throughout: 9.58 for 6303 is
            // followed by 9.33 for 6304, and 24.88 for 6308 by 21.06 for 6309.
            if (s.number == 62 && t(i, 9) > 0) {
                EXPECT_GT(t(i, 9), t(i - 1, 9)) << no;
            }
        }
    }
    // 8780 after 8880 and 9740 after 9800. The exact count also fails if 6934 drops in a further
    // column or no longer drops in these.
    EXPECT_EQ(exceptions, 2);  // 6934: Cr and Cor
}

TEST_F(BallBearings, LoadingAgainRebuildsTheSameTables) {
    std::vector<float> before;
    for (const Series& s : kSeries)
        for (int i = 0; i <= 32; ++i)
            for (int j = 0; j <= 12; ++j) before.push_back(s.table(i, j));
    // Spoils one cell first; otherwise a second load that did nothing would pass.
    catalogs::BeaBa63_(4, 6) = 1;
    catalogs::d_BeaBa();
    // k steps through the saved values in the order they were stored, so both loops must nest the
    // same way.
    std::size_t k = 0;
    for (const Series& s : kSeries)
        for (int i = 0; i <= 32; ++i)
            for (int j = 0; j <= 12; ++j) EXPECT_EQ(s.table(i, j), before[k++]) << s.number << " " << i << " " << j;
}

}  // namespace

// The registry of state resets empties the catalog, as before every test.
TEST(BallBearingReset, RegistryEmptiesTheCatalog) {
    // Loads first, so that there is something for the reset to empty. The first and last of the
    // six tables stand for the rest.
    catalogs::d_BeaBa();
    resets::runAll();
    EXPECT_EQ(catalogs::itemCount(catalogs::BeaBa60_), 0);
    EXPECT_EQ(catalogs::itemCount(catalogs::BeaBa69_), 0);
}
