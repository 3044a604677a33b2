#pragma once

// The two torque rows as the chart and the Enter handler read and check them.
namespace torque_chart {

inline constexpr const char* kRangeRefused = "トルク max <= トルク min";

// The value of row i as typed.
float rowValue(int i);
// A row that is not a positive number is refused (its message; focus back
// into it): true.
bool refuseRow(int i, float v);
// A minimum at or above the maximum is refused in row i: true.
bool refuseRange(int i, float tmin, float tmax);

}  // namespace torque_chart
