/*
 * Works out a round bar's section values and, from them, its Euler stress and the maker's load.
 */
#include <cmath>

#include "fw/rounding.h"
#include "round_bar_rules/bar_rules.h"

namespace round_bar_rules {

BarSection barSection(double D, bool threeDigits) {
    const auto step = [&](double x) { return threeDigits ? static_cast<double>(fw::Pround_Sig(x, 3)) : x; };
    BarSection s;
    s.I = step(0.04908738521234047 * D * D * D * D);
    s.A = step(0.7853981633974475 * D * D);
    // Uses the already rounded values: D = 50 gives sqrt(307000 / 1960) = 12.515, kept as 12.5.
    s.k = s.A > 0 ? step(std::sqrt(s.I / s.A)) : 0;
    return s;
}

double eulerStress(double n, double k, double L) { return n * kPi * kPi * kEulerE * (k / L) * (k / L); }

double makerLoad(double n, double I, double L) { return kMakerFactor * n * kPi * kPi * kMakerE * I / (L * L); }

}  // namespace round_bar_rules
