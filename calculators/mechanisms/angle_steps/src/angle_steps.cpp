/*
 * Steps angles by repeated single-precision addition, with their number fixed by an index.
 */
#include "angle_steps/angle_steps.h"

#include <cmath>

namespace angle_steps {

std::vector<float> evenAngles(float from, float to, int steps) {
    if (steps < 1 || !std::isfinite(from) || !std::isfinite(to)) return {};
    if (from == to) return {from};
    const float step = (to - from) / static_cast<float>(steps);
    std::vector<float> angles;
    angles.reserve(static_cast<std::size_t>(steps) + 1);
    float a = from;
    // Only the index ends the loop: 20 steps give 21 angles wherever rounding leaves a.
    for (int i = 0; i <= steps; ++i, a += step) angles.push_back(a);
    return angles;
}

}  // namespace angle_steps
