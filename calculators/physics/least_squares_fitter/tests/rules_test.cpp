// The decisions of the window that need no page: the offered types, the
// range check, the computed values and the sample points.
#include <gtest/gtest.h>

#include <cmath>

#include "fw/rounding.h"
#include "fw/tables.h"
#include "least_squares_fitter.h"

namespace {

using least_squares_fitter::offeredTypes;

struct Offer {
    int m;
    bool positive;
    std::vector<int> types;
};

TEST(OfferedTypes, FollowTheRowCountAndTheSigns) {
    // clang-format off
    const Offer cases[] = {
        {1, true,  {}},
        {2, true,  {1, 6, 7, 8, 9, 10}},
        {3, true,  {1, 2, 7, 9}},
        {3, false, {1, 2}},
        {4, true,  {1, 2, 3, 6, 7, 8, 9, 10}},
        {5, false, {1, 2, 3, 4}},
        {6, true,  {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {50, false, {0, 1, 2, 3, 4, 5}},
    };
    // clang-format on
    for (const Offer& c : cases) EXPECT_EQ(offeredTypes(c.m, c.positive), c.types) << c.m << " " << c.positive;
}

TEST(FormulaRange, MustLieInTheTableWithMinBelowMax) {
    EXPECT_EQ(least_squares_fitter::rangeProblem(1, 14, 14), "");
    EXPECT_EQ(least_squares_fitter::rangeProblem(3, 4, 14), "");
    for (auto [k1, k2] : {std::pair{0, 5}, {3, 15}, {5, 5}, {6, 2}, {-2, -1}})
        EXPECT_NE(least_squares_fitter::rangeProblem(k1, k2, 14), "") << k1 << ".." << k2;
}

TEST(ComputedValue, EvaluatesTheFittedRowTo3Digits) {
    fw::R_(3, 4) = 2;  // 2 X^2 - X + 0.5
    fw::R_(3, 5) = -1;
    fw::R_(3, 6) = .5f;
    EXPECT_FLOAT_EQ(least_squares_fitter::computedValue(3, 2), 6.5f);
    fw::R_(3, 1) = 100.1f;  // log type 3: a e^(b X) with e taken as 2.718
    fw::R_(3, 2) = -.02643f;
    EXPECT_FLOAT_EQ(least_squares_fitter::computedValue(9, 10), fw::Pround_Sig(100.1 * std::pow(2.718, -.2643), 3));
    fw::R_(2, 1) = 1.52f;  // log type 2: a X^b + c
    fw::R_(2, 2) = 2.13f;
    fw::R_(2, 3) = 25;
    EXPECT_FLOAT_EQ(least_squares_fitter::computedValue(8, 10), fw::Pround_Sig(1.52 * std::pow(10, 2.13) + 25, 3));
    // An overflowing value is no number to show.
    fw::R_(4, 1) = 1e30f;
    EXPECT_TRUE(std::isnan(least_squares_fitter::computedValue(4, 1e4f)));
}

TEST(Samples, TheQuarticEndsAt14Point1Exactly) {
    const auto points = least_squares_fitter::samplePoints(1);
    ASSERT_EQ(points.size(), 14u);
    EXPECT_EQ(points.front().x, 1.1f);
    EXPECT_EQ(points.back().x, 14.1f);
    // Y is the polynomial of the remark to 3 significant digits.
    EXPECT_FLOAT_EQ(points.front().y, 7.77f);
}

TEST(Samples, TheGivenPointsAndTheExponential) {
    EXPECT_EQ(least_squares_fitter::samplePoints(3).size(), 10u);
    EXPECT_EQ(least_squares_fitter::samplePoints(5).back().y, .38f);
    EXPECT_EQ(least_squares_fitter::samplePoints(6).back().x, 200);
    const auto exp = least_squares_fitter::samplePoints(4);
    ASSERT_EQ(exp.size(), 8u);
    EXPECT_FLOAT_EQ(exp[0].x, 1.23f);
    EXPECT_FLOAT_EQ(exp[7].x, 9.88f);
    EXPECT_FLOAT_EQ(exp[0].y, fw::Pround_Sig(138 * std::pow(2.718281828, -.494 * 1.23f) + 67.7, 3));
}

}  // namespace
