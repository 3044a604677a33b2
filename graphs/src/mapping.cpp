#include "mapping.h"

#include "fw/trig.h"
#include "graphs/axes_state.h"

namespace graphs::detail {

pm::Point2 mapPoint(Axes axes, float X, float Y) {
    const double x = axes == Axes::LogLog ? Gx0 + GkLx * (fw::Lgt(X) - GLx0) : Gx0 + static_cast<double>(Gkx) * X;
    const double y = axes == Axes::Linear ? Gy0 + static_cast<double>(Gky) * Y : Gy0 + GkLy * (fw::Lgt(Y) - GLy0);
    return {x, y};
}

}  // namespace graphs::detail
