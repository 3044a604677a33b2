/*
 * Draws the slider-crank sketches, one function for each guide direction. Both place the crank pin
 * at a fixed angle, find the slider pin from the rod length by Pythagoras, and share the drawing
 * of crank arm and rod. Sketch_Show clears the page and puts a small pair beside the large sketch
 * of the chosen direction.
 */
#include <cmath>

#include "drawing/arcs.h"
#include "drawing/kit_state.h"
#include "drawing/lines.h"
#include "drawing/rectangle.h"
#include "drawing/texts.h"
#include "fw/page_reset.h"
#include "fw/trig.h"
#include "lever_drawings/lever_drawings.h"
#include "slider_drive_sizer.h"

namespace slider_drive_sizer {
namespace {

// Sketch proportions, model mm: crank radius, rods, crank angle.
constexpr float kCrank = 8, kRodH = 20, kRodV = 25, kCrankAngle = 60;

struct Point {
    float x, y;
};

Point crankPin(float x0, float y0) {
    return {static_cast<float>(x0 + kCrank * fw::CosD(kCrankAngle)),
            static_cast<float>(y0 + kCrank * fw::SinD(kCrankAngle))};
}

// The crank arm and the connecting rod from the pin to the slider pin s.
void crankAndRod(float x0, float y0, Point p, Point s) {
    lever_drawings::gLever10_A(-.0091f, x0, y0, 2, kCrankAngle, kCrank, 1);
    lever_drawings::gLever10(-.0091f, p.x, p.y, .7f, s.x, s.y, .7f);
}

}  // namespace

void gSlider_H(float x0, float y0) {
    const Point p = crankPin(x0, y0);
    const double rise = kCrank * fw::SinD(kCrankAngle);
    // The rod spans 20 with a rise of 6.93, so the slider pin lies 18.76 beyond the crank pin,
    // 22.76 from the pivot. The root stays real because the rod is longer than the crank.
    const Point s{static_cast<float>(p.x + std::sqrt(kRodH * kRodH - rise * rise)), y0};
    drawing::Gi(1, x0, y0, x0 + 34, y0);
    drawing::Gc(-1, x0, y0, kCrank, 0, 360);
    drawing::Gi(5.9001f, s.x - 1, y0 - 5, s.x + 9, y0 - 5);
    drawing::Gs(2.9001f, s.x, y0, 0, 9, 4, 1);
    crankAndRod(x0, y0, p, s);
}

void gSlider_V(float x0, float y0) {
    const Point p = crankPin(x0, y0);
    const double across = p.x - x0;
    const Point s{x0, static_cast<float>(p.y - std::sqrt(kRodV * kRodV - across * across))};
    drawing::Gi(1, x0, y0, x0, s.y - 11);
    drawing::Gc(-1, x0, y0, kCrank, 0, 360);
    drawing::Gi(5.9001f, x0 + 5, s.y, x0 + 5, s.y - 9);
    drawing::Gs(2.9001f, x0, s.y, -90, 9, 4, 1);
    crankAndRod(x0, y0, p, s);
}

void Sketch_Show() {
    fw::Cls_Use();
    // Ko is the kit's scale: 2 draws the small pair at half size, and it must return to 1 before
    // the large sketch.
    drawing::Ko = 2;
    gSlider_H(50, 320);
    gSlider_V(95, 320);
    drawing::Ko = 1;
    // A direction of -1 matches neither branch, which leaves only the small pair.
    if (Houkou == 0) {
        gSlider_H(28, 130);
        // The literal 60 here and below repeats kCrankAngle, so the two must change together.
        drawing::Gi_Angle(1.0001f, 28, 130, 60, 14);
        drawing::Gc(5.0001f, 28, 130, 13, 0, 60);
        drawing::gMoji(.0001f, 40, 138, "ｸﾗﾝｸ角");
    } else if (Houkou == 90) {
        gSlider_V(28, 137);
        drawing::Gi_Angle(1.0001f, 28, 137, 60, 13);
        // The centre line is vertical here, so the 0 degree side of the angle needs its own line.
        drawing::Gi_Angle(1.0001f, 28, 137, 0, 13);
        drawing::Gc(5.0001f, 28, 137, 12, 0, 60);
        drawing::gMoji(.0001f, 40, 141, "ｸﾗﾝｸ角");
    }
}

}  // namespace slider_drive_sizer
