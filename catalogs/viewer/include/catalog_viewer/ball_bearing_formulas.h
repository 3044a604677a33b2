#pragma once

// The formula screen of the ball-bearing viewers: how the equivalent
// radial load and the outer-ring life of a bearing run as a wheel are found.
namespace catalog_viewer {

// Lines of the equivalent-load part, and of the whole screen.
inline constexpr int kEquivalentLoadLines = 6;
inline constexpr int kAllFormulaLines = 13;

// Writes the first `lines` formula lines (clamped to 0..13) on PubObj:
// headings red and underlined at x 25, the lines under them at x 30, from
// y 15 down in steps of 5 mm, 9 mm before the second heading.
void writeBallBearingFormulas(int lines);

}  // namespace catalog_viewer
