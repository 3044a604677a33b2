#pragma once
#include <array>

#include "fw/text_lines.h"

// The page of torsion formulas (round bar, round pipe, rectangular pipe,
// flat bar, each block beside its section sketch) and the four section
// sketches, drawn on PubObj, which the caller has made current.
namespace torsion {

enum class Section { RoundBar, RoundPipe, RectangularPipe, FlatBar };

// Where the page goes: the windows differ only in their line step and in
// where the blocks and sketches sit.
struct FormulaLayout {
    fw::LineStep step;                // the window's running-line step
    float titleTop = 12;              // running y before the page title
    std::array<float, 4> blockTop{};  // running y before each block's first line
    std::array<float, 4> sketchY{};   // model y of each block's sketch (at x 25)
};

// The tie-member calculator's page and the torque charts' page.
// The tie-member page starts higher: its first sketch stands at model y 160.
inline constexpr FormulaLayout kTieMemberFormulas{
    .step = fw::kMojiDown1, .titleTop = 6, .blockTop = {21, 51, 81, 121}, .sketchY = {160, 130, 100, 60}};
inline constexpr FormulaLayout kChartFormulas{
    .step = fw::kMojiDown4, .blockTop = {26, 56, 86, 126}, .sketchY = {155, 125, 95, 55}};

void Formula_Page(const FormulaLayout& layout);

// The section's sketch about the model point (x, y) (y up from the page's
// base line): a circle of radius 5; circles of radii 5 and 4; rounded
// rectangles 8 x 10 (corner 2.4) and 6 x 8 (corner 1.2); a rectangle 4 x 10.
void sectionSketch(Section s, float x, float y);

}  // namespace torsion
