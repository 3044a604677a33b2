#pragma once
#include <functional>
#include <string>

#include "graphs/linear_axes.h"

// The full-page form of an axes routine: the range checked under the
// full-page routine's name, then the axes in the frame Xg 22..203,
// Yg 45..175 with the frame rectangle drawn.
namespace graphs::detail {

using AxesRoutine = std::function<void(float Xg_min, float Xg_max, float Yg_min, float Yg_max, float Xmin, float Xmax,
                                       float Ymin, float Ymax)>;

using RangeCheck = void (*)(const std::string& Title, float& Xmin, float& Xmax, float& Ymin, float& Ymax);

// The range check without any widening: bounds that are no number end the
// program, reversed ones are swapped (a full-page linear graph leaves the
// widening to Grid_0, whose margins are taken once).
void orderRange(const std::string& Title, float& Xmin, float& Xmax, float& Ymin, float& Ymax);

void onFullPage(const std::string& name, float Xmin, float Xmax, float Ymin, float Ymax, const AxesRoutine& axes,
                RangeCheck check = Grid_Range);

}  // namespace graphs::detail
