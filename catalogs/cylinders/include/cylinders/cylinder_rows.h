#pragma once
#include <span>
#include <string_view>

// The compiled-in rows of the hydraulic-cylinder catalog in nine sets: one
// body set per pair of types (1 and 2, 3 and 4, 5 and 6) with the columns
// the two types share, and one set per type with its own columns, matched
// to the body rows by order. Only the loader and its tests read them.
namespace cylinders {

using CylinderRowSet = std::span<const std::string_view>;

extern const CylinderRowSet kBodyRows12, kOwnRows1, kOwnRows2;
extern const CylinderRowSet kBodyRows34, kOwnRows3, kOwnRows4;
extern const CylinderRowSet kBodyRows56, kOwnRows5, kOwnRows6;

}  // namespace cylinders
