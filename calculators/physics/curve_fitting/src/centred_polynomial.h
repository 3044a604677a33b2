#pragma once
#include <vector>

// A polynomial solved on a centred and scaled variable. Data bunched far
// from zero (a year, 1500 rpm, 8-digit X) make the powers of X nearly
// alike, and any solve in them loses every digit the data differ in; on
// t = (X - centre) / scale, with t from -1 to 1 over the points, the powers
// stay distinct and an orthogonal solve keeps the digits the data carry.
namespace curve_fitting::detail {

struct CentredPolynomial {
    long double centre = 0, scale = 1;
    std::vector<long double> c;  // c[j]: coefficient of t^j

    // Y at X, evaluated in t.
    long double at(long double X) const;
    // The coefficients of X^0 .. X^degree: the binomial expansion of the
    // powers of t.
    std::vector<long double> plainCoefficients() const;
};

// The centre (a single, so that X - centre of a single X is exact) and the
// scale (a power of two, so that dividing by it is exact) for points X.
CentredPolynomial centredFor(const std::vector<double>& X);

// t of X for the polynomial's centre and scale.
long double centredT(const CentredPolynomial& p, long double X);

// The least-squares solution of A u = b (A with rows of n columns, as many
// rows as b) by Householder reflections. A column that adds nothing to the
// columns before it (points of one X, fewer points than unknowns) gets no
// pivot: its unknown is 0.
std::vector<long double> solveByQR(std::vector<std::vector<long double>> A, std::vector<long double> b, int n);

// Least squares of the given degree through the points (X, Y).
CentredPolynomial leastSquaresPolynomial(const std::vector<double>& X, const std::vector<double>& Y, int degree);

}  // namespace curve_fitting::detail
