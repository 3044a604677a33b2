/*
 * Turns data points into page points, joins neighbours with clipped lines and marks the last one.
 */
#include "polyline.h"

#include "fw/pen.h"
#include "fw/state.h"
#include "graphs/axes_state.h"
#include "graphs/plot_clip.h"
#include "pm/page.h"

namespace graphs::detail {

void drawPolyline(float pen, Axes axes, const std::vector<DataPoint>& points) {
    std::vector<pm::Point2> at;
    at.reserve(points.size());
    for (const DataPoint& p : points) at.push_back(mapPoint(axes, p.X, p.Y));
    fw::Pen_Set(pen);
    // Without points there is no at.back() to read, hence the test.
    if (fw::PubObj && !at.empty()) {
        const pm::Colour c = fw::penColour();
        // Starting at 1 pairs a point with the one before it; a single point gives no line, just
        // the dot.
        for (std::size_t i = 1; i < at.size(); ++i) plotLine(*fw::PubObj, at[i - 1], at[i], c);
        // A point on the grid's edge may map a rounding off it.
        constexpr double kOnEdge = 0.01;
        if (Grid_Area.empty() || Grid_Area.holds(at.back().x, at.back().y, kOnEdge))
            fw::PubObj->point(at.back().x, at.back().y, c);
    }
    fw::Pen_Set(0);
}

}  // namespace graphs::detail
