/*
 * Pins down the number helpers: rounding to decimals, to steps of five and to significant digits,
 * then splitting off fractions, reading and counting decimal digits, and narrowing conversions.
 * Results are compared for exact equality, since callers get singles that must match the literal.
 * Much of the table data sits on halves, signs and extreme digit counts, where the helpers differ
 * from one another. Some cases depend on global state, namely the entry table, the selected
 * variant and the debug hook.
 */
#include "fw/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "fw/tables.h"
#include "fw/variant.h"

namespace {

struct RoundCase {
    double x;
    int n;
    float expected;
};

// Halves go towards plus infinity, so -1.25 becomes -1.2 and not -1.3. A negative n rounds left of
// the point: 1250 at -2 gives 1300. The double -2.45 counts as a half even though binary cannot
// hold it exactly.
TEST(Pround, HalvesGoUp) {
    // clang-format off
    const RoundCase cases[] = {
        {1.25, 1, 1.3f},  {-1.25, 1, -1.2f}, {1234, -2, 1200.0f}, {2.45, 1, 2.5f},  {-2.45, 1, -2.4f},
        {-2.46, 1, -2.5f}, {2.5, 0, 3.0f},    {-2.5, 0, -2.0f},    {0.125, 2, 0.13f}, {1250, -2, 1300.0f},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(fw::Pround(c.x, c.n), c.expected) << c.x << ", " << c.n;
}

TEST(Pround, SingleArgumentRoundsItsExactValue) {
    // -2.45f is -2.4500000477: below the half, so it goes down.
    EXPECT_EQ(fw::Pround(-2.45f, 1), -2.5f);
}

TEST(Pround, ExtremeDecimalCountsStaySound) {
    EXPECT_EQ(fw::Pround(1.5, 400), 1.5f);  // finer than any double: unchanged
    EXPECT_EQ(fw::Pround(0, 400), 0.0f);
    EXPECT_EQ(fw::Pround(123, -400), 0.0f);  // coarser than any double: 0
    // The rounded value is still finite as a double; it becomes infinite because the result is a
    // single.
    EXPECT_EQ(fw::Pround(1e300, 2), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(fw::Pround(std::nan(""), 1)));
}

// The step is 5 at n = 0, .5 at n = 1 and .05 at n = 2. So 7.3 lies below the midpoint 7.5 and
// goes to 5, while 1.26 lies above 1.25 and goes to 1.5.
TEST(Pround5, StepsOfFiveTimesAPowerOfTen) {
    const RoundCase cases[] = {
        {7.3, 0, 5.0f}, {7.6, 0, 10.0f}, {1.26, 1, 1.5f}, {1.24, 1, 1.0f}, {0.126, 2, 0.15f},
    };
    for (const auto& c : cases) EXPECT_EQ(fw::Pround_5(c.x, c.n), c.expected) << c.x << ", " << c.n;
    // The smallest int, which has no positive counterpart, so n cannot simply be negated. It is
    // written as a difference because 2147483648 does not fit an int.
    EXPECT_EQ(fw::Pround_5(7.3, -2147483647 - 1), 0.0f);
}

// Unlike Pround, halves here move away from zero on both sides: -2.45 gives -2.5. Asking for zero
// or fewer digits gives 0.
TEST(ProundSig, SignificantDigitsHalvesAwayFromZero) {
    // clang-format off
    const RoundCase cases[] = {
        {0.012345, 2, 0.012f}, {987.6, 2, 990.0f}, {2.45, 2, 2.5f},   {-2.45, 2, -2.5f},
        {5, 0, 0.0f},          {5, -3, 0.0f},      {0, 3, 0.0f},      {1000, 3, 1000.0f},
        {123456, 3, 123000.0f}, {-0.0098765, 3, -0.00988f},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(fw::Pround_Sig(c.x, c.n), c.expected) << c.x << ", " << c.n;
    EXPECT_EQ(fw::Pround_Sig(1.5, 32767), 1.5f);
    EXPECT_EQ(fw::Pround_Sig(-std::numeric_limits<double>::infinity(), 3), -std::numeric_limits<float>::infinity());
}

TEST(FracPart, SignedFractionToFiveDecimals) {
    EXPECT_EQ(fw::Frac_Part(-3.25), -0.25f);
    EXPECT_EQ(fw::Frac_Part(5.000002), 0.0f);
    EXPECT_EQ(fw::Frac_Part(0.909f), 0.909f);  // stored as .90899998
    // 12.066f less 12 is not the single nearest to .066; rounding to five decimals brings it back.
    EXPECT_EQ(fw::Frac_Part(12.066f), 0.066f);
    EXPECT_EQ(fw::Frac_Part(0), 0.0f);
    EXPECT_EQ(fw::Frac_Part(1e20), 0.0f);
    EXPECT_EQ(fw::Frac_Part(std::numeric_limits<double>::infinity()), 0.0f);
}

// Positive n counts digits right of the point, negative n left of it, and 0 gives 0: in 234.5, n =
// -1 reads 4 and n = -3 reads 2. Small values are read from their E notation, so 1.5E-05 has 5 at
// n = 1 and, at the E, 0 for n = 2.
TEST(KetaN, DigitsAsTheyReadInTheNumberText) {
    const struct {
        float x;
        int n;
        int digit;
        // clang-format off
    } cases[] = {
        {0.066f, 2, 6}, {0.066f, 1, 0}, {0.066f, 3, 6}, {0.9f, 2, 0},  {0.9f, 1, 9},     {3, 1, 0},
        {12.5f, 2, 0},  {-0.909f, 1, 9}, {-0.909f, 3, 9}, {234.5f, -1, 4}, {234.5f, -3, 2}, {234.5f, -4, 0},
        {234.5f, 0, 0}, {0.90001f, 5, 1}, {0.9002f, 4, 2}, {-234.5f, -2, 3}, {1.5e-5f, 1, 5}, {1.5e-5f, 2, 0},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(fw::Keta_N(c.x, c.n), c.digit) << c.x << ", " << c.n;
    EXPECT_EQ(fw::Keta_N(std::nan(""), 1), 0);
    EXPECT_EQ(fw::Keta_N(1e300, -1), 0);
    EXPECT_EQ(fw::Keta_N(234.5f, -2147483647 - 1), 0);
}

TEST(KetaN, ExactVariantKeepsTinyFractions) {
    // 2.000001 has a fraction below .000005: the standard test calls it none.
    EXPECT_EQ(fw::Keta_N(2.000001f, 6), 0);
    // This variant looks at the fraction as it is, so the 1 in the sixth place is found.
    fw::selectVariant(fw::variantWith(fw::preset::largeEntryTables));
    EXPECT_EQ(fw::Keta_N(2.000001f, 6), 1);
    EXPECT_EQ(fw::Keta_N(-0.909f, 1), 9);
    EXPECT_EQ(fw::Keta_N(3, 1), 0);
}

TEST(NKeta, CountsCharactersAfterThePoint) {
    EXPECT_EQ(fw::nKETA(0.066f), 3);
    EXPECT_EQ(fw::nKETA(12.5f), 1);
    EXPECT_EQ(fw::nKETA(7), 0);
    EXPECT_EQ(fw::nKETA(-0.25f), 2);
    EXPECT_EQ(fw::nKETA(1.5e-5f), 5);  // "1.5E-05": read as it stands
}

TEST(NKeta, LargestOverEntryRows) {
    fw::E_(1, 2) = 1.5f;
    fw::E_(2, 2) = 0.125f;
    fw::E_(3, 2) = 40;
    fw::E_(4, 2) = 0.00001f;  // beyond the range asked
    EXPECT_EQ(fw::nKETA_s_E(1, 3, 2), 3);
    // A range running backwards holds no rows, so the result is 0.
    EXPECT_EQ(fw::nKETA_s_E(3, 1, 2), 0);
}

TEST(NKeta, DeveloperLinesGoToTheHook) {
    fw::E_(1, 0) = 2.25f;
    std::vector<std::pair<double, std::string>> lines;
    fw::debugPrintHook = [&](double col, const std::string& text) { lines.emplace_back(col, text); };
    fw::Debug_On = -1;
    fw::nKETA(0.5f);
    // The count made inside this call adds no line of its own, which is why two lines are expected
    // in all.
    fw::nKETA_s_E(1, 1, 0);
    fw::Debug_On = 0;
    fw::nKETA(0.5f);
    fw::debugPrintHook = nullptr;  // it holds the local lines
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].first, 50);
    EXPECT_EQ(lines[0].second, "桁 = 1 ");
    // Items at columns 65, 75, 83 and 93 (the heading is 15 cells wide).
    EXPECT_EQ(lines[1].second, "小数点以下桁max 2.25     Ic = 2  桁 = 2    nKETA_s_E = 2 ");
}

// CInt takes halves to the even neighbour (2.5 to 2, 3.5 to 4) and clamps to the 16-bit range,
// with NaN as 0. FixLong cuts towards zero. The limits matter because C++ leaves an out-of-range
// floating-point to integer conversion undefined.
TEST(Convert, NoUndefinedConversions) {
    EXPECT_EQ(fw::CSng(1e39), std::numeric_limits<float>::infinity());
    EXPECT_EQ(fw::CSng(-1e39), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(fw::CSng(0.1), 0.1f);
    EXPECT_EQ(fw::CInt(2.5), 2);
    EXPECT_EQ(fw::CInt(3.5), 4);
    EXPECT_EQ(fw::CInt(-2.5), -2);
    EXPECT_EQ(fw::CInt(1e9), 32767);
    EXPECT_EQ(fw::CInt(-1e9), -32768);
    EXPECT_EQ(fw::CInt(std::nan("")), 0);
    EXPECT_EQ(fw::FixLong(-3.9), -3);
    EXPECT_GT(fw::FixLong(1e300), 0);
}

}  // namespace
