#pragma once
#include <span>

// The box of thin rules over a printed table's header that groups its
// columns under a caption line.
namespace fw {

// Pen code of the grey rules.
inline constexpr float kGreyRule = .333f;

// After a table printed with its top rule at y0: a rule at y0 - 5 from
// Col_X(from) to Col_X(to), and a rule from y0 up to y0 - 5 at Col_X(c) of
// every divider c.
void drawHeaderBox(float y0, int from, int to, std::span<const int> dividers, float pen = kGreyRule);

}  // namespace fw
