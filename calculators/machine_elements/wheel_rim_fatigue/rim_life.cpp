/*
 * Computes the life of the bearing's outer ring from the load ratio K. Two fits give the exponent
 * of ten of the life, one for the safe life and one for 10% failures. rimLife() applies both to a
 * table row, while strokeLife() follows the second for a load that changes between two forces.
 */
#include <cmath>

#include "fw/convert.h"
#include "fw/rounding.h"
#include "wheel_rim_fatigue.h"

namespace wheel_rim_fatigue {

namespace {

// The base of the safe-life exponential as the sheet writes it.
constexpr double kE = 2.718281828;

}  // namespace

double fractureExponent(double S) { return 190 * std::pow(S, -0.873) + 1.48; }

double safeLifeExponent(double K) { return 10.7 * std::pow(kE, -5.31 * K) + 3.07; }

RimLife rimLife(int row) {
    // K from the row number, not a running sum: 0.50 stays 0.50.
    const double K = (10 + 2.0 * (row - 1)) / 100;
    const double S = 250 * K;
    const double ns = safeLifeExponent(K), n10 = fractureExponent(S);
    RimLife r;
    r.K = fw::CSng(K);
    r.stress = fw::Pround_Sig(9.81 * S, 3);
    r.ns = fw::CSng(ns);
    r.safeLife = fw::Pround_Sig(std::pow(10.0, ns), 3);
    r.N10 = fw::CSng(n10);
    r.L10 = fw::Pround_Sig(std::pow(10.0, n10), 3);
    // Formed from the unrounded lives: 10^(12.918 - 9.362) gives 3600.
    r.ratio = fw::Pround_Sig(std::pow(10.0, n10) / std::pow(10.0, ns), 2);
    return r;
}

float circumference() { return fw::Pround_Sig(3.14159265358979 * kRingDiameter, 3); }

float revolutionsPerCycle() { return fw::Pround_Sig(2 * kStroke / circumference(), 3); }

// Each step goes on from the rounded result before it, so the printed figures can be followed by
// hand: 278 and 482 give F = 406, K = .236, S = 59.
StrokeLife strokeLife(float F1, float F2) {
    StrokeLife s;
    const double cube = (std::pow(double(F1), 3) + std::pow(double(F2), 3)) / 2;
    s.F = fw::Pround_Sig(std::cbrt(cube), 3);
    s.K = fw::Pround_Sig(s.F / kP1, 4);
    s.S = 250 * s.K;
    s.N10 = fw::Pround_Sig(fractureExponent(s.S), 4);
    s.L10 = fw::Pround_Sig(std::pow(10.0, double(s.N10)), 4);
    s.cycles = fw::Pround_Sig(s.L10 / revolutionsPerCycle(), 3);
    return s;
}

}  // namespace wheel_rim_fatigue
