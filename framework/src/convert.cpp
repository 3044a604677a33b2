/*
 * Narrows doubles with a defined result where a plain cast would be undefined.
 */
#include "fw/convert.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace fw {

float CSng(double x) {
    // NaN fails both tests and passes through as NaN.
    if (x > FLT_MAX) return std::numeric_limits<float>::infinity();
    if (x < -FLT_MAX) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(x);
}

int16_t CInt(double x) {
    if (std::isnan(x)) return 0;
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
    double r = std::nearbyint(x);
    if (r > INT16_MAX) return INT16_MAX;
    if (r < INT16_MIN) return INT16_MIN;
    return static_cast<int16_t>(r);
}

long long FixLong(double x) {
    if (std::isnan(x)) return 0;
    // 2^62 keeps every product and sum of the callers inside the range.
    constexpr double kLimit = 4611686018427387904.0;
    if (x >= kLimit) return static_cast<long long>(kLimit);
    if (x <= -kLimit) return -static_cast<long long>(kLimit);
    return static_cast<long long>(std::trunc(x));
}

}  // namespace fw
