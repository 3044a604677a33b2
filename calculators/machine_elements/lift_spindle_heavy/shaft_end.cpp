#include <cmath>
#include <string>

#include "drawing/kit_state.h"
#include "drawing/lines.h"
#include "drawing/outlines.h"
#include "drawing/scale.h"
#include "fw/number_text.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/text_lines.h"
#include "lift_spindle_heavy.h"
#include "linear_motion/lock_nut_drawing.h"
#include "tapered/pair_life.h"
#include "tapered_bearings/bearing_drawing.h"

namespace lift_spindle_heavy {

namespace {

// Model point of the shaft's nut end on the axis.
constexpr float kX0 = 40, kY0 = 100;
// Length of screw drawn beyond the nut.
constexpr float kScrewShown = 100;
// Where the figure stands on the page whatever its scale: the nut end at
// x 65 on the axis at y 74 (where the page reset's origin puts them at 1:2);
// its far end no further right than x 200, inside the frame line.
constexpr float kNutEndX = 65, kAxisY = 74, kFarEndX = 200;

void point(int row, float x, float y) {
    fw::V_(row, 1) = x;
    fw::V_(row, 2) = y;
    fw::V_(row, 3) = 0;
}

// Upper half of the shaft from the nut end: the seat of bearing 2, the
// seat of bearing 1, the step 0.6 d to the screw diameter, 50 mm of screw,
// the flange, the nut, then the screw with a chamfered end.
void shaftOutline(const ScrewCandidate& s, float d1, float d2, float T2) {
    const float x2 = T2 + 3;
    const float x4 = kBearingSpan + 0.6f * s.d;
    const float x6 = x4 + 50;
    const float x8 = x6 + s.flangeT;
    const float x10 = x8 + (s.nutL - s.flangeT);
    const float x12 = x10 + kScrewShown;
    point(1, 0, d2 / 2);
    point(2, x2, d2 / 2);
    point(3, x2, d1 / 2);
    point(4, x4, d1 / 2);
    point(5, x4, s.d / 2);
    point(6, x6, s.d / 2);
    point(7, x6, s.flangeB / 2);
    point(8, x8, s.flangeB / 2);
    point(9, x8, s.nutD / 2);
    point(10, x10, s.nutD / 2);
    point(11, x10, s.d / 2);
    point(12, x12, s.d / 2);
    point(13, x12 + 2, s.d / 2 - 2);
}

// The length of the outline from the nut end: the bearing span, the step
// of 0.6 d, 50 mm of screw, the nut, the screw shown and its chamfer.
float outlineLength(const ScrewCandidate& s) { return kBearingSpan + 0.6f * s.d + 50 + s.nutL + kScrewShown + 2; }

}  // namespace

float shaftEndScale(const ScrewCandidate& screw) {
    return drawing::fitScale({.width = outlineLength(screw), .roomWidth = kFarEndX - kNutEndX});
}

void drawShaftEnd() {
    const ScrewCandidate* adopted = adoptedScrew();
    if (!adopted || !state.bearings.found) return;
    const ScrewCandidate& screw = *adopted;
    const SupportBearing& b1 = state.bearings.bearing1;
    const SupportBearing& b2 = state.bearings.bearing2;

    const float scale = shaftEndScale(screw);
    drawing::Ko = scale;
    drawing::Xoo = kNutEndX * scale - kX0;
    drawing::Yoo = (184 - kAxisY) * scale - kY0;
    drawing::gCenter(0.0991f, kX0, kY0, 0, 10);
    linear_motion::gNut_Bea(kX0, kY0, 180, b2.d);
    shaftOutline(screw, b1.d, b2.d, b2.T);
    drawing::Draw_L(3, kX0, kY0, 0, 1, 13);
    // The pair back to back over the spacing: bearing 2 against the lock
    // washer, bearing 1 at the far end, the inner rings' back faces outward.
    tapered::g_Bea_T(0.0001f, kX0, kY0, 0, b2.designation);
    tapered::g_Bea_T(0.0001f, kX0 + kBearingSpan, kY0, 180, b1.designation);

    fw::Moji_XY(1, 20, 112, 11, screw.designation);
    writeBearingLines(20, 120);
    fw::Moji_XY(0, 20, 139, 10, "Scale = 1 /" + fw::NumTextSigned(scale));
}

void writeBearingLines(float x, float y) {
    const ScrewCandidate* adopted = adoptedScrew();
    if (!adopted || !state.bearings.found) return;
    const ScrewCandidate& screw = *adopted;
    const auto bearingText = [](const char* which, const SupportBearing& b) {
        return std::string(which) + b.designation + "   d" + fw::NumTextSigned(b.d) + "  D" + fw::NumTextSigned(b.D) +
               "  T" + fw::NumTextSigned(b.T) + "   Lh = " + tapered::lifeText(b.Lh) + " h";
    };
    // Lines 5 mm apart, the load line 7 mm below them.
    fw::TextCursor at{x, y - 5};
    fw::Moji_Down(at, 0, 1.25f, 10, bearingText("軸受 1 : ", state.bearings.bearing1));
    fw::Moji_Down(at, 0, 1.25f, 10, bearingText("軸受 2 : ", state.bearings.bearing2));
    fw::Moji_Down(at, 0, 3.25f, 10,
                  "Fa =" + fw::NumTextSigned(state.bearings.Fa) + " kgf   n =" + fw::NumTextSigned(screw.n) +
                      " rpm   L_min =" + fw::NumTextSigned(screw.Lh) + " h");
}

}  // namespace lift_spindle_heavy
