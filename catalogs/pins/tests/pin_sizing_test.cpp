#include "pins/pin_sizing.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "resets/registry.h"
#include "svc/headless.h"

namespace {

using pins::D_Pin_1;
using pins::D_Pin_2;
using pins::Pin_Inp;
using pins::Pin_Res;

class PinSizing : public ::testing::Test {
protected:
    void expectResults(const std::array<float, 9>& expected) {
        for (int i = 1; i <= 9; ++i)
            EXPECT_FLOAT_EQ(Pin_Res(i), expected[static_cast<std::size_t>(i - 1)]) << "Pin_Res " << i;
    }

    svc::ScopedHeadless services;
};

// P 4000 with a 50 mm bush: at D 30 the bending stress is about 24.9, so 35.
TEST_F(PinSizing, CantileverWorkedExample) {
    EXPECT_EQ(D_Pin_1(4000, 50, 20, 5, 0.8f, 0.1f, 0.5f, 0.05f), 35);
    expectResults({35, 28.0f, 3.5f, 19.3f, 77.2f, 18.3f, 4.16f, 4.1f, 1.8f});
    const std::array<float, 8> inputs{4000, 20, 50, 5, 0.1f, 0.8f, 0.5f, 0.05f};
    for (int i = 1; i <= 8; ++i)
        EXPECT_FLOAT_EQ(Pin_Inp(i), inputs[static_cast<std::size_t>(i - 1)]) << "Pin_Inp " << i;
    EXPECT_TRUE(services->boxes.empty());
}

// P 500 between plates: D 10 fails on a bearing pressure of 6.25, so 12.
TEST_F(PinSizing, BracketWorkedExample) {
    EXPECT_EQ(D_Pin_2(500, 50, 20, 5, 0.8f, 0.05f), 12);
    expectResults({12, 9.6f, 4.5f, 15.3f, 1.91f, 11.3f, 4.42f, 4.34f, 0.6f});
    const std::array<float, 8> inputs{500, 20, 50, 5, 0.8f, 0.05f, 0, 0};
    for (int i = 1; i <= 8; ++i)
        EXPECT_FLOAT_EQ(Pin_Inp(i), inputs[static_cast<std::size_t>(i - 1)]) << "Pin_Inp " << i;
}

// The cylinder module passes only the load: every default applies.
TEST_F(PinSizing, DefaultsApplyToZeroArguments) {
    // Half the thrust of a bore-80 cylinder at 140 kgf/cm^2: D 35 just fails
    // on bending (16.1 > 16), 40 passes.
    EXPECT_EQ(D_Pin_1(3518.58f, 0, 0, 0, 0, 0, 0, 0), 40);
    const std::array<float, 8> defaults{3518.58f, 16, 100, 5, 0.1f, 0.8f, 0.5f, 0.05f};
    for (int i = 1; i <= 8; ++i)
        EXPECT_FLOAT_EQ(Pin_Inp(i), defaults[static_cast<std::size_t>(i - 1)]) << "Pin_Inp " << i;
    EXPECT_FLOAT_EQ(Pin_Res(2), 32);  // B/D 0.8; the 100 mm limit never acts within the series
    EXPECT_FLOAT_EQ(Pin_Res(4), 22);  // 16 + 4 + 2

    EXPECT_EQ(D_Pin_1(0, 0, 0, 0, 0, 0, 0, 0), 10);  // a zero load passes at once
    EXPECT_EQ(D_Pin_2(0, 0, 0, 0, 0, 0), 10);
}

// Too large a load: the message, 0, and the last pin found stays.
TEST_F(PinSizing, NoDiameterReportsAndKeepsTheLastPin) {
    ASSERT_EQ(D_Pin_1(4000, 50, 20, 5, 0.8f, 0.1f, 0.5f, 0.05f), 35);
    EXPECT_EQ(D_Pin_1(1.0e6f, 0, 0, 0, 0, 0, 0, 0), 0);
    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].title, "Function D_Pin_1");
    EXPECT_EQ(services->boxes[0].prompt, "in c_Pin_1     D = 100 でも仕様を満足しない ");
    EXPECT_FLOAT_EQ(Pin_Res(1), 35);
    EXPECT_FLOAT_EQ(Pin_Inp(1), 1.0e6f);  // the inputs are those of the failed search

    EXPECT_EQ(D_Pin_2(1.0e6f, 0, 0, 0, 0, 0), 0);
    ASSERT_EQ(services->boxes.size(), 2u);
    EXPECT_EQ(services->boxes[1].title, "Function D_Pin_2");
    EXPECT_EQ(services->boxes[1].prompt, "D = 100 でも仕様を満足しない ");

    // A load that is not a number passes no test either.
    EXPECT_EQ(D_Pin_1(std::numeric_limits<float>::quiet_NaN(), 0, 0, 0, 0, 0, 0, 0), 0);
}

TEST_F(PinSizing, AllowableStressAboveTwentyEndsTheProgram) {
    EXPECT_EQ(D_Pin_1(1000, 0, 20, 0, 0, 0, 0, 0), 17);  // exactly 20 is accepted
    EXPECT_THROW(D_Pin_1(1000, 0, 20.01f, 0, 0, 0, 0, 0), svc::ProgramEnded);
    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].title, "Function D_Pin_1");
    EXPECT_EQ(services->boxes[0].prompt, "Sm_max = 20.01");

    EXPECT_THROW(D_Pin_2(1000, 0, 25, 0, 0, 0), svc::ProgramEnded);
    ASSERT_EQ(services->boxes.size(), 2u);
    EXPECT_EQ(services->boxes[1].title, "Function D_Pin_2");
    EXPECT_EQ(services->boxes[1].prompt, "Sm_max = 25 です");
}

// The side plate is the first whose bearing pressure stays within 14; a
// load no listed plate carries takes 1000.
TEST_F(PinSizing, BracketPlateSeries) {
    ASSERT_EQ(D_Pin_2(20000, 0, 0, 0, 0, 0), 75);
    // (20000 / 2) / (14 * 75) = 9.52: the 12 mm plate.
    EXPECT_FLOAT_EQ(Pin_Res(3), 12);
    EXPECT_FLOAT_EQ(Pin_Res(4), 60 + 7.5f + 12);
}

}  // namespace

// The registry of state resets clears the pin tables, as before every test.
TEST(PinReset, RegistryClearsInputsAndResults) {
    pins::Pin_Inp(1) = 3;
    pins::Pin_Res(9) = 4;
    resets::runAll();
    EXPECT_EQ(pins::Pin_Inp(1), 0);
    EXPECT_EQ(pins::Pin_Res(9), 0);
}
