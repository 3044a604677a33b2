#pragma once
#include <optional>
#include <vector>

// The rod ratios Lc / R2 the double-link windows try. Both loops accumulate
// the ratio in single precision, as the ratio the windows show does. The
// caller checks the angle ranges first (rangeMessage): they do not depend
// on the ratio.
namespace double_link {

// The ratios of the sweep: 0.8, 0.85, ... while <= 1.5 (15 of them).
std::vector<float> sweepRatios();

// The ratios of the sweep that give a valid design.
std::vector<float> passingRatios(float R2, float A1, float A2, float g);

// The smallest ratio from 0.8 in steps of 0.0001 while <= 1.4 that gives a
// valid design; none when no ratio up to 1.4 does.
std::optional<float> smallestRatio(float R2, float A1, float A2, float g);

}  // namespace double_link
