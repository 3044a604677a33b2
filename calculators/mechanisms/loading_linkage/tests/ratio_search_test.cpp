#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "loading_linkage/ratio_search.h"
#include "loading_linkage/search_samples.h"
#include "svc/headless.h"

namespace {

using namespace loading_linkage;

SearchInput sample1() { return sampleSearch(1); }
SearchInput sample2() { return sampleSearch(2); }

SearchInput fineSample1() {
    SearchInput in = sample1();
    in.ranges[kU2].step = 0.05f;
    in.ranges[kL56].step = 0.025f;
    in.ranges[kL2].step = 0.05f;
    return in;
}

struct Recorded {
    std::vector<SearchProgress> runs;
    int passesSeen = 0;
    SearchObserver observer() {
        SearchObserver o;
        o.onRun = [this](const SearchProgress& p) { runs.push_back(p); };
        o.onPass = [this](const Linkage&, const Configuration&, const SearchProgress&) { ++passesSeen; };
        return o;
    }
};

void expectSortedByV(const SearchResult& r) {
    EXPECT_TRUE(std::is_sorted(r.ok.begin(), r.ok.end(),
                               [](const Configuration& a, const Configuration& b) { return a[kV] < b[kV]; }));
}

// Both samples run every combination; the numbers of configurations that
// pass are this program's own.
TEST(RatioSearch, SamplesRunEveryCombination) {
    svc::ScopedHeadless services;
    struct Case {
        SearchInput in;
        int runs, passes;
    };
    const Case cases[] = {{sample1(), 4374, 101}, {sample2(), 12960, 15}};
    for (const Case& c : cases) {
        Recorded rec;
        const SearchResult r = searchRatios(c.in, rec.observer());
        EXPECT_EQ(r.runs, c.runs);
        EXPECT_EQ(static_cast<int>(rec.runs.size()), c.runs);
        EXPECT_EQ(static_cast<int>(r.ok.size()), c.passes);
        EXPECT_EQ(rec.passesSeen, c.passes);
        EXPECT_FALSE(r.stopped);
        EXPECT_FALSE(r.full);
        expectSortedByV(r);
        // U2/Lw within the current L1/Lw, V2/Lw within the current R2/Lw.
        for (const SearchProgress& p : rec.runs) {
            EXPECT_LE(p.ratios[kU2], p.ratios[kL1] + 0.001f);
            EXPECT_LE(p.ratios[kV2], p.ratios[kR2] + 0.001f);
        }
        EXPECT_TRUE(services->boxes.empty());
    }
}

TEST(RatioSearch, PassingRowsHoldTheirLinksAndTravels) {
    const SearchResult r = searchRatios(sample1());
    ASSERT_FALSE(r.ok.empty());
    for (const Configuration& row : r.ok) {
        EXPECT_GT(row[kA1E], row[kA1S]);
        EXPECT_LE(row[kU], 1000.0f);  // U / Lw max 1
        // Whole millimetres in the figure columns.
        for (int c = kWidth; c <= kY1; ++c) EXPECT_EQ(row[c], static_cast<float>(static_cast<long>(row[c])));
    }
}

// Min above Max runs once at Min, and Max shows Min; Step 0 becomes 0.2.
TEST(RatioSearch, RangeRepair) {
    SearchInput in = sample1();
    in.ranges[kR1] = {0.5f, 0.3f, 0.1f};
    in.ranges[kL56] = {-0.2f, 0.3f, 0};
    const RangeRepair repaired = repairRanges(in);
    EXPECT_TRUE(repaired.max[kR1]);
    EXPECT_FLOAT_EQ(in.ranges[kR1].max, 0.5f);
    EXPECT_TRUE(repaired.step[kL56]);
    EXPECT_FLOAT_EQ(in.ranges[kL56].step, 0.2f);
    EXPECT_FALSE(repaired.max[kR2] || repaired.step[kR2]);
    Recorded rec;
    const SearchResult r = searchRatios(in, rec.observer());
    // R1 once, L56 at -0.2, 0, 0.2: 1 x 3 x 3 x 3 x 3 x 3 x 3.
    EXPECT_EQ(r.runs, 729);
    for (const SearchProgress& p : rec.runs) EXPECT_FLOAT_EQ(p.ratios[kR1], 0.5f);
}

TEST(RatioSearch, StopAfterTheCurrentRun) {
    int asked = 0;
    SearchObserver o;
    o.stopRequested = [&asked] { return ++asked == 10; };
    const SearchResult r = searchRatios(sample1(), o);
    EXPECT_EQ(r.runs, 10);
    EXPECT_TRUE(r.stopped);
}

// Refused inputs run nothing; a step that cannot move its ratio, or
// ranges too fine to finish, count beyond the limit.
TEST(RatioSearch, InputsThatCannotRun) {
    svc::ScopedHeadless services;
    auto with = [](auto change) {
        SearchInput in = sample1();
        change(in);
        return in;
    };
    const SearchInput refused[] = {
        with([](SearchInput& in) { in.Lw = 0; }),
        with([](SearchInput& in) { in.Lw = -1000; }),
        with([](SearchInput& in) { in.ranges[kR1].min = 0; }),
        with([](SearchInput& in) { in.ranges[kR2].min = -0.1f; }),
        with([](SearchInput& in) { in.ranges[kL1].min = 0; }),
        with([](SearchInput& in) { in.ranges[kL2].step = 1e-9f; }),
        with([](SearchInput& in) { in.ranges[kL56].step = 0.0001f; }),
    };
    for (const SearchInput& in : refused) EXPECT_EQ(searchRatios(in).runs, 0);
    EXPECT_EQ(plannedRuns(sample1()), 4374);
    EXPECT_GT(plannedRuns(refused[5]), kMaxRuns);
    EXPECT_TRUE(services->boxes.empty());
}

// A rocker pivot V2 beyond the rocker (negative V2 of either sign kept) and
// a work that never reaches the vertical angle are rejected without a
// message; a link angle of 180 leaves no probe.
TEST(RatioSearch, CombinationsWithoutAPlace) {
    svc::ScopedHeadless services;
    Linkage k;
    Configuration row{};
    const SearchInput in = sample1();
    EXPECT_FALSE(testCombination(in, {300, 800, 400, 400, 100, -900, 0}, k, row));
    EXPECT_FALSE(testCombination(in, {300, 800, 400, 400, 500, 300, 0}, k, row));
    SearchInput flat = in;
    flat.verticalAngle = -10;
    EXPECT_EQ(searchRatios(flat).ok.size(), 0u);
    SearchInput straight = in;
    straight.linkAngleMin = 180;
    EXPECT_EQ(searchRatios(straight).ok.size(), 0u);
    EXPECT_TRUE(services->boxes.empty());
}

}  // namespace

namespace {

// Finer ranges of the first sample pass more than 400 times: the 400th
// pass ends the search at once.
TEST(RatioSearch, FourHundredthPassEndsTheSearch) {
    SearchInput in = fineSample1();
    int passes = 0, runsAfter = 0, lastRuns = 0;
    SearchObserver o;
    o.onRun = [&](const SearchProgress& p) {
        lastRuns = p.runs;
        if (passes == kMaxConfigurations) ++runsAfter;
    };
    o.onPass = [&](const Linkage&, const Configuration&, const SearchProgress& p) { passes = p.passes; };
    const SearchResult r = searchRatios(in, o);
    EXPECT_TRUE(r.full);
    EXPECT_EQ(r.ok.size(), 400u);
    EXPECT_EQ(runsAfter, 0);
    EXPECT_EQ(r.runs, lastRuns);
    EXPECT_LT(r.runs, plannedRuns(in));
}

}  // namespace

namespace {

// Extreme inputs run to their end without a message: no triangle side of
// no length reaches the solve.
TEST(RatioSearch, ExtremeInputsRunToTheEnd) {
    svc::ScopedHeadless services;
    auto with = [](auto change) {
        SearchInput in = sampleSearch(1);
        in.ranges[kR1] = {0.3f, 0.3f, 0.1f};
        in.ranges[kR2] = {0.8f, 0.8f, 0.1f};
        change(in);
        return in;
    };
    const SearchInput cases[] = {
        with([](SearchInput& in) { in.Lw = 1e30f; }),
        with([](SearchInput& in) { in.Lw = 1e-20f; }),
        with([](SearchInput& in) { in.linkAngleMin = -500; }),
        with([](SearchInput& in) { in.verticalAngle = 1000; }),
        with([](SearchInput& in) { in.uMaxRatio = -1; }),
        with([](SearchInput& in) {
            in.ranges[kL2] = {-0.6f, 0, 0.3f};
        }),
        with([](SearchInput& in) {
            in.ranges[kV2] = {-2, 2, 0.5f};
        }),
        with([](SearchInput& in) {
            in.ranges[kU2] = {-0.6f, 0.6f, 0.3f};
        }),
    };
    for (const SearchInput& in : cases) {
        const SearchResult r = searchRatios(in);
        EXPECT_GT(r.runs, 0);
        for (const Configuration& row : r.ok)
            for (int c = 1; c <= kColumns; ++c) EXPECT_TRUE(std::isfinite(row[c]));
    }
    EXPECT_TRUE(services->boxes.empty());
}

}  // namespace
