#pragma once
#include <span>
#include <string_view>

// The compiled-in rows of the roller-chain catalog: three sets of one row
// per chain, in the same chain order, matched by position. Only the loader
// and its tests read them.
namespace chains {

extern const std::span<const std::string_view> chainDimensionRows;  // 59 characters
extern const std::span<const std::string_view> chainSprocketRows;   // 49 characters
extern const std::span<const std::string_view> chainCapacityRows;   // 49 characters

}  // namespace chains
