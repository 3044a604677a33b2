#include <initializer_list>

#include "ball_bearings/bearing_section.h"
#include "catalogs/ball_bearings.h"
#include "drawing/dimensions.h"
#include "drawing/kit_state.h"
#include "drawing/leaders.h"
#include "drawing/lines.h"
#include "drawing/outlines.h"
#include "drawing/rectangle.h"
#include "drawing/texts.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "race_seat_span.h"
#include "shaft_drawings/shaft_drawings.h"

namespace race_seat_span {

namespace {

constexpr int kBearing = 6203;

// One point of a seat outline: its place relative to the sketch origin and
// the height its side line drops to (the point's own height: no side line).
struct SeatPoint {
    float x, y, side;
};

// The points mirrored about the shaft axis, each with its side line.
void mirroredOutline(float x, float y, std::initializer_list<SeatPoint> points) {
    int i = 0;
    for (const SeatPoint& p : points) {
        ++i;
        fw::V_(i, 1) = p.x;
        fw::V_(i, 2) = p.y;
        fw::V_(i, 3) = p.side;
    }
    drawing::Draw_L(4, x, y, 0, 1, static_cast<int16_t>(i));
}

// The size of the bearing just drawn.
struct Size {
    float d, R, b;
};

Size drawnBearing() { return {ball::gBea_d, ball::gBea_Do / 2, ball::gBea_B / 2}; }

// The bearing on its narrow seat: the housing bore clears the outer ring by
// 0.75 except for a 6 wide contact band in the middle; the housing shoulder
// on the left, the retaining ring and housing end on the right.
Size bearingOnSeat(float x, float y) {
    ball::gBeaBa(.9001f, x, y, 0, kBearing);
    const Size s = drawnBearing();
    const float R = s.R, b = s.b, t = s.d / 2 + 2;
    mirroredOutline(x, y,
                    {{-b - 1, R + .75f, t},
                     {-3, R + .75f, R + .75f},
                     {-3, R, R},
                     {3, R, R},
                     {3, R + .75f, R + .75f},
                     {b + 1, R + .75f, t}});
    mirroredOutline(
        x, y,
        {{-b - 1, R + 1, R + 1}, {-b - 1, R - 2.5f, R - 2.5f}, {-b - 3.5f, R - 2.5f, R - 2.5f}, {-b - 3.5f, R + 5, t}});
    mirroredOutline(x, y,
                    {{b + 3.5f, R + 5, t},
                     {b + 3.5f, R + 1, R + 1},
                     {b + 2, R + 1, R + 1},
                     {b + 2, R + 2.5f, R + 2.5f},
                     {b + 1, R + 2.5f, R + 2.5f},
                     {b + 1, R - 1.5f, t},
                     {b + 2, R - 1.5f, t},
                     {b + 2, R + 1, R + 1}});
    return s;
}

void loadArrow(float x, float y) {
    drawing::gArrow_Bold(2.9001f, x, y, 270, 6);
    drawing::gMoji(.9002f, x + 2.5f, y + 8, "Fr");
}

// The first sketch: the bearing in a frame of two side plates on a base
// plate, the shaft ends through the plates, loaded from above.
void framedSketch(float x, float y) {
    const Size s = bearingOnSeat(x, y);
    const float d = s.d, R = s.R, b = s.b, a = b + 11, r = d / 2;
    fw::V_(1, 1) = -b - 3.5f, fw::V_(1, 2) = -(R + 5);
    fw::V_(2, 1) = b + 3.5f, fw::V_(2, 2) = -(R + 5);
    drawing::Draw_L(1, x, y, 0, 1, 2);
    // A retaining ring 1 wide outside each plate, then the shaft end
    // projecting 2.5 with a 1 mm chamfer.
    for (float side : {-1.0f, 1.0f}) {
        mirroredOutline(x, y,
                        {{side * (a + 1), r - 1, 0},
                         {side * a, r - 1, 0},
                         {side * a, r + 2, 0},
                         {side * (a + 1), r + 2, 0},
                         {side * (a + 1), r, 0},
                         {side * (a + 2.5f), r, 0},
                         {side * (a + 3.5f), r - 1, 0}});
    }
    const float gap = a - b - 5;
    drawing::Gs(1.0001f, x - a, y + r, 0, 5, 8, 0);
    drawing::Gs(1.0001f, x - a + 5, y + r, 0, gap, 2, 0);
    drawing::Gs(1.0001f, x - a, y - r - 20, 0, 5, 20, 0);
    drawing::Gs(1.0001f, x - a + 5, y - r - 2, 0, gap, 2, 0);
    drawing::Gs(1.0001f, x + a, y + r, 0, -5, 8, 0);
    drawing::Gs(1.0001f, x + b, y + r, 0, gap, 2, 0);
    drawing::Gs(1.0001f, x + a, y - r - 20, 0, -5, 20, 0);
    drawing::Gs(1.0001f, x + b, y - r - 2, 0, gap, 2, 0);
    drawing::Gs(1.0001f, x - a - 5, y - r - 25, 0, 2 * (a + 5), 5, 0);
    loadArrow(x, y + R);
}

// The size of the bearing from the catalog, before it is drawn.
Size catalogSize() {
    int series = 0, row = 0;
    const catalogs::CatalogTable* t = nullptr;
    if (ball::sectionRow(kBearing, series, row)) t = catalogs::ballBearingSeries(series);
    if (!t) return {0, 0, 0};
    return {(*t)(row, 2), (*t)(row, 3) / 2, (*t)(row, 4) / 2};
}

// The second sketch: the bearing against a shaft shoulder, held by a ring
// on the shaft's stepped end, with the housing's upper half only.
void shoulderSketch(float x, float y) {
    const Size c = catalogSize();
    const float r = c.d / 2, b = c.b;
    drawing::Gi(1.0001f, x - 18, y, x + 11, y);
    drawing::Gi(1.0001f, x - 15, y, x + b + 4, y);
    shaft_drawings::gShaft_End(0, x - 15, y, 0, c.d + 4);
    drawing::Gi(1.0001f, x - 15, y - r - 2, x - b, y - r - 2);
    // Joined from the lower outline: the shoulder face at x - b.
    drawing::Gi(2.0001f, x - b, y + r + 2, x - 15, y + r + 2);
    drawing::Gs(2.0001f, x + b, y, 0, 1, c.d + 4, 0);
    drawing::Gi(1.0001f, x + b + 1, y - r, x + b + 2, y - r);
    drawing::Gi(2.0001f, x + b + 2, y + r, x + b + 1, y + r);
    shaft_drawings::gShaft_End(2, x + b + 2, y, 0, c.d);

    const float R = bearingOnSeat(x, y).R;
    drawing::Gi(1.0001f, x - b - 3.5f, y + R + 5, x + b + 3.5f, y + R + 5);
    drawing::Gi(1.0001f, x + b + 3.5f, y - R - 3, x + b + 3.5f, y + R + 5);
    drawing::Gi(1.0001f, x + b + 2, y + r + .5f, x + b + 2, y + R + 1);
    drawing::Gi(1.0001f, x + b + 2, y - r - .75f, x + b + 2, y - R - 1);
    drawing::Gi(1.0001f, x + b + 1, y + r + 2.5f, x + b + 1, y + R + 2.5f);
    drawing::Gi(1.0001f, x + b + 1, y - r - 2.75f, x + b + 1, y - R - 2.5f);
    loadArrow(x, y + R + 5);
}

}  // namespace

void Draw_Seat(float x, float y) {
    if (fw::PubObj) fw::PubObj->cls();
    drawing::Gi(1.0001f, x - 22, y, x + 22, y);
    framedSketch(x, y);
    shoulderSketch(x + 45, y - 5);
}

void drawSeatWidths(float x, float y) {
    drawing::Ko = 1;
    ball::gBeaBa(.9001f, x, y, 0, kBearing);
    const Size s = drawnBearing();
    const float R = s.R, b = s.b, k = b / 3;
    drawing::Gi(1.0001f, x, y - R - 2, x, y - 5);
    // Below the housing: its label, outside to the right, clear of the wall.
    drawing::gSunpo(1.0001f, x - k, y - R, x + k, y - R, y - R - 8, 0, "Bh", -1);
    drawing::gSunpo(1.0001f, x - b, y - R, x + b, y - R, y - 4, 0, "Bb", -1);
    drawing::gSunpo(1.0001f, x - b - 1, y - R, x + b + 1, y - R, y, 0, "Bho", -1);
    const float points[6][2] = {{-k, -R},        {-k, -R - 1},    {-b - 1, -R - 1},
                                {-b - 1, 5 - R}, {-b - 5, 5 - R}, {-b - 5, -R - 5}};
    for (float mirror : {1.0f, -1.0f}) {
        for (int i = 0; i < 6; ++i) {
            fw::V_(i + 1, 1) = mirror * points[i][0];
            fw::V_(i + 1, 2) = points[i][1];
        }
        drawing::Draw_L(1.9002f, x, y, 0, 1, 6);
    }
    drawing::Gi(1.9002f, x - k, y - R, x + k, y - R);
}

}  // namespace race_seat_span
