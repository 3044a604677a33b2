// The fits against worked examples and independent least squares.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "curve_fitting/engine.h"
#include "curve_fitting/solver.h"
#include "fw/rounding.h"
#include "fw/tables.h"
#include "graphs/fitted_curve.h"
#include "svc/headless.h"
#include "svc/services.h"

namespace {

using curve_fitting::Siki_D;
using curve_fitting::Siki_L;
using Points = std::vector<std::pair<float, float>>;

class Engine : public ::testing::Test {
protected:
    void SetUp() override { curve_fitting::Hyouji_Off = 1; }

    // Points into E_ rows first.., X in column 1, Y in column 2.
    static void put(const Points& points, int first = 1) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            fw::E_(first + static_cast<int>(i), 1) = points[i].first;
            fw::E_(first + static_cast<int>(i), 2) = points[i].second;
        }
    }
    static int last(const Points& points, int first = 1) { return first + static_cast<int>(points.size()) - 1; }

    svc::ScopedHeadless services;
};

// Ordinary least squares of log10 Y on log10 X (power) or on X (exponent).
struct LogLine {
    double a, b;
};
LogLine logLeastSquares(const Points& points, bool power) {
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    const double n = static_cast<double>(points.size());
    for (const auto& [X, Y] : points) {
        const double x = power ? std::log10(X) : X, y = std::log10(Y);
        sx += x, sy += y, sxx += x * x, sxy += x * y;
    }
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    const double intercept = (sy - slope * sx) / n;
    return power ? LogLine{std::pow(10.0, intercept), slope}
                 : LogLine{std::pow(10.0, intercept), slope / std::log10(M_E)};
}

TEST(GroupSizes, ShareThePointsInOrder) {
    struct Case {
        int N, order, TYP_Fix;
        std::vector<int> sizes;
    };
    // clang-format off
    const Case cases[] = {
        {10, 2, 1, {1, 5, 4}},
        {10, 2, 2, {5, 4, 1}},
        {10, 2, 3, {1, 8, 1}},
        { 7, 3, 1, {1, 2, 2, 2}},
        { 7, 3, 3, {1, 3, 2, 1}},
        { 5, 1, 3, {1, 1}},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(curve_fitting::fitGroupSizes(c.N, c.order, c.TYP_Fix), c.sizes)
            << c.N << " " << c.order << " " << c.TYP_Fix;
}

TEST(GroupSizes, LogHalves) {
    struct Case {
        int N, TYP_L, Mode, N1, N2;
    };
    // clang-format off
    const Case cases[] = {
        {7, 0, 0, 4, 3},
        {7, 1, 1, 1, 6},
        {7, 0, 2, 6, 1},
        {7, 2, 1, 4, 3},
        {7, 2, 2, 4, 3},
    };
    // clang-format on
    for (const Case& c : cases) {
        const curve_fitting::LogGroups g = curve_fitting::logGroupSizes(c.N, c.TYP_L, c.Mode);
        EXPECT_EQ(g.N1, c.N1) << c.TYP_L << " " << c.Mode;
        EXPECT_EQ(g.N2, c.N2) << c.TYP_L << " " << c.Mode;
    }
}

// Y = 3 X^0.5 without noise: every method finds a = 3, b = 0.5.
TEST_F(Engine, PowerLawByEveryMethod) {
    const Points points{{1, 3}, {4, 6}, {9, 9}, {16, 12}};
    for (int mode = 0; mode <= 2; ++mode) {
        put(points);
        fw::R_(1, 1) = fw::R_(1, 2) = 0;
        Siki_L(1, mode, 1, 2, 1, 4, 1, 16, "X", "Y");
        EXPECT_FLOAT_EQ(fw::R_(1, 1), 3) << mode;
        EXPECT_FLOAT_EQ(fw::R_(1, 2), 0.5) << mode;
        EXPECT_EQ(fw::R_(1, 3), 0) << mode;
    }
    EXPECT_EQ(fw::R_(0, 0), 21);
    const float header[] = {21, 1, 2, 1, 4, 1, 16, 4};
    for (int j = 0; j <= 7; ++j) EXPECT_EQ(fw::R_(0, j), header[j]) << j;
    EXPECT_TRUE(services->boxes.empty());
}

// Order k through k + 1 points of a polynomial gives it back, by least
// squares and by group means (every group one point).
TEST_F(Engine, OrderKThroughKPlusOnePoints) {
    // Coefficients of X^5 .. X^0 for each order.
    const std::vector<std::vector<float>> polynomials{{0, 0, 0, 0, 2, -3},
                                                      {0, 0, 0, 1.5, -2, 4},
                                                      {0, 0, 0.5, -1, 2, 7},
                                                      {0, -0.25, 1, 0, -3, 2},
                                                      {0.1, -1, 2, 0, 1, 5}};
    for (int k = 1; k <= 5; ++k) {
        for (int method : {0, 1}) {
            Points points;
            for (int i = 1; i <= k + 1; ++i) {
                const double X = i;
                double Y = 0;
                for (int j = 0; j < 6; ++j) Y = Y * X + polynomials[k - 1][j];
                points.push_back({static_cast<float>(X), static_cast<float>(Y)});
            }
            put(points);
            Siki_D(k, method, 1, 2, 1, k + 1, 1, static_cast<float>(k + 1), "X", "  top  ");
            for (int j = 1; j <= 6; ++j)
                EXPECT_NEAR(fw::R_(k, j), polynomials[k - 1][j - 1], 2e-3) << "order " << k << " method " << method;
        }
    }
    EXPECT_EQ(fw::R_(0, 0), 15);
    EXPECT_EQ(fw::R_Txt(0, 2), "top");
}

// A coefficient of 4.2e-7 is kept by least squares and taken for noise by
// the group method.
TEST_F(Engine, TinyCoefficientKeptOnlyByLeastSquares) {
    put({{1000, 0.42f}, {2000, 1.68f}, {3000, 3.78f}});
    Siki_D(2, 0, 1, 2, 1, 3, 1000, 3000, "", "");
    EXPECT_NEAR(fw::R_(2, 4), 4.2e-7, 1e-10);
    EXPECT_NE(fw::R_(2, 4), 0);
    Siki_D(2, 3, 1, 2, 1, 3, 1000, 3000, "", "");
    EXPECT_EQ(fw::R_(2, 4), 0);
}

// Too few points: the message, and R_ (and E_) as they were.
TEST_F(Engine, OnePointLeavesTheResult) {
    put({{5, 1}, {2, 2}});
    fw::R_(0, 0) = 99;
    fw::R_(1, 1) = 7;
    Siki_D(1, 0, 1, 2, 3, 3, 0, 1, "", "");
    Siki_L(1, 0, 1, 2, 3, 3, 0, 1, "", "");
    Siki_L(0, 0, 1, 2, 2, 1, 0, 1, "", "");
    ASSERT_EQ(services->boxes.size(), 3u);
    EXPECT_EQ(services->boxes[0].title, "Siki_D");
    EXPECT_EQ(services->boxes[0].prompt, "デ－タ個数 =  1  Ista =  3  Iend =  3");
    EXPECT_EQ(services->boxes[1].title, "Sub Siki_L");
    EXPECT_EQ(services->boxes[2].prompt, "デ－タ個数 =  0  Ista =  2  Iend =  1");
    EXPECT_EQ(fw::R_(0, 0), 99);
    EXPECT_EQ(fw::R_(1, 1), 7);
    EXPECT_EQ(fw::E_(1, 1), 5);
}

// Out-of-range choices: order 7 is order 5, log type 9 and Mode 5 are 0.
TEST_F(Engine, ChoicesClamped) {
    put({{1, 1}, {2, 4}, {3, 9}, {4, 16}, {5, 25}, {6, 36}});
    Siki_D(7, 0, 1, 2, 1, 6, 1, 6, "", "");
    EXPECT_EQ(fw::R_(0, 0), 15);
    Siki_L(9, 5, 1, 2, 1, 6, 1, 6, "", "");
    EXPECT_EQ(fw::R_(0, 0), 20);
    EXPECT_FLOAT_EQ(fw::R_(1, 1), 1);
    EXPECT_FLOAT_EQ(fw::R_(1, 2), 2);
}

// Siki_L sorts the caller's rows by X, carrying columns 0..2.
TEST_F(Engine, LogFitSortsRowsByX) {
    put({{9, 9}, {1, 3}, {16, 12}, {4, 6}}, 2);
    for (int i = 2; i <= 5; ++i) fw::E_(i, 0) = static_cast<float>(i);
    Siki_L(1, 0, 1, 2, 2, 5, 1, 16, "", "");
    const float X[] = {1, 4, 9, 16}, Y[] = {3, 6, 9, 12}, tag[] = {3, 5, 2, 4};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(fw::E_(i + 2, 1), X[i]);
        EXPECT_EQ(fw::E_(i + 2, 2), Y[i]);
        EXPECT_EQ(fw::E_(i + 2, 0), tag[i]);
    }
}

// Equations whose products leave the double range: the unit hint, and
// the unknowns not yet solved stay 0.
TEST_F(Engine, OverflowGivesTheUnitHint) {
    for (int c = 0; c <= 2; ++c) fw::S_(0, c) = 0;
    const double rows[2][3] = {{1, 1e200, 1e200}, {2, 1e200, -1e200}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c <= 2; ++c) fw::S_(r + 1, c) = rows[r][c];
    curve_fitting::Siki_Gauss(2);
    ASSERT_EQ(services->boxes.size(), 1u);
    const std::string& prompt = services->boxes[0].prompt;
    EXPECT_EQ(prompt.rfind("A_ = ", 0), 0u) << prompt;
    EXPECT_NE(prompt.find("      長さを mm --> m にすると OK"), std::string::npos);
    EXPECT_EQ(fw::S_(0, 1), 0);
    EXPECT_EQ(fw::S_(0, 2), 0);
}

// Orders 4 and 5 whatever the size of X, against exact rational solves of
// the same single-precision points, rounded to 4 digits. Unscaled, X^10 of
// 8-digit X (1e80) or of X near 1e-3 (1e-30) leaves the elimination nothing
// to work with. The group method keeps only coefficients from 1e-6 up.
TEST_F(Engine, HighOrdersAtAnyScaleOfX) {
    const auto points = [](int n, auto xy) {
        Points p;
        for (int i = 1; i <= n; ++i) p.push_back(xy(i));
        return p;
    };
    const Points eightDigits = points(50, [](int i) {
        return std::pair{static_cast<float>(1999999.0 * i), static_cast<float>(800.0 * i * i + 37 * ((7 * i) % 11))};
    });
    const Points nearMilli = points(15, [](int i) {
        return std::pair{static_cast<float>(0.0002 * i),
                         static_cast<float>((1000.0 + 30 * i * i - i * i * i + 7 * ((3 * i) % 5)) / 100.0)};
    });
    const Points ordinary = points(10, [](int i) {
        return std::pair{static_cast<float>(i), static_cast<float>(i * i * i * 0.5 - 4.0 * i + 3 * ((5 * i) % 9))};
    });
    struct Case {
        const char* name;
        const Points& points;
        int order, TYP_Fix;
        float coefficients[6];  // of X^5 .. X^0
    };
    // clang-format off
    const Case cases[] = {
        {"8 digits", eightDigits, 4, 0, {0, 2.606e-29f, -5.309e-21f, 2.004e-10f, -9.669e-06f, 263.4f}},
        {"8 digits", eightDigits, 5, 0, {2.913e-37f, -4.823e-29f, 1.461e-21f, 2.001e-10f, -5.68e-06f, 248}},
        {"8 digits", eightDigits, 5, 1, {0, 0, 0, 0, -2.601e-05f, 304.9f}},
        {"1e-3",     nearMilli,   4, 0, {0, -4.844e+10f, -9.885e+08f, 7.074e+06f, 194, 10.15f}},
        {"1e-3",     nearMilli,   5, 0, {-9.063e+13f, 6.766e+11f, -3.089e+09f, 9.733e+06f, -1192, 10.36f}},
        {"1e-3",     nearMilli,   5, 1, {2.26e+13f, -2.383e+11f, -4.449e+08f, 6.486e+06f, 350.6f, 10.17f}},
        {"ordinary", ordinary,    4, 0, {0, 0.08654f, -1.435f, 14.25f, -42.28f, 40.5f}},
        {"ordinary", ordinary,    5, 0, {0.02077f, -0.4846f, 4.311f, -11.45f, 6.684f, 10.8f}},
        {"ordinary", ordinary,    4, 1, {0, 0.004464f, 0.1661f, 4.295f, -20.53f, 27.56f}},
    };
    // clang-format on
    for (const Case& c : cases) {
        put(c.points);
        Siki_D(c.order, c.TYP_Fix, 1, 2, 1, last(c.points), 0, 1, "", "");
        for (int j = 1; j <= 6; ++j)
            EXPECT_FLOAT_EQ(fw::R_(c.order, j), c.coefficients[j - 1])
                << c.name << " order " << c.order << " method " << c.TYP_Fix << " X^" << 6 - j;
    }
    EXPECT_TRUE(services->boxes.empty());

    // The curve far out at -1E+08, in double where a5 X^5 leaves single
    // precision: the exact fit is 1992639.6049 (a rational solve), its
    // 4-digit coefficients give 1992619. The graph page's Y-at-X box reads
    // the fit itself; R_ alone, once another caller has written it, its
    // coefficients.
    put(eightDigits);
    Siki_D(5, 0, 1, 2, 1, last(eightDigits), -1e8f, 1e8f, "", "");
    EXPECT_NEAR(graphs::fittedY(-1e8f), 1992639.6049, 1e-3);
    fw::R_(5, 6) += 1;
    EXPECT_NEAR(graphs::fittedY(-1e8f), 1992620, 2);
}

// Cross-checks by ordinary least squares on the logarithms.
TEST_F(Engine, LeastSquaresCrossChecks) {
    struct Case {
        const char* name;
        int type;
        Points points;
        float a, b;
    };
    const Case cases[] = {
        {"bearing e",
         1,
         {{0.01f, 0.18f},
          {0.02f, 0.2f},
          {0.04f, 0.24f},
          {0.07f, 0.27f},
          {0.1f, 0.29f},
          {0.15f, 0.32f},
          {0.2f, 0.35f},
          {0.3f, 0.38f}},
         0.4938f,
         0.2247f},
        {"exponential decay",
         3,
         {{2, 94.8f},
          {5, 87.9f},
          {8, 81.3f},
          {11, 74.9f},
          {14, 68.7f},
          {17, 64},
          {27, 49.3f},
          {31, 44},
          {35, 39.1f},
          {44, 31.6f}},
         100.1f,
         -0.02643f},
        {"chain rating",
         1,
         {{10, 0.64f}, {25, 1.46f}, {50, 2.73f}, {100, 5.09f}, {200, 9.51f}, {400, 17.7f}, {600, 25.9f}, {700, 29.4f}},
         0.08012f,
         0.9018f},
    };
    for (const Case& c : cases) {
        put(c.points);
        Siki_L(c.type, 0, 1, 2, 1, last(c.points), 0, 1, "", "");
        const LogLine line = logLeastSquares(c.points, c.type == 1);
        EXPECT_EQ(fw::R_(c.type, 1), c.a) << c.name;
        EXPECT_EQ(fw::R_(c.type, 2), c.b) << c.name;
        EXPECT_EQ(fw::R_(c.type, 1), fw::Pround_Sig(line.a, 4)) << c.name;
        EXPECT_EQ(fw::R_(c.type, 2), fw::Pround_Sig(line.b, 4)) << c.name;
    }
}

}  // namespace
