/*
 * Checks the table sorts through the global tables they work on: a test writes rows, calls a sort
 * with first row, last row, last column to move and a signed key column, then reads the same table
 * back. The sign of the key column gives the direction, equal keys keep their row order, and the
 * matching text table moves with the numbers. Refused requests are seen as message boxes recorded
 * by the headless services, next to data that must stay put. Sort_Tbl differs: it reads its row
 * count and last column from row 0 of its own table.
 */
#include "fw/sorting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "fw/tables.h"
#include "svc/headless.h"

namespace {

using SortFn = void (*)(int, int, int, int);

class Sorting : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the box counts below start from this
    // test's own services.
    svc::ScopedHeadless h;
};

// Rows 1..3: keys 5, 9, 5 in column 1, row ids in column 0, texts "a".."c"
// in text columns 0 and 3, a value in column 3.
template <class T>
void fillThreeRows(fw::Table2<T>& v, fw::Table2<std::string>& t) {
    // Rows 1 and 3 share the key 5, so their order afterwards shows whether ties keep their
    // places.
    const double keys[] = {5, 9, 5};
    for (int i = 1; i <= 3; ++i) {
        v(i, 0) = static_cast<T>(i);
        v(i, 1) = static_cast<T>(keys[i - 1]);
        v(i, 3) = static_cast<T>(i * 100);
        t(i, 0) = std::string(1, static_cast<char>('a' + i - 1));
        t(i, 3) = t(i, 0);
    }
}

// Column 0 travels with its row, so the ids read back spell out the permutation: {2, 1, 3} means
// the old row 2 now stands first.
template <class T>
std::vector<int> rowIds(const fw::Table2<T>& v, int first, int last) {
    std::vector<int> out;
    for (int i = first; i <= last; ++i) out.push_back(static_cast<int>(v(i, 0)));
    return out;
}

template <class T>
void expectStableBothWays(fw::Table2<T>& v, fw::Table2<std::string>& t, SortFn sort) {
    fillThreeRows(v, t);
    // Descending on column 1: the 9 of row 2 comes first, then the two 5s still as rows 1 and 3.
    // Reversing an ascending result would give 2, 3, 1 instead.
    sort(1, 3, 2, -1);
    EXPECT_EQ(rowIds(v, 1, 3), (std::vector<int>{2, 1, 3})) << v.name();
    // Columns 0..Jmax and their texts move; column 3 stays.
    EXPECT_EQ(t(1, 0), "b");
    EXPECT_EQ(t(2, 0), "a");
    EXPECT_EQ(t(3, 0), "c");
    EXPECT_EQ(t(1, 3), "a");
    EXPECT_EQ(v(1, 3), static_cast<T>(100));
    EXPECT_EQ(v(1, 1), static_cast<T>(9));

    // The call above sorted in place; the ids expected next count from the original order, so it
    // is restored first.
    fillThreeRows(v, t);
    sort(1, 3, 2, 1);
    EXPECT_EQ(rowIds(v, 1, 3), (std::vector<int>{1, 3, 2})) << v.name();
    EXPECT_EQ(t(2, 0), "c");
}

TEST_F(Sorting, StableInBothDirectionsAndCompanionsMove) {
    expectStableBothWays(fw::O_, fw::O_Txt, fw::Sort_O);
    expectStableBothWays(fw::R_, fw::R_Txt, fw::Sort_R);
    expectStableBothWays(fw::E_, fw::E_Txt, fw::Sort_E);
    expectStableBothWays(fw::V_, fw::V_Txt, fw::Sort_V);
    expectStableBothWays(fw::D_, fw::D_Txt, fw::Sort_D);
    expectStableBothWays(fw::S_, fw::S_Txt, fw::Sort_S);
    EXPECT_TRUE(h->boxes.empty());
}

TEST_F(Sorting, KeyColumnZeroSortsAscending) {
    const float keys[] = {3, -1, 2};
    for (int i = 0; i < 3; ++i) fw::D_(i + 4, 0) = keys[i];
    fw::D_(3, 0) = 99;  // outside the range: untouched
    fw::D_(7, 0) = -99;
    // Zero carries no sign, so key column 0 cannot ask for descending order. Jmax 0 moves that
    // column alone.
    fw::Sort_D(4, 6, 0, 0);
    EXPECT_EQ(fw::D_(4, 0), -1);
    EXPECT_EQ(fw::D_(5, 0), 2);
    EXPECT_EQ(fw::D_(6, 0), 3);
    EXPECT_EQ(fw::D_(3, 0), 99);
    EXPECT_EQ(fw::D_(7, 0), -99);
}

TEST_F(Sorting, BadRequestsShowTheirMessageAndSortNothing) {
    const struct {
        SortFn sort;
        const char* title;
    } sorts[] = {{fw::Sort_O, "Sub Sort_O"}, {fw::Sort_R, "Sub Sort_R"}, {fw::Sort_E, "Sub Sort_E"},
                 {fw::Sort_V, "Sub Sort_V"}, {fw::Sort_D, "Sub Sort_D"}, {fw::Sort_S, "Sub Sort_S"}};
    for (const auto& s : sorts) {
        h->boxes.clear();
        // Equal row limits return before the other arguments are checked: row -4 and Jmax -1 raise
        // no box, so seven calls leave six.
        s.sort(-4, -4, -1, 0);  // Imin = Imax: nothing at all
        s.sort(5, 3, 2, 1);
        s.sort(-1, 3, 2, 1);
        s.sort(1, 3, 2, 3);
        s.sort(1, 3, -1, 0);
        s.sort(1, 3, 2, -3);
        // The smallest int: its absolute value does not fit an int, yet the message must show
        // 2147483648. It is written as a subtraction because that literal does not fit an int
        // either.
        s.sort(1, 3, 2, -2147483647 - 1);
        // Fatal, because the lines below index boxes 0 to 5.
        ASSERT_EQ(h->boxes.size(), 6u) << s.title;
        EXPECT_EQ(h->boxes[0].title, s.title);
        EXPECT_EQ(h->boxes[0].prompt, "Imin = 5\r\rImax = 3");
        EXPECT_EQ(h->boxes[1].prompt, "Imin = -1\r\rImax = 3");
        EXPECT_EQ(h->boxes[2].prompt, "Jmax = 2\r\rAbs(Jsort) = 3");
        EXPECT_EQ(h->boxes[3].prompt, "Jmax = -1\r\rAbs(Jsort) = 0");
        EXPECT_EQ(h->boxes[4].prompt, "Jmax = 2\r\rAbs(Jsort) = 3");
        EXPECT_EQ(h->boxes[4].style, svc::kOkOnly);
        EXPECT_EQ(h->boxes[5].prompt, "Jmax = 2\r\rAbs(Jsort) = 2147483648");
    }
    // The larger key stands first, so a sort that ran would swap the rows. Key column 3 lies
    // beyond Jmax 2, and the 2 stays.
    fw::E_(1, 1) = 2;
    fw::E_(2, 1) = 1;
    fw::Sort_E(1, 2, 2, 3);
    EXPECT_EQ(fw::E_(1, 1), 2);
}

TEST_F(Sorting, RequestsBeyondTheTableAreRefused) {
    fw::R_(1, 1) = 2;
    fw::R_(2, 1) = 1;
    fw::Sort_R(1, 501, 2, 1);  // R_Txt ends at row 500
    fw::Sort_E(1, 5001, 2, 1);
    // With the rows in range the column limit decides, and it belongs to the table: 30 for E_, 50
    // for S_.
    fw::Sort_E(1, 2, 31, 1);
    fw::Sort_S(1, 2, 51, 1);
    ASSERT_EQ(h->boxes.size(), 4u);
    EXPECT_EQ(h->boxes[0].title, "Sub Sort_R");
    EXPECT_EQ(h->boxes[0].prompt, "Imax = 501\r\rUBound = 500");
    EXPECT_EQ(h->boxes[1].prompt, "Imax = 5001\r\rUBound = 5000");
    EXPECT_EQ(h->boxes[2].prompt, "Jmax = 31\r\rUBound = 30");
    EXPECT_EQ(h->boxes[3].prompt, "Jmax = 51\r\rUBound = 50");
    EXPECT_EQ(fw::R_(1, 1), 2);
}

TEST_F(Sorting, WorkCopyFollowsTheTable) {
    // 1200 rows and 41 columns: more than the old fixed 500 x 30 work copy.
    for (int i = 1; i <= 1200; ++i) {
        // Keys fall from 1200 to 1, so the ascending sort reverses the range: row 1, with key 1200
        // and id 1, ends at row 1200.
        fw::O_(i, 40) = static_cast<float>(1201 - i);
        fw::O_(i, 0) = static_cast<float>(i);
        fw::O_Txt(i, 40) = std::to_string(i);
    }
    fw::Sort_O(1, 1200, 40, 40);
    EXPECT_TRUE(h->boxes.empty());
    for (int i = 1; i <= 1200; ++i) {
        ASSERT_EQ(fw::O_(i, 40), static_cast<float>(i));
        ASSERT_EQ(fw::O_(i, 0), static_cast<float>(1201 - i));
        ASSERT_EQ(fw::O_Txt(i, 40), std::to_string(1201 - i));
    }
}

TEST_F(Sorting, EveryRowOnceWhateverTheKeys) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Large magnitudes of both signs, a tie of 3 in rows 2 and 5, and NaN in row 3. Since NaN
    // compares false with any number, a bare less-than gives it no place; the sort must put it
    // last and lose or repeat no row.
    const float keys[] = {1e10f, 3, nan, -2e10f, 3, -1e10f, 1e30f};
    auto fill = [&] {
        for (int i = 0; i < 7; ++i) {
            fw::V_(i + 1, 0) = static_cast<float>(i + 1);
            fw::V_(i + 1, 1) = keys[i];
        }
    };
    fill();
    fw::Sort_V(1, 7, 1, 1);
    EXPECT_EQ(rowIds(fw::V_, 1, 7), (std::vector<int>{4, 6, 2, 5, 1, 7, 3}));
    fill();
    // Descending turns the distinct numbers round, but the tie stays 2, 5 and NaN stays last.
    fw::Sort_V(1, 7, 1, -1);
    EXPECT_EQ(rowIds(fw::V_, 1, 7), (std::vector<int>{7, 1, 2, 5, 6, 4, 3}));
    EXPECT_TRUE(std::isnan(fw::V_(7, 1)));
    EXPECT_EQ(fw::V_(1, 1), 1e30f);
}

TEST_F(Sorting, DoubleTableKeepsItsPrecision) {
    fw::S_(1, 0) = 0.3;
    fw::S_(2, 0) = 0.1;
    fw::S_(3, 0) = 0.1 + 1e-12;  // equal to 0.1 in single precision, not in double
    fw::S_Txt(2, 0) = "tenth";
    fw::Sort_S(1, 3, 0, 0);
    // Exact comparison on purpose: 0.1 carried through a float copy would come back as a different
    // double.
    EXPECT_EQ(fw::S_(1, 0), 0.1);
    EXPECT_EQ(fw::S_(2, 0), 0.1 + 1e-12);
    EXPECT_EQ(fw::S_(3, 0), 0.3);
    EXPECT_EQ(fw::S_Txt(1, 0), "tenth");
}

TEST_F(Sorting, SortTblUsesTheCountsOfRowZero) {
    // Row 0 is the control row: three rows to sort, and column 1 as the last one to move.
    fw::Srt_Tbl(0, 0) = 3;
    fw::Srt_Tbl(0, 1) = 1;
    const float rows[][3] = {{30, 3, 7}, {10, 1, 8}, {20, 1, 9}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) fw::Srt_Tbl(i + 1, j) = rows[i][j];
    // Keys 3, 1, 1 bring the rows of 10 and 20 up in their old order and put 30 last, while column
    // 2 keeps 7, 8, 9.
    fw::Sort_Tbl(1);
    EXPECT_EQ(fw::Srt_Tbl(1, 0), 10);
    EXPECT_EQ(fw::Srt_Tbl(2, 0), 20);
    EXPECT_EQ(fw::Srt_Tbl(3, 0), 30);
    EXPECT_EQ(fw::Srt_Tbl(1, 2), 7);  // beyond the last column: stays
    EXPECT_EQ(fw::Srt_Tbl(3, 1), 3);
    // Key column beyond the moved columns: keys keep their values.
    fw::Sort_Tbl(2);
    EXPECT_EQ(fw::Srt_Tbl(1, 2), 7);
    EXPECT_EQ(fw::Srt_Tbl(3, 2), 9);
    EXPECT_EQ(fw::Srt_Tbl(1, 0), 10);
    EXPECT_TRUE(h->boxes.empty());
}

TEST_F(Sorting, SortTblWithNothingToSortOrOutOfBounds) {
    // Fewer than two rows, a negative count included, is no error: rows 1 and 2 keep 2 before 1
    // and no box appears.
    for (float count : {0.0f, 1.0f, -5.0f}) {
        fw::Srt_Tbl(0, 0) = count;
        fw::Srt_Tbl(1, 0) = 2;
        fw::Srt_Tbl(2, 0) = 1;
        fw::Sort_Tbl(0);
        EXPECT_EQ(fw::Srt_Tbl(1, 0), 2) << count;
    }
    EXPECT_TRUE(h->boxes.empty());
    fw::Srt_Tbl(0, 0) = 501;
    fw::Sort_Tbl(0);
    fw::Srt_Tbl(0, 0) = 2;
    fw::Srt_Tbl(0, 1) = 51;
    fw::Sort_Tbl(0);
    // The last column is made valid again so that the next two boxes come from the key column.
    fw::Srt_Tbl(0, 1) = 1;
    fw::Sort_Tbl(51);
    fw::Sort_Tbl(-1);
    ASSERT_EQ(h->boxes.size(), 4u);
    EXPECT_EQ(h->boxes[0].title, "Sub Sort_Tbl");
    EXPECT_EQ(h->boxes[0].prompt, "Srt_Tbl(0, 0) = 501\r\rUBound = 500");
    EXPECT_EQ(h->boxes[1].prompt, "Srt_Tbl(0, 1) = 51\r\rUBound = 50");
    EXPECT_EQ(h->boxes[2].prompt, "Jsort = 51\r\rUBound = 50");
    EXPECT_EQ(h->boxes[3].prompt, "Jsort = -1\r\rUBound = 50");
    EXPECT_EQ(fw::Srt_Tbl(1, 0), 2);
}

}  // namespace
