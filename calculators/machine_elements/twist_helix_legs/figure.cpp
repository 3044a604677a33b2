/*
 * Draws the explanatory figure from fixed page coordinates: a first view of the coil about (30,
 * 147) and a second about (55, 147) with the two loaded legs. Fig_Nejiri() clears the old figure
 * first and then lets the helpers add their parts. The pin helpers repeat the second centre as
 * plain numbers, so moving that view means changing coilEnd's argument and both helpers together.
 */
#include "coil_springs/window.h"
#include "drawing/arcs.h"
#include "drawing/dimensions.h"
#include "drawing/lines.h"
#include "drawing/texts.h"
#include "program.h"

namespace twist_helix_legs {
namespace {

using drawing::Gc;
using drawing::gCenter;
using drawing::Gi;
using drawing::Gi_Angle;
using drawing::gMoji_Covered;
using drawing::gSunpo;

// One end view of the coil: the wire section hatched, its outline, the
// outer circle and the centre lines.
void coilEnd(float x) {
    Gc(101.2921f, x, 147, 4.5f, 0, 360);
    Gc(1.0001f, x, 147, 4.5f, 0, 360);
    Gc(1.0001f, x, 147, 5, 0, 360);
    gCenter(0.0001f, x, 147, 0, 9);
}

// The legs of the first view, bent off the coil.
void firstViewLegs() {
    // Arcs of radius 2 and 4 about one centre form the two edges of a bent wire.
    Gc(1.0001f, 28, 138, 2, 95, -175);
    Gc(2.0001f, 28, 138, 4, 270, 175);
    Gc(1.0001f, 36.364f, 153.364f, 2, 225, 175);
    Gc(2.0001f, 36.364f, 153.364f, 4, 40, -118);
    Gc(1.0001f, 30, 147, 7, 255, -335);
}

void pinP2() {
    Gc(101.2951f, 64, 135.6f, 2, 0, 360);
    Gc(1.0001f, 64, 135.6f, 2, 0, 360);
    Gi(4.9002f, 55, 147, 64, 135.6f);
    Gc(1.0001f, 55, 147, 5, 245, 1);
    Gc(2.0001f, 64, 135.6f, 4, 75, -90);
    Gc(2.0001f, 64, 135.6f, 2, -15, 90);
    Gc(2.0001f, 55, 147, 7, 255, -315);
    Gi_Angle(4.0092f, 64, 135.6f, 45, 8);
    gMoji_Covered(0.0091f, 71, 140, "P2");
    // The L2 dimension starts at a point 9 from the coil centre; pinP1 uses its mirror image about
    // y = 147, 155.693 instead of 138.307.
    Gi(1.0001f, 55, 147, 52.671f, 138.307f);
    gSunpo(4.0001f, 52.671f, 138.307f, 64, 135.6f, -5, -15, "", -1);
    gMoji_Covered(0.0001f, 57, 133, "L2");
    gMoji_Covered(0.9001f, 62, 151, "R1");
    gMoji_Covered(0.9001f, 62, 141, "R2");
}

void pinP1() {
    Gc(101.2951f, 67, 162.2f, 2, 0, 360);
    Gc(1.0001f, 67, 162.2f, 2, 0, 360);
    Gi(4.9002f, 55, 147, 67, 162.2f);
    Gi(1.0001f, 57.8f, 153.5f, 57.8f, 153.5f);
    Gc(2.0001f, 67, 162.2f, 4, 295, 90);
    Gc(2.0001f, 67, 162.2f, 2, 25, -90);
    Gc(2.0001f, 55, 147, 7, 115, 1);
    Gi_Angle(4.0092f, 67, 162.2f, -45, 6);
    gMoji_Covered(0.0091f, 71, 154.5f, "P1");
    Gi(1.0001f, 55, 147, 52.671f, 155.693f);
    gSunpo(4.0001f, 52.671f, 155.693f, 67, 162.2f, 5, 15, "", -1);
    gMoji_Covered(0.0001f, 57, 165, "L1");
}

}  // namespace

void Fig_Nejiri() {
    coil_springs::clearFigure();
    coilEnd(30);
    firstViewLegs();
    coilEnd(55);
    pinP2();
    pinP1();
    // Radius 13 about the second view's centre keeps the swing arc outside the coil, whose arcs
    // reach 7.
    Gc(5.0091f, 55, 147, 13, -48, 105);
    gMoji_Covered(0.0091f, 69, 147, "Am");
    gMoji_Covered(0.0001f, 77, 137, "M = P1 * R1");
    gMoji_Covered(0.0001f, 77, 133, "  = P2 * R2");
}

}  // namespace twist_helix_legs
