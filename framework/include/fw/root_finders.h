#pragma once
#include <functional>
#include <string>

// A root of a target function F between two points, in at most 1000 rounds.
// A search that does not converge tells the user so, under the title the
// window gives it, and returns 0.
namespace fw {

using RootTarget = std::function<double(double)>;

inline constexpr int kMostRootRounds = 1000;
inline constexpr const char* kNoConvergence = "計算回数が1000回でも収束しません";

// Regula falsi: f1 = F(x1), f2 = F(x2); each round x = (x1 f2 - x2 f1) /
// (f2 - f1) and f = F(x); |f| < tol gives x; f >= 0 replaces x2 and f2,
// otherwise x1 and f1 (the caller's x1 and x2 follow). Two points of equal
// value leave the secant without an intersection: no round can get closer,
// and the search ends as one that does not converge.
double SAGURI(const RootTarget& F, double& x1, double& x2, double tol, const std::string& title = "Function SAGURI");

// Bisection: f1 = F(x1) once; each round x = (x1 + x2) / 2 and f = F(x);
// x2 = x when f1 f < 0, otherwise x1 = x; then |f| < tol gives x.
double SAGURI_2(const RootTarget& F, double& x1, double& x2, double tol, const std::string& title = "Function SAGURI_2");

}  // namespace fw
