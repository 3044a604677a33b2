#include "ball_bearings/bearing_section.h"
#include "drawing/dimensions.h"
#include "drawing/kit_state.h"
#include "drawing/leaders.h"
#include "drawing/lines.h"
#include "drawing/outlines.h"
#include "drawing/texts.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "groove_duo_sizer.h"

namespace groove_duo_sizer {

// The arrangement the inputs describe, always with the bearings 6305 and
// 6204: the shaft, the axial and the radial load, xF from the left
// bearing's outer face and the mounting distance L_Set.
void Midasi_BeaBa() {
    fw::PubObj = &Form1;
    drawing::Ko = 2;
    const float Ko = drawing::Ko;
    constexpr float X = 60, Y = 252, X2 = 135;
    ball::gBeaBa(.9001f, X, Y, 0, 6305);
    const float d1 = ball::gBea_d, B1 = ball::gBea_B, D1 = ball::gBea_Do;
    ball::gBeaBa(.9001f, X2, Y, 0, 6204);
    const float d2 = ball::gBea_d, B2 = ball::gBea_B;

    // The lower half of the shaft, relative to the left bearing's centre.
    const float outline[14][2] = {
        {-B1 / 2 - 12, -d1 / 2 - 3},
        {-B1 / 2 - 10, -d1 / 2 - 5},
        {-B1 / 2, -d1 / 2 - 5},
        {-B1 / 2, -d1 / 2},
        {B1 / 2, -d1 / 2},
        {B1 / 2, -d1 / 2 + 1},
        {75 - B2 / 2, -d1 / 2 + 1},
        {75 - B2 / 2, -d2 / 2},
        {75 + B2 / 2, -d2 / 2},
        {75 + B2 / 2, -d2 / 2 - 3},
        {75 + B2 / 2 + 1.5f, -d2 / 2 - 3},
        {75 + B2 / 2 + 1.5f, -d2 / 2},
        {75 + B2 / 2 + 4.5f, -d2 / 2},
        {75 + B2 / 2 + 6.5f, -d2 / 2 + 2},
    };
    for (int i = 1; i <= 14; ++i) {
        fw::V_(i, 1) = outline[i - 1][0];
        fw::V_(i, 2) = outline[i - 1][1];
        fw::V_(i, 3) = 0;
    }
    const float x14 = outline[13][0];
    drawing::Draw_L(4.0001f, X, Y, 0, 1, 14);

    drawing::Gi(1, X - 17 * Ko, Y, X + x14 + Ko, Y);
    drawing::gArrow_Bold(-2, X / Ko + 9, Y, 0, 6);
    drawing::gMoji_Covered(0, X - 16 * Ko, Y + 3 * Ko, "Fa");
    drawing::gMoji_Covered(0, X + 18 * Ko, Y + 8 * Ko, "Fr");
    drawing::gLeader(2, X - B1 / 2, Y + D1 / 2 + 3, 3, "xF=0");
    drawing::gArrow_Bold(-2, X + 15 * Ko, Y + 6 * Ko, 270, 6);
    drawing::gSunpo(1.0001f, X - B1 / 2, Y + D1 / 2, X + 15 * Ko, Y + D1 / 2 - 10 * Ko, Y + D1 / 2, .7f, "xF", -1);
    drawing::gSunpo(1.0001f, X - B1 / 2, Y + D1 / 2 - 5 * Ko, X2 + B2 / 2, Y, Y - D1 / 2 - 2 * Ko, 0, "L_Set", -1);
    drawing::Ko = 1;
}

}  // namespace groove_duo_sizer
