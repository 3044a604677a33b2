#pragma once
#include <vector>

// Crank angles in equal steps for the scans and drawings that visit a
// stated number of positions (21 drawn positions, 51 frames, ...).
namespace angle_steps {

// `steps` + 1 angles from `from` to `to`: `from`, then each the one before
// plus (to - from) / steps in single precision, as the scans have always
// stepped. They are counted by index, so the rounding of the repeated
// addition can neither drop the last angle (90.000008 is still the 21st of
// 20 steps to 90) nor add one past it. `to` below `from` steps downward.
// `from` equal to `to` gives that one angle; fewer than one step or an end
// that is not finite gives none.
std::vector<float> evenAngles(float from, float to, int steps);

}  // namespace angle_steps
