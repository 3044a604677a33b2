/*
 * Draws the shaft on its supports with its loads and lengths, for the input sketch and for both
 * plane diagrams. Places in millimetres along the shaft are scaled so that the whole length U15
 * always fills kDrawnLength.
 */
#include "shaft_drawing.h"

#include <algorithm>
#include <cmath>

#include "drawing/dimensions.h"
#include "drawing/leaders.h"
#include "drawing/lines.h"
#include "fw/number_text.h"
#include "section_selection/load_editor.h"
#include "shaft_selection.h"

namespace axle_multiload_sizer {
namespace {

std::string wholeMillimetres(float length) { return fw::NumText(static_cast<long long>(std::lround(length))); }

void dimension(float x1, float x2, float y, float length) {
    drawing::gSunpo(1, x1, y, x2, y, y, 0, wholeMillimetres(length), -1);
}

}  // namespace

// Needs a nonzero U15; on a 2300 mm shaft, place 1200 falls 31.3 to the right of x0.
float drawnX(float x0, float place) { return x0 + kDrawnLength * place / U15; }

void drawShaft(float x0, float y, const fw::Table2<float>& loads, int count, std::array<float, 4> largest) {
    if (!(U15 > 0)) return;
    const float xS1 = drawnX(x0, U12), xS2 = drawnX(x0, U12 + U24), xR = x0 + kDrawnLength;
    drawing::Gi(1.0093f, x0, y, xR, y);
    for (const float x : {xS1, xS2}) drawing::gArrow_Bold(2.0001f, x, y - .5f, 90, 0);
    // The same layout serves to measure the loads' depth and to draw them, so the dimensions clear
    // what is really drawn.
    const section_selection::SketchLoads layout{
        .loads = &loads, .count = count, .leftEnd = x0, .drawnLength = kDrawnLength, .beamY = y, .largest = largest};
    // The lengths stand under the loads drawn below the shaft, their texts
    // (on the dimension line, 3.5 high) half a millimetre clear of them.
    const float below = y - std::max(7.0f, section_selection::sketchLoadsDepth(U15, layout) + 4);
    // A shorter overhang would be rounded to a length of 0, so it gets no dimension. Without
    // overhangs the total would only repeat the span.
    const bool overhangs = U12 > .5f || U45 > .5f;
    dimension(xS1, xS2, below, U24);
    if (U12 > .5f) dimension(x0, xS1, below, U12);
    if (U45 > .5f) dimension(xS2, xR, below, U45);
    if (overhangs) dimension(x0, xR, below - 4.5f, U15);
    section_selection::drawSketchLoads(U15, xR, layout);
}

}  // namespace axle_multiload_sizer
