/*
 * Draws the five column end conditions side by side, one function for each. Each draws the base,
 * then the buckled column from arcs, then the fittings at its ends, and finishes with the shared
 * load arrow, length dimension and texts. Later shapes cover earlier ones, so pins come after the
 * column. The arcs are chosen so that their rises add up to the height of 40 mm.
 */
#include "strut_chart/buckled_shapes.h"

#include <cmath>
#include <string>

#include "drawing/arcs.h"
#include "drawing/dimensions.h"
#include "drawing/kit_state.h"
#include "drawing/leaders.h"
#include "drawing/lines.h"
#include "drawing/rectangle.h"
#include "drawing/texts.h"
#include "fw/state.h"
#include "fw/text.h"
#include "pm/page.h"
#include "fw/pens.h"

namespace strut_chart {
namespace {

using drawing::Gc;
using drawing::Gi;
using drawing::Gs;

constexpr float kHeight = 40;
constexpr float kColumn = fw::pens::code(1, 0, 0, 0, 2);
constexpr float kPi = 3.14159265358979f;

// Takes degrees, as the arc calls do, and converts them for std::sin.
float sinD(float a) { return std::sin(a * kPi / 180); }
float cosD(float a) { return std::cos(a * kPi / 180); }

// A pin: a white disc under a black circle.
void pin(float x, float y) {
    // The disc hides the end of the column beneath it; drawn second, it would cover the circle as
    // well.
    Gc(101.9991f, x, y, 1, 0, 360);
    Gc(1.0001f, x, y, 1, 0, 360);
}

void roller(float x, float y) { Gc(1.0091f, x, y, 1, 0, 360); }

// The strip under the base; the tick from the foot of the column down.
void fixedBase(float x, float y0, float tick) {
    Gs(61.0901f, x - 5, y0, 0, 10, -2, 0);
    // A tick of 0 means none, used where the foot is pinned and does not run into the base.
    if (tick > 0) Gi(kColumn, x + tick, y0, x + tick, y0 - 2 * drawing::Ko);
}

// The top of a column held sideways: a plate between two strips with its
// rollers.
void verticalGuide(float x, float top) {
    Gs(2.9001f, x, top, 90, 6, 3, 0);
    Gs(51.0901f, x + 3.5f, top - 1, 0, 2, 8, 0);
    Gs(71.0901f, x - 5.5f, top - 1, 0, 2, 8, 0);
    // At 2.5 from the axis and with radius 1, a roller reaches 3.5, just where the side strips
    // begin.
    for (float dy : {1.0f, 5.0f}) {
        roller(x - 2.5f, top + dy);
        roller(x + 2.5f, top + dy);
    }
}

// The load arrow over the top, the length dimension and the three lines of
// text under the base.
void loadAndTexts(float x, float y0, float xTop, float raise, float dimReach, const char* caption, const char* factor) {
    const float ko = drawing::Ko;
    const float tipY = y0 + kHeight + raise;
    drawing::gArrow_Bold(2.0001f, xTop, tipY, 270, 6);
    drawing::gMoji(1.0001f, xTop + 2 * ko, tipY + 3 * ko, "Pk");
    // The page may be null; then the font is neither read nor changed.
    pm::Page* page = fw::PubObj;
    const double size = page ? page->font().size : 0;
    const bool underline = page ? page->font().underline : false;
    if (page) {
        page->setFontSize(11);
        page->setFontUnderline(true);
    }
    drawing::gSunpo(6.009f, x + 5, y0, xTop + dimReach, y0 + kHeight, x + 7, 0, "L", -1);
    // Puts the font back, so the larger underlined type applies to the dimension's "L" alone.
    if (page) {
        page->setFontSize(size);
        page->setFontUnderline(underline);
    }
    // The text calls measure y downwards, so the base line is turned over: y0 = 100 gives 85, and
    // the captions follow 4, 9 and 13 below it.
    const float pageY = 185 - y0;
    fw::Moji_XY(0, x - 9, pageY + 4, 10, caption);
    fw::Moji_XY(0, x - 9, pageY + 9, 10, "支持係数");
    fw::Moji_XY(3, x - 9, pageY + 13, 10, factor);
}

void fixedFree(float x, float y0) {
    // With radius 100 the arc must turn by asin(0.4), about 23.6 degrees, to rise 100 x 0.4 = 40.
    // The free top then stands about 8.3 to the right of the foot.
    const float turn = -std::asin(0.4f) * 180 / kPi;
    const float xTop = x + 100 + 100 * cosD(180 + turn);
    fixedBase(x, y0, 0.1f);
    Gc(kColumn, x + 100, y0, 100, 180, turn);
    pin(xTop, y0 + kHeight);
    loadAndTexts(x, y0, xTop, 1, 2, "固定ｘ自由", "N = 0.25");
}

void fixedSliding(float x, float y0) {
    // Two arcs of 15 degrees rise 20 each, so r = 40 / (2 sin 15), about 77.3, and the top is
    // shifted sideways by d, about 5.3.
    const float r = kHeight / (2 * sinD(15));
    const float d = 2 * r * (1 - cosD(15));
    fixedBase(x, y0, 0.2f);
    Gc(kColumn, x + r, y0, r, 180, -15);
    // Centred on the opposite side, so both arcs share a tangent at half height and the column is
    // upright at both ends.
    Gc(kColumn, x + r - 2 * r * cosD(15), y0 + kHeight, r, 0, -15);
    Gi(kColumn, x + d, y0 + kHeight, x + d, y0 + kHeight + 2 * drawing::Ko);
    Gs(2.9001f, x + d, y0 + kHeight, 90, 3, 6, 0);
    roller(x + d - 2, y0 + 44);
    roller(x + d + 2, y0 + 44);
    Gs(61.0901f, x + d - 5, y0 + 45, 0, 10, 2, 0);
    loadAndTexts(x, y0, x + d, 7, 3, "固定ｘ横ｽﾗｲﾄﾞ", "N = 1");
}

void pinnedPinned(float x, float y0) {
    fixedBase(x, y0, 0);
    // Passes through a point 2 mm to the left at half height, giving a single bow between the
    // pins.
    drawing::Gc_3P(kColumn, x, y0, x - 2, y0 + 20, x, y0 + kHeight);
    pin(x, y0);
    verticalGuide(x, y0 + kHeight);
    pin(x, y0 + kHeight);
    loadAndTexts(x, y0, x, 6, 3, "支持ｘ支持", "N = 1");
}

void fixedPinned(float x, float y0) {
    // The constants belong together: the first arc ends about 1.55 left of the axis at height
    // 11.76, where the second begins, and the second ends on the axis at height 40. Changing one
    // of them breaks the join.
    constexpr float r = 45.430f;
    fixedBase(x, y0, 0.1f);
    Gc(kColumn, x - r, y0, r, 0, 15);
    Gc(kColumn, x + 42.334f, y0 + 23.516f, r, 195, -36.275f);
    verticalGuide(x, y0 + kHeight);
    pin(x, y0 + kHeight);
    loadAndTexts(x, y0, x, 6, 3, "固定ｘ支持", "N = 2.046");
}

void fixedFixed(float x, float y0) {
    // Each 20 degree turn rises r sin 20 = 10. The outer arcs turn once and the middle one twice,
    // so 10 + 20 + 10 = 40, with upright ends.
    const float r = 20 / (2 * sinD(20));
    fixedBase(x, y0, 0.1f);
    Gc(kColumn, x - r, y0, r, 0, 20);
    Gc(kColumn, x - r + 2 * r * cosD(20), y0 + 20, r, 160, 40);
    Gc(kColumn, x - r, y0 + kHeight, r, 0, -20);
    Gi(kColumn, x + 0.1f, y0 + kHeight, x + 0.1f, y0 + kHeight + 2 * drawing::Ko);
    verticalGuide(x, y0 + kHeight);
    loadAndTexts(x, y0, x, 6, 3, "固定ｘ固定", "N = 4");
}

}  // namespace

void gZakutsu_Siji(float X0, float Y0) {
    fixedFree(X0, Y0);
    fixedSliding(X0 + 30, Y0);
    pinnedPinned(X0 + 60, Y0);
    fixedPinned(X0 + 90, Y0);
    fixedFixed(X0 + 120, Y0);
}

}  // namespace strut_chart
