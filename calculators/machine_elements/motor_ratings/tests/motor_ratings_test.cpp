/*
 * Checks both lookups against tables of inputs, expected sizes and message texts, then the lists
 * filled on request. Message boxes are captured by a headless service scope, so a test can count
 * them and read their title and prompt. Inputs sit on and just beside the limits, where a changed
 * comparison would show.
 */
#include "motor_ratings/motor_ratings.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "svc/headless.h"

namespace {

using namespace motor_ratings;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct Case {
    float in;
    float out;
    const char* message;  // the box's text, "" for none
};

TEST(MotorRatings, NextStandardMotorOutput) {
    // clang-format off
    const Case cases[] = {
        {3.7f, 3.7f, ""},   {3.72f, 5.5f, ""},  {0.75f, 0.75f, ""}, {0.76f, 1.5f, ""},
        {0.001f, 0.1f, ""}, {0.1f, 0.1f, ""},   {0.11f, 0.2f, ""},  {90.5f, 110, ""},  {110, 110, ""},
        {0.0007f, 0, ""},   {0.0005f, 0, ""},   // too small to need a motor: no message
        {0, 0, "Pme = 0"},  {-2, 0, "Pme = -2"}, {0.0004f, 0, "Pme = .0004"}, {110.5f, 0, "Pme = 110.5"},
        {kNaN, 0, "Pme = NaN"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // A new scope for each case, so the box count below belongs to this call alone.
        svc::ScopedHeadless h;
        EXPECT_EQ(FNPm(c.in), c.out) << c.in;
        if (*c.message == 0) {
            EXPECT_TRUE(h->boxes.empty()) << c.in;
            continue;
        }
        ASSERT_EQ(h->boxes.size(), 1u) << c.in;
        EXPECT_EQ(h->boxes[0].title, "Function FNPm");
        // NaN is unequal to itself, so for that case the prompt text is not compared, only the
        // number of boxes and the title.
        if (c.in == c.in) {
            EXPECT_EQ(h->boxes[0].prompt, c.message);
        }
    }
}

TEST(MotorRatings, NextStandardReducerRatio) {
    const std::string tooHigh = "市販の減速比 max は 2000  now = ";
    // clang-format off
    const Case cases[] = {
        {5.05f, 5, ""},  {3, 5, ""},     {50.5f, 50, ""}, {51, 60, ""},  {10, 10, ""},
        {2020, 2000, ""}, {1600, 2000, ""},
        {0, 0, "減速比 = 0"}, {-20, 0, "減速比 = -20"},
    };
    // clang-format on
    for (const Case& c : cases) {
        svc::ScopedHeadless h;
        EXPECT_EQ(FNRetio_RED_T(c.in), c.out) << c.in;
        if (*c.message == 0) {
            EXPECT_TRUE(h->boxes.empty()) << c.in;
        } else {
            ASSERT_EQ(h->boxes.size(), 1u) << c.in;
            EXPECT_EQ(h->boxes[0].prompt, c.message);
        }
    }
    // Both calls share this scope, so their boxes queue in call order: 2021 first, NaN second.
    svc::ScopedHeadless h;
    EXPECT_EQ(FNRetio_RED_T(2021), 0);  // the ratio asked for, not 0.99 of it
    EXPECT_EQ(FNRetio_RED_T(kNaN), 0);
    ASSERT_EQ(h->boxes.size(), 2u);
    EXPECT_EQ(h->boxes[0].prompt, tooHigh + "2021");
    EXPECT_EQ(h->boxes[0].title, "Function FNRetio_RED_T");
    EXPECT_EQ(h->boxes[1].title, "Function FNRetio_RED_T");
}

TEST(MotorRatings, ListsFilledOnRequest) {
    // Holds only while nothing has filled the list earlier in the process; the lookup tests don't,
    // since the lookups read their own arrays.
    EXPECT_EQ(Pm_List(0), 0);
    Pm_Table();
    Retio_RED_Table();
    EXPECT_EQ(Pm_List(0), 20);
    EXPECT_EQ(Pm_List(1), 0.1f);
    EXPECT_EQ(Pm_List(4), 0.75f);
    EXPECT_EQ(Pm_List(20), 110);
    EXPECT_EQ(Retio_RED_List(0), 18);
    EXPECT_EQ(Retio_RED_List(1), 5);
    EXPECT_EQ(Retio_RED_List(18), 2000);
    // Every listed output and ratio is its own standard size.
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(FNPm(Pm_List(i)), Pm_List(i)) << i;
    // The 1 % allowance never drops a listed ratio to the step below: 2000 gives 1980, still above
    // 1500.
    for (int i = 2; i <= 18; ++i) EXPECT_EQ(FNRetio_RED_T(Retio_RED_List(i)), Retio_RED_List(i)) << i;
}

}  // namespace
