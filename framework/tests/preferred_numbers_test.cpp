/*
 * Exercises the calls that make Renard series, primes, random numbers and shuffles, and reads back
 * what they leave in shared tables. Ref_Val, Prime_Tbl and N_ keep a count in slot 0 and their
 * values from slot 1, while Rnd_Tbl holds the picks and O_ and E_ hold work lists and rows.
 * Refused input shows up as one recorded box, followed by ProgramEnded except in the variant that
 * just returns. Random results can't be compared with fixed numbers, so they are judged by range,
 * distinctness and sorted content.
 */
#include "fw/preferred_numbers.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fw/control_names.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/tables.h"
#include "main_window_support.h"

namespace {

class Preferred : public MainWindowTest {
protected:
    // Runs a call that must end the program after one box.
    template <class F>
    void expectEnd(F call, const std::string& prompt, const std::string& title) {
        // Boxes of earlier calls are dropped first, so the count of one below belongs to this call
        // alone.
        services->boxes.clear();
        EXPECT_THROW(call(), svc::ProgramEnded) << prompt;
        // Stops the helper when no box was recorded, since boxes[0] would then read beyond the
        // end.
        ASSERT_EQ(services->boxes.size(), 1u) << prompt;
        EXPECT_EQ(services->boxes[0].prompt, prompt);
        EXPECT_EQ(services->boxes[0].title, title);
    }

    // Rnd_Tbl counts from 1, so pick k lands at index k - 1. A test can sort this copy without
    // disturbing the table.
    std::vector<float> picks(int n) const {
        std::vector<float> out;
        for (int k = 1; k <= n; ++k) out.push_back(fw::Rnd_Tbl(k));
        return out;
    }
};

TEST_F(Preferred, RenardSeriesBetweenLimits) {
    struct Case {
        float R, Min, Max;
        std::vector<float> values;
    };
    // clang-format off
    const Case cases[] = {
        {5, 1, 10, {1, 1.6f, 2.5f, 4, 6.3f, 10}},
        {40, 1.25f, 1.3f, {1.25f, 1.32f}},
        {10, 0.00001f, 0.00002f, {0.00001f, 0.0000125f, 0.000016f, 0.00002f}},
        {20, 3, 4.2f, {3.15f, 3.55f, 4, 4.5f}},  // the last one above Max
        {10, 20, 2000, {20,  25,  31.5f, 40,  50,  63,  80,  100, 125,  160, 200,
                        250, 315, 400,   500, 630, 800, 1000, 1250, 1600, 2000}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // R is the number of steps in a decade. With R 10, the range 20 to 2000 covers two
        // decades, so 2 * 10 steps and the starting value make 21 values, with 2000 in slot 21.
        fw::Ref_Num(c.R, c.Min, c.Max);
        // A wrong count ends the test here, before the loop compares slots that this call may not
        // have filled.
        ASSERT_EQ(fw::Ref_Val(0), static_cast<float>(c.values.size())) << c.R << " " << c.Min;
        for (std::size_t i = 0; i < c.values.size(); ++i)
            EXPECT_FLOAT_EQ(fw::Ref_Val(static_cast<int>(i + 1)), c.values[i]) << c.R << " " << c.Min << " " << i;
    }
}

// The count follows from the steps alone: R 40 from 1 to 1e30 gives 30 decades of 40 steps plus
// the starting value, 1201. An R outside the four series, Min above Max and a limit that is not a
// number give 0.
TEST_F(Preferred, RenardCountMatchesTheListWithoutAMessage) {
    // clang-format off
    const struct { float R, Min, Max; int count; } cases[] = {
        {5, 1, 10, 6}, {10, 2.5f, 800, 26}, {20, 20, 250, 23}, {40, 1, 1e30f, 1201},
        {30, 1, 10, 0}, {10, 5, 2.5f, 0}, {10, 1, NAN, 0}, {0, 1, 10, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(fw::Ref_Num_Count(c.R, c.Min, c.Max), c.count) << c.R << " " << c.Min << " " << c.Max;
        // The list is built only where Ref_Num can deliver it: a count of 0 goes with refused
        // input, and 1201 values are more than Ref_Val holds.
        if (c.count > 0 && c.count <= 200) {
            fw::Ref_Num(c.R, c.Min, c.Max);
            EXPECT_EQ(fw::Ref_Val(0), static_cast<float>(c.count));
        }
    }
    EXPECT_TRUE(services->boxes.empty());
}

TEST_F(Preferred, RenardRefusals) {
    expectEnd([] { fw::Ref_Num(30, 1, 10); }, "R は 5 10 20 40 の何れか  now R =30", "Sub Ref_Num");
    expectEnd([] { fw::Ref_Num(10, 5, 2.5f); }, "Min =5   Max =2.5", "Sub Ref_Num");
    // A limit that is not a number would never end the list.
    expectEnd([] { fw::Ref_Num(10, 1, NAN); }, "Min =1   Max =" + fw::NumText(NAN), "Sub Ref_Num");
    // More values than Ref_Val holds: the table's misuse, nothing written.
    services->boxes.clear();
    // Written out instead of using expectEnd, because the prompt of this box is not compared, only
    // its title.
    EXPECT_THROW(fw::Ref_Num(40, 1, 1e30f), svc::ProgramEnded);
    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].title, "Table Ref_Val");
    // No call in this test has completed a list, so the count still reads 0.
    EXPECT_EQ(fw::Ref_Val(0), 0);
}

// In this variant a refusal shows its box and comes back to the caller, who then finds the
// previous list still in Ref_Val.
TEST_F(Preferred, RenardRefusalsOnlyReturnInFeedSpindleTransfer) {
    fw::selectVariant(fw::variantWith(fw::preset::olderEditionWithOlderPrinters));
    // Gives the refused calls a list of 6 values that they must leave alone.
    fw::Ref_Num(5, 1, 10);
    const struct {
        float R, Min, Max;
        const char* prompt;
        // clang-format off
    } cases[] = {
        {30, 1, 10, "R は 5 10 20 40 の何れか  now R =30"},
        {10, 5, 2.5f, "Min =5   Max =2.5"},
    };
    // clang-format on
    for (const auto& c : cases) {
        services->boxes.clear();
        EXPECT_NO_THROW(fw::Ref_Num(c.R, c.Min, c.Max)) << c.prompt;
        ASSERT_EQ(services->boxes.size(), 1u) << c.prompt;
        EXPECT_EQ(services->boxes[0].prompt, c.prompt);
        EXPECT_EQ(services->boxes[0].title, "Sub Ref_Num");
        // The list of the call before stays.
        EXPECT_EQ(fw::Ref_Val(0), 6) << c.prompt;
        EXPECT_EQ(fw::Ref_Val(6), 10) << c.prompt;
    }
}

// Prime_N lists n entries starting at the first one not below m, and 1 counts as an entry: n 3
// from 0 gives 1, 2, 3.
TEST_F(Preferred, PrimesFromTheCutList) {
    struct Case {
        int16_t n, m;
        std::vector<int16_t> values;
    };
    // clang-format off
    const Case cases[] = {
        {3, 0, {1, 2, 3}},
        {4, 10, {11, 13, 17, 19}},
        {5, 100, {101, 103, 107, 109, 113}},  // from a list of 40 entries
    };
    // clang-format on
    for (const Case& c : cases) {
        fw::Prime_N(c.n, c.m);
        ASSERT_EQ(fw::Prime_Tbl(0), static_cast<int16_t>(c.values.size())) << c.n << " " << c.m;
        for (std::size_t i = 0; i < c.values.size(); ++i)
            EXPECT_EQ(fw::Prime_Tbl(static_cast<int>(i + 1)), c.values[i]) << c.n << " " << c.m;
        // The cases grow from 3 to 5 values, so no earlier case has filled the slot after the last
        // one, and it must read 0.
        EXPECT_EQ(fw::Prime_Tbl(static_cast<int>(c.values.size() + 1)), 0);
    }
    // 16 entries end at 47: none at 100 or above; the count stays.
    fw::Prime_N(2, 100);
    // The 5 is left from the last case above, while slot 1 has gone from 101 to 0. After a search
    // that finds nothing, the count does not describe the list.
    EXPECT_EQ(fw::Prime_Tbl(0), 5);
    EXPECT_EQ(fw::Prime_Tbl(1), 0);
    // The whole list: 1 and the first 999 primes.
    fw::Prime_N(1000, 0);
    EXPECT_EQ(fw::Prime_Tbl(0), 1000);
    EXPECT_EQ(fw::Prime_Tbl(1000), 7907);
}

// Rnd_Int includes both limits, while Rnd_AB stays below its upper one. If the six numbers are
// equally likely, 600 draws make a missing one practically impossible.
TEST_F(Preferred, RandomWholeNumbersCoverTheirRange) {
    std::set<float> seen;
    for (int i = 0; i < 600; ++i) {
        const float v = fw::Rnd_Int(1, 6);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 6);
        ASSERT_EQ(v, std::floor(v));
        seen.insert(v);
        const float r = fw::Rnd_AB(2, 3);
        ASSERT_GE(r, 2);
        ASSERT_LT(r, 3);
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST_F(Preferred, PicksRepeatNoCandidate) {
    fw::Rnd_Pick(3, 1, 10);
    auto p = picks(3);
    // A set drops duplicates, so a size of 3 means that three different numbers were picked.
    EXPECT_EQ(std::set<float>(p.begin(), p.end()).size(), 3u);
    for (float v : p) {
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 10);
        EXPECT_EQ(v, std::floor(v));
    }
    // O_ shows the working: the number of candidates in (0, 0), the candidates in column 1 and the
    // picks in column 2.
    EXPECT_EQ(fw::O_(0, 0), 10);
    for (int j = 1; j <= 10; ++j) EXPECT_EQ(fw::O_(j, 1), j);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(fw::O_(k, 2), fw::Rnd_Tbl(k));

    // Wider than the range: the list 1..5 three times, each number at most thrice.
    fw::Rnd_Pick(12, 1.7f, 5.2f);
    // The limits 1.7 and 5.2 give the whole numbers 1 to 5. Two rounds offer only 10 candidates
    // for 12 picks, so a third is needed, which makes 15.
    EXPECT_EQ(fw::O_(0, 0), 15);
    std::map<float, int> counts;
    for (float v : picks(12)) ++counts[v];
    EXPECT_EQ(counts.size(), 5u);
    for (const auto& [v, n] : counts) EXPECT_LE(n, 3) << v;

    // The whole range: a permutation.
    fw::Rnd_Pick(8, 1, 8);
    auto all = picks(8);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// The two size limits are reached in different ways: 2000 picks from the single number 1 need too
// many repeats, while 3 picks from 1 to 100000 fail by the width of the range.
TEST_F(Preferred, PickRefusals) {
    // The program's own title (empty in tests) on the candidate limit.
    expectEnd([] { fw::Rnd_Pick(2000, 1, 1); }, "Io > 1000 です。", "");
    // A range O_ cannot list, and an empty range that would repeat for ever.
    expectEnd([] { fw::Rnd_Pick(3, 1, 100000); }, "Io > 5000 です。", "");
    expectEnd([] { fw::Rnd_Pick(1, 5, 3); }, "lo = 5\r\rhi = 3", "Sub Rnd_Pick");
}

TEST_F(Preferred, PicksReachOOnlyWhileDebuggingInTheLargeEntryPrograms) {
    fw::selectVariant(fw::variantWith(fw::preset::largeEntryTables));
    // Marks the slots with -1, which no pick from 1 to 10 can give, so a slot still at -1 was not
    // written.
    auto markO = [] {
        for (int j = 0; j <= 10; ++j) fw::O_(j, 1) = fw::O_(j, 2) = -1;
        fw::O_(0, 0) = -1;
    };
    // Debug_On counts as on at -1; with 1, as with 0, O_ stays untouched.
    for (int16_t debug : {0, 1}) {
        fw::Debug_On = debug;
        markO();
        fw::Rnd_Pick(3, 1, 10);
        auto p = picks(3);
        EXPECT_EQ(std::set<float>(p.begin(), p.end()).size(), 3u) << debug;
        EXPECT_EQ(fw::O_(0, 0), -1) << debug;
        for (int j = 1; j <= 10; ++j) EXPECT_EQ(fw::O_(j, 1), -1) << debug << " " << j;
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(fw::O_(k, 2), -1) << debug << " " << k;
    }
    // Kept out of O_, a range wider than O_ is listed.
    fw::Rnd_Pick(2, 1, 20000);
    // The pick refusals above name a limit of 5000, yet these 20000 candidates pass because
    // nothing is copied to O_.
    EXPECT_NE(fw::Rnd_Tbl(1), fw::Rnd_Tbl(2));

    fw::Debug_On = -1;
    markO();
    fw::Rnd_Pick(3, 1, 10);
    EXPECT_EQ(fw::O_(0, 0), 10);
    for (int j = 1; j <= 10; ++j) EXPECT_EQ(fw::O_(j, 1), j);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(fw::O_(k, 2), fw::Rnd_Tbl(k));
}

// The limits 10.9 and 20.9 give whole numbers from 10 to 20. A fraction with one decimal is then
// added, so a value may reach 21.
TEST_F(Preferred, ListAddsAFractionToEachPick) {
    fw::Rnd_List(4, 10.9f, 20.9f, 1);
    std::set<float> wholes;
    for (int i = 1; i <= 4; ++i) {
        const float v = fw::Rnd_Tbl(i);
        EXPECT_GE(v, 10);
        EXPECT_LE(v, 21);
        // One decimal means that ten times the value is whole; the tolerance is there because a
        // float cannot hold most such decimals exactly.
        EXPECT_NEAR(v * 10, std::round(v * 10), 1e-3) << v;
        EXPECT_EQ(fw::O_(i, 1), v);
        // The whole number drawn before the fraction was added.
        const float whole = fw::O_(i, 2);
        EXPECT_GE(whole, 10);
        EXPECT_LE(whole, 20);
        EXPECT_GE(v, whole);
        EXPECT_LE(v, whole + 1);
        wholes.insert(whole);
    }
    // The bounds above let 10 + 1 meet 11 + 0, so only the whole numbers have to differ.
    EXPECT_EQ(wholes.size(), 4u);
}

TEST_F(Preferred, ListShownOnTheDeveloperLabels) {
    ctl(fw::names::lblOOF, 100).setText("old");
    fw::Debug_On = -1;
    fw::Rnd_List(2, 1, 9, 0);
    EXPECT_EQ(ctl(fw::names::lblOOF, 1).text(), "1");
    EXPECT_EQ(ctl(fw::names::lblOOF, 2).text(), "2");
    // The labels run down in columns of 30, so label 30 + k stands beside label k: row numbers on
    // the left, values on the right.
    EXPECT_EQ(ctl(fw::names::lblOOF, 31).text(), fw::NumText(fw::O_(1, 1)));
    EXPECT_EQ(ctl(fw::names::lblOOF, 32).text(), fw::NumText(fw::O_(2, 1)));
    EXPECT_EQ(ctl(fw::names::lblOOF, 3).text(), "");
    EXPECT_EQ(ctl(fw::names::lblOOF, 100).text(), "");
}

TEST_F(Preferred, OrderPermutesRowsOfE) {
    for (int i = 1; i <= 5; ++i) {
        // Each cell carries its origin as 10 * row + column, so 42 found anywhere after the
        // shuffle came from row 4, column 2.
        for (int j = 0; j <= 3; ++j) fw::E_(i, j) = static_cast<float>(10 * i + j);
        fw::E_Txt(i, 0) = "row " + std::to_string(i);
    }
    fw::Rnd_Order(5, 5, 2);
    std::set<float> rows;
    for (int k = 1; k <= 5; ++k) {
        const float from = fw::Rnd_Tbl(k);
        for (int j = 0; j <= 2; ++j) EXPECT_EQ(fw::E_(k, j), 10 * from + j) << k;
        // Column 3 and the row texts keep their places. Whoever needs the text belonging to a
        // moved row has to look it up through Rnd_Tbl(k).
        EXPECT_EQ(fw::E_(k, 3), 10 * k + 3);  // beyond column m
        EXPECT_EQ(fw::E_Txt(k, 0), "row " + std::to_string(k));
        rows.insert(from);
    }
    EXPECT_EQ(rows.size(), 5u);
}

TEST_F(Preferred, ValueListReducedToItsRangeAndShuffled) {
    const float values[] = {6, 7, 3, 9, 1, 5, 3};  // count first
    for (int i = 0; i <= 6; ++i) fw::N_(i) = values[i];
    fw::N_(7) = 4;  // beyond the count: not read
    // Sorted, the six values are 1 3 3 5 7 9. The range 3 to 7 keeps 3 3 5 7, repeats included,
    // and the count in slot 0 drops from 6 to 4.
    fw::Rnd_N(3, 7);
    ASSERT_EQ(fw::N_(0), 4);
    std::vector<float> got;
    for (int i = 1; i <= 4; ++i) got.push_back(fw::N_(i));
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<float>{3, 3, 5, 7}));
    // The sorted values beyond the collected ones stay.
    EXPECT_EQ(fw::N_(5), 7);
    EXPECT_EQ(fw::N_(6), 9);
}

// A list needs at least two values, and some must lie within the limits. A count that is not a
// number is refused like a count of 1, although NAN <= 1 is false in C++.
TEST_F(Preferred, ValueListRefusals) {
    struct Case {
        std::vector<float> list;  // count first
        int16_t Min, Max;
        const char* prompt;
    };
    // clang-format off
    const Case cases[] = {
        {{1, 5}, 1, 9, "N_(0) <= 1"},
        {{NAN}, 1, 9, "N_(0) <= 1"},
        {{2, 1, 2}, 3, 9, "Min < N_(1～N_(0))"},
        {{2, 5, 6}, 1, 4, "Max > N_(1～N_(0))"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Cleared for each case, because the lists differ in length and values of a longer one
        // would otherwise remain behind a shorter one.
        fw::N_.clear();
        for (std::size_t i = 0; i < c.list.size(); ++i) fw::N_(static_cast<int>(i)) = c.list[i];
        expectEnd([&] { fw::Rnd_N(c.Min, c.Max); }, c.prompt, "Sub Rnd_N");
    }
}

}  // namespace
