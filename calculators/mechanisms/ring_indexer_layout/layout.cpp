#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "drawing/arcs.h"
#include "drawing/dimensions.h"
#include "drawing/kit_state.h"
#include "drawing/leaders.h"
#include "drawing/lines.h"
#include "drawing/page_mapping.h"
#include "drawing/rectangle.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "fw/text.h"
#include "fw/trig.h"
#include "pm/page.h"
#include "ring_indexer_layout.h"

namespace ring_indexer_layout {
namespace {

const float kHalfPitch = static_cast<float>(std::sqrt(2.0) * 100);
constexpr float kPlateThickness = 20;
constexpr float kChamfer = 3;
constexpr float kLift = 10;  // the lifted ring above its seat
// The page left of the frame line, with a margin (mm).
constexpr float kPageRight = 202, kPageMargin = 2;

void placeView(float Xoo, float Yoo) {
    drawing::Xoo = Xoo;
    drawing::Yoo = Yoo;
}

// Whether a circle's outline runs through the inside of a page box.
bool circleThrough(const drawing::PageRect& b, double x, double y, double r) {
    const double nx = std::clamp(x, b.left, b.right) - x, ny = std::clamp(y, b.top, b.bottom) - y;
    const double fx = std::max(std::fabs(b.left - x), std::fabs(b.right - x));
    const double fy = std::max(std::fabs(b.top - y), std::fabs(b.bottom - y));
    return std::hypot(nx, ny) < r && r < std::hypot(fx, fy);
}

// Whether a line or circle drawn on the page so far runs through the box.
bool drawnThrough(const drawing::PageRect& b) {
    if (!fw::PubObj) return false;
    using Kind = pm::Primitive::Kind;
    return std::ranges::any_of(fw::PubObj->displayList(), [&](const pm::Primitive& p) {
        if (p.kind == Kind::Line) return drawing::strokeThrough(b, p.x1, p.y1, p.x2, p.y2);
        return p.kind == Kind::Circle && circleThrough(b, p.x1, p.y1, p.radius);
    });
}

// The stroke's dimension row: 3 rows under the centre line, or further down
// where a station line or a circle of the plan runs through its label there
// (a stroke too short on the page for its label between the arrows has it
// right of station 5, by the table's centre at a coarse scale, where the
// 315 degree station line passes).
float strokeRow(float x1, float x2, float y) {
    constexpr float kFirstRow = -3, kLastRow = -8;
    for (float row = kFirstRow; row >= kLastRow; --row)
        if (!drawnThrough(drawing::gSunpoLabelBox(1, x1, x2, y, row, "St", 0))) return row;
    return kFirstRow;
}

void planView(const Work& w, float St, const Frame& f) {
    const float pcd = pitchCircle();
    drawing::Gc(1, f.Xc, f.Yc, tableDiameter(w) / 2, 0, 360);
    drawing::Gc(1.009f, f.Xc, f.Yc, pcd / 2, 0, 360);
    for (int k = 1; k <= 9; ++k) {
        const Point s = station(f, k);
        drawing::Gc(1.009f, s.x, s.y, w.dieDo / 2, 0, 360);
        drawing::Gc(1.9f, s.x, s.y, w.ringDo / 2, 0, 360);
        drawing::Gc(1.9f, s.x, s.y, w.ringDi / 2, 0, 360);
        drawing::Gi_Angle(1.009f, f.Xc, f.Yc, 45.0f * (k - 1), (pcd + w.dieDo) / 2 + 3);
    }
    const Point s5 = station(f, 5), q = transferPoint(f, St);
    drawing::Gi(1, s5.x, s5.y, q.x, q.y);
    drawing::Gc(-1.009f, q.x, q.y, w.dieDo / 2, 0, 360);
    drawing::Gc(1.9f, q.x, q.y, w.ringDo / 2, 0, 360);
    drawing::Gc(1.9f, q.x, q.y, w.ringDi / 2, 0, 360);
    drawing::gSunpo(1, q.x, q.y, s5.x, s5.y, f.Yc, strokeRow(q.x, s5.x, f.Yc), "St", 0);
}

// A die in section about x_d: the left wall, the 3 x 3 chamfer and top
// face, the pocket, the right top face, chamfer and wall as one chain.
void dieSection(const Work& w, float xd, float Ys, float Ko) {
    const float top = Ys + w.dieH, bottom = top - w.pocket;
    const float o = w.dieDo / 2, i = w.dieDi / 2;
    drawing::Gi(1, xd, Ys - 3 * Ko, xd, top + 3);
    drawing::Gi(1.009f, xd - o, Ys, xd - o, top - kChamfer);
    drawing::Gi(2.009f, xd - o + kChamfer, top, xd - i, top);
    drawing::Gi(2.009f, xd - i, bottom, xd + i, bottom);
    drawing::Gi(2.009f, xd + i, top, xd + o - kChamfer, top);
    drawing::Gi(2.009f, xd + o, top - kChamfer, xd + o, Ys);
}

void sideView(const Work& w, float St, const Frame& f) {
    drawing::Gi(1, f.Xs, f.Ys + 2 * f.Ko, f.Xs, f.Ys - 50);
    drawing::Gs(2, f.Xs, f.Ys, -90, kPlateThickness, tableDiameter(w), 0);
    for (const float xd : {f.Xs - kHalfPitch, f.Xs + kHalfPitch}) dieSection(w, xd, f.Ys, f.Ko);
    const float seat = f.Ys + w.dieH - w.pocket;
    const float s5 = f.Xs - kHalfPitch, s1 = f.Xs + kHalfPitch, q = s5 - St;
    Draw_Ring_Sec(w, s5, seat, f.Ko);
    Draw_Ring_Sec(w, s1, seat, f.Ko);
    Draw_Ring_Sec(w, q, seat + kLift, f.Ko);
    const float yt = f.Ys + w.dieH + 5;
    drawing::Gi(1.099f, q - w.ringDo / 2 - 2 * f.Ko, yt, s5 + w.ringDo / 2 + 2 * f.Ko, yt);
}

// The top of the side view above its base line (model mm): the die, the
// lifted ring with its centre line, and the transfer line.
float sideViewTop(const Work& w, float Ko) {
    const float die = w.dieH + kChamfer;
    const float lifted = w.dieH - w.pocket + kLift + w.ringH + 2 * Ko;
    return 50 + std::max({die, lifted, w.dieH + 5});
}

// How far the plan reaches from the table's centre: to the table's edge,
// or to a station ring's edge where the ring is larger than its die; and
// to the left, to the transfer position's die or ring.
float planReach(const Work& w) { return std::max(tableDiameter(w), pitchCircle() + w.ringDo) / 2; }
float planLeft(const Work& w, float St) { return pitchCircle() / 2 + St + std::max(w.dieDo, w.ringDo) / 2; }

// The drawing scales, coarser one after the other: 2.5, 3, 4, 5, 6, 8,
// 10, 15, 20, 30, 50, 100 and then on by decades (150, 200, 300, 500, ...),
// so a die of any size the rows take has a scale its layout fits at.
float scaleStep(int k) {
    static constexpr float kFirst[] = {2.5f, 3, 4, 5, 6, 8, 10, 15, 20, 30, 50};
    constexpr int n = static_cast<int>(std::size(kFirst));
    if (k < n) return kFirst[k];
    static constexpr float kDecade[] = {1, 1.5f, 2, 3, 5};
    const int d = k - n;
    return kDecade[d % 5] * std::pow(10.0f, static_cast<float>(2 + d / 5));
}

// The first scale from `first` on that `fits`; the coarsest the single
// range can state when none does.
template <class Fits>
float firstScaleThatFits(float first, Fits fits) {
    int k = 0;
    while (scaleStep(k) < first) ++k;
    for (; k < 200; ++k) {
        const float Ko = scaleStep(k);
        if (!std::isfinite(Ko)) break;
        if (fits(Ko)) return Ko;
    }
    return scaleStep(k - 1);
}

// The second window draws at 1/2.5 when the plan and the side view under it
// fit the page left of the frame line; a long stroke or a large die takes
// the first coarser scale that fits, and the scale text says which.
float secondScale(const Work& w, float St) {
    const float width = planReach(w) + planLeft(w, St);
    const float room = kPageRight - kPageMargin, tall = static_cast<float>(drawing::kBaseLine) - kPageMargin;
    return firstScaleThatFits(2.5f, [&](float Ko) {
        return width / Ko <= room && (2 * planReach(w) + sideViewTop(w, Ko)) / Ko <= tall;
    });
}

// The main window's views at 1/3 stand where the page leaves them room:
// the plan's centre 145 mm right and 117 mm up from the base line, its
// table circle inside the frame line and 9 mm below the page's top, the
// transfer die no further left than 20 mm, the side view under the plan.
constexpr float kMainScale = 3;
constexpr float kMainXc = 435, kMainYc = 350, kMainYs = 50;
constexpr float kMainLeft = 20, kMainTop = 9, kMainRight = 204;

bool mainFits(const Work& w, float St, float Ko) {
    const float k = Ko / kMainScale;  // the frame's model distances grow with the scale
    const float xc = kMainXc * k, yc = kMainYc * k, ys = kMainYs * k;
    const float table = planReach(w);
    const float left = planLeft(w, St);
    const float pageTop = (static_cast<float>(drawing::kBaseLine) - kMainTop) * Ko;
    return xc + table <= kMainRight * Ko && xc - left >= kMainLeft * Ko && yc + table <= pageTop &&
           yc - table >= ys + sideViewTop(w, Ko) - 50;
}

}  // namespace

// The main window's plan and side view stand 35 mm (model) further right
// than the centre 400 would put them: a transfer die at a stroke of 175 or
// 200 then lies clear of the stroke options instead of under them. A die
// too large for 1/3 takes the first coarser scale its layout fits at, the
// views' places scaled with it.
Frame mainFrame(const Work& w, float St) {
    const float Ko = firstScaleThatFits(kMainScale, [&](float ko) { return mainFits(w, St, ko); });
    // The views move by the kit's offsets, not by their model centres: the
    // model stays near its origin, where single precision keeps the stroke
    // and the dimensions exact at any scale.
    const float k = Ko / kMainScale;
    Frame f{.Ko = Ko, .Xc = kMainXc, .Yc = kMainYc, .Xs = kMainXc, .Ys = kMainYs};
    f.planXoo = f.sideXoo = kMainXc * (k - 1);
    f.planYoo = kMainYc * (k - 1);
    f.sideYoo = kMainYs * (k - 1);
    return f;
}

// The second window's offsets bring both views onto its page: the plan's
// table circle touches the page's top margin and its right edge the frame
// line, unless the transfer die would then leave the page on the left, when
// the plan moves right just enough to keep it (a stroke label outside the
// arrows is kept left of the frame line); the side view stands under
// the plan on the same centre line, its base line (the centre line's foot)
// on the page's base line.
Frame secondFrame(const Work& w, float St) {
    Frame f{.Ko = secondScale(w, St), .Xc = 600, .Yc = 900, .Xs = 600, .Ys = 50};
    const float right = planReach(w);
    const float left = planLeft(w, St);
    float xc = kPageRight - right / f.Ko;
    // A stroke too short on the page for its label between the arrows has
    // it right of station 5: the plan leaves it room left of the frame line.
    constexpr float kStrokeLabelRoom = 16;
    if (St / f.Ko < kStrokeLabelRoom) xc = std::min(xc, kPageRight - kStrokeLabelRoom + pitchCircle() / 2 / f.Ko);
    if (xc - left / f.Ko < kPageMargin) xc = kPageMargin + left / f.Ko;
    const float yc = kPageMargin + right / f.Ko;
    f.planXoo = xc * f.Ko - f.Xc;
    f.planYoo = (static_cast<float>(drawing::kBaseLine) - yc) * f.Ko - f.Yc;
    f.sideXoo = f.planXoo;
    f.sideYoo = 0;
    return f;
}

float pitchCircle() { return 2 * kHalfPitch; }

float tableDiameter(const Work& w) { return pitchCircle() + w.dieDo + 10; }

Point station(const Frame& f, int k) {
    const float a = 45.0f * static_cast<float>(k - 1);
    return {static_cast<float>(f.Xc + kHalfPitch * fw::CosD(a)), static_cast<float>(f.Yc + kHalfPitch * fw::SinD(a))};
}

Point transferPoint(const Frame& f, float St) {
    const Point s5 = station(f, 5);
    return {s5.x - St, s5.y};
}

void Draw_Ring_Sec(const Work& w, float x, float y, float Ko) {
    drawing::Gi(1, x, y - 2 * Ko, x, y + w.ringH + 2 * Ko);
    drawing::Gs(2.9f, x, y, 90, w.ringH, w.ringDo, 0);
    drawing::Gs(2.9f, x, y, 90, w.ringH, w.ringDi, 0);
}

void Draw_Index(const Work& w, float St, const Frame& f) {
    fw::Tx_X = 5;
    fw::Tx_Y = 170;
    fw::Moji_Next(0, 0, 10, "Scale = 1/" + fw::NumTextSigned(f.Ko));
    drawing::Ko = f.Ko;
    drawing::Aoo = 0;
    placeView(f.planXoo, f.planYoo);
    planView(w, St, f);
    placeView(f.sideXoo, f.sideYoo);
    sideView(w, St, f);
    placeView(0, 0);
}

}  // namespace ring_indexer_layout
