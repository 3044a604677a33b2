#pragma once
#include <optional>

#include "pm/display_list.h"

// A segment cut to an axis-aligned rectangle (Liang-Barsky): the one routine
// the painter, the graph curves and the drawing kit's label placers share.
namespace pm {

// Page millimetres, y downward.
struct ClipRect {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// Whether the rectangle's border belongs to it: a segment along the border,
// or through a corner only, lies in a closed rectangle, not in an open one.
enum class Edges { Closed, Open };

// The stretch of from + t (to - from), t in 0..1, that lies in the
// rectangle: enter <= leave (enter < leave with open edges).
struct ClipSpan {
    double enter = 0, leave = 1;
};

// The stretch of the segment inside `r`, none when it misses it. A segment
// of no length is a point, inside or not.
std::optional<ClipSpan> clipSpan(const ClipRect& r, Point2 from, Point2 to, Edges edges = Edges::Closed);

}  // namespace pm
