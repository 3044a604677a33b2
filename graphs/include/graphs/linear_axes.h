#pragma once
#include <string>

#include "graphs/axes_state.h"

// Linear axes on the current page, and the range check every axes routine
// runs first.
namespace graphs {

// Checks and adjusts a data range in place (Title: the calling routine's
// name, shown in its messages). Reversed bounds are swapped; a range
// narrower than a tenth of its bound nearest to zero is widened by 5 % at
// both ends (100..105 becomes 95..110.25, -105..-100 becomes
// -110.25..-95); constant data (min = max) is widened the same way, and
// 0..0 becomes -1..1. A bound that is not a finite number is reported
// with Title and the program ends.
void Grid_Range(const std::string& Title, float& Xmin, float& Xmax, float& Ymin, float& Ymax);

// The range check of the linear axes: as Grid_Range, but data far from
// zero that its 5 % of the bounds would squeeze into less than a quarter
// of the axis (1990..2020, 99990000..1E+08) are widened by 5 % of their
// own range at each end instead (1988.5..2021.5), since linear ticks are
// told apart at any distance from zero.
void linearRange(const std::string& Title, float& Xmin, float& Xmax, float& Ymin, float& Ymax);

// Linear axes in the frame Xg_min..Xg_max, Yg_min..Yg_max (mm from the
// page's left edge and upward from page y 180), for the data ranges given,
// with the X title under the plot and the Y title above it. Sets Gx0, Gkx,
// Gy0, Gky, Grid_Left, Grid_Bottom and the frame globals. A frame under
// 20 mm wide or high ends the program.
void Grid_0(float Xg_min, float Xg_max, float Yg_min, float Yg_max, float Xmin, float Xmax, float Ymin, float Ymax,
            const std::string& xTitle, const std::string& yTitle);

// The plot area inside the frame of the last linear axes, page mm: what
// is drawn outside it stands over the tick labels and titles.
PlotArea linearPlotArea();

// Where Grid_0 with this frame and Y range would begin its Y tick labels
// (page x, mm), drawing nothing: a caller keeps the frame clear of what
// stands left of it.
double Grid_0_YLabelLeft(float Xg_min, float Yg_min, float Yg_max, float Ymin, float Ymax);

// Grid_0 on the full page (Xg 22..203, Yg 45..175) with its frame drawn.
void Grid_1(float Xmin, float Xmax, float Ymin, float Ymax, const std::string& xTitle, const std::string& yTitle);

}  // namespace graphs
