/*
 * Works out where the joint and the far end of two equal arms stand at a given angle, and draws
 * them as a still figure and as an animation on Form2. Positions come from armPoints; Arm_XY also
 * writes them to a row of E_, and drawing goes through row 1 of that table. The animation waits
 * T_Wait after each frame and shares its frame counter with the reset entry and animationFrames.
 */
#include <string>

#include "drawing/dimensions.h"
#include "drawing/kit_state.h"
#include "drawing/lines.h"
#include "fw/control_names.h"
#include "fw/display_time_bar.h"
#include "fw/form2.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/trig.h"
#include "fw/waiting.h"
#include "lever_drawings/lever_drawings.h"
#include "resets/registry.h"
#include "twin_arm_trial.h"

namespace twin_arm_trial {
namespace {

namespace names = fw::names;

int g_frames = 0;
void resetState() { g_frames = 0; }
RESETS_ENTRY("twin_arm_trial arms", resets::Layer::Programs, &resetState);

// Hub and eye radii of the two arms: arm 1 hub r, eye r / 2; arm 2 hub r / 2,
// eye r / 4.
constexpr float kArm1 = -0.1f, kArm2 = -0.009f;
void drawArms(const Arms& arms, double a, float hub) {
    const ArmPoints p = Arm_XY(arms, a, 1);
    const float x0 = static_cast<float>(arms.x0), y0 = static_cast<float>(arms.y0);
    const float jx = static_cast<float>(p.jx), jy = static_cast<float>(p.jy);
    lever_drawings::gLever10(kArm1, x0, y0, hub, jx, jy, hub / 2);
    lever_drawings::gLever10(kArm2, jx, jy, hub / 2, static_cast<float>(p.ex), static_cast<float>(p.ey), hub / 4);
}

// Seven positions, 0 to 180 degrees every 30, on top of each other.
void sevenPositions(const Arms& arms, float hub) {
    for (int a = 0; a <= 180; a += 30) drawArms(arms, a, hub);
}

}  // namespace

int animationFrames() { return g_frames; }

// The arms mirror each other, so the far end keeps the height y0 and lies at twice the joint's x
// distance: with x0 115, Lr 25 and 60 degrees, joint x is 127.5 and end x 140.
ArmPoints armPoints(const Arms& arms, double a) {
    const double c = fw::CosD(a), s = fw::SinD(a);
    return {arms.x0 + arms.Lr * c, arms.y0 + arms.Lr * s, arms.x0 + 2 * arms.Lr * c, arms.y0};
}

// Overwrites columns 1 to 10 of the row in single precision; the returned points stay double,
// which armTable needs for its small differences.
ArmPoints Arm_XY(const Arms& arms, double a, int row) {
    const ArmPoints p = armPoints(arms, a);
    const double values[] = {a,
                             -a,
                             p.jx,
                             p.jy,
                             p.ex,
                             p.ey,
                             (arms.x0 + p.jx) / 2,
                             (arms.y0 + p.jy) / 2,
                             (p.jx + p.ex) / 2,
                             (p.jy + p.ey) / 2};
    for (int j = 1; j <= 10; ++j) fw::E_(row, j) = static_cast<float>(values[j - 1]);
    return p;
}

void drawFigure(float St) {
    // Fixed, so the figure keeps its size whatever the stroke; St changes the dimension text
    // alone.
    constexpr double kLr = 25;
    const Arms arms{2 * kLr + 65, kLr + 123, kLr};
    drawing::Ko = 1;
    sevenPositions(arms, 5);
    const float x0 = static_cast<float>(arms.x0), y0 = static_cast<float>(arms.y0);
    drawing::gSunpo(1, x0 - 50, y0, x0 + 50, y0, y0, -3, "ｽﾄﾛｰｸ =" + fw::NumTextSigned(St), -1);
}

void cmdDraw_Click() {
    fw::PubObj = &fw::Form2;
    fw::Form2.show();
    if (pm::Control* bar = Form1.find("vscT_Wait")) bar->setVisible(true);
    for (int i = 0; i <= 5; ++i)
        if (pm::Control* l = Form1.find(names::lblT_Wait, i)) l->setVisible(true);
    drawing::Ko = 1;
    g_frames = 0;
    const Arms moving{105, 40, 45};
    for (int step = 0; step <= 72; ++step) {
        const double a = 2.5 * step;
        fw::Form2.cls();
        drawing::Gi_Angle(1.09f, 105, 40, 0, 95);
        drawing::Gi_Angle(1.09f, 105, 40, 180, 95);
        drawArms(moving, a, 9);
        ++g_frames;
        // T_Wait is read anew here, so a moved bar acts from the next wait. A command chosen now
        // abandons the loop, and this frame is already counted.
        fw::Wait_Sec(T_Wait);
    }
    sevenPositions({100, 100, 25}, 5);
}

}  // namespace twin_arm_trial
