#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "centred_polynomial.h"
#include "curve_fitting/engine.h"
#include "curve_fitting/result_page.h"
#include "fit_common.h"
#include "fw/sorting.h"
#include "fw/tables.h"
#include "fw/trig.h"
#include "svc/services.h"

namespace curve_fitting {
namespace {

using detail::kLog10e;
using detail::round4;

struct Range {
    int Ix, Iy, Ista, N;
};

// Y = a X^b (type 1) or a e^(bX) (type 3) by least squares on log10 Y:
// the straight line in log10 X (or X log10 e), solved on the centred
// variable as the polynomials are, so that X far from zero keeps its digits.
void logLeastSquares(int t, const Range& r) {
    std::vector<double> u, logY;
    for (int j = 1; j <= r.N; ++j) {
        const float X = fw::E_(r.Ista + j - 1, r.Ix);
        logY.push_back(fw::Lgt(fw::E_(r.Ista + j - 1, r.Iy)));
        u.push_back(t == 1 ? fw::Lgt(X) : kLog10e * X);
    }
    const std::vector<long double> line = detail::leastSquaresPolynomial(u, logY, 1).plainCoefficients();
    fw::R_(t, 1) = round4(std::pow(10.0, static_cast<double>(line[0])));
    fw::R_(t, 2) = round4(static_cast<double>(line[1]));
    fw::R_(t, 3) = 0;
}

// Means over rows first .. first + count - 1.
struct Means {
    double logX = 0, logY = 0, X = 0;
};
Means means(const Range& r, int first, int count) {
    Means m;
    for (int i = first; i < first + count; ++i) {
        m.logX += fw::Lgt(fw::E_(i, r.Ix));
        m.logY += fw::Lgt(fw::E_(i, r.Iy));
        m.X += fw::E_(i, r.Ix);
    }
    m.logX /= count;
    m.logY /= count;
    m.X /= count;
    return m;
}

// Type 1 or 3 through the means of its two groups.
void twoGroups(int t, const Range& r, LogGroups g) {
    const Means m1 = means(r, r.Ista, g.N1), m2 = means(r, r.Ista + g.N1, g.N2);
    const float b = t == 1 ? round4((m1.logY - m2.logY) / (m1.logX - m2.logX))
                           : round4((m1.logY - m2.logY) / ((m1.X - m2.X) * kLog10e));
    const double exponent = t == 1 ? m1.logY - b * m1.logX : m1.logY - b * m1.X * kLog10e;
    fw::R_(t, 1) = round4(std::pow(10.0, exponent));
    fw::R_(t, 2) = b;
    fw::R_(t, 3) = 0;
}

void plusC(int t, int Mode, const Range& r, LogGroups g, float Ymin, float Ymax) {
    const float params[][2] = {{1, float(t)},    {2, float(Mode)},   {3, float(r.Ix)},
                               {4, float(r.Iy)}, {5, float(r.Ista)}, {6, float(r.Ista + r.N - 1)},
                               {10, float(r.N)}, {11, float(g.N1)},  {12, float(g.N2)}};
    for (const auto& [column, value] : params) fw::V_(0, static_cast<int>(column)) = value;
    Siki_Min(1, 1) = -Ymax;
    Siki_Min(1, 2) = 0.999f * Ymin;
    Siki_Min(1, 3) = std::fabs(Ymin / 1000);
    Min618_1_Siki();
}

}  // namespace

void Siki_L(int TYP_L, int Mode, int Ix, int Iy, int Ista, int Iend, float Xmin, float Xmax, const std::string& xTitle,
            const std::string& upperTitle) {
    if (TYP_L < 0 || TYP_L > 4) TYP_L = 0;
    if (Mode < 0 || Mode > 2) Mode = 0;
    const int N = Iend - Ista + 1;
    // Two points are the least for any fit; the design rows must fit into S_.
    if (N < 2 || N > fw::S_.lastRow()) {
        svc::services().msgBox(detail::pointCountText(N, Ista, Iend), svc::kOkOnly, "Sub Siki_L");
        return;
    }
    detail::writeHeader(20 + TYP_L, Ix, Iy, Ista, Iend, Xmin, Xmax, xTitle, upperTitle);
    fw::Sort_E(Ista, Iend, 2, Ix);
    float Ymin = 1e7f, Ymax = -1e7f;
    for (int i = Ista; i <= Iend; ++i) {
        Ymin = std::fmin(Ymin, fw::E_(i, Iy));
        Ymax = std::fmax(Ymax, fw::E_(i, Iy));
    }
    const LogGroups groups = logGroupSizes(N, TYP_L, Mode);
    const Range range{Ix, Iy, Ista, N};
    const int first = TYP_L == 0 ? 1 : TYP_L, last = TYP_L == 0 ? 4 : TYP_L;
    for (int t = first; t <= last; ++t) {
        if (t == 2 || t == 4)
            plusC(t, Mode, range, groups, Ymin, Ymax);
        else if (Mode == 0)
            logLeastSquares(t, range);
        else
            twoGroups(t, range, groups);
    }
    if (!Hyouji_Off) Siki_Hyouji();
}

}  // namespace curve_fitting
