#pragma once
#include <span>
#include <string_view>

// The compiled-in rows of the cycloidal reducer catalogs, cut at fixed
// character positions (1-based) by their loaders; a blank field reads 0.
namespace gears {

// 132 rating rows: power 1-4, ratio 6-9, output speed 50 Hz 11-15, 60 Hz
// 17-21, torque 50 Hz 23-27, 60 Hz 29-33, radial load 35-37.
std::span<const std::string_view> reducerRatingRows();
// 43 dimension rows of 79 characters: power 1-4, ratio min 6-8, max 10-13,
// designation 15-29, then 31-32, 34-35, 37-39, 41, 43-44, 46-48, 50-51,
// 53-55, 57-59, 61-63, 65-67 (bolt position), 69-70, 72-74, mass 76-79.
std::span<const std::string_view> reducerDimensionRows();

}  // namespace gears
