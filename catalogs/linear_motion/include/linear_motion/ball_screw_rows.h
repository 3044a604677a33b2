#pragma once
#include <span>
#include <string_view>

// The compiled-in rows of the rolled ball-screw catalog, one screw and nut
// a row of 78 characters. Only the loader and its tests read them.
namespace linear_motion {

extern const std::span<const std::string_view> ballScrewRows;

}  // namespace linear_motion
