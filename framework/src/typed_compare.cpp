/*
 * Compares doubles that carry only single precision, with a slack proportional to the larger
 * magnitude.
 */
#include "fw/typed_compare.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace fw {

// About 4.8e-7 of the larger magnitude: 0.00048 at 1000. Zero therefore equals only zero.
double typedTolerance(double a, double b) {
    constexpr double kUnits = 4 * static_cast<double>(FLT_EPSILON);
    return kUnits * std::max(std::fabs(a), std::fabs(b));
}

bool typedEqual(double a, double b) { return std::fabs(a - b) <= typedTolerance(a, b); }

bool typedAtMost(double a, double b) { return a <= b || typedEqual(a, b); }

}  // namespace fw
