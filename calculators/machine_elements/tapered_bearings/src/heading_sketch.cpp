#include "tapered_bearings/heading_sketch.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "bearings/tapered_roller_catalog.h"
#include "drawing/dimensions.h"
#include "drawing/kit_state.h"
#include "drawing/leaders.h"
#include "drawing/outlines.h"
#include "drawing/rectangle.h"
#include "drawing/texts.h"
#include "fw/tables.h"
#include "tapered_bearings/bearing_drawing.h"
#include "fw/pens.h"

namespace tapered {
namespace {

using bearings::BeaT_;

constexpr float kScale = 5;
constexpr float kHousing = fw::pens::code(11, 0, 9, 0);  // filled, anchored at a corner, green
constexpr float kCover = fw::pens::code(2, 0, 9, 0);     // a polyline and its mirror, green
constexpr float kShaft = fw::pens::code(-3, 0, 0, 9);    // polyline, mirror, joins, axis; blue
constexpr float kBearingPen = fw::pens::code(0, 9, 0, 0);

struct Bearing {
    int row = 0;
    float d = 0, D = 0, T = 0, B = 0;
};

Bearing bearingAt(int row, int fallback) {
    const int rows = static_cast<int>(BeaT_(0, 0));
    if (row < 1 || row > rows) row = fallback;
    if (row > rows) return {};  // no catalog: g_Bea_T reports it
    return {row, BeaT_(row, 2), BeaT_(row, 3), BeaT_(row, 4), BeaT_(row, 5)};
}

// The shaft's upper half from the left end of the spacing, drawn with its
// mirror and the axis.
void drawShaft(float Rx, float Ry, std::initializer_list<std::pair<float, float>> points) {
    int i = 0;
    for (const auto& [x, r] : points) {
        ++i;
        fw::V_(i, 0) = 0;
        fw::V_(i, 1) = x;
        fw::V_(i, 2) = r;
        fw::V_(i, 3) = 0;
    }
    drawing::Draw_L(kShaft, Rx, Ry, 0, 1, static_cast<int16_t>(i));
}

// A housing bore from x1 to x2 (from R), 2 Ko thick outside the outer
// diameter, on both sides of the axis.
void drawHousing(float Rx, float Ry, float x1, float x2, float D) {
    const float t = 2 * kScale;
    drawing::Gs(kHousing, Rx + x1, Ry + D / 2, 0, x2 - x1, t, 0);
    drawing::Gs(kHousing, Rx + x1, Ry - D / 2 - t, 0, x2 - x1, t, 0);
}

// A shoulder of the housing, w wide from x and h high centred on the
// outer diameter, on both sides.
void drawShoulder(float Rx, float Ry, float x, float w, float h, float D) {
    drawing::Gs(kHousing, Rx + x, Ry + D / 2 - h / 2, 0, w, h, 0);
    drawing::Gs(kHousing, Rx + x, Ry - D / 2 - h / 2, 0, w, h, 0);
}

// An end cover closing the housing at xEnd, its spigot reaching the outer
// ring's back face at xFace; outward = -1 at the left end, +1 at the right.
void drawCover(float Rx, float Ry, float xEnd, float xFace, float outward, const Bearing& b) {
    const float t = 2 * kScale;
    const float spigot = (b.d + 3 * b.D) / 8;  // between the pitch and outside diameters
    const std::pair<float, float> points[] = {
        {xEnd, b.D / 2 + t},
        {xEnd + outward * t, b.D / 2 + t},
        {xEnd + outward * t, b.d / 2 + 2},
        {xEnd, b.d / 2 + 2},
        {xEnd, spigot},
        {xFace, spigot},
        {xFace, b.D / 2},
    };
    int i = 0;
    for (const auto& [x, r] : points) {
        ++i;
        fw::V_(i, 1) = x;
        fw::V_(i, 2) = r;
        fw::V_(i, 3) = 0;
    }
    drawing::Draw_L(kCover, Rx, Ry, 0, 1, static_cast<int16_t>(i));
}

// The xFr=0 leader, the load arrows, their names and the two dimensions.
void drawMarks(float Rx, float Ry, float S, const Bearing& L, const Bearing& Rb, float arrowRise, float frOff) {
    const float K = kScale;
    drawing::gLeader(2, Rx, Ry + 3 * K + L.D / 2, 2.5f * K, "xFr=0");
    const float frX = Rx + 55 / K;
    drawing::gArrow_Bold(-2.9001f, Rx - 25 / K, Ry, 0, 5);
    drawing::gArrow_Bold(-2.9001f, frX, Ry + arrowRise, 270, 5);
    drawing::gMoji(0, Rx - 10 * K, Ry + 2 * K, "Fa");
    drawing::gMoji(0, Rx + 13 * K, Ry + frOff * K, "Fr");
    const float outside = std::max(L.D, Rb.D) / 2 + 2 * K;
    drawing::gSunpo(1.0001f, Rx, Ry + outside, Rx + S, Ry + outside, Ry + outside, 1, "U12", -11);
    drawing::gSunpo(1.0001f, Rx, Ry - outside, frX, Ry - outside, Ry - outside, -1, "xF", -11);
}

void backToBack(float Rx, float Ry, float S, const Bearing& L, const Bearing& Rb) {
    const float K = kScale;
    drawHousing(Rx, Ry, -10, L.T, L.D);
    drawHousing(Rx, Ry, S - Rb.T, S + 10, Rb.D);
    drawShoulder(Rx, Ry, L.T, 2 * K, 4 * K, L.D);
    drawShoulder(Rx, Ry, S - Rb.T - 2 * K, 2 * K, 3 * K, Rb.D);
    const float dl = L.d / 2, dr = Rb.d / 2;
    drawShaft(Rx, Ry,
              {{-25, dl + 7},
               {-22, dl + 10},
               {0, dl + 10},
               {0, dl},
               {L.B, dl},
               {L.B, dl - 2},
               {S - Rb.B - 6, dl - 2},
               {S - Rb.B - 3, dl - 5},
               {S - Rb.B - 3, dr},
               {S, dr},
               {S, dr + 5},
               {S + 3, dr + 9},
               {S + 6, dr + 9},
               {S + 6, dr},
               {S + 11, dr}});
    g_Bea_T(kBearingPen, Rx, Ry, 0, bearings::BeaTm_(L.row, 1));
    g_Bea_T(kBearingPen, Rx + S, Ry, 180, bearings::BeaTm_(Rb.row, 1));
    drawMarks(Rx, Ry, S, L, Rb, 4.5f, 7);
}

void faceToFace(float Rx, float Ry, float S, const Bearing& L, const Bearing& Rb) {
    drawHousing(Rx, Ry, -10, L.T + 5, L.D);
    drawHousing(Rx, Ry, S - Rb.T - 3, S + 12, Rb.D);
    drawCover(Rx, Ry, -10, 0, -1, L);
    drawCover(Rx, Ry, S + 12, S, 1, Rb);
    const float dl = L.d / 2, dr = Rb.d / 2;
    drawShaft(Rx, Ry,
              {{-25, dl - 3},
               {-22, dl},
               {L.T, dl},
               {L.T, dl + 5},
               {S - Rb.T - 6, dl + 5},
               {S - Rb.T - 6, dr + 5},
               {S - Rb.T, dr + 5},
               {S - Rb.T, dr},
               {S + 15, dr},
               {S + 18, dr - 3}});
    g_Bea_T(kBearingPen, Rx + L.T, Ry, 180, bearings::BeaTm_(L.row, 1));
    g_Bea_T(kBearingPen, Rx + S - Rb.T, Ry, 0, bearings::BeaTm_(Rb.row, 1));
    drawMarks(Rx, Ry, S, L, Rb, 6, 9);
}

}  // namespace

void gMidasi_BeaT(int arrangement, float x, float y, int leftNo, int rightNo, float S) {
    if (x == 0) x = 20;
    if (y == 0) y = 140;
    if (S == 0) S = 150;
    drawing::Ko = kScale;
    const Bearing left = bearingAt(leftNo == 0 ? 70 : leftNo, 70);
    const Bearing right = bearingAt(rightNo == 0 ? 50 : rightNo, 50);
    if (left.row == 0 || right.row == 0) {
        g_Bea_T(kBearingPen, kScale * x, kScale * y, 0, "");  // reports the missing catalog
        return;
    }
    const float Rx = kScale * x, Ry = kScale * y;
    if (arrangement == 1)
        backToBack(Rx, Ry, S, left, right);
    else
        faceToFace(Rx, Ry, S, left, right);
}

}  // namespace tapered
