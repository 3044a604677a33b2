/*
 * Two searches for an x where F(x) comes within tol of 0, both narrowing the ends x1 and x2 in the
 * caller's own variables. When the rounds run out, a message is shown and 0 returned.
 */
#include "fw/root_finders.h"

#include <cmath>

#include "svc/services.h"

namespace fw {

namespace {

double notConverged(const std::string& title) {
    svc::services().msgBox(kNoConvergence, svc::kOkOnly, title);
    return 0;
}

}  // namespace

double SAGURI(const RootTarget& F, double& x1, double& x2, double tol, const std::string& title) {
    double f1 = F(x1);
    double f2 = F(x2);
    for (int round = 0; round < kMostRootRounds; ++round) {
        if (f2 == f1) break;
        // Zero of the straight line through both ends: -1 at 0 and 3 at 4 give x = 1.
        const double x = (x1 * f2 - x2 * f1) / (f2 - f1);
        const double f = F(x);
        if (std::fabs(f) < tol) return x;
        if (f >= 0) {
            x2 = x;
            f2 = f;
        } else {
            x1 = x;
            f1 = f;
        }
    }
    return notConverged(title);
}

double SAGURI_2(const RootTarget& F, double& x1, double& x2, double tol, const std::string& title) {
    // Stays valid without an update: x1 never moves to a point of opposite sign.
    const double f1 = F(x1);
    for (int round = 0; round < kMostRootRounds; ++round) {
        const double x = (x1 + x2) / 2;
        const double f = F(x);
        if (f1 * f < 0)
            x2 = x;
        else
            x1 = x;
        if (std::fabs(f) < tol) return x;
    }
    return notConverged(title);
}

}  // namespace fw
