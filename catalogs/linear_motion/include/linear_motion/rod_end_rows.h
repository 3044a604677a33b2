#pragma once
#include <span>
#include <string_view>

// The compiled-in rows of the rod-end catalog, one size a row, numbers in
// fixed fields. Only the loader and its tests read them.
namespace linear_motion {

extern const std::span<const std::string_view> femaleRodEndRows;  // NHS T
extern const std::span<const std::string_view> maleRodEndRows;    // NOS T

}  // namespace linear_motion
