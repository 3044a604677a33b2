/*
 * Checks how a number is turned into text that never misleads by more than 1 %. A value rounded to
 * the wanted decimals is kept if it is close enough; otherwise three significant digits are shown.
 * One table of cases serves two tests, first for the exact text and then for the error of the
 * shown value. The remaining tests cover the signed form, the form with a zero before the point,
 * and values outside the range of a single.
 */
#include "fw/shown_number.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct ShownCase {
    double value;
    int decimals;
    const char* text;
};

// clang-format off
const ShownCase kShownCases[] = {
    // Values the decimals show within 1 % keep their rounded text.
    {123.25,      1, "123.3"},    {-24.45,    1, "-24.4"},    {0.5,        1, ".5"},
    {0.1,         1, ".1"},       {1234.4,    0, "1234"},     {1234,      -1, "1230"},
    {0,           2, "0"},        {-0.0,      2, "0"},        {12345678,   0, "1.234568E+07"},
    // The 1 % edge: 50.5 -> 51 is .99 % off, 49.5 -> 50 is 1.01 %.
    {50.5,        0, "51"},       {49.5,      0, "49.5"},     {-50.5,      0, "-50"},
    {-49.5,       0, "-49.5"},    {0.0505,    2, ".05"},      {0.0495,     2, ".0495"},
    // Rounded to 0: three significant digits, E notation where shorter.
    {6.48e-6,     5, "6.48E-06"}, {-1e-4,     2, "-.0001"},   {1e-4,       2, ".0001"},
    {0.00025,     2, ".00025"},   {1.234e-5,  3, "1.23E-05"}, {0.001,      0, ".001"},
    {4,          -1, "4"},
    // The leading digit changed or too few digits left.
    {0.106,       1, ".106"},     {0.112,     1, ".112"},     {0.96,       1, ".96"},
    {1.15,        1, "1.15"},     {1.25,      1, "1.25"},     {-1.25,      1, "-1.25"},
    {1.3,         0, "1.3"},      {0.25,      0, ".25"},
    // Large values in E notation both ways.
    {9.59e15,     0, "9.59E+15"}, {1.5e8,     0, "1.5E+08"},  {2.5e7,     -7, "2.5E+07"},
};
// clang-format on

TEST(ShownNumber, ShowsTheRoundedValueOrThreeSignificantDigits) {
    // For .96 at one decimal, rounding gives 1, about 4 % off, so ".96" is shown; -24.45 gives
    // -24.4, only .2 % off, and keeps it.
    for (const ShownCase& c : kShownCases)
        EXPECT_EQ(fw::ShownNumber(c.value, c.decimals), c.text) << c.value << " at " << c.decimals;
}

TEST(ShownNumber, NeverOffByMoreThanOnePercent) {
    for (const ShownCase& c : kShownCases) {
        const double shown = fw::ShownValue(c.value, c.decimals);
        // Three significant digits are at most .5 % off, so the fallback stays inside the limit.
        // The 1e-12 leaves room for floating-point noise, also at value 0, where the relative part
        // vanishes.
        EXPECT_LE(std::fabs(shown - c.value), .01 * std::fabs(c.value) + 1e-12) << c.value;
    }
}

// The signed form puts a blank where a minus would stand, zero included, so columns line up. The
// led form writes 0 before a leading point; 6.48E-06 has a digit there already and stays as it is.
TEST(ShownNumber, SignedAndLedForms) {
    struct Case {
        double value;
        int decimals;
        const char* signedText;
        const char* ledText;
    };
    // clang-format off
    const Case cases[] = {
        {0.5,      1, " .5",       "0.5"},      {-0.5,    1, "-.5",      "-0.5"},
        {6.48e-6,  5, " 6.48E-06", "6.48E-06"}, {-7.6e-4, 5, "-.00076",  "-0.00076"},
        {7.6e-5,   2, " 7.6E-05",  "7.6E-05"},  {0,       3, " 0",       "0"},
        {12.5,     1, " 12.5",     "12.5"},     {1e-5,    5, " 1E-05",   "1E-05"},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(fw::ShownNumberSigned(c.value, c.decimals), c.signedText) << c.value;
        EXPECT_EQ(fw::ShownNumberLed(c.value, c.decimals), c.ledText) << c.value;
    }
}

// The zero goes in after any blanks or minus sign, and only if something follows the point: " .35"
// becomes " 0.35", but a lone "." and empty text are returned unchanged.
TEST(ShownNumber, ZeroOnlyBeforeALeadingPoint) {
    struct Case {
        const char* text;
        const char* led;
    };
    // clang-format off
    const Case cases[] = {
        {".5", "0.5"},   {"-.5", "-0.5"},   {" .35", " 0.35"},   {"5E-05", "5E-05"},
        {"6.48E-06", "6.48E-06"},  {"12.5", "12.5"},  {"", ""},  {"  ", "  "},  {".", "."},
        {"-", "-"},      {" 1E+07", " 1E+07"},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(fw::ZeroBeforePoint(c.text), c.led) << c.text;
}

TEST(ShownNumber, NonFiniteValuesAndExtremes) {
    EXPECT_EQ(fw::ShownNumber(std::numeric_limits<double>::quiet_NaN(), 2), "-1.#IND");
    EXPECT_EQ(fw::ShownNumber(std::numeric_limits<double>::infinity(), 2), "1.#INF");
    // -1e300 is finite as a double but beyond single range, so it reads as infinite; 1e-300 below
    // falls under that range and reads as 0.
    EXPECT_EQ(fw::ShownNumber(-1e300, 2), "-1.#INF");
    EXPECT_EQ(fw::ShownNumber(1e-300, 2), "0");
    EXPECT_EQ(fw::ShownNumber(3e-30, 300), "3E-30");
    EXPECT_EQ(fw::ShownNumber(1.5, -300), "1.5");
}

}  // namespace
