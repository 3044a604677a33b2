#pragma once
#include "pm/display_list.h"

// Where a data point lies on the page under the mapping of the last axes
// routine. The logarithmic kinds take log10 through Lgt, which ends the
// program for a value that is not positive.
namespace graphs::detail {

enum class Axes { Linear, SemiLog, LogLog };

struct DataPoint {
    float X, Y;
};

pm::Point2 mapPoint(Axes axes, float X, float Y);
// The data point a page point stands for under the same mapping (on log
// axes always positive).
DataPoint unmapPoint(Axes axes, pm::Point2 at);

}  // namespace graphs::detail
