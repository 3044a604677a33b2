/*
 * Works a column length through to its allowable load in a chain of equivalent length,
 * slenderness, omega, stress and load, each fed by the one before, so with roundSteps on a
 * rounding carries into the later steps.
 */
#include <cmath>

#include "fw/rounding.h"
#include "omega_method/omega.h"

namespace omega_method {

float Omega(double lambda) {
    if (lambda <= 110) return static_cast<float>(0.1197 * std::pow(2.71828, 0.02122 * lambda) + 0.872);
    return static_cast<float>(0.0000853 * std::pow(lambda, 2.12) + 0.293);
}

float allowableStress(float sigmaA, double lambda) { return sigmaA / Omega(lambda); }

float lifeFactor(double cycles) {
    if (!(cycles > 0) || !std::isfinite(cycles)) return 0;
    return fw::Pround_Sig(0.815 * std::pow(cycles, 0.046), 3);
}

Point pointAt(const Rule& rule, double length, double n, const Section& section) {
    Point p;
    if (!(n > 0) || !(section.k > 0) || !(section.area > 0) || !(length > 0) || !std::isfinite(length)) return p;
    const auto step = [&](double x) { return rule.roundSteps ? fw::Pround_Sig(x, 3) : static_cast<float>(x); };
    p.le = step(length / std::sqrt(n));
    p.lambda = step(p.le / section.k);
    // A point returned from here still carries its le and lambda; omega, sk and load stay 0.
    if (p.lambda > rule.lambdaLimit) {
        if (p.lambda > rule.lambdaLimit + rule.limitSlack) return p;
        p.lambda = rule.lambdaLimit;
    }
    p.kept = true;
    p.omega = step(Omega(p.lambda));
    p.sk = step(rule.sigmaA / p.omega);
    // Rounds in kgf before the change to ton: 4.3 * 1960 = 8428 becomes 8430, giving 8.43.
    p.load = rule.roundSteps ? fw::Pround_Sig(p.sk * section.area, 3) / 1000.0f
                             : static_cast<float>(p.sk * section.area / 1000);
    return p;
}

}  // namespace omega_method
