#pragma once

// The twist angle the shaft sizing windows print for an adopted solid shaft:
// shear modulus 78000 N/mm^2, 584e6 / 78000 = 7487.1797 (the formula
// library's twist functions use 79380 N/mm^2 and 7352 instead).
namespace torsion {

inline constexpr double kShaftTwistFactor = 7487.1797;

// Twist in deg/m of a solid round shaft of diameter d mm under torque tq
// N*m, 3 significant digits. A diameter of 0 or less gives 0.
float shaftTwistDegM(float tq, float d);

}  // namespace torsion
