#pragma once
#include <vector>

#include "mapping.h"

// A curve through data points: mapped first (so a value the mapping
// refuses ends the program before anything is drawn), then the segments in
// the pen's colour cut to the plot of the last axes, a dot on the last
// point when it lies in that plot, and Pen_Set 0.
namespace graphs::detail {

struct DataPoint {
    float X, Y;
};

void drawPolyline(float pen, Axes axes, const std::vector<DataPoint>& points);

}  // namespace graphs::detail
