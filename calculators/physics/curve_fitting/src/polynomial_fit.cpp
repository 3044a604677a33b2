#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "curve_fitting/engine.h"
#include "curve_fitting/result_page.h"
#include "curve_fitting/solver.h"
#include "fit_common.h"
#include "fw/convert.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/tables.h"
#include "fw/variant.h"
#include "svc/services.h"

namespace curve_fitting {
namespace {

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

// Order k's coefficients of X^k .. X^0 into R_(k, 6 - k .. 6), zeros above.
void storeRow(int k, const std::vector<double>& highFirst) {
    for (int j = 1; j < 6 - k; ++j) fw::R_(k, j) = 0;
    for (int i = 0; i <= k; ++i) fw::R_(k, 6 - k + i) = round4(highFirst[i]);
}

// The equations are built on t = X / 2^e, with 2^e the power of two just
// above the largest |X| of the points: the powers up to t^10 in the normal
// equations then stay near 1 whatever the unit of X, where X^10 of 8-digit
// X would be 1e80 and leave the elimination nothing to work with. Dividing
// by a power of two is exact, so only the conditioning changes.
int scaleExponent(int Ix, int Ista, int N) {
    double largest = 0;
    for (int row = Ista; row < Ista + N; ++row) {
        const double X = std::fabs(fw::E_(row, Ix));
        if (std::isfinite(X)) largest = std::max(largest, X);
    }
    int e = 0;
    if (largest > 0) std::frexp(largest, &e);
    return e;
}

// Coefficient of t^p back to the coefficient of X^p: c / 2^(e p), exact.
double unscaled(double c, int e, int p) { return std::ldexp(c, -e * p); }

void leastSquares(int k, int Ix, int Iy, int Ista, int N) {
    const int e = scaleExponent(Ix, Ista, N);
    for (int j = 1; j <= N; ++j) {
        const double t = std::ldexp(static_cast<double>(fw::E_(Ista + j - 1, Ix)), -e);
        fw::S_(j, 0) = fw::E_(Ista + j - 1, Iy);
        for (int p = 0; p <= kMaxOrder; ++p) fw::S_(j, p + 1) = std::pow(t, p);
    }
    Siki_Seiki(k + 1, 1, N);
    // The unknowns come constant first.
    std::vector<double> highFirst;
    for (int i = k + 1; i >= 1; --i) highFirst.push_back(unscaled(fw::S_(0, i), e, i - 1));
    storeRow(k, highFirst);
}

// Over every group the mean of the fitted values equals the mean of Y:
// order + 1 equations for order + 1 unknowns.
void groupMeans(int k, int TYP_Fix, int Ix, int Iy, int Ista, int N) {
    const std::vector<int> sizes = fitGroupSizes(N, k, TYP_Fix);
    const int e = scaleExponent(Ix, Ista, N);
    int row = Ista;
    for (int g = 1; g <= k + 1; ++g) {
        const int count = sizes[g - 1];
        double sumY = 0;
        std::vector<double> sumT(static_cast<std::size_t>(k) + 1, 0.0);  // sumT[p]: t^p
        for (int i = 0; i < count; ++i, ++row) {
            const double t = std::ldexp(static_cast<double>(fw::E_(row, Ix)), -e);
            sumY += fw::E_(row, Iy);
            for (int p = 1; p <= k; ++p) sumT[p] += std::pow(t, p);
        }
        fw::S_(g, 0) = sumY / count;
        for (int c = 1; c <= k; ++c) fw::S_(g, c) = sumT[k + 1 - c] / count;
        fw::S_(g, k + 1) = 1;
    }
    Siki_Gauss(k + 1);
    std::vector<double> highFirst;
    // The unknowns come highest power first.
    for (int i = 1; i <= k + 1; ++i) {
        const double x = unscaled(fw::S_(0, i), e, k + 1 - i);
        highFirst.push_back(std::fabs(fw::CSng(x)) < kGroupNoise ? 0.0 : x);
    }
    storeRow(k, highFirst);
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
    if (TYP_Fix == 0)
        for (int k = 1; k <= kMaxOrder; ++k) fw::R_(k, 0) = 0;
    const int first = Jisuu == 0 ? 1 : Jisuu, last = Jisuu == 0 ? kMaxOrder : Jisuu;
    for (int k = first; k <= last; ++k) {
        for (int c = 0; c <= 6; ++c) fw::S_(0, c) = 0;
        if (TYP_Fix == 0) {
            leastSquares(k, Ix, Iy, Ista, N);
        } else {
            if (N < k + 1) fw::endAfterMessage(detail::pointCountText(N, Ista, Iend), svc::kOkOnly, "s_Siki_D");
            groupMeans(k, TYP_Fix, Ix, Iy, Ista, N);
        }
    }
    if (!Hyouji_Off) Siki_Hyouji();
}

}  // namespace curve_fitting
