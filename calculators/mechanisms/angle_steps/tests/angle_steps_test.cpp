#include "angle_steps/angle_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using angle_steps::evenAngles;

struct Span {
    const char* name;
    float from, to;
    int steps;
};

void PrintTo(const Span& s, std::ostream* os) { *os << s.name; }

class EvenAngles : public testing::TestWithParam<Span> {};

// Every span gives steps + 1 angles, from `from` by repeated addition of the
// step, the last within rounding of `to`, whichever side of it the rounding
// left the last sum.
TEST_P(EvenAngles, CountStepsPlusOneByIndex) {
    const Span s = GetParam();
    const std::vector<float> angles = evenAngles(s.from, s.to, s.steps);
    ASSERT_EQ(angles.size(), static_cast<std::size_t>(s.steps) + 1);
    EXPECT_EQ(angles.front(), s.from);
    const float step = (s.to - s.from) / static_cast<float>(s.steps);
    float a = s.from;
    for (float got : angles) {
        EXPECT_EQ(got, a);
        a += step;
    }
    EXPECT_NEAR(angles.back(), s.to, 1e-4f * std::max(1.0f, std::fabs(s.to)));
}

// Starts whose 21st sum toward 90 rounds to 90.000008 or 90.000015, beyond a
// bound of `<= 90`; the others for the frames, the return pass downward and
// long drawn spans.
INSTANTIATE_TEST_SUITE_P(Spans, EvenAngles,
                         testing::Values(Span{"From0_02To90", 0.02f, 90, 20}, Span{"From0_04To90", 0.04f, 90, 20},
                                         Span{"From0_1To90", 0.1f, 90, 20}, Span{"FromMinus0_3To90", -0.3f, 90, 20},
                                         Span{"Frames5_35To182_06", 5.35f, 182.06f, 50},
                                         Span{"ReturnPass182_06To5_35", 182.06f, 5.35f, 50},
                                         Span{"Drawn0_01To179_9", 0.01f, 179.9f, 20},
                                         Span{"Figure60To120", 60, 120, 20}),
                         [](const testing::TestParamInfo<Span>& info) { return std::string(info.param.name); });

TEST(EvenAngles, TheLastOfTwentyStepsToNinetyIsKeptPastNinety) {
    const std::vector<float> angles = evenAngles(0.02f, 90, 20);
    ASSERT_EQ(angles.size(), 21u);
    EXPECT_GT(angles.back(), 90.0f);  // 90.000008: a bound of <= 90 lost it
}

TEST(EvenAngles, DownwardStepsAreTheUpwardStepSubtracted) {
    const float start = 5.35f, end = 182.06f;
    const float step = (end - start) / 50;
    float a = end;
    for (float got : evenAngles(end, start, 50)) {
        EXPECT_EQ(got, a);
        a -= step;
    }
}

TEST(EvenAngles, DegenerateSpans) {
    EXPECT_EQ(evenAngles(10, 10, 20), std::vector<float>{10});
    EXPECT_TRUE(evenAngles(0, 90, 0).empty());
    EXPECT_TRUE(evenAngles(0, 90, -3).empty());
    EXPECT_TRUE(evenAngles(0, std::numeric_limits<float>::quiet_NaN(), 20).empty());
    EXPECT_TRUE(evenAngles(-std::numeric_limits<float>::infinity(), 90, 20).empty());
    // A step too small to move a large angle still ends after its count.
    EXPECT_EQ(evenAngles(1e8f, 1e8f + 8, 100).size(), 101u);
}

}  // namespace
