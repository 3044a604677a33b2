#include <algorithm>
#include <cmath>
#include <vector>

#include "beam_solvers/beam_points.h"
#include "plane_lists.h"
#include "shaft_selection.h"

namespace axle_multiload_sizer {
namespace {

// Steps of the grid inside a distributed load, where the moment is a
// parabola and its peak may lie between the load's ends.
constexpr int kGridSteps = 32;

// The plane's bending moment at each place, N*m; a plane without loads
// bends nowhere.
std::vector<double> momentsAt(const std::vector<float>& xs, const fw::Table2<float>& plane, bool ownWeight) {
    std::vector<double> m(xs.size(), 0.0);
    const bool weighs = ownWeight && plane(0, 0) != 0;
    if (plane(0, 5) <= 0 && !weighs) return m;
    loadPlane(plane, ownWeight);
    for (std::size_t k = 0; k < xs.size(); ++k) {
        beam_points::Beam_15_SI(xs[k]);
        m[k] = beam_points::BM_Pt(0);
    }
    return m;
}

}  // namespace

float combinedMomentMax(float xs) {
    std::vector<float> places{xs, 0, U12, U12 + U24 / 2, U12 + U24, U15};
    addLoadPlaces(places, kGridSteps);
    const std::vector<double> mv = momentsAt(places, Dv_, true);
    const std::vector<double> mh = momentsAt(places, Du_, false);
    double largest = 0;
    for (std::size_t k = 0; k < places.size(); ++k) largest = std::max(largest, std::hypot(mv[k], mh[k]));
    return static_cast<float>(largest);
}

}  // namespace axle_multiload_sizer
