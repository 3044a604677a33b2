#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "centred_polynomial.h"
#include "curve_fitting/engine.h"
#include "curve_fitting/result_page.h"
#include "fit_common.h"
#include "fw/convert.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/tables.h"
#include "fw/variant.h"
#include "graphs/fitted_curve.h"
#include "resets/registry.h"
#include "svc/services.h"

namespace curve_fitting {
namespace {

using detail::CentredPolynomial;
using detail::round4;

constexpr int kMaxOrder = 5;
// A group-mean coefficient below this (in single precision) is noise of
// the elimination.
constexpr float kGroupNoise = 1e-6f;

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The form each order of the last polynomial fits was solved in, and the
// row of R_ it wrote: the curve is evaluated from the form for as long as
// R_ holds that row.
struct SolvedForm {
    bool valid = false;
    CentredPolynomial polynomial;
    float row[7] = {};
};
std::array<SolvedForm, kMaxOrder + 1> solvedForms;

void forgetSolvedForms() { solvedForms = {}; }
RESETS_ENTRY("curve fitting polynomials", resets::Layer::Modules, &forgetSolvedForms);

// Order k's coefficients of X^k .. X^0 into R_(k, 6 - k .. 6), zeros above,
// from the plain-X expansion of the solved form; keepPlain may drop a
// coefficient from R_ (the curve still follows the form).
template <typename Keep>
void storeRow(int k, const CentredPolynomial& form, Keep keepPlain) {
    const std::vector<long double> plain = form.plainCoefficients();
    SolvedForm& solved = solvedForms[static_cast<std::size_t>(k)];
    for (int j = 1; j < 6 - k; ++j) fw::R_(k, j) = 0;
    for (int p = 0; p <= k; ++p) {
        const long double x = p < static_cast<int>(plain.size()) ? plain[static_cast<std::size_t>(p)] : 0.0L;
        fw::R_(k, 6 - p) = keepPlain(x) ? round4(static_cast<double>(x)) : 0.0f;
    }
    solved.valid = true;
    solved.polynomial = form;
    for (int j = 1; j <= 6; ++j) solved.row[j] = fw::R_(k, j);
}

struct Points {
    std::vector<double> X, Y;
};
Points pointsOf(int Ix, int Iy, int Ista, int N) {
    Points p;
    for (int row = Ista; row < Ista + N; ++row) {
        p.X.push_back(fw::E_(row, Ix));
        p.Y.push_back(fw::E_(row, Iy));
    }
    return p;
}

void leastSquares(int k, int Ix, int Iy, int Ista, int N) {
    const Points p = pointsOf(Ix, Iy, Ista, N);
    storeRow(k, detail::leastSquaresPolynomial(p.X, p.Y, k), [](long double) { return true; });
}

// Over every group the mean of the fitted values equals the mean of Y:
// order + 1 equations for order + 1 unknowns, in t as the least squares.
void groupMeans(int k, int TYP_Fix, int Ix, int Iy, int Ista, int N) {
    const std::vector<int> sizes = fitGroupSizes(N, k, TYP_Fix);
    const Points p = pointsOf(Ix, Iy, Ista, N);
    CentredPolynomial form = detail::centredFor(p.X);
    std::vector<std::vector<long double>> A;
    std::vector<long double> b;
    std::size_t i = 0;
    for (int g = 0; g <= k; ++g) {
        const int count = sizes[static_cast<std::size_t>(g)];
        std::vector<long double> powerMeans(static_cast<std::size_t>(k) + 1, 0.0L);  // [q]: of t^q
        long double meanY = 0;
        for (int n = 0; n < count && i < p.X.size(); ++n, ++i) {
            const long double t = detail::centredT(form, p.X[i]);
            long double power = 1;
            for (long double& m : powerMeans) m += power / count, power *= t;
            meanY += p.Y[i] / count;
        }
        A.push_back(std::move(powerMeans));
        b.push_back(meanY);
    }
    form.c = detail::solveByQR(std::move(A), std::move(b), k + 1);
    storeRow(k, form, [](long double x) { return !(std::fabs(fw::CSng(static_cast<double>(x))) < kGroupNoise); });
    if (TYP_Fix == 3 && k == 1 && N != 2)
        svc::services().msgBox(
            "個数分割ミス Nn = " + fw::NumTextSigned(N - 2) + "  TYP_Fix = " + fw::NumTextSigned(TYP_Fix), svc::kOkOnly,
            fw::programName());
}

}  // namespace

void Siki_D(int Jisuu, int TYP_Fix, int Ix, int Iy, int Ista, int Iend, float Xmin, float Xmax,
            const std::string& xTitle, const std::string& upperTitle) {
    if (Jisuu > kMaxOrder) Jisuu = kMaxOrder;
    if (Jisuu < 0) Jisuu = 0;
    // A method the fit does not know is least squares, as for the log types.
    if (TYP_Fix < 0 || TYP_Fix > 3) TYP_Fix = 0;
    const int N = Iend - Ista + 1;
    // The design rows 1..N of S_ must fit into it.
    if (N < 2 || N > fw::S_.lastRow()) {
        svc::services().msgBox(detail::pointCountText(N, Ista, Iend), svc::kOkOnly, "Siki_D");
        return;
    }
    detail::writeHeader(10 + Jisuu, Ix, Iy, Ista, Iend, Xmin, Xmax, xTitle, trimmed(upperTitle));
    // The graph page's Y-at-X box evaluates the fit as the page draws it.
    graphs::fittedPolynomialY = &polynomialY;
    if (TYP_Fix == 0)
        for (int k = 1; k <= kMaxOrder; ++k) fw::R_(k, 0) = 0;
    const int first = Jisuu == 0 ? 1 : Jisuu, last = Jisuu == 0 ? kMaxOrder : Jisuu;
    for (int k = first; k <= last; ++k) {
        if (TYP_Fix == 0) {
            leastSquares(k, Ix, Iy, Ista, N);
        } else {
            if (N < k + 1) fw::endAfterMessage(detail::pointCountText(N, Ista, Iend), svc::kOkOnly, "s_Siki_D");
            groupMeans(k, TYP_Fix, Ix, Iy, Ista, N);
        }
    }
    if (!Hyouji_Off) Siki_Hyouji();
}

double polynomialY(int k, double X) {
    if (k < 1 || k > kMaxOrder) return 0;
    const SolvedForm& solved = solvedForms[static_cast<std::size_t>(k)];
    bool current = solved.valid;
    for (int j = 1; j <= 6 && current; ++j) current = fw::R_(k, j) == solved.row[j];
    if (current) return static_cast<double>(solved.polynomial.at(X));
    double y = 0;
    for (int j = 1; j <= 6; ++j) y = y * X + fw::R_(k, j);
    return y;
}

}  // namespace curve_fitting
