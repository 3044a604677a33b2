/*
 * Draws a fixed two-bearing shaft as an illustration of the input values. The two bearings are
 * drawn first because the shaft outline, leader and dimensions are built from the sizes gBeaBa
 * leaves behind. The outline then goes through the shared point table V_ to Draw_L, and the arrows
 * and texts follow at offsets multiplied by Ko.
 */
#include "ball_bearings/heading_sketch.h"

#include "ball_bearings/bearing_section.h"
#include "drawing/dimensions.h"
#include "drawing/kit_state.h"
#include "drawing/leaders.h"
#include "drawing/lines.h"
#include "drawing/outlines.h"
#include "drawing/texts.h"
#include "fw/tables.h"
#include "fw/pens.h"

namespace ball {

namespace {

constexpr float kLeftX = 60;
constexpr float kScale = 2;
constexpr float kRedPen = fw::pens::code(0, 9, 0, 0);

void setRow(int i, float x, float y) {
    fw::V_(i, 0) = 0;
    fw::V_(i, 1) = x;
    fw::V_(i, 2) = y;
    fw::V_(i, 3) = 0;
}

}  // namespace

void gMidasi_BeaBa(const HeadingSketch& s) {
    drawing::Ko = kScale;
    const float Y = s.axisY, Ko = kScale;
    gBeaBa(kRedPen, kLeftX, Y, 0, 6305);
    // Copied now because the next gBeaBa call replaces the gBea_ values with those of the 6204.
    const float d1 = gBea_d, B1 = gBea_B, D1 = gBea_Do;
    gBeaBa(kRedPen, kLeftX + s.gap, Y, 0, 6204);
    const float d2 = gBea_d, B2 = gBea_B;

    // The lower half of the shaft, from its chamfered left end over both
    // seats to the right end; Draw_L joins every corner to the axis.
    const float g = s.gap;
    // Points are relative to the left bearing's centre on the axis, with y negative below it. For
    // d1 25 and B1 17 the first corner is (-20.5, -15.5) and the second (-18.5, -17.5), a 2 by 2
    // chamfer.
    setRow(1, -B1 / 2 - 12, -d1 / 2 - 3);
    setRow(2, -B1 / 2 - 10, -d1 / 2 - 5);
    setRow(3, -B1 / 2, -d1 / 2 - 5);
    setRow(4, -B1 / 2, -d1 / 2);
    setRow(5, B1 / 2, -d1 / 2);
    setRow(6, B1 / 2, -d1 / 2 + 1);
    setRow(7, g - B2 / 2, -d1 / 2 + 1);
    setRow(8, g - B2 / 2, -d2 / 2);
    setRow(9, g + B2 / 2, -d2 / 2);
    setRow(10, g + B2 / 2, -d2 / 2 - 3);
    setRow(11, g + B2 / 2 + 1.5f, -d2 / 2 - 3);
    setRow(12, g + B2 / 2 + 1.5f, -d2 / 2);
    setRow(13, g + B2 / 2 + 4.5f, -d2 / 2);
    setRow(14, g + B2 / 2 + 6.5f, -d2 / 2 + 2);
    // Read before Draw_L is given the table, so the length of the axis line does not depend on
    // what V_ holds afterwards.
    const float x14 = fw::V_(14, 1);
    drawing::Draw_L(4.0001f, kLeftX, Y, 0, 1, 14);

    drawing::Gi(1, kLeftX - 17 * Ko, Y, kLeftX + x14 + Ko, Y);
    drawing::gArrow_Bold(-2, kLeftX / Ko + 9, Y, 0, 6);
    drawing::gMoji(0, kLeftX - 16 * Ko, Y + 3 * Ko, "Fa");
    if (s.radialLoad) {
        drawing::gMoji(0, kLeftX + 18 * Ko, Y + 8 * Ko, "Fr");
        drawing::gLeader(2, kLeftX - B1 / 2, Y + D1 / 2 + 3, 3, "xF=0");
        drawing::gArrow_Bold(-2, kLeftX + 15 * Ko, Y + 6 * Ko, 270, 6);
        // Both dimensions start at the left bearing's outer face, the origin selectPair uses for
        // xF and L_Set; L_Set ends at the right bearing's outer face.
        drawing::gSunpo(1.0001f, kLeftX - B1 / 2, Y + D1 / 2, kLeftX + 15 * Ko, Y + D1 / 2 - 10 * Ko, Y + D1 / 2, 0.7f,
                        "xF", -1);
        drawing::gSunpo(1.0001f, kLeftX - B1 / 2, Y + D1 / 2 - 5 * Ko, kLeftX + g + B2 / 2, Y, Y - D1 / 2 - 2 * Ko, 0,
                        "L_Set", -1);
    }
    drawing::Ko = 1;
}

}  // namespace ball
