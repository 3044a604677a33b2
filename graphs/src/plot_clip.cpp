#include "graphs/plot_clip.h"

#include <cmath>

#include "pm/page.h"

namespace graphs {

std::optional<Segment> clipSegment(const PlotArea& area, pm::Point2 from, pm::Point2 to) {
    if (!std::isfinite(from.x) || !std::isfinite(from.y) || !std::isfinite(to.x) || !std::isfinite(to.y))
        return std::nullopt;
    const double dx = to.x - from.x, dy = to.y - from.y;
    // The segment is from + t (to - from), t in 0..1; each edge cuts t
    // where the segment enters or leaves its side.
    double enter = 0, leave = 1;
    const auto edge = [&](double p, double q) {
        if (p == 0) return q >= 0;  // parallel to the edge: inside it or not at all
        const double t = q / p;
        if (p < 0) {
            if (t > leave) return false;
            if (t > enter) enter = t;
        } else {
            if (t < enter) return false;
            if (t < leave) leave = t;
        }
        return true;
    };
    if (!edge(-dx, from.x - area.left) || !edge(dx, area.right - from.x) || !edge(-dy, from.y - area.top) ||
        !edge(dy, area.bottom - from.y))
        return std::nullopt;
    // A segment that only touches the area from outside leaves nothing.
    if (leave <= enter && (dx != 0 || dy != 0)) return std::nullopt;
    // The ends that lie inside stay exactly as given.
    const pm::Point2 a = enter > 0 ? pm::Point2{from.x + enter * dx, from.y + enter * dy} : from;
    const pm::Point2 b = leave < 1 ? pm::Point2{from.x + leave * dx, from.y + leave * dy} : to;
    return Segment{a, b};
}

void plotLine(pm::Page& page, pm::Point2 from, pm::Point2 to, pm::Colour c) {
    if (Grid_Area.empty()) {
        page.line(from.x, from.y, to.x, to.y, c);
        return;
    }
    if (const auto s = clipSegment(Grid_Area, from, to)) page.line(s->from.x, s->from.y, s->to.x, s->to.y, c);
}

}  // namespace graphs
