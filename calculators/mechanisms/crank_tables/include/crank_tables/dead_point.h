#pragma once
#include <cmath>

#include "fw/trig.h"

// The crank's dead points: the rod in line with the crank (0, 180 and 360
// degrees of its turn). There the sines of the crank's and rod's angles are
// 0, but the degree factors a little short of pi/180 and the single-
// precision lengths leave residues (sin 180 = 5E-14, a rod direction off
// by 1E-6 degree) that a table would show as a speed or a torque of
// 7.9E-12. An angle that meets a dead point within that precision is on it.
namespace crank_tables {

// Degrees within which an angle of the tables is a multiple of 180: far
// above the residues, far below the 1- and 5-degree steps of the tables.
inline constexpr double kDeadPointPrecision = 1e-4;

inline bool atDeadPoint(double degrees) {
    return std::abs(degrees - 180 * std::round(degrees / 180)) < kDeadPointPrecision;
}

// SinD, exactly 0 at a dead point.
inline double sineOffDeadPoint(double degrees) { return atDeadPoint(degrees) ? 0.0 : fw::SinD(degrees); }

}  // namespace crank_tables
