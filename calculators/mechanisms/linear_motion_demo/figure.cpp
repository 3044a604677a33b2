#include <algorithm>
#include <cmath>
#include <cstdint>

#include "drawing/arcs.h"
#include "drawing/dimensions.h"
#include "drawing/kit_state.h"
#include "drawing/lines.h"
#include "drawing/page_mapping.h"
#include "fw/exponent_form.h"
#include "fw/pen.h"
#include "fw/state.h"
#include "fw/text.h"
#include "linear_motion_demo.h"
#include "pm/text_metrics.h"

namespace linear_motion_demo {

namespace {

using namespace slider_line_study;

void line(float code, Point a, Point b) { drawing::Gi(code, a.x, a.y, b.x, b.y); }

// What Retio_L2 stands for, as a fraction beside its name: the bar runs in
// the gap between numerator and denominator, level with the middle of
// "Retio_L2 =" and clear of it, as long as the longer of the two.
void ratioLabel() {
    constexpr double kSize = 10;
    constexpr float kFractionX = 45;
    constexpr float kNumeratorY = 45, kDenominatorY = 50;
    const char* const numerator = "L2 / L1";
    const char* const denominator = "L1 / R1";
    fw::Moji_XY(3, 24, 48, kSize, "Retio_L2 =");
    // The gap between the numerator's foot and the denominator's top.
    const float numeratorFoot = kNumeratorY - fw::Moji_H(kSize) + static_cast<float>(pm::textHeight(kSize));
    const float denominatorTop = kDenominatorY - fw::Moji_H(kSize);
    const float width =
        static_cast<float>(std::max(pm::textWidth(numerator, kSize), pm::textWidth(denominator, kSize)));
    fw::LineX(fw::Color_Pen(3), kFractionX - 1, (numeratorFoot + denominatorTop) / 2, kFractionX + width + 1);
    fw::Moji_XY(3, kFractionX, kNumeratorY, kSize, numerator);
    fw::Moji_XY(3, kFractionX, kDenominatorY, kSize, denominator);
    fw::Moji_XY(3, 24, 57, kSize, "Retio_L2 = 1 の 時 近似直線 に なる");
}

}  // namespace

void Slider_Draw(const Linkage& link, float angle) {
    const Position p = Slider_XY(link, angle);
    line(1.0001f, link.pivot, p.crankPin);
    line(1.0091f, p.sliderPin, p.tracer);
}

void drawFigure(const Figure& f) {
    drawing::Ko = f.Ko;
    drawing::Xoo = drawing::Yoo = drawing::Aoo = 0;
    Form1.cls();
    ratioLabel();
    for (const Position& p : f.positions) {
        line(1.0001f, f.link.pivot, p.crankPin);
        line(1.0091f, p.sliderPin, p.tracer);
    }
    for (int k = 0; k + 1 < kPositions; ++k) line(1.9001f, f.positions[k].tracer, f.positions[k + 1].tracer);
    drawing::Gc(1.0901f, f.link.pivot.x, f.link.pivot.y, f.link.R1, 0, 180);
    const Point atStart = f.positions.front().tracer;
    const Point atEnd = f.positions.back().tracer;
    line(1.0001f, atEnd, atStart);
    // The stroke's dimension under the path: a long extension swings the
    // path below its ends, where the dimension would cross it.
    float lowest = f.start.y;
    for (const Position& p : f.positions)
        if (std::isfinite(p.tracer.y)) lowest = std::min(lowest, p.tracer.y);
    // A short height's dimension, a row right of the start, has its arrows
    // outside, the lower one reaching down to where the stroke's label
    // stands: where that label spans the height's line, the stroke's
    // dimension goes a row lower.
    constexpr float kShortHeight = 10;  // page mm
    const auto stDecimals = static_cast<int16_t>(fw::DecimalsToKeep(f.St, 3, 3));
    const bool shortHeight = std::fabs(atStart.y - f.hPoint.y) < kShortHeight * drawing::Ko;
    const double heightLineX = drawing::toPage(f.start.x + 5 * drawing::Ko, f.start.y).x;
    const drawing::PageRect stLabel =
        drawing::gSunpoLabelBox(1.0001f, atEnd.x, atStart.x, lowest, -1, "St = ", stDecimals);
    constexpr double kArrowReach = 1;  // an arrowhead's half width and room beside it
    const bool underArrow =
        shortHeight && stLabel.left - kArrowReach < heightLineX && heightLineX < stLabel.right + kArrowReach;
    // three decimals, or three significant digits below 1 (a crank of 0.0001
    // mm has a stroke of 0.000505)
    drawing::gSunpo(1.0001f, atEnd.x, atEnd.y, atStart.x, atStart.y, lowest, underArrow ? -2 : -1, "St = ", stDecimals);
    drawing::gSunpo(8.0001f, atStart.x, atStart.y, f.hPoint.x, f.hPoint.y, f.start.x, 1, "", 0);
}

}  // namespace linear_motion_demo
