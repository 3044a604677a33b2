#pragma once
#include <span>
#include <string_view>

// The compiled-in rows of the linear-guide catalog, one block a row of 75
// characters, fields at fixed positions. Only the loader and its tests
// read them.
namespace linear_motion {

extern const std::span<const std::string_view> linearGuideRows;

}  // namespace linear_motion
