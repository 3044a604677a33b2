#pragma once
#include <array>

#include "omega_method/omega.h"

// Buckling rules for a solid round steel bar side by side: Euler's formula
// with the stress capped, the buckling formula of a linear-motion maker's
// catalog (SI units) and the omega method. Lengths in mm.
namespace round_bar_rules {

inline constexpr double kPi = 3.14159265358979;
// Euler: Young's modulus of steel, kgf/mm^2, and the proportional limit
// that caps the buckling stress.
inline constexpr double kEulerE = 21000;
inline constexpr float kProportionalLimit = 23;
// The maker's formula: Young's modulus N/mm^2 and its factor (safety 2).
inline constexpr double kMakerE = 206000;
inline constexpr double kMakerFactor = 0.5;
// Newtons per kilogram-force.
inline constexpr double kNewtonPerKgf = 9.8;
// The slenderness beyond which the omega method gives no load.
inline constexpr float kLambdaLimit = 200;

// The end conditions compared, in their order on the window.
struct EndCondition {
    const char* name;
    float n;  // end factor N
};
inline constexpr std::array<EndCondition, 4> kEndConditions{{
    {"固定:自由", 0.25f},
    {"支持:支持", 1},
    {"固定:支持", omega_method::kFixedPinnedComparison},
    {"固定:固定", 4},
}};

// Section of a bar of diameter D: I = pi/64 D^4 (mm^4), A = pi/4 D^2 (mm^2),
// k = Sqr(I / A) (mm); with `threeDigits` each rounded to three significant
// digits, k taken from the rounded I and A.
struct BarSection {
    double I = 0, A = 0, k = 0;
};
BarSection barSection(double D, bool threeDigits = false);

// Euler's buckling stress N pi^2 E (k / L)^2, kgf/mm^2, uncapped.
double eulerStress(double n, double k, double L);
// The maker's critical load 0.5 N pi^2 E I / L^2, N.
double makerLoad(double n, double I, double L);

}  // namespace round_bar_rules
