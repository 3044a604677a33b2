#pragma once
#include <string>

// What keeps a searched support force from being shown as a result.
namespace multi_support_girder {

// How close to a bound of the search a force counts as stopped there, as a
// share of the bound (1 N of 100000 N), or two stop widths of the search
// where those are wider.
inline constexpr float kAtBoundShare = 1e-5f;

// With the forces of an n-support search placed in E_: the message for a
// force that ended at the search bound, or for a replaced support whose
// deflection is not near zero (or not a number); empty when the beam has
// settled on its supports. The solver's point results belong to the beam
// with the forces placed afterwards.
std::string unsettledSupport(int n);

// Whether a residual deflection r (mm) counts as zero beside the largest
// deflection `scale` (mm) of the beam.
bool nearZero(float r, float scale);

}  // namespace multi_support_girder
