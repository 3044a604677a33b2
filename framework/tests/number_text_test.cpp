#include "fw/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>

#include "fw/convert.h"
#include "fw/exponent_form.h"
#include "fw/typed_numbers.h"

namespace {

struct SingleCase {
    float value;
    const char* text;
};

TEST(NumText, SingleGeneralForm) {
    // clang-format off
    const SingleCase cases[] = {
        {0.0f, "0"},           {-0.0f, "0"},          {0.5f, ".5"},          {-0.5f, "-.5"},
        {1.0f, "1"},           {123.25f, "123.25"},   {0.1f, ".1"},          {0.909f, ".909"},
        {1.0f / 3, ".3333333"}, {2.0f / 3, ".6666667"}, {1234567.0f, "1234567"}, {9999999.0f, "9999999"},
        {1e7f, "1E+07"},       {123456789.0f, "1.234568E+08"}, {-1e7f, "-1E+07"}, {1e-4f, ".0001"},
        {1.25e-4f, ".000125"}, {1e-5f, "1E-05"},      {1.5e-5f, "1.5E-05"},  {-2.5e-6f, "-2.5E-06"},
        {3e38f, "3E+38"},      {100.0f, "100"},       {-3.5f, "-3.5"},
        // The shortest text that reads back as the same single, not its
        // binary value's seventh digit (9589999473262592).
        {9.59e15f, "9.59E+15"}, {-9.59e15f, "-9.59E+15"}, {33.3f, "33.3"},
        // A single whose shortest text has eight digits (163.23505) rounds
        // its own value (163.2350464) to seven, not that text again.
        {163.23505f, "163.235"},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(fw::NumText(c.value), c.text) << c.value;
}

TEST(NumText, ExponentFormShortenedToItsLeadingDigits) {
    struct Case {
        float value;
        int digits;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {83854060.0f, 3, "8.39E+07"}, {99999990.0f, 3, "1E+08"},   {-12345678.0f, 4, "-1.235E+07"},
        {1.234e-5f, 2, "1.2E-05"},    {9999999.0f, 3, "9999999"},  {3.7465f, 2, "3.7465"},
        {83854060.0f, 0, "8.385406E+07"},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(fw::NumText(fw::ShortInExponentForm(c.value, c.digits)), c.text) << c.value;
}

TEST(NumText, SmallValuesKeepTheirLeadingDigits) {
    struct Case {
        float value;
        int decimals;
        const char* text;
        int decimalsNeeded;
    };
    // clang-format off
    const Case cases[] = {
        {2.76e-7f, 5, "2.76E-07", 9},  // 5 decimals would print it as 0
        {-2.76e-7f, 5, "-2.76E-07", 9},
        {0.0518f, 1, ".0518", 4},      // 1 decimal would print .1
        {0.0281f, 1, ".0281", 4},
        {0.00001f, 1, "1E-05", 7},
        {0.5f, 1, ".5", 3},             // one digit is all it has
        {0.1234f, 3, ".123", 3},        // 3 decimals keep 3 digits
        {1.234f, 1, "1.2", 1},          // a whole part is enough
        {12345.67f, 1, "12345.7", 1},
        {0.0f, 5, "0", 5},
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(fw::NumText(fw::KeepSignificant(c.value, c.decimals, 3)), c.text) << c.value;
        EXPECT_EQ(fw::DecimalsToKeep(c.value, c.decimals, 3), c.decimalsNeeded) << c.value;
    }
}

TEST(NumText, SignBlankOnlyForValuesNotNegative) {
    EXPECT_EQ(fw::NumTextSigned(45.0f), " 45");
    EXPECT_EQ(fw::NumTextSigned(0.0f), " 0");
    EXPECT_EQ(fw::NumTextSigned(-0.25f), "-.25");
    EXPECT_EQ(fw::NumTextSigned(7), " 7");
    EXPECT_EQ(fw::NumTextSigned(-7), "-7");
    EXPECT_EQ(fw::NumTextDSigned(0.1), " .1");
    EXPECT_EQ(fw::NumTextDSigned(-1e15), "-1E+15");
}

TEST(NumText, DoubleFormKeepsFifteenDigits) {
    EXPECT_EQ(fw::NumTextD(0.1), ".1");
    EXPECT_EQ(fw::NumTextD(static_cast<double>(0.1f)), ".100000001490116");
    EXPECT_EQ(fw::NumTextD(1.0 / 3), ".333333333333333");
    EXPECT_EQ(fw::NumTextD(123456789012345.0), "123456789012345");
    EXPECT_EQ(fw::NumTextD(1e15), "1E+15");
    EXPECT_EQ(fw::NumTextD(1e100), "1E+100");
    EXPECT_EQ(fw::NumTextD(-0.00001), "-1E-05");
    EXPECT_EQ(fw::NumText(12345678), "12345678");
}

TEST(NumText, NonFiniteValuesHaveATextToo) {
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(fw::NumText(inf), "1.#INF");
    EXPECT_EQ(fw::NumText(-inf), "-1.#INF");
    EXPECT_EQ(fw::NumTextSigned(std::numeric_limits<float>::quiet_NaN()), "-1.#IND");
}

TEST(NumText, AnyNumberShowsTheFormOfItsType) {
    EXPECT_EQ(fw::AnyNumber(1.1f).text(), "1.1");
    EXPECT_EQ(fw::AnyNumber(static_cast<double>(1.1f)).text(), "1.10000002384186");
    EXPECT_EQ(fw::AnyNumber(1.5).text(), "1.5");
    EXPECT_EQ(fw::AnyNumber(-3).text(), "-3");
    EXPECT_TRUE(fw::AnyNumber(1.1f).isSingle());
    EXPECT_FALSE(fw::AnyNumber(2).isSingle());
}

TEST(Val, ReadsTheLeadingNumber) {
    const struct {
        const char* text;
        double value;
        // clang-format off
    } cases[] = {
        {"  -5", -5},    {"12abc", 12},   {"1e3", 1000},   {"1E-2", 0.01},  {"2.5D2", 250},  {"", 0},
        {"abc", 0},      {"-", 0},        {".", 0},        {".5", 0.5},     {"-.5", -0.5},   {"+7", 7},
        {" 1 2 3", 123}, {"\t4\n5", 45},  {"1.2.3", 1.2},  {"1e", 1},       {"1e+", 1},      {"--5", 0},
        {"3,5", 3},      {"2026/12/16", 2026}, {"1e999", 0}, {"1e-999", 0}, {"0.000123", 0.000123},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(fw::Val(c.text), c.value) << '"' << c.text << '"';
}

// What a typed text gives a single-precision box: its value, or nothing
// when single precision cannot hold it (Val reads 1e400 as 0 and a single
// would make 1e50 infinite, 1e-50 zero and 1e-45 a subnormal of one bit).
TEST(SingleValue, RefusesWhatSinglePrecisionCannotHold) {
    const struct {
        const char* text;
        bool fits;
        float value;
        // clang-format off
    } cases[] = {
        {"1e50", false, 0},  {"-1e50", false, 0},    {"1E+39", false, 0},     {"1e-50", false, 0},
        {"-1e-50", false, 0}, {"1e400", false, 0},   {"1e-400", false, 0},    {" 1 e 5 0", false, 0},
        {"3.4E+38", true, 3.4e38f}, {"-3.4E+38", true, -3.4e38f}, {"1e-45", false, 0}, {"-1e-45", false, 0},
        {"1e-40", false, 0}, {"1.1E-38", false, 0}, {"1.17549435E-38", true, FLT_MIN}, {"-1.2E-38", true, -1.2e-38f},
        {"0", true, 0},      {"", true, 0},          {"abc", true, 0},
        {".5", true, 0.5f},  {"5E-05", true, 5e-05f}, {"-12.5", true, -12.5f},
    };
    // clang-format on
    for (const auto& c : cases) {
        const std::optional<float> v = fw::singleValue(c.text);
        EXPECT_EQ(v.has_value(), c.fits) << '"' << c.text << '"';
        if (v && c.fits) {
            EXPECT_EQ(*v, c.value) << '"' << c.text << '"';
        }
    }
    EXPECT_FALSE(fw::ValInRange("1e999"));
    EXPECT_EQ(fw::ValInRange("1e50"), 1e50);
}

TEST(StrKeta8, IntegerPartEndsInColumnEight) {
    const struct {
        double x;
        const char* text;
        // clang-format off
    } cases[] = {
        {0, "       0"},
        {0.25, "       0.25"},
        {3, "       3"},
        {-3.5, "      -3.5"},
        {123.25, "     123.25"},
        {99999, "   99999"},
        {100000, "  100000"},
        {999999, "  999999"},
        {1000000, " 1000000"},
        {1e7, " 1E+07"},
        {-0.25, "      -0.25"},
        {-1, "      -1"},
        {-10, "     -10"},
        {-100000, " -100000"},
        {-999999, " -999999"},
        {-1000000, "-1000000"},
        {1e300, " 1.#INF"},
        // A value below 1 in the exponent form has no zero put before it.
        {5e-05, "       5E-05"},
        {1.5e-05, "       1.5E-05"},
        {0.0001, "       0.0001"},
        {-5e-05, "      -5E-05"},
        {-1.5e-05, "      -1.5E-05"},
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(fw::Str_Keta8(c.x), c.text) << c.x;
        // The box text reads back as the value it shows.
        if (std::isfinite(fw::CSng(c.x))) {
            EXPECT_EQ(fw::CSng(fw::Val(c.text)), fw::CSng(c.x)) << c.x;
        }
    }
}

}  // namespace
