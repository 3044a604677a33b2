#include "calc_checks.h"

#include <algorithm>
#include <cmath>

#include "beam_solvers/beam_si.h"
#include "beam_solvers/true_extremes.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "support_search.h"

namespace multi_support_girder {
namespace {

// A residual within this share of the beam's largest deflection, or within
// kFloor, is the search's rounding, not a support that does not hold.
constexpr float kShare = 1e-2f, kFloor = 1e-3f;

const char* const kNotShown = "\r\r計算結果は 表示しません";

// Row j of the search table gives the bound and the stop width: the last
// point tried lies within two stop widths of where the walk ended.
std::string atBound(const char* name, float X, int j) {
    const float bound = Min618_Tbl(j, 2), reach = std::max(kAtBoundShare * bound, 2 * Min618_Tbl(j, 3));
    if (std::isfinite(X) && std::fabs(X) < bound - reach) return "";
    return std::string("支点反力 ") + name + " = " + fw::NumText(fw::Pround_Sig(X, 6)) + " N が さぐり範囲 ±" +
           fw::NumText(bound) + " N の 端 で 止まりました" + kNotShown;
}

}  // namespace

bool nearZero(float r, float scale) {
    return std::isfinite(r) && std::isfinite(scale) && std::fabs(r) <= std::max(kFloor, kShare * std::fabs(scale));
}

std::string unsettledSupport(int n) {
    std::string message = atBound("X1", Min618_Tbl(0, 1), 1);
    if (message.empty() && n >= 5) message = atBound("X2", Min618_Tbl(0, 2), 2);
    if (!message.empty()) return message;
    float r[4] = {};
    const int count = residualDeflections(n, r);
    const beam_si::TrueExtremes e = beam_si::Mend_15();
    const float scale = e.ok ? std::max(std::fabs(e.deflectionMax), std::fabs(e.deflectionMin)) : NAN;
    for (int k = 0; k < count; ++k) {
        if (nearZero(r[k], scale)) continue;
        return "支点位置の 撓み " + fw::NumText(fw::Pround_Sig(r[k], 4)) + " mm が 0 に なりません" + kNotShown;
    }
    return "";
}

}  // namespace multi_support_girder
