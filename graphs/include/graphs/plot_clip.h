#pragma once
#include <optional>

#include "graphs/axes_state.h"
#include "pm/colour.h"
#include "pm/display_list.h"

namespace pm {
class Page;
}

// Curves stop at the edge of their plot: each segment is cut to the plot
// rectangle, so a curve that leaves the range still shows up to the edge
// and its slope stays true there.
namespace graphs {

struct Segment {
    pm::Point2 from, to;
};

// The part of from-to inside `area`, its edges included (Liang-Barsky);
// none when the segment misses the area or an end is not a finite number.
std::optional<Segment> clipSegment(const PlotArea& area, pm::Point2 from, pm::Point2 to);

// The line from-to on `page` in colour c, cut to Grid_Area, the grid of
// the last axes routine; whole while no axes routine has run.
void plotLine(pm::Page& page, pm::Point2 from, pm::Point2 to, pm::Colour c);

}  // namespace graphs
