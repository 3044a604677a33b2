#pragma once
#include <cstdint>

// The rolled ball screws of the maker's catalog that carry an axial load
// for a required number of reciprocations (gravitational units).
namespace ball_screws {

// -1 when the last search listed at least one screw, 0 when none.
extern int16_t BSc_Found;

// Screw efficiency 0.95: drive torque = load x lead / (2 pi 0.95).
inline constexpr double kTorqueDivisor = 5.969026041820601;

// Every catalog row with C0a >= F and a rated number of reciprocations of
// at least N, for support Typ (1..4), load factor Kf, load F (kgf), stroke
// S (mm) in T seconds one way, into R_ / R_Txt / Ri_MAX sorted by root
// diameter (equal ones in catalog order). R_(0, 0) the count, R_(0, 1) 20;
// R_Txt(k, 1) the designation; columns 2 d, 3 d1, 4 Ph (mm), 5 Ca and
// 6 C0a (kgf), 7 speed (rpm), 8 torque (kgf m), 9 life (10^3 rev), 10 life
// (h), 11 travel (km), 12 reciprocations, 13 allowable length by buckling
// under F (mm), 14 dp, 15 nut D, 16 nut L, 17 flange D1, 18 flange B,
// 19 flange T (mm), 20 rigidity K (N/um); columns 7..20 to 3 significant
// digits. No passing row: BSc_Found 0 and the tables as they were.
//
// Returns false when an argument is refused (the catalog not loaded,
// Typ, Kf < 1, F < 1, S < 1, N < 1, T not above 0): one box, nothing
// touched.
bool c_Bsc_Mkr(float Typ, float Kf, float F, float S, float T, float N);

}  // namespace ball_screws
