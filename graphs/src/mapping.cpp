/*
 * Converts data values to page places and back with the scales and origins held in the axes
 * globals; both directions choose log or linear by the same tests, so one undoes the other up to
 * rounding.
 */
#include "mapping.h"

#include <cmath>

#include "fw/trig.h"
#include "graphs/axes_state.h"

namespace graphs::detail {

pm::Point2 mapPoint(Axes axes, float X, float Y) {
    // SemiLog differs from LogLog here: its X stays linear.
    const double x = axes == Axes::LogLog ? Gx0 + GkLx * (fw::Lgt(X) - GLx0) : Gx0 + static_cast<double>(Gkx) * X;
    const double y = axes == Axes::Linear ? Gy0 + static_cast<double>(Gky) * Y : Gy0 + GkLy * (fw::Lgt(Y) - GLy0);
    return {x, y};
}

DataPoint unmapPoint(Axes axes, pm::Point2 at) {
    const double X = axes == Axes::LogLog ? std::pow(10.0, GLx0 + (at.x - Gx0) / GkLx) : (at.x - Gx0) / Gkx;
    const double Y = axes == Axes::Linear ? (at.y - Gy0) / Gky : std::pow(10.0, GLy0 + (at.y - Gy0) / GkLy);
    return {static_cast<float>(X), static_cast<float>(Y)};
}

}  // namespace graphs::detail
