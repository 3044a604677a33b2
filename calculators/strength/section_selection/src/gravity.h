#pragma once

namespace section_selection {

// Standard gravity the pages turn a mass per metre into a load with (m/s^2).
inline constexpr double kGravity = 9.81;

}  // namespace section_selection
