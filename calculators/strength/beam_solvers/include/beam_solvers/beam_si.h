#pragma once
#include "fw/table.h"

// The SI beam model: geometry, section and result tables the SI windows set
// before a call and read after it (N, N/m, N*m, N/mm^2, mm, cm^4, cm^3).
// The load list is the framework's E_ (row 0 the beam's own weight, rows
// 1..fw::Ei_MAX the loads). Nothing is passed through arguments but the
// evaluation point.
namespace beam_si {

extern float YM;                // modulus, N/mm^2 (rounded and defaulted by the solvers)
extern float U12, U24, U45;     // left overhang, span, right overhang (cantilever length), mm
extern float U15;               // whole length, set by Beam_15_SI
extern float Ix;                // adopted section's Ix, kept for the windows
extern float Ix12, Ix24, Ix45;  // segment moments of inertia, cm^4
extern float Zx;                // adopted section modulus, cm^3
extern float Ww;                // adopted unit mass, kg/m (never changed by a solver)
extern float Moment_max;        // largest |moment| over the whole beam, N*m, 3 significant digits
extern float Defl_max;          // largest |deflection| over the whole beam, mm, 3 significant digits
extern float Stress_max;        // kept by the pages that draw an adopted section

// Result tables, rows 0..30 (row 0 the total, row i load i), columns 0..5:
// two supports 0 = X, 1..5 = points 1..5; cantilever 0 = X, 1 = fixed end,
// 2 = free end. Moments in N*m, sagging positive. Shear_(i, 0), where the
// shear jumps at X (a point load, a support), is the value right of X up to
// the right support and left of X from there on (cantilever: the clamp side).
extern fw::Table2<float> Shear_, Moment_, Defl_, Slope_, React_;

// Beam on two supports at U12 and U12 + U24 with overhangs, evaluated at X
// (mm from the left end).
void Beam_15_SI(float X);
// Cantilever of length U45 clamped at 0, evaluated at X (mm from the clamp).
void Beam_45_SI(float X);

// The same calls, telling whether the beam was solved: false after a
// refusal (its message shown, every result as the previous call left it).
bool Solve_15_SI(float X);
bool Solve_45_SI(float X);

// Beam_15_SI without Moment_max and Defl_max (left as they were), for a
// search that calls the solver thousands of times and reads the tables only.
void Trial_15_SI(float X);
// Defl_(0, 0) as Beam_15_SI(X) would leave it, nothing changed (NaN where
// it would refuse the beam): the deflection at a second point of a trial
// beam without a second call.
float Defl_15_SI(float X);

}  // namespace beam_si
