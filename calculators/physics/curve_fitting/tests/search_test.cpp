// The plus-c search and the solver on their own.
#include <gtest/gtest.h>

#include <cmath>

#include "curve_fitting/engine.h"
#include "curve_fitting/solver.h"
#include "fw/tables.h"
#include "svc/headless.h"
#include "svc/services.h"

namespace {

using curve_fitting::Siki_L;
using curve_fitting::Siki_Min;

class Search : public ::testing::Test {
protected:
    void SetUp() override { curve_fitting::Hyouji_Off = 1; }
    svc::ScopedHeadless services;
};

// Y = 138 e^(-0.494 X) + 67.7 at 8 points (3 significant digits): the
// search finds the constant near 67.7 and leaves its parameters in V_ row 0.
TEST_F(Search, PlusCFindsTheConstant) {
    for (int i = 1; i <= 8; ++i) {
        const float X = std::round(1.23456f * i * 100) / 100;
        const double Y = 138 * std::pow(2.718281828, -0.494 * X) + 67.7;
        fw::E_(i, 1) = X;
        fw::E_(i, 2) = static_cast<float>(Y < 100 ? std::round(Y * 10) / 10 : std::round(Y));
    }
    fw::V_(0, 7) = 123;
    Siki_L(4, 0, 1, 2, 1, 8, 0, 10, "", "");
    EXPECT_NEAR(fw::R_(4, 3), 67.7, 1.5);
    EXPECT_NEAR(fw::R_(4, 2), -0.494, 0.05);
    EXPECT_NEAR(fw::R_(4, 1), 138, 10);
    const float params[] = {4, 0, 1, 2, 1, 8};
    for (int j = 1; j <= 6; ++j) EXPECT_EQ(fw::V_(0, j), params[j - 1]) << j;
    EXPECT_EQ(fw::V_(0, 10), 8);
    EXPECT_EQ(fw::V_(0, 11), 4);
    EXPECT_EQ(fw::V_(0, 12), 4);
    EXPECT_EQ(fw::V_(0, 7), 123);
    EXPECT_GT(Siki_Min(0, 10), 5);
    EXPECT_LT(Siki_Min(0, 10), 100);
    // The row holds the last trial's coefficients.
    EXPECT_EQ(fw::R_(4, 3), std::round(Siki_Min(0, 1) * 100) / 100);
    EXPECT_TRUE(services->boxes.empty());
}

// From the 101st round on the search asks; Cancel stops it there and leaves
// the result cells of Siki_Min as they were. (A type without an error sum
// gives 0 everywhere: the lower bound closes in on the upper bound 0, where
// single precision lets the bracket shrink far.)
TEST_F(Search, AsksFromTheHundredFirstRound) {
    fw::V_(0, 1) = 0;
    Siki_Min(1, 1) = -1;
    Siki_Min(1, 2) = 0;
    Siki_Min(1, 3) = 1e-30f;
    Siki_Min(0, 10) = -1;
    services->answers = {svc::kAnswerOk, svc::kAnswerCancel};
    curve_fitting::Min618_1_Siki();
    ASSERT_EQ(services->boxes.size(), 2u);
    EXPECT_EQ(services->boxes[0].title, "Min618_1_Siki");
    EXPECT_EQ(services->boxes[0].prompt, "Ncalc =  101");
    EXPECT_EQ(services->boxes[1].prompt, "Ncalc =  102");
    EXPECT_EQ(Siki_Min(0, 10), -1);

    // Answered OK throughout, it runs to the tolerance.
    services->boxes.clear();
    curve_fitting::Min618_1_Siki();
    EXPECT_EQ(Siki_Min(0, 10), 100 + static_cast<float>(services->boxes.size()));
}

// A tolerance the bounds cannot reach in single precision ends the search
// instead of asking for ever: near c = 1e6 the bounds
// stop at a step of 0.0625.
TEST_F(Search, StopsWhereTheBracketCannotShrink) {
    for (int i = 1; i <= 4; ++i) {
        fw::E_(i, 1) = static_cast<float>(i);
        fw::E_(i, 2) = static_cast<float>(1e6 + i);
    }
    const float params[][2] = {{1, 4}, {3, 1}, {4, 2}, {5, 1}, {6, 4}, {10, 4}, {11, 2}, {12, 2}};
    for (const auto& [j, v] : params) fw::V_(0, static_cast<int>(j)) = v;
    Siki_Min(1, 1) = 0;
    Siki_Min(1, 2) = 999990;
    Siki_Min(1, 3) = 1e-6f;
    curve_fitting::Min618_1_Siki();
    EXPECT_TRUE(services->boxes.empty());
    EXPECT_GT(Siki_Min(0, 10), 20);
    EXPECT_LT(Siki_Min(0, 10), 100);
}

// A smallest Y of 0 leaves no tolerance: the message, and the program ends.
TEST_F(Search, ZeroYEndsTheProgram) {
    const float Y[] = {0, 1, 4, 9};
    for (int i = 1; i <= 4; ++i) {
        fw::E_(i, 1) = static_cast<float>(i);
        fw::E_(i, 2) = Y[i - 1];
    }
    EXPECT_THROW(Siki_L(2, 0, 1, 2, 1, 4, 1, 4, "", ""), svc::ProgramEnded);
    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].title, "Min_1");
    EXPECT_EQ(services->boxes[0].prompt, "X1_def =  0");
}

// The elimination: a system with a zero pivot column and a homogeneous row.
TEST_F(Search, GaussSolvesAndZeroesMissingUnknowns) {
    // x + y = 3, 2x - y = 0 -> x = 1, y = 2.
    const double rows[][3] = {{3, 1, 1}, {0, 2, -1}};
    for (int r = 1; r <= 2; ++r)
        for (int c = 0; c <= 2; ++c) fw::S_(r, c) = rows[r - 1][c];
    fw::S_(0, 1) = fw::S_(0, 2) = 0;
    curve_fitting::Siki_Gauss(2);
    EXPECT_DOUBLE_EQ(fw::S_(0, 1), 1);
    EXPECT_DOUBLE_EQ(fw::S_(0, 2), 2);

    // No equation holds the second unknown: it stays 0.
    const double single[][3] = {{4, 2, 0}, {0, 0, 0}};
    for (int r = 1; r <= 2; ++r)
        for (int c = 0; c <= 2; ++c) fw::S_(r, c) = single[r - 1][c];
    fw::S_(0, 1) = fw::S_(0, 2) = 0;
    curve_fitting::Siki_Gauss(2);
    EXPECT_DOUBLE_EQ(fw::S_(0, 1), 2);
    EXPECT_EQ(fw::S_(0, 2), 0);
    EXPECT_TRUE(services->boxes.empty());
}

}  // namespace
