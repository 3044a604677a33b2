/*
 * Pins the numeric results of the degree and radian trigonometry, the base-10 logarithm and the
 * minimum and maximum helpers, often to the last digit, because their constants differ slightly
 * from the exact ones. Arguments outside a function's domain show a message box and then end the
 * program, which the headless services turn into a recorded box and a ProgramEnded exception.
 * Tests of those paths therefore install ScopedHeadless first and read the boxes afterwards.
 */
#include "fw/trig.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fw/variant.h"
#include "svc/headless.h"

namespace {

TEST(DegreeTrig, FactorSlightlyBelowPiOver180) {
    EXPECT_EQ(fw::SinD(30), 0.49999999999999234);
    // The factor is a little small, so 90 degrees falls short of a right angle by about 2.65e-14
    // and the cosine is that remainder. At 180 degrees the shortfall, and so the sine, is twice as
    // large.
    EXPECT_NEAR(fw::CosD(90), 2.65e-14, 0.01e-14);
    EXPECT_NEAR(fw::SinD(180), 5.3e-14, 0.1e-14);
    EXPECT_NEAR(fw::TanD(45), 1, 1e-12);
}

TEST(InverseTrig, InsideTheRange) {
    EXPECT_NEAR(fw::AcsD(0.5), 60.0000042, 1e-7);
    // The constant 1.5707964 exceeds pi/2 by about 7.3e-8, which is 4.2e-6 degrees; that is where
    // 60.0000042 comes from.
    EXPECT_EQ(fw::AcsD(0.5), 57.2957795130822 * (1.5707964 - std::atan(0.5 / std::sqrt(0.75))));
    // The general formula would divide by sqrt(0) here and carry the 4.2e-6 degree excess, so the
    // ends of the range must give exact values.
    EXPECT_EQ(fw::AcsD(1), 0);
    EXPECT_EQ(fw::AcsD(-1), 180);
    EXPECT_EQ(fw::AsnD(1), 90);  // no division by zero
    EXPECT_EQ(fw::AsnD(-1), -90);
    EXPECT_NEAR(fw::AsnD(0.5), 30, 1e-9);
    EXPECT_EQ(fw::Asn(1), 1.5707963267949);
    EXPECT_EQ(fw::Asn(-1), -1.5707963267949);
    EXPECT_NEAR(fw::Asn(0.5), std::asin(0.5), 1e-15);
    EXPECT_EQ(fw::Acs(1), 0);
    EXPECT_EQ(fw::Acs(-1), 3.14159265358979);
    EXPECT_NEAR(fw::Acs(0.5), std::acos(0.5), 1e-12);
}

TEST(InverseTrig, RoundingOvershootAcceptedOnBothSides) {
    // The tolerance lies between this 5e-6 overshoot, which is taken as 1, and the 2e-5 overshoot
    // of 1.00002, which ends the program.
    EXPECT_EQ(fw::AcsD(1.000005), 0);
    EXPECT_EQ(fw::AcsD(-1.000005), 180);
    EXPECT_EQ(fw::AsnD(1.000005), 90);
    EXPECT_EQ(fw::AsnD(-1.000005), -90);
    EXPECT_EQ(fw::AcsD(-1.0000001), 180);
}

TEST(InverseTrig, OutOfRangeEndsTheProgram) {
    svc::ScopedHeadless h;
    EXPECT_THROW(fw::AcsD(1.00002), svc::ProgramEnded);
    EXPECT_THROW(fw::AcsD(-1.00002), svc::ProgramEnded);
    EXPECT_THROW(fw::AsnD(1.5), svc::ProgramEnded);
    EXPECT_THROW(fw::AsnD(-1.1f), svc::ProgramEnded);
    EXPECT_THROW(fw::Asn(1.5), svc::ProgramEnded);
    EXPECT_THROW(fw::Acs(-2), svc::ProgramEnded);
    // NaN fails every ordered comparison, so a plain "greater than the limit" check would let it
    // pass; it must be refused too and adds the seventh box.
    EXPECT_THROW(fw::AcsD(std::nan("")), svc::ProgramEnded);
    ASSERT_EQ(h->boxes.size(), 7u);
    EXPECT_EQ(h->boxes[0].title, "Function AcsD");
    EXPECT_EQ(h->boxes[0].prompt, "AcsD(X) の X =1.00002");
    EXPECT_EQ(h->boxes[1].prompt, "AcsD(X) の X =-1.00002");
    EXPECT_EQ(h->boxes[2].title, "Function AsnD");
    EXPECT_EQ(h->boxes[2].prompt, "AsnD(X) の X =1.5");
    EXPECT_EQ(h->boxes[3].prompt, "AsnD(X) の X =-1.1");  // a single shows its single text
    EXPECT_EQ(h->boxes[4].title, "Function Asn");
    EXPECT_EQ(h->boxes[4].prompt, "Asn(X) の X =1.5");
    EXPECT_EQ(h->boxes[5].title, "Function Acs");
    EXPECT_EQ(h->boxes[5].prompt, "Acs(X) の X =-2");
    EXPECT_EQ(h->boxes[0].style, svc::kOkOnly);
}

// The arguments are x, then y, the reverse of std::atan2, and the angle runs from 0 up to 360: (1,
// -1) gives 315, not -45.
TEST(AtnD, FullCircleInSinglePrecision) {
    const struct {
        double x, y;
        float a;
        // clang-format off
    } cases[] = {
        {1, 1, 45},   {-1, 1, 135}, {-1, -1, 225}, {1, -1, 315}, {0, 2, 90},
        {0, -2, 270}, {3, 0, 0},    {-3, 0, 180},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(fw::AtnD(c.x, c.y), c.a) << c.x << ", " << c.y;
    // A single: the nearest single to 57.29577951 * atan(2), shown as 63.43495.
    EXPECT_EQ(fw::AtnD(1, 2), static_cast<float>(57.29577951 * std::atan(2.0)));
    EXPECT_EQ(fw::NumText(fw::AtnD(1, 2)), "63.43495");
}

TEST(AtnD, ZeroVectorEndsTheProgram) {
    svc::ScopedHeadless h;
    EXPECT_THROW(fw::AtnD(0, 0), svc::ProgramEnded);
    ASSERT_EQ(h->boxes.size(), 1u);
    EXPECT_EQ(h->boxes[0].title, "Function AtnD");
    EXPECT_EQ(h->boxes[0].prompt, "X = 0 & Y = 0");
}

TEST(Lgt, FactorSlightlyBelowLog10e) {
    EXPECT_EQ(fw::Lgt(1000), 2.999999999977537);
    EXPECT_EQ(fw::Lgt(10), 0.9999999999925124);
    EXPECT_EQ(fw::Lgt(0.001), -2.999999999977537);
    // Taking the floor to find a power of ten gives 2 for 1000, not 3, while 0.001 still gives -3.
    // Replacing the factor with an exact one would change the first result.
    EXPECT_EQ(std::floor(fw::Lgt(1000)), 2);
    EXPECT_EQ(std::floor(fw::Lgt(0.001)), -3);
}

TEST(Lgt, NotPositiveEndsTheProgramWhateverTheAnswer) {
    svc::ScopedHeadless h;
    // Cancel is queued for the first box only; both calls must end the program, so the answer has
    // no influence.
    h->answers.push_back(svc::kAnswerCancel);
    EXPECT_THROW(fw::Lgt(0), svc::ProgramEnded);
    EXPECT_THROW(fw::Lgt(-2.5f), svc::ProgramEnded);
    ASSERT_EQ(h->boxes.size(), 2u);
    EXPECT_EQ(h->boxes[0].title, "Function Lgt");
    EXPECT_EQ(h->boxes[0].prompt, "X <= 0   今の X = 0");
    EXPECT_EQ(h->boxes[0].style, svc::kOkCancel);
    EXPECT_EQ(h->boxes[0].answer, svc::kAnswerCancel);
    EXPECT_EQ(h->boxes[1].prompt, "X <= 0   今の X = -2.5");
}

TEST(Lgt, OlderFrameworkReturnsZero) {
    svc::ScopedHeadless h;
    fw::selectVariant(fw::variantWith(fw::preset::olderEditionWithOlderPrinters));
    // With this variant selected the box still appears, but the call returns 0 and the program
    // goes on.
    EXPECT_EQ(fw::Lgt(-1), 0);
    ASSERT_EQ(h->boxes.size(), 1u);
    EXPECT_EQ(h->boxes[0].prompt, "X <= 0   今の X = -1");
}

TEST(MinMax, FirstOfTheExtremes) {
    EXPECT_EQ(fw::Max3(2, 5, 5), 5);
    // Equal values: the first one is returned (zeros of opposite sign show it).
    EXPECT_FALSE(std::signbit(fw::Min2(0.0, -0.0)));
    // An equal later value must not replace the earlier one, so -0.0 in first place wins over 0.0
    // and keeps its sign bit.
    EXPECT_TRUE(std::signbit(fw::Max3(-0.0, 0.0, -1)));
    EXPECT_EQ(fw::Min8(8, 7, 6, 5, 4, 3, 2, 1), 1);
    EXPECT_EQ(fw::Max8(1, 2, 3, 4, 5, 6, 7, 8), 8);
    EXPECT_EQ(fw::Min5(3, -1, 4, -1, 5), -1);
    EXPECT_EQ(fw::Max4(-3, -2, -9, -2), -2);
    EXPECT_EQ(fw::Min6(1, 2, 3, 4, 5, 0.5), 0.5);
    EXPECT_EQ(fw::Max7(1, 2, 3, 4, 5, 6, 6.5), 6.5);
    EXPECT_EQ(fw::Min3(2.5f, 2, 3), 2);
}

}  // namespace
