#pragma once
#include <cstddef>
#include <span>
#include <string_view>

// The box of thin rules over a printed table's header that groups its
// columns under a caption line.
namespace fw {

// Pen code of the grey rules.
inline constexpr float kGreyRule = .333f;

// After a table printed with its top rule at y0: a rule at y0 - 5 from
// Col_X(from) to Col_X(to), and a rule from y0 up to y0 - 5 at Col_X(c) of
// every divider c.
void drawHeaderBox(float y0, int from, int to, std::span<const int> dividers, float pen = kGreyRule);

// The box's group captions on its caption line (Moji_XY's y, black): the
// words of `captions` (runs of two or more blanks apart), word k centred
// between Col_X of dividers[first + k] and dividers[first + k + 1]. A line
// of captions spaced with blanks lines up with the groups only in the font
// it was spaced for; centring keeps each caption inside its group.
void writeGroupCaptions(float y, std::span<const int> dividers, std::size_t first, std::string_view captions,
                        double size = 10);

}  // namespace fw
