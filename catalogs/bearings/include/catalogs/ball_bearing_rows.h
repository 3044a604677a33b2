#pragma once
#include <span>
#include <string_view>

// The compiled-in text rows of the deep-groove ball-bearing catalog, one
// bearing per row in catalog order, fields at fixed character positions.
// Only the loader and its tests read them.
namespace catalogs {

extern const std::span<const std::string_view> ballBearingRows60;
extern const std::span<const std::string_view> ballBearingRows62;
extern const std::span<const std::string_view> ballBearingRows63;
extern const std::span<const std::string_view> ballBearingRows67;
extern const std::span<const std::string_view> ballBearingRows68;
extern const std::span<const std::string_view> ballBearingRows69;

}  // namespace catalogs
