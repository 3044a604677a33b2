/*
 * Fits a polynomial by least squares in a shifted and scaled variable t and converts the result
 * for use in plain X. leastSquaresPolynomial takes centre and scale from centredFor, builds one
 * row of powers of t per point and has solveByQR find the coefficients. These belong to that
 * centre and scale, so neither may change afterwards. The result is then evaluated in t with at,
 * or expanded by plainCoefficients.
 */
#include "centred_polynomial.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace curve_fitting::detail {
namespace {

// A column whose remainder beyond the columns before it is below this share of
// its own size is taken as one of them: exact dependence leaves rounding
// noise near 1e-19 in long double, distinct points far more.
constexpr long double kDependent = 1e-13L;

}  // namespace

long double centredT(const CentredPolynomial& p, long double X) { return (X - p.centre) / p.scale; }

long double CentredPolynomial::at(long double X) const {
    const long double t = centredT(*this, X);
    long double y = 0;
    // Horner's scheme from the highest power down: c = {1, 2, 3} at t = 2 gives 3, then 8, then
    // 17. Without coefficients the result is 0.
    for (std::size_t j = c.size(); j-- > 0;) y = y * t + c[j];
    return y;
}

std::vector<long double> CentredPolynomial::plainCoefficients() const {
    const std::size_t n = c.size();
    std::vector<long double> plain(n, 0.0L);
    // c_j ((X - m) / s)^j = c_j / s^j * sum over i of C(j, i) X^i (-m)^(j - i).
    for (std::size_t j = 0; j < n; ++j) {
        const long double q = c[j] / std::pow(scale, static_cast<long double>(j));
        long double binomial = 1;  // C(j, i), from i = j down
        long double power = 1;     // (-m)^(j - i)
        for (std::size_t i = j + 1; i-- > 0;) {
            plain[i] += q * binomial * power;
            // Steps from C(j, i) to C(j, i - 1). For centre 3, scale 2 and c = {0, 0, 1}, q is
            // 0.25 and the passes add 0.25, -1.5 and 2.25 to X^2, X^1 and X^0.
            binomial = binomial * static_cast<long double>(i) / static_cast<long double>(j - i + 1);
            power *= -centre;
        }
    }
    return plain;
}

CentredPolynomial centredFor(const std::vector<double>& X) {
    CentredPolynomial p;
    double lo = INFINITY, hi = -INFINITY;
    for (double x : X)
        if (std::isfinite(x)) lo = std::min(lo, x), hi = std::max(hi, x);
    // With no finite X, lo stays above hi and the default centre 0 and scale 1 leave t equal to X.
    if (!(lo <= hi)) return p;
    // Each end is halved before adding, since the sum of two huge values could overflow.
    p.centre = static_cast<float>(lo / 2 + hi / 2);
    const long double reach = std::max(std::fabs(hi - p.centre), std::fabs(lo - p.centre));
    if (reach > 0 && std::isfinite(reach)) {
        // frexp returns a fraction below 1, so 2^e exceeds the reach and t stays within -1 to 1. X
        // from 1490 to 1510 gives centre 1500, reach 10, scale 16 and t up to 0.625. If all X are
        // equal, the scale remains 1.
        int e = 0;
        std::frexp(reach, &e);
        p.scale = std::ldexp(1.0L, e);
    }
    return p;
}

std::vector<long double> solveByQR(std::vector<std::vector<long double>> A, std::vector<long double> b, int n) {
    const std::size_t rows = A.size();
    std::vector<long double> u(static_cast<std::size_t>(std::max(n, 0)), 0.0L);
    // Column lengths are taken before any reflection, as the yardstick for the dependence test
    // below.
    std::vector<long double> size(u.size(), 0.0L);
    for (std::size_t j = 0; j < u.size(); ++j)
        for (std::size_t i = 0; i < rows; ++i) size[j] = std::hypot(size[j], A[i][j]);
    // pivotRow[j]: the row of R that solves unknown j, or none.
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::vector<std::size_t> pivotRow(u.size(), kNone);
    std::size_t r = 0;
    for (std::size_t j = 0; j < u.size() && r < rows; ++j) {
        long double norm = 0;
        for (std::size_t i = r; i < rows; ++i) norm = std::hypot(norm, A[i][j]);
        // Written as a negation so that a NaN norm is skipped too. A skipped column leaves r
        // alone, and the next column tries the same row.
        if (!(norm > kDependent * size[j])) continue;
        // The sign opposite to the pivot cell makes v[0] a sum of magnitudes, free of
        // cancellation. A column (3, 4) has norm 5, alpha -5 and v = (8, 4), and is reflected to
        // (-5, 0).
        const long double alpha = A[r][j] > 0 ? -norm : norm;
        std::vector<long double> v(rows - r);
        for (std::size_t i = r; i < rows; ++i) v[i - r] = A[i][j];
        v[0] -= alpha;
        long double vv = 0;
        for (long double x : v) vv += x * x;
        const auto reflect = [&](auto&& cell) {
            long double s = 0;
            for (std::size_t i = r; i < rows; ++i) s += v[i - r] * cell(i);
            s = 2 * s / vv;
            for (std::size_t i = r; i < rows; ++i) cell(i) -= s * v[i - r];
        };
        for (std::size_t jj = j; jj < u.size(); ++jj) reflect([&](std::size_t i) -> long double& { return A[i][jj]; });
        reflect([&](std::size_t i) -> long double& { return b[i]; });
        pivotRow[j] = r++;
    }
    // Backwards, because each row needs the unknowns to its right; those without a pivot add 0.
    for (std::size_t j = u.size(); j-- > 0;) {
        if (pivotRow[j] == kNone) continue;
        const std::size_t pr = pivotRow[j];
        long double sum = b[pr];
        for (std::size_t jj = j + 1; jj < u.size(); ++jj) sum -= A[pr][jj] * u[jj];
        u[j] = sum / A[pr][j];
    }
    return u;
}

CentredPolynomial leastSquaresPolynomial(const std::vector<double>& X, const std::vector<double>& Y, int degree) {
    CentredPolynomial p = centredFor(X);
    const int n = std::max(degree, 0) + 1;
    std::vector<std::vector<long double>> A;
    std::vector<long double> b;
    // Points beyond the shorter of the two lists are ignored; with no points every coefficient
    // comes out 0.
    for (std::size_t i = 0; i < X.size() && i < Y.size(); ++i) {
        const long double t = centredT(p, X[i]);
        std::vector<long double> row(static_cast<std::size_t>(n));
        long double power = 1;
        for (long double& cell : row) cell = power, power *= t;
        A.push_back(std::move(row));
        b.push_back(Y[i]);
    }
    p.c = solveByQR(std::move(A), std::move(b), n);
    return p;
}

}  // namespace curve_fitting::detail
