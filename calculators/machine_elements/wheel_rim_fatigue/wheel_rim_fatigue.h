#pragma once
#include "pm/page.h"

// wheel_rim_fatigue: a deep-groove ball bearing whose outer ring runs as a
// wheel. The load P bends the ring, and the ring's fatigue decides its
// life: with P1 the static fracture load of the ring (kgf), K = P / P1 and
// the bore stress S = 250 K (kgf/mm^2), the life in revolutions is 10^n
// with n = 10.7 e^(-5.31 K) + 3.07 for the safe life and n = 190 S^(-0.873)
// + 1.48 at 10 % cumulative fracture probability. A display sheet without
// inputs: the table of both lives over K, the 6300-series data page and a
// worked example of a wheel on a reciprocating stroke.
namespace wheel_rim_fatigue {

// The main window.
extern pm::Page Form1;

// One row of the life table: K, the bore stress (N/mm^2, 3 significant
// digits), the safe-life exponent and life (revolutions, 3 digits), the
// 10 % exponent and life L10 (3 digits) and L10 over the safe life (2
// digits, from the unrounded lives).
struct RimLife {
    float K = 0, stress = 0;
    float ns = 0, safeLife = 0;
    float N10 = 0, L10 = 0;
    float ratio = 0;
};

// Rows 1..kTableRows have K = 0.10, 0.12, ..., 0.50.
inline constexpr int kTableRows = 21;
RimLife rimLife(int row);

// The exponent n of L10 = 10^n at 10 % cumulative fracture probability
// for the bore stress S (kgf/mm^2); the safe-life exponent for K.
double fractureExponent(double S);
double safeLifeExponent(double K);

// The worked example: a wheel on a stroke of 400 mm, bearing 6303 ZZ
// (outside diameter 47, P1 = 1720 kgf), loads F1 at the lower and F2 at
// the upper end of the stroke.
inline constexpr float kStroke = 400, kRingDiameter = 47, kP1 = 1720;
struct StrokeLife {
    float F = 0;       // cubic mean load, 3 significant digits
    float K = 0;       // F / P1, 4 digits
    float S = 0;       // 250 K
    float N10 = 0;     // 4 digits
    float L10 = 0;     // 10^N10, 4 digits
    float cycles = 0;  // L10 over the wheel's revolutions per cycle, 3 digits
};
// The outer ring's circumference (3 significant digits) and the wheel's
// revolutions per stroke cycle, there and back (3 digits).
float circumference();
float revolutionsPerCycle();
StrokeLife strokeLife(float F1, float F2);

// The window's routines.
void Draw_Life_Table();
void Draw_Example();
void menu(int n);

}  // namespace wheel_rim_fatigue
