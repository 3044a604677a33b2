#pragma once

// The linear X axis of Grid_0 and Grid_DL: its ticks, scale Gkx and
// origin Gx0, grid lines with labels under the plot, and the lines at half
// steps.
namespace graphs::detail {

struct LinearXPlace {
    double left, right;  // plot edges the first and last tick map to
    double gridTop;      // where labelled grid lines start
    double halfTop;      // where the half-step lines start
    double bottom;       // plot bottom: grid lines end 1 mm below it
    double frameWidth;   // the tick step is chosen per eighth of it
};

// What the axis drew: the page x of its first and last tick, and where
// the ink of its first label begins (its leading sign blank left out).
struct LinearXDrawn {
    double firstTick, lastTick;
    double firstLabelInk;
};

LinearXDrawn drawLinearX(float Xmin, float Xmax, const LinearXPlace& at);

}  // namespace graphs::detail
