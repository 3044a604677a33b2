#pragma once
#include "pm/display_list.h"

// Where a data point lies on the page under the mapping of the last axes
// routine. The logarithmic kinds take log10 through Lgt, which ends the
// program for a value that is not positive.
namespace graphs::detail {

enum class Axes { Linear, SemiLog, LogLog };

pm::Point2 mapPoint(Axes axes, float X, float Y);

}  // namespace graphs::detail
