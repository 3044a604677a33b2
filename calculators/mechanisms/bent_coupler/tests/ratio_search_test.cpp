/*
 * Checks the search over six ratio ranges: how many candidates it offers, which it keeps, how it
 * scales them to the stroke, and when it ends or refuses its input. Most tests start from the
 * default SearchInput, change one thing and watch the run through an observer. The exact counts
 * and the first row pin the order of the loops and the arithmetic, so a change to a default, a
 * limit or the order of evaluation shows up here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "bent_coupler/ratio_search.h"
#include "svc/headless.h"

namespace {

using namespace bent_coupler;

// Records what the search reports. The callbacks hold a pointer to this object, so it must outlive
// the search and stay where it is while the observer is in use.
struct Recorded {
    std::vector<std::array<float, kRatios>> tried;
    int keptSeen = 0;
    SearchObserver observer() {
        SearchObserver o;
        o.onCandidate = [this](const Linkage&, const SearchProgress& p) { tried.push_back(p.ratios); };
        o.onKeep = [this](const Linkage&, const Row&, const SearchProgress&) { ++keptSeen; };
        return o;
    }
};

// The total is the product of the values per range: 3 x 7 x 6 x 5 x 3 x 3 = 5670.
TEST(BentSearch, DefaultsOfferEveryCombinationOfTheirRanges) {
    const SearchInput in;
    const int values[kRatios] = {3, 7, 6, 5, 3, 3};
    for (int i = 0; i < kRatios; ++i) EXPECT_EQ(loopValues(in.ranges[i], i), values[i]) << i;
    EXPECT_EQ(combinations(in), 5670);
}

// The defaults end at the 80th kept candidate after 1108 candidates tried
// and 12925 evaluations; the rows come sorted by height difference, each
// within 1 % of the stroke and scaled to it.
TEST(BentSearch, DefaultsEndAtTheEightiethKeptCandidate) {
    svc::ScopedHeadless services;
    const SearchInput in;
    Recorded rec;
    const SearchResult r = searchRatios(in, rec.observer());
    EXPECT_TRUE(r.full);
    // Far fewer than the 5670 combinations are tried, because the run ends as soon as the list of
    // kept rows is full.
    EXPECT_EQ(r.candidates, 1108);
    EXPECT_EQ(static_cast<int>(rec.tried.size()), 1108);
    EXPECT_EQ(r.evaluations, 12925);
    ASSERT_EQ(r.rows.size(), 80u);
    EXPECT_EQ(rec.keptSeen, 80);
    EXPECT_TRUE(std::is_sorted(r.rows.begin(), r.rows.end(),
                               [](const Row& a, const Row& b) { return a[kColHdef] < b[kColHdef]; }));
    for (const Row& row : r.rows) {
        EXPECT_LE(std::fabs(row[kColHdef]), 0.01f * in.stroke + 0.05f);
        // Candidates are solved at the fixed crank length kModelR1, and this factor takes model
        // lengths to millimetres. The pivot offsets must follow from the ratios times the scaled
        // crank, which ties the length columns of a row to its ratio columns.
        const float s = row[kColR1] / kModelR1;
        EXPECT_NEAR(row[kColX21], s * kModelR1 * (row[kColR2R1] + row[kColU89R1]), 0.01f);
        EXPECT_NEAR(row[kColY21], s * kModelR1 * (1 + row[kColL1R1] + row[kColV89R1]), 0.01f);
        EXPECT_LT(row[kColStart], row[kColEnd]);
    }
    // The first row found, as the search writes it.
    const Row& first = r.rows.front();
    // The sort is by signed height difference, so the front row has the most negative one.
    EXPECT_FLOAT_EQ(first[kColR1], 340.734802f);
    EXPECT_FLOAT_EQ(first[kColHdef], -14.9f);
    EXPECT_FLOAT_EQ(first[kColWidth], 1872.2f);
    EXPECT_FLOAT_EQ(first[kColHeight], 1213.5f);
    EXPECT_FLOAT_EQ(first[kColX1], 764.8f);
    EXPECT_FLOAT_EQ(first[kColY1], 396.5f);
}

// The stroke of a kept row: the work moves from the start to the end angle
// by exactly the requested stroke in millimetres.
TEST(BentSearch, KeptRowReproducesTheStroke) {
    svc::ScopedHeadless services;
    SearchInput in;
    in.okMax = 1;
    Linkage kept;
    SearchObserver o;
    o.onKeep = [&](const Linkage& k, const Row&, const SearchProgress&) { kept = k; };
    const SearchResult r = searchRatios(in, o);
    ASSERT_EQ(r.rows.size(), 1u);
    const float s = r.rows[0][kColR1] / kModelR1;
    // The work travels toward smaller x, so start minus end is positive. Both ends are in model
    // units until s is applied.
    EXPECT_NEAR(s * (kept.workStart.x - kept.workEnd.x), in.stroke, 0.01f);
    EXPECT_EQ(kept.startAngle, r.rows[0][kColStart]);
    EXPECT_EQ(kept.endAngle, r.rows[0][kColEnd]);
}

TEST(BentSearch, MinEqualMaxRunsOnce) {
    svc::ScopedHeadless services;
    SearchInput in;
    // The step keeps its default, since a step of 0 would be refused even for a range of one
    // value.
    for (auto& range : in.ranges) range.max = range.min;
    EXPECT_EQ(combinations(in), 1);
    Recorded rec;
    searchRatios(in, rec.observer());
    EXPECT_EQ(rec.tried.size(), 1u);
}

TEST(BentSearch, NothingKeptLeavesNoRows) {
    svc::ScopedHeadless services;
    SearchInput in;
    // Here the loops run out by themselves, so full stays false. The candidate count above 0 tells
    // this result from a refused input, which also has no rows.
    in.ranges[kBend] = {60, 60, 1};
    const SearchResult r = searchRatios(in);
    EXPECT_TRUE(r.rows.empty());
    EXPECT_FALSE(r.full);
    EXPECT_GT(r.candidates, 0);
}

TEST(BentSearch, StopsWhenAskedAndFollowsTheOkMaximumAsItStands) {
    svc::ScopedHeadless services;
    SearchInput in;
    SearchObserver o;
    int asked = 0;
    // True on the third call only, so the search has to act on that one answer. Three rows result
    // when it asks once per kept candidate, after storing the row.
    o.stopRequested = [&] { return ++asked == 3; };
    SearchResult r = searchRatios(in, o);
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.rows.size(), 3u);

    SearchObserver lowered;
    // The callback takes precedence over okMax in the input, which lets the limit change while a
    // search runs.
    lowered.currentOkMax = [] { return 5; };
    r = searchRatios(in, lowered);
    EXPECT_TRUE(r.full);
    EXPECT_EQ(r.rows.size(), 5u);
}

// Both limits are inclusive: a direction from 82 to 180 degrees, and a height difference up to 1 %
// of the stroke either way, such as 10 for 1000.
TEST(BentSearch, BoundariesOfTheTestsPass) {
    EXPECT_TRUE(directionPasses(82));
    EXPECT_TRUE(directionPasses(180));
    EXPECT_FALSE(directionPasses(81.99f));
    EXPECT_FALSE(directionPasses(180.01f));
    EXPECT_TRUE(flatEnough(10, 1000));
    EXPECT_TRUE(flatEnough(-10, 1000));
    EXPECT_FALSE(flatEnough(10.01f, 1000));
    EXPECT_FALSE(flatEnough(-10.01f, 1000));
}

// Every refused input stops the search before any candidate, with the
// first fault in the order of the rows.
TEST(BentSearch, BadInputIsRefusedBeforeTheSearch) {
    svc::ScopedHeadless services;
    struct Case {
        const char* what;
        void (*change)(SearchInput&);
        Fault fault;
        int range;
        const char* message;
    };
    // Each case spoils one input, except "first fault wins", which spoils two rows and expects the
    // upper one. A range of -1 means that the fault belongs to no ratio row. A step of 1e-9
    // vanishes when added to a float of ordinary size, so the loop would never advance. NaN has
    // its own case because every ordered comparison with it is false, and a plain test for stroke
    // <= 0 would let it through.
    const Case cases[] = {
        {"step 0 R2/R1", [](SearchInput& in) { in.ranges[kR2R1].step = 0; }, Fault::kStepZero, kR2R1,
         "Step が 0 です  訂正して下さい"},
        {"step 0 V89/R1", [](SearchInput& in) { in.ranges[kV89R1].step = 0; }, Fault::kStepZero, kV89R1,
         "Step が 0 です  訂正して下さい"},
        {"step < 0", [](SearchInput& in) { in.ranges[kBend].step = -5; }, Fault::kStepNegative, kBend,
         "Step が ﾏｲﾅｽ です  ﾌﾟﾗｽ に 訂正して下さい"},
        {"max < min", [](SearchInput& in) { in.ranges[kL2L1].max = 0.9f; }, Fault::kMaxBelowMin, kL2L1,
         "Min > Max  訂正して下さい"},
        {"first fault wins",
         [](SearchInput& in) {
             in.ranges[kL1R1].max = 1;
             in.ranges[kU89R1].step = 0;
         },
         Fault::kMaxBelowMin, kL1R1, "Min > Max  訂正して下さい"},
        {"step lost", [](SearchInput& in) { in.ranges[kR2R1].step = 1e-9f; }, Fault::kStepTooSmall, kR2R1,
         "Step が 小さすぎます  訂正して下さい"},
        {"stroke 0", [](SearchInput& in) { in.stroke = 0; }, Fault::kStroke, -1, "ｽﾄﾛ-ｸ を 正の数で 入力して下さい"},
        {"stroke < 0", [](SearchInput& in) { in.stroke = -1500; }, Fault::kStroke, -1,
         "ｽﾄﾛ-ｸ を 正の数で 入力して下さい"},
        {"stroke NaN", [](SearchInput& in) { in.stroke = std::numeric_limits<float>::quiet_NaN(); }, Fault::kStroke, -1,
         "ｽﾄﾛ-ｸ を 正の数で 入力して下さい"},
        {"R2/R1 min 0", [](SearchInput& in) { in.ranges[kR2R1].min = 0; }, Fault::kMinNotPositive, kR2R1,
         "Min を 正の数に 訂正して下さい"},
        {"L1/R1 min < 0", [](SearchInput& in) { in.ranges[kL1R1].min = -1; }, Fault::kMinNotPositive, kL1R1,
         "Min を 正の数に 訂正して下さい"},
        {"L2/L1 min 0", [](SearchInput& in) { in.ranges[kL2L1].min = 0; }, Fault::kMinNotPositive, kL2L1,
         "Min を 正の数に 訂正して下さい"},
        {"OK max 101", [](SearchInput& in) { in.okMax = 101; }, Fault::kOkMax, -1, "個数は 100以下 に して下さい"},
    };
    for (const Case& c : cases) {
        SearchInput in;
        c.change(in);
        const Validation v = validate(in);
        EXPECT_EQ(v.fault, c.fault) << c.what;
        EXPECT_EQ(v.range, c.range) << c.what;
        EXPECT_EQ(faultMessage(v.fault), c.message) << c.what;
        Recorded rec;
        // The search is run on the spoiled input too, which shows that it refuses by itself and
        // does not depend on the caller having called validate.
        const SearchResult r = searchRatios(in, rec.observer());
        EXPECT_TRUE(rec.tried.empty()) << c.what;
        EXPECT_TRUE(r.rows.empty()) << c.what;
    }
    SearchInput fine;
    // 100 is the largest accepted count. A bend of 0 is also accepted as a minimum, unlike 0 for
    // the three length ratios.
    fine.okMax = 100;
    fine.ranges[kBend] = {0, 0, 5};
    EXPECT_EQ(validate(fine).fault, Fault::kNone);
}

}  // namespace
