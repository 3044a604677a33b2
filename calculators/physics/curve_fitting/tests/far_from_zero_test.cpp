// Polynomials through data far from zero (8-digit X, years, speeds near
// 1500 rpm, temperatures in kelvin) against exact rational solves of the
// same points: exact_fits.py beside this file solves the normal equations
// in fractions and prints the rows of the table below.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "curve_fitting/engine.h"
#include "fw/rounding.h"
#include "fw/tables.h"
#include "svc/headless.h"

namespace far_from_zero_test {

using Points = std::vector<std::pair<double, double>>;

// Every X and Y below is an integer or a multiple of 1/4, held exactly by
// a single: the same formulas as exact_fits.py's.
int noise(int i) { return (i * i * i * 5 + 11 * i + 3) % 17 - 8; }

Points pointsOf(const std::string& name) {
    Points p;
    if (name == "far")
        for (int i = 0; i <= 10; ++i) p.push_back({99990000.0 + 1000 * i, 2000.0 + 30 * i - i * i + noise(i)});
    if (name == "ninety")
        for (int i = 0; i <= 10; ++i)
            p.push_back({90000000.0 + 1000000.0 * i, 5000.0 + 400 * i - 35 * i * i + i * i * i + 3 * noise(i)});
    if (name == "years")
        for (int i = 0; i <= 30; ++i)
            p.push_back({1990.0 + i, 1200.0 + 15 * i + (i * i) / 4 - (i * i * i) / 60 + noise(i)});
    if (name == "rpm")
        for (int i = 0; i <= 10; ++i) p.push_back({1450.0 + 10 * i, (4 * (820 - 3 * i - i * i / 3) + noise(i)) / 4.0});
    if (name == "kelvin")
        for (int i = 0; i <= 11; ++i) p.push_back({273.25 + 15 * i, (1792 - 90 * i + 2 * i * i + noise(i)) / 4.0});
    if (name == "near")
        for (int i = 1; i <= 12; ++i) p.push_back({i / 2.0, 3 + 2 * i - i * i / 8.0 + noise(i) / 8.0});
    return p;
}

class FarFromZero : public ::testing::Test {
protected:
    void SetUp() override { curve_fitting::Hyouji_Off = 1; }
    static int put(const Points& points) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            fw::E_(static_cast<int>(i) + 1, 1) = static_cast<float>(points[i].first);
            fw::E_(static_cast<int>(i) + 1, 2) = static_cast<float>(points[i].second);
        }
        return static_cast<int>(points.size());
    }
    svc::ScopedHeadless services;
};

struct Exact {
    const char* data;
    int degree;
    double coefficients[6];  // of X^5 .. X^0, exact to 17 digits
    double fitted[3];        // the fit at the first, the middle and the last X
};

// Solved in plain X (scaled by a power of two), the far case came out with
// -8.214E-10 for the exact -1.014E-06 of X^2 and a curve of -4208 where
// the fit is 1996; the exact fits stay within 0.7 % of every Y but the
// near-zero case's (15 % where its Y passes 1).
// clang-format off
const Exact kExact[] = {
    {"far",    2, {0, 0, 0, -1.013986013986014e-06, 202.8079174825175, -10140929404.237762}, {1995.6083916083917, 2125.2307692307691, 2204.1538461538462}},
    {"ninety", 4, {0, -4.4580419580419579e-26, 1.7951631701631703e-17, -2.7211127622377624e-09, 0.183986912004662, -4674643.6713286713}, {4983.2167832167834, 6247.4825174825173, 6509.6503496503492}},
    {"ninety", 5, {1.6346153846153847e-32, -7.8090034965034959e-24, 1.4926743881118881e-15, -1.4272142526223775e-07, 6.8269974805944056, -130714560.74825175}, {4981.2552447552443, 6247.4825174825173, 6511.6118881118882}},
    {"years",  3, {0, 0, -0.014096916954667396, 84.292588913409432, -167992.4205995372, 111591181.02291688}, {1195.7297955839226, 1425.5131964809384, 1430.1316413662239}},
    {"rpm",    2, {0, 0, 0, -0.0033916083916083915, 9.5634615384615387, -5917.113636363636}, {819.04895104895104, 796.95979020979019, 757.91258741258741}},
    {"kelvin", 4, {0, -3.363406141183919e-08, 4.8053121432751064e-05, -0.023309332395356701, 3.2771416233313371, 498.71812028824286}, {446.68189102564105, 331.09547397047396, 262.07291666666669}},
    {"near",   3, {0, 0, -0.050246050246050243, -0.082029082029082032, 3.2384467384467386, 3.0618686868686869}, {4.6543040293040292, 11.237276612276613, 8.686355311355312}},
};
// clang-format on

// R_ holds the exact coefficients rounded to 4 digits, and the curve the
// page draws and tabulates is the exact fit to 9 digits.
TEST_F(FarFromZero, CoefficientsAndCurveAgreeWithExactSolves) {
    for (const Exact& e : kExact) {
        const Points points = pointsOf(e.data);
        const int n = put(points);
        curve_fitting::Siki_D(e.degree, 0, 1, 2, 1, n, 0, 1, "", "");
        const std::string what = std::string(e.data) + " degree " + std::to_string(e.degree);
        for (int j = 1; j <= 6; ++j)
            EXPECT_EQ(fw::R_(e.degree, j), fw::Pround_Sig(e.coefficients[j - 1], 4)) << what << " X^" << 6 - j;
        const double X[] = {points.front().first, points[points.size() / 2].first, points.back().first};
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(curve_fitting::polynomialY(e.degree, X[i]), e.fitted[i], 1e-9 * std::fabs(e.fitted[i]))
                << what << " at X " << X[i];
    }
    EXPECT_TRUE(services->boxes.empty());
}

// The group method on the same far data: over every group the mean of the
// fitted values equals the mean of Y (here to 9 digits, where the equations
// in plain X lost them all).
TEST_F(FarFromZero, GroupMeansHoldTheirMeans) {
    const Points points = pointsOf("far");
    const int n = put(points);
    curve_fitting::Siki_D(2, 1, 1, 2, 1, n, 0, 1, "", "");
    const std::vector<int> sizes = curve_fitting::fitGroupSizes(n, 2, 1);
    std::size_t i = 0;
    for (int size : sizes) {
        double fitted = 0, measured = 0;
        for (int k = 0; k < size; ++k, ++i) {
            fitted += curve_fitting::polynomialY(2, points[i].first);
            measured += points[i].second;
        }
        EXPECT_NEAR(fitted / size, measured / size, 1e-9 * std::fabs(measured / size)) << "group of " << size;
    }
}

// The curve follows R_ itself once R_ no longer holds what the fit wrote
// (a caller's own coefficients), and the fitted form again after a fit.
TEST_F(FarFromZero, CurveFollowsTheCoefficientsOfR) {
    const int n = put(pointsOf("rpm"));
    curve_fitting::Siki_D(2, 0, 1, 2, 1, n, 0, 1, "", "");
    const double fitted = curve_fitting::polynomialY(2, 1500);
    EXPECT_NEAR(fitted, 796.95979, 1e-5);
    fw::R_(2, 4) = 0;
    fw::R_(2, 5) = 2;
    fw::R_(2, 6) = 1;
    EXPECT_EQ(curve_fitting::polynomialY(2, 1500), 3001);
    curve_fitting::Siki_D(2, 0, 1, 2, 1, n, 0, 1, "", "");
    EXPECT_EQ(curve_fitting::polynomialY(2, 1500), fitted);
}

// Points of one X, and fewer points than unknowns: the unknowns without a
// pivot are 0 and nothing is NaN.
TEST_F(FarFromZero, DependentColumnsGiveZeros) {
    put({{1500, 3}, {1500, 5}, {1500, 4}});
    curve_fitting::Siki_D(2, 0, 1, 2, 1, 3, 0, 1, "", "");
    const float constantOnly[] = {0, 0, 0, 0, 0, 4};
    for (int j = 1; j <= 6; ++j) EXPECT_EQ(fw::R_(2, j), constantOnly[j - 1]) << j;
    EXPECT_FLOAT_EQ(static_cast<float>(curve_fitting::polynomialY(2, 1500)), 4);

    put({{1, 1}, {2, 4}, {3, 9}});
    curve_fitting::Siki_D(5, 0, 1, 2, 1, 3, 0, 1, "", "");
    for (int j = 1; j <= 6; ++j) EXPECT_TRUE(std::isfinite(fw::R_(5, j))) << j;
    for (double X : {1.0, 2.0, 3.0}) EXPECT_NEAR(curve_fitting::polynomialY(5, X), X * X, 1e-9) << X;
}

}  // namespace far_from_zero_test
