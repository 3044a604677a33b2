#pragma once
#include <span>
#include <string_view>

// The compiled-in text rows of the tapered roller bearing catalog, one
// bearing per row in catalog order, fields at fixed character positions.
// Only the loader and its tests read them.
namespace bearings {

extern const std::span<const std::string_view> taperedRollerRows;

}  // namespace bearings
