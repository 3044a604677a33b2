#pragma once
#include <span>
#include <string_view>

// The compiled-in text rows of the steel-section catalog, one catalog item
// (or, for the flat bars, one width of the price matrix) per row, fields at
// fixed character positions. Only the loader and its tests read them.
namespace catalogs {

extern const std::span<const std::string_view> flatBarRows;
extern const std::span<const std::string_view> flatBarLRows;
extern const std::span<const std::string_view> angleRows;
extern const std::span<const std::string_view> channelRows;
extern const std::span<const std::string_view> lightChannelRows;
extern const std::span<const std::string_view> hSectionRows;
extern const std::span<const std::string_view> sgpRows;
extern const std::span<const std::string_view> sch80Rows;
extern const std::span<const std::string_view> sch160Rows;
extern const std::span<const std::string_view> squarePipeRows;
extern const std::span<const std::string_view> rectPipeRows;

}  // namespace catalogs
