#include "crank_tables/link_swing.h"
#include "drawing/arcs.h"
#include "drawing/kit_state.h"
#include "drawing/leaders.h"
#include "drawing/lines.h"
#include "drawing/texts.h"
#include "fw/page_reset.h"
#include "fw/state.h"
#include "fw/trig.h"
#include "fw/waiting.h"
#include "lever_drawings/lever_drawings.h"
#include "resets/registry.h"
#include "rocker_swing_sizer.h"

namespace rocker_swing_sizer {

bool Anime_Done = false;

namespace {

void resetSketch() { Anime_Done = false; }

RESETS_ENTRY("rocker_swing_sizer.sketch", resets::Layer::Programs, &resetSketch);

// The legend mechanism: arm radius 1000, swing 90 degrees from 45, rod
// three crank radii; drawn at 1/50 with the crank centre at page (32.1, 34).
constexpr float kArm = 1000, kSwing = 90, kRodRatio = 3;

const crank_tables::SwingLayout& legend() {
    static const crank_tables::SwingLayout kLegend = crank_tables::swingLayout(kSwing, kArm, kRodRatio);
    return kLegend;
}

void legendScale() {
    drawing::Ko = 50;
    drawing::Xoo = 900;
    drawing::Yoo = 7500;
}

// The sketch's page cleared (its adopt options too, where it has them).
void clearPage() { fw::resetPage(fw::PubObj, fw::kClsUse); }

}  // namespace

void gSwing(float t, bool clear) {
    const crank_tables::SwingLayout& m = legend();
    const crank_tables::SwingPose p = crank_tables::swingPose(m, t);
    const float Ko = drawing::Ko;
    const float cx = static_cast<float>(m.cx), cy = static_cast<float>(m.cy);
    const float px = static_cast<float>(m.px), py = static_cast<float>(m.py);
    const float R = static_cast<float>(m.R), L = static_cast<float>(m.L);
    const float kx = static_cast<float>(p.kx), ky = static_cast<float>(p.ky);
    const float qx = static_cast<float>(p.qx), qy = static_cast<float>(p.qy);
    if (clear) clearPage();
    drawing::Gi_Angle(1.0001f, cx, cy, 0, L + R + 2 * Ko);  // centre line
    drawing::Gc(-1.0001f, cx, cy, R, 0, 360);               // crank circle
    const float start = 90 - kSwing / 2, end = 90 + kSwing / 2;
    drawing::Gi_Angle(1.0001f, px, py, start, kArm);  // the arm's two end positions
    drawing::Gi_Angle(1.0001f, px, py, end, kArm);
    drawing::Gc(1.0001f, px, py, kArm, start, kSwing);                         // path of the rod joint
    lever_drawings::gLever10(-0.9001f, cx, cy, 2 * Ko, kx, ky, 1 * Ko);        // crank
    lever_drawings::gLever10(-0.9001f, px, py, 2 * Ko, qx, qy, 1 * Ko);        // arm
    lever_drawings::gLever10(-0.0091f, kx, ky, 0.5f * Ko, qx, qy, 0.5f * Ko);  // rod
}

void gSwing_Legend(bool clear) {
    if (clear) clearPage();
    legendScale();
    const crank_tables::SwingLayout& m = legend();
    const float Ko = drawing::Ko;
    const float cx = static_cast<float>(m.cx), px = static_cast<float>(m.px), py = static_cast<float>(m.py);
    const float R = static_cast<float>(m.R);
    gSwing(40, clear);
    drawing::Gc(5.0001f, px, py, 0.7f * R, 45, 90);  // the swing angle
    drawing::gLeader_R(4, cx + 0.7f * R * static_cast<float>(fw::CosD(40)), 0.7f * R * static_cast<float>(fw::SinD(40)),
                       0, 6, "ｸﾗﾝｸ半径  ");
    drawing::gMoji(0.0001f, px - 20 * Ko, py + 6 * Ko, "負荷");
    drawing::gMoji(0.0001f, px - 20 * Ko, py + 2 * Ko, "搖動角度");
}

void Intro_Anime() {
    legendScale();
    // Shown once per run, also when a command cuts it short.
    Anime_Done = true;
    try {
        for (int t = 0; t <= 400; t += 5) {
            gSwing(static_cast<float>(t));
            fw::Wait_Sec(0.01f);
        }
    } catch (const fw::SequenceAbandoned&) {
        gSwing_Legend();
        throw;
    }
    gSwing_Legend();
}

}  // namespace rocker_swing_sizer
