/*
 * Draws levers with two, three or four arms round one hub. The entry points taking angles and
 * lengths convert each arm to an eye centre and call their coordinate counterparts, which pass the
 * eyes as a list to one shared routine. That routine settles the eye radii, adds the construction
 * for a negative Lin, then gives the kit each eye together with its successor.
 */
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "drawing/kit_state.h"
#include "drawing/lever_arm.h"
#include "drawing/lines.h"
#include "drawing/page_mapping.h"
#include "fw/geometry.h"
#include "lever_drawings/lever_drawings.h"
#include "lever_parts.h"

namespace lever_drawings {

namespace {

// Two to four arms round one hub. Each arm is drawn from its eye round to
// the following one; with exactly two arms pointing the same way the kit
// draws nothing and the lever becomes two one-arm levers.
void drawArms(float Lin, float Xo, float Yo, float Ro, std::vector<Eye> eyes, const std::string& title) {
    drawing::scaleOrOne();
    if (hubRefused(Ro, title)) return;
    // The list is a copy, so the caller's radii stay as they were. Holes, centre lines and arms
    // below all use the settled value: with Ro 40, an eye radius of 0 becomes 20.
    for (Eye& e : eyes) e.r = eyeRadius(e.r, Ro);

    // The overrun past each eye is capped at Ko: 0.2 at Ko 0.2, but still 1 at Ko 5.
    if (Lin < 0) {
        hole(Xo, Yo, Ro);
        for (const Eye& e : eyes) hole(e.x, e.y, e.r);
        // Centre lines from the hub run 1 past each eye.
        for (const Eye& e : eyes)
            drawing::Gi_Angle(1, Xo, Yo, static_cast<float>(fw::Angle_2P(Xo, Yo, e.x, e.y)),
                              fw::Dist_2P(Xo, Yo, e.x, e.y) + e.r + std::fmin(1.0f, drawing::Ko));
        for (const Eye& e : eyes) centreCross(e.x, e.y, fw::Angle_2P(Xo, Yo, e.x, e.y), e.r);
    }

    const float code = std::fabs(Lin);
    // The modulo closes the ring: three eyes give the pairs 1-2, 2-3 and 3-1, two give 1-2 and
    // 2-1.
    for (std::size_t k = 0; k < eyes.size(); ++k) {
        const Eye& a = eyes[k];
        const Eye& b = eyes[(k + 1) % eyes.size()];
        drawing::gLever_Arm(code, Xo, Yo, Ro, a.x, a.y, a.r, b.x, b.y, b.r);
    }
    // Lever_NG is shared kit state, so it is read only after the arm calls.
    if (eyes.size() == 2 && drawing::Lever_NG == 1)
        for (const Eye& e : eyes) gLever10(Lin, Xo, Yo, Ro, e.x, e.y, e.r);
}

}  // namespace

void gLever20(float Lin, float Xo, float Yo, float Ro, float X1, float Y1, float R1, float X2, float Y2, float R2) {
    drawArms(Lin, Xo, Yo, Ro, {{X1, Y1, R1}, {X2, Y2, R2}}, "Sub gLever20");
}

void gLever30(float Lin, float Xo, float Yo, float Ro, float X1, float Y1, float R1, float X2, float Y2, float R2,
              float X3, float Y3, float R3) {
    drawArms(Lin, Xo, Yo, Ro, {{X1, Y1, R1}, {X2, Y2, R2}, {X3, Y3, R3}}, "Sub gLever30");
}

void gLever40(float Lin, float Xo, float Yo, float Ro, float X1, float Y1, float R1, float X2, float Y2, float R2,
              float X3, float Y3, float R3, float X4, float Y4, float R4) {
    drawArms(Lin, Xo, Yo, Ro, {{X1, Y1, R1}, {X2, Y2, R2}, {X3, Y3, R3}, {X4, Y4, R4}}, "Sub gLever40");
}

// For a hub at (0, 0), direction 90 and length 100 put the eye at (0, 100). The radius passes
// through unchanged, and unlike gLever10_A nothing is left in V_.
void gLever20_A(float Lin, float Xo, float Yo, float Ro, float A1, float L1, float R1, float A2, float L2, float R2) {
    const Eye e1 = eyeAt(Xo, Yo, A1, L1, R1), e2 = eyeAt(Xo, Yo, A2, L2, R2);
    gLever20(Lin, Xo, Yo, Ro, e1.x, e1.y, e1.r, e2.x, e2.y, e2.r);
}

void gLever30_A(float Lin, float Xo, float Yo, float Ro, float A1, float L1, float R1, float A2, float L2, float R2,
                float A3, float L3, float R3) {
    const Eye e1 = eyeAt(Xo, Yo, A1, L1, R1), e2 = eyeAt(Xo, Yo, A2, L2, R2), e3 = eyeAt(Xo, Yo, A3, L3, R3);
    gLever30(Lin, Xo, Yo, Ro, e1.x, e1.y, e1.r, e2.x, e2.y, e2.r, e3.x, e3.y, e3.r);
}

void gLever40_A(float Lin, float Xo, float Yo, float Ro, float A1, float L1, float R1, float A2, float L2, float R2,
                float A3, float L3, float R3, float A4, float L4, float R4) {
    const Eye e1 = eyeAt(Xo, Yo, A1, L1, R1), e2 = eyeAt(Xo, Yo, A2, L2, R2), e3 = eyeAt(Xo, Yo, A3, L3, R3),
              e4 = eyeAt(Xo, Yo, A4, L4, R4);
    gLever40(Lin, Xo, Yo, Ro, e1.x, e1.y, e1.r, e2.x, e2.y, e2.r, e3.x, e3.y, e3.r, e4.x, e4.y, e4.r);
}

}  // namespace lever_drawings
