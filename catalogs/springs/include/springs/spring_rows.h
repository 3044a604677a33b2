#pragma once
#include <span>
#include <string_view>

// The compiled-in rows of the spring tables, cut at fixed character
// positions (1-based) by their loaders.
namespace springs {

// 46 rows of 21 characters: d 1-5, the tensile strengths of SWP-A 7-9,
// SWP-B 11-13, SUS A 15-17, SUS B 19-21 (0: not made).
std::span<const std::string_view> springWireRows();
// 21 light and 17 heavy rows of 64 characters: nominal size 1-2, d 4-7,
// D 9-13, t 15-17, H 19-23, F_0.5 25-28, S_0.5 30-32, F_0.75 34-37,
// S_0.75 39-41, a 43-49, b 51-56, c 58-64.
std::span<const std::string_view> lightDiscSpringRows();
std::span<const std::string_view> heavyDiscSpringRows();

}  // namespace springs
