/*
 * Evaluates the fitted curve at an X. fittedKind splits the code in R_(0, 0) into tens and units,
 * and fittedY uses them to choose the formula and the row of coefficients in R_.
 */
#include "graphs/fitted_curve.h"

#include <cmath>

#include "fw/rounding.h"
#include "fw/tables.h"
#include "resets/registry.h"

namespace graphs {

double (*fittedPolynomialY)(int k, double X) = nullptr;

namespace {

constexpr double kE = 2.718281828;

void forgetPolynomialEvaluator() { fittedPolynomialY = nullptr; }
RESETS_ENTRY("graphs fitted polynomial", resets::Layer::Kit, &forgetPolynomialEvaluator);

double polynomial(int k, double X) {
    if (fittedPolynomialY) return fittedPolynomialY(k, X);
    double y = 0;
    // Horner's scheme: R_(k, 1) ends up multiplying X^5 and R_(k, 6) is the constant.
    for (int j = 1; j <= 6; ++j) y = y * X + fw::R_(k, j);
    return y;
}

}  // namespace

FitKind fittedKind() {
    const float code = fw::R_(0, 0);
    return {fw::Keta_N(code, -2), fw::Keta_N(code, -1)};
}

double fittedY(float Xs) {
    const FitKind kind = fittedKind();
    const double X = Xs;
    if (kind.none()) return 0;
    if (kind.tens == 1) return kind.units <= 5 ? polynomial(kind.units, X) : 0;
    const int m = kind.units;
    if (m > 4) return 0;
    // Units 1 and 2 give a * X^b, 3 and 4 give a * e^(b * X); of these only 2 and 4 add c.
    const double a = fw::R_(m, 1), b = fw::R_(m, 2), c = m == 2 || m == 4 ? fw::R_(m, 3) : 0;
    if (m <= 2) return a * std::pow(X, b) + c;
    return a * std::pow(kE, b * X) + c;
}

}  // namespace graphs
