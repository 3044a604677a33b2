#include <algorithm>
#include <string>

#include "chain_drives/sprocket_drawing.h"
#include "drawing/dimensions.h"
#include "drawing/kit_state.h"
#include "drawing/lines.h"
#include "drawing/outlines.h"
#include "drawing/scale.h"
#include "fw/control_names.h"
#include "fw/form2.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/text_lines.h"
#include "linear_motion/lock_nut_drawing.h"
#include "linear_motion/lock_nut_table.h"
#include "tapered_bearings/bearing_drawing.h"
#include "window_state.h"

namespace platform_screw_window::detail {

namespace {

// The actuator at 1:2.2 where it fits the page, else at the first scale of
// kScales (or beyond) that does: the left end of the bearing spacing on the
// axis at page (40, 134), model (88, 110) at 1:2.2; the sprocket alone
// again with its centre at page height 54 (130 x the scale in the model).
constexpr float kScales[] = {2.2f, 2.5f, 3, 4, 5, 6, 8, 10};
constexpr float kBaseX = 40, kBaseY = 134, kSecondBaseY = 54;
// Page room: the axis runs 1.5 mm past the shaft; the two dimension lines
// and their labels take 11 mm under the largest diameter; the figure keeps
// 3 mm from the page's left edge and the frame line, 8 from the top.
constexpr float kAxisBeyond = 1.5f, kDimensionsBelow = 11, kMargin = 3, kTopMargin = 8;
constexpr float kPageBottom = 186, kFrameLine = 204.26f;
// Between the chain section of the drawn sprocket and the sprocket alone.
constexpr float kBetweenSprockets = 5;
// The sprocket's first tooth face stands this far left of bearing 1; its
// hub reaches toward the screw, whose start is shown over this length.
constexpr float kSprocketGap = 5;
constexpr float kSeatBeyondHub = 3;
constexpr float kScrewShown = 20;
constexpr float kHubDiameter = 48;

void point(int row, float x, float y) {
    fw::V_(row, 1) = x;
    fw::V_(row, 2) = y;
    fw::V_(row, 3) = 0;
}

// The length the lock nut and the thread end beyond it take for a seat of
// bore d: washer, nut, thread end and chamfer as the nut drawing makes them.
float nutLength(float d) {
    using linear_motion::Nut_Bea_;
    const int rows = std::clamp(static_cast<int>(Nut_Bea_(0, 0)), 0, Nut_Bea_.lastRow());
    for (int i = 1; i <= rows; ++i) {
        const float M = Nut_Bea_(i, 2);
        if (M < d) continue;
        const float e = 3 + 0.1f * (M - 30);
        const float t = 2 + 3 * (M - 30) / 70;
        return Nut_Bea_(i, 7) + Nut_Bea_(i, 6) + e + t;
    }
    return 0;
}

// Model lengths of the figure from the left end of the bearing spacing.
struct Figure {
    float screwStart, seatStart, sprocketFace, right;
};

Figure figure(float x0, float U12, float d2, float hubL) {
    Figure f;
    f.sprocketFace = x0 - kSprocketGap;
    f.seatStart = f.sprocketFace - hubL - kSeatBeyondHub;
    f.screwStart = f.seatStart - kScrewShown;
    f.right = x0 + U12 + nutLength(d2);
    return f;
}

// The scale at which every part of the figure keeps its page room: the
// shaft left and right of the base point, the largest diameter over the
// dimensions below the axis, the sprocket alone under the top margin, and
// the two sprockets apart.
float drawingScale(float U12, float d2, float hubL, float largestDiameter, float Doo) {
    const Figure f = figure(0, U12, d2, hubL);
    const drawing::FitBox boxes[] = {
        {.width = -f.screwStart, .roomWidth = kBaseX - kAxisBeyond - kMargin},
        {.width = f.right, .roomWidth = kFrameLine - kMargin - kAxisBeyond - kBaseX},
        {.height = largestDiameter / 2, .roomHeight = kPageBottom - kDimensionsBelow - kBaseY},
        {.height = Doo / 2, .roomHeight = kSecondBaseY - kTopMargin},
        {.height = Doo, .roomHeight = kBaseY - kSecondBaseY - kBetweenSprockets},
    };
    float scale = kScales[0];
    for (const drawing::FitBox& b : boxes) scale = std::max(scale, drawing::fitScale(b, kScales));
    return scale;
}

// The upper half of the stepped shaft from the screw's start: the screw,
// the sprocket seat and bearing 1's seat at d1 to the middle of the
// spacing, bearing 2's seat at d2 to the lock washer (the nut drawing adds
// the thread end), with the axis from just before its start.
void drawShaft(const ScrewRow& screw, const Figure& f, float x0, float y0, float U12, float d1, float d2) {
    const float at = f.screwStart;
    point(1, 0, screw.Do / 2);
    point(2, f.seatStart - at, screw.Do / 2);
    point(3, f.seatStart - at, d1 / 2);
    point(4, x0 + U12 / 2 - at, d1 / 2);
    point(5, x0 + U12 / 2 - at, d2 / 2);
    point(6, x0 + U12 - at, d2 / 2);
    drawing::Draw_L(-3.0001f, at, y0, 0, 1, 6);
}

void texts(const ScrewRow& screw, const ChainRow& chain, float hubL, float scale) {
    const Stages& s = state().stages;
    fw::Moji_XY(0, 195, 11, 10, "3/3");
    fw::TextCursor at{100, 12};
    fw::Moji_Down(at, 1, 1.25f, -11, "ﾘﾌﾄ用 ﾓｰﾀ ﾘﾝﾀﾞ");
    fw::Moji_Down(at, 0, 1.75f, 10, "ﾎﾞｰﾙねじ : " + screw.designation + "   Do =" + fw::NumTextSigned(screw.Do));
    fw::Moji_Down(at, 0, 1.25f, 10, "軸受 1 : " + s.bearing1.designation + "   軸受 2 : " + s.bearing2.designation);
    fw::Moji_Down(at, 0, 1.25f, 10,
                  "ﾁｪｰﾝ No." + fw::NumTextSigned(chain.No) + "  列数 =" + fw::NumTextSigned(chain.strands) +
                      "  歯数 =" + fw::NumTextSigned(chain.teeth));
    fw::Moji_Down(at, 0, 1.25f, 10,
                  "ﾎﾞｽ径 =" + fw::NumTextSigned(kHubDiameter) + "  ﾎﾞｽ長さ =" + fw::NumTextSigned(hubL));
    fw::Moji_Down(at, 0, 1.25f, 10, "Scale = 1 /" + fw::NumTextSigned(scale));
}

}  // namespace

void drawActuator() {
    const Stages& s = state().stages;
    const ScrewRow& screw = s.screws.rows.at(static_cast<std::size_t>(s.adopted - 1));
    const ChainRow& chain = s.chains.at(static_cast<std::size_t>(s.strandChoice - 1));
    const float U12 = state().layout.U12;
    const float d1 = s.bearing1.d, d2 = s.bearing2.d;
    const float hubL = s.hubLength;

    fw::PubObj = &fw::Form2;
    fw::Form2.show();
    fw::Form2.setCaption(fw::Pro_Name + std::string(8, ' ') + fw::Pro_Date + std::string(8, ' ') + fw::Author_Lbl);
    fw::Form2.cls();
    const float scale = drawingScale(U12, d2, hubL, std::max({s.bearing1.D, s.bearing2.D, chain.Doo}), chain.Doo);
    drawing::Xoo = 0;
    drawing::Yoo = 0;
    drawing::Aoo = 0;
    drawing::Ko = scale;
    const float x0 = kBaseX * scale, y0 = (184 - kBaseY) * scale, secondY = (184 - kSecondBaseY) * scale;

    // Back to back: each inner ring's back face at an end of the spacing.
    tapered::g_Bea_T(0.0001f, x0, y0, 0, s.bearing1.designation);
    tapered::g_Bea_T(0.0001f, x0 + U12, y0, 180, s.bearing2.designation);
    linear_motion::gNut_Bea(x0 + U12, y0, 0, d2);
    const Figure f = figure(x0, U12, d2, hubL);
    drawShaft(screw, f, x0, y0, U12, d1, d2);
    chain_drives::gSpro(f.sprocketFace, y0, 180, 1, static_cast<float>(chain.No), chain.strands,
                        static_cast<float>(chain.teeth), kHubDiameter, hubL, d1);

    const float below = y0 - std::max({s.bearing1.D, s.bearing2.D, chain.Doo}) / 2;
    drawing::gSunpo(1, x0, y0, x0 + U12, y0, below, -1, "U12 =", 0);
    drawing::gSunpo(1, f.seatStart, y0, f.right, y0, below, -2, "L =", 0);

    // The sprocket alone, without its chain.
    chain_drives::gSpro(f.sprocketFace, secondY, 180, 0, static_cast<float>(chain.No), chain.strands,
                        static_cast<float>(chain.teeth), kHubDiameter, hubL, d1);
    texts(screw, chain, hubL, scale);
}

}  // namespace platform_screw_window::detail
