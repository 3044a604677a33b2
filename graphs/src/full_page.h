#pragma once
#include <functional>
#include <string>

// The full-page form of an axes routine: the range checked under the
// full-page routine's name, then the axes in the frame Xg 22..203,
// Yg 45..175 with the frame rectangle drawn.
namespace graphs::detail {

using AxesRoutine = std::function<void(float Xg_min, float Xg_max, float Yg_min, float Yg_max, float Xmin, float Xmax,
                                       float Ymin, float Ymax)>;

void onFullPage(const std::string& name, float Xmin, float Xmax, float Ymin, float Ymax, const AxesRoutine& axes);

}  // namespace graphs::detail
