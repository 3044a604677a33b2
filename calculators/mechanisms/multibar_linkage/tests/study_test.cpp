/*
 * Checks the study's value lists, refusals and angle steps without solving any linkage. The
 * expected counts pin down single-precision stepping and the treatment of end points, so a change
 * to how values accumulate shows up here first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "multibar_linkage/study.h"

namespace {

using multibar::StudyInput;

TEST(MultibarStudy, DefaultSweepsAndTheirCombinations) {
    const StudyInput in;
    // All seven ratio sweeps span 0.2 by 0.05, yet those starting at 0.7 or 0.6 give 4 values and
    // the others 5, because only there does the rounded sum pass the end. The angles give 10, 15,
    // 20 and 80 to 100.
    const std::size_t expected[] = {4, 5, 4, 4, 5, 5, 4, 3, 5};
    for (std::size_t k = 0; k < multibar::kSweeps; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(multibar::sweepValues(in.sweeps[k]).size(), expected[k]);
    }
    EXPECT_EQ(multibar::combinationCount(in), 480000);
    const std::vector<float> u = multibar::sweepValues(in.sweeps[multibar::kUCD]);
    EXPECT_FLOAT_EQ(u.front(), 0.7f);
    EXPECT_NEAR(u.back(), 0.85f, 1e-5);
}

TEST(MultibarStudy, FirstCombinationIsTheMinimums) {
    bool seen = false;
    // Returning false ends the walk after one combination instead of 480000; `seen` proves that
    // the visitor was called at all.
    multibar::forEachCombination(StudyInput{}, [&seen](const multibar::Combination& c) {
        const float mins[] = {0.7f, 1.4f, 0.7f, 0.6f, 1.0f, 0.4f, 0.6f, 10, 80};
        for (std::size_t k = 0; k < c.size(); ++k) EXPECT_FLOAT_EQ(c[k], mins[k]);
        seen = true;
        return false;
    });
    EXPECT_TRUE(seen);
}

TEST(MultibarStudy, DrivingAngles) {
    const std::vector<float> twenty = multibar::drivingAngles(10, 80, 20);
    ASSERT_EQ(twenty.size(), 21u);
    // 70 degrees in 20 divisions is 3.5 a step, and both ends are included, hence 21 positions.
    for (std::size_t k = 0; k < twenty.size(); ++k) EXPECT_NEAR(twenty[k], 10 + 3.5 * k, 1e-3);
    struct Case {
        int divisions;
        std::size_t positions;
    };
    // 0 divisions count as 1, which leaves just the start and the end.
    for (const Case c : {Case{0, 2}, Case{1, 2}, Case{5, 6}, Case{50, 51}}) {
        SCOPED_TRACE(c.divisions);
        const std::vector<float> a = multibar::drivingAngles(10, 80, c.divisions);
        ASSERT_EQ(a.size(), c.positions);
        EXPECT_FLOAT_EQ(a.front(), 10);
        EXPECT_NEAR(a.back(), 80, 1e-3);
    }
    // Equal angles make a step of 0, so the start stands alone rather than being repeated 21
    // times.
    EXPECT_EQ(multibar::drivingAngles(30, 30, 20).size(), 1u);
    // The 21st sum from 5.3 by (356.1 - 5.3) / 20 lies further past 356.1
    // than a stopping tolerance of 0.0001: still n + 1 positions.
    const std::vector<float> wide = multibar::drivingAngles(5.3f, 356.1f, 20);
    ASSERT_EQ(wide.size(), 21u);
    EXPECT_NEAR(wide.back(), 356.1f, 1e-3);
    // An end below the start draws nothing rather than running away.
    EXPECT_TRUE(multibar::drivingAngles(80, 10, 20).empty());
}

// Inputs that would never end are refused before the study.
TEST(MultibarStudy, RefusedInputs) {
    EXPECT_EQ(multibar::studyRefusal(StudyInput{}), "");
    for (std::size_t k = 0; k < multibar::kSweeps; ++k) {
        SCOPED_TRACE(k);
        StudyInput in;
        in.sweeps[k].step = 0;
        EXPECT_NE(multibar::studyRefusal(in), "");
        EXPECT_TRUE(multibar::sweepValues(in.sweeps[k]).empty());
        // The visitor always returns true, so the false can only come from the refusal.
        EXPECT_FALSE(multibar::forEachCombination(in, [](const multibar::Combination&) { return true; }));
    }
    StudyInput equal;
    // The spans of the two angle sweeps still differ here; equal minimums are enough for a
    // refusal.
    equal.sweeps[multibar::kAcEnd].min = equal.sweeps[multibar::kAcStart].min;
    EXPECT_EQ(multibar::studyRefusal(equal), "Ac_Start と Ac_End が 同じです");
    // Lengths of 0 or less anywhere in their sweep; the offsets of D may
    // be negative.
    struct Case {
        int sweep;
        multibar::Sweep s;
        bool refused;
    };
    // In turn: a minimum below 0, an end at -0.2 after a positive start, a start at exactly 0, a
    // negative offset that is allowed, and a length running from 0.05 to 0.15, positive
    // throughout.
    for (const Case c :
         {Case{multibar::kC56, {-0.1f, 0.2f, 0.05f}, true}, Case{multibar::kCD7, {0.1f, -0.3f, -0.05f}, true},
          Case{multibar::kC67, {0, 0.2f, 0.05f}, true}, Case{multibar::kUCD, {-0.5f, 0.2f, 0.05f}, false},
          Case{multibar::kCC8, {0.05f, 0.1f, 0.05f}, false}}) {
        SCOPED_TRACE(c.sweep);
        StudyInput in;
        in.sweeps[static_cast<std::size_t>(c.sweep)] = c.s;
        // Comparing with kNoLength itself makes sure that a refused case is refused for its length
        // and not for another reason.
        EXPECT_EQ(multibar::studyRefusal(in) == multibar::kNoLength, c.refused);
    }
    StudyInput noBase;
    noBase.cC5 = 0;
    EXPECT_EQ(multibar::studyRefusal(noBase), multibar::kNoLength);
}

TEST(MultibarStudy, NegativeStepSweepsDownward) {
    // The end is 20 - 10 = 10 and the values are 20, 15, 10. These are exact in single precision,
    // so the end is reached and can be compared with EXPECT_EQ.
    const std::vector<float> v = multibar::sweepValues({20, -10, -5});
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v.back(), 10);
}

TEST(MultibarStudy, CrankAnglesOfARevolution) {
    struct Case {
        float typed;
        std::size_t positions;
        float last;
    };
    // Typed 3 and 0 are both raised to 5, giving 360 / 5 + 1 = 73 positions. A step of 360 leaves
    // only 15 and 375, while 7 fits 51 times and stops at 372, short of the full turn.
    for (const Case c : {Case{10, 37, 375}, Case{3, 73, 375}, Case{0, 73, 375}, Case{360, 2, 375}, Case{7, 52, 372}}) {
        SCOPED_TRACE(c.typed);
        const std::vector<float> a = multibar::crankAngles(c.typed);
        ASSERT_EQ(a.size(), c.positions);
        EXPECT_FLOAT_EQ(a.front(), 15);
        EXPECT_NEAR(a.back(), c.last, 1e-3);
    }
}

}  // namespace
