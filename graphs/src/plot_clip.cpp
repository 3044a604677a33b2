/*
 * Cuts line segments to the plot rectangle and draws what remains. plotLine passes a segment
 * through clipSegment, unless Grid_Area is empty, when the segment is drawn whole.
 */
#include "graphs/plot_clip.h"

#include <cmath>

#include "pm/clip.h"
#include "pm/page.h"

namespace graphs {

std::optional<Segment> clipSegment(const PlotArea& area, pm::Point2 from, pm::Point2 to) {
    // Comparisons with NaN are false, so the tests below could not reject such an end.
    if (!std::isfinite(from.x) || !std::isfinite(from.y) || !std::isfinite(to.x) || !std::isfinite(to.y))
        return std::nullopt;
    const auto span = pm::clipSpan({area.left, area.top, area.right, area.bottom}, from, to);
    if (!span) return std::nullopt;
    // Fractions of the way from `from` to `to`: with from.x = 0, to.x = 100 and enter = 0.2 the
    // cut end lies at x = 20.
    const double enter = span->enter, leave = span->leave;
    const double dx = to.x - from.x, dy = to.y - from.y;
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
