#include "torsion/critical_speed.h"

#include <algorithm>
#include <cmath>

#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/tables.h"
#include "refusal.h"

namespace torsion {
namespace {

using detail::named;
using detail::notPositive;

constexpr const char* kTotalTitle = "Twist/Function NccTotal";

}  // namespace

float Ncc_S(float L_mm, float D_mm) {
    if (notPositive(L_mm) || notPositive(D_mm)) {
        detail::refuse(named("L_mm =", L_mm) + named("   D_mm =", D_mm), "Function Ncc_S");
        return 0;
    }
    return detail::result(1.209e8 * D_mm / L_mm / L_mm, "Ncc_S");
}

float Ncc_F(float W, float Ls, float L1, float Ds) {
    // The mass must lie strictly between the supports: at or beyond one the
    // formula divides by zero or takes a negative length.
    if (notPositive(W) || notPositive(Ls) || notPositive(L1) || notPositive(Ds) || !(L1 < Ls)) {
        detail::refuse(named("負荷 =", W) + named("   Ls =", Ls) + named("   L1 =", L1) + named("   Ds =", Ds),
                       "Function Ncc_F");
        return 0;
    }
    return detail::result(52570 * std::sqrt(double(Ls) / W) * Ds * Ds / (double(L1) * (Ls - L1)), "Ncc_F");
}

float NccTotal(float Ls, float Ds) {
    if (notPositive(Ls) || notPositive(Ds)) {
        detail::refuse(named("Ls =", Ls) + named("   Ds =", Ds), kTotalTitle);
        return 0;
    }
    const float shaft = Ncc_S(Ls, Ds);
    if (shaft == 0) return 0;
    double s = 1 / (double(shaft) * shaft);
    // The count never reaches past the table's rows.
    const double listed = fw::D_(0, 0);
    const int count = listed >= 1 ? static_cast<int>(std::min<double>(listed, fw::D_.lastRow())) : 0;
    if (count <= 0) detail::refuse("単体負荷 個数 = 0", kTotalTitle);
    for (int i = 1; i <= count; ++i) {
        const float n = Ncc_F(fw::D_(i, 1), Ls, fw::D_(i, 2), Ds);
        if (n == 0) return 0;  // the mass's message is shown
        s += 1 / (double(n) * n);
    }
    return detail::result(1 / std::sqrt(s), "NccTotal");
}

}  // namespace torsion
