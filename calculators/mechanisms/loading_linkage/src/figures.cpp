/*
 * Turns solved linkage points into drawing-kit calls. One path solves a given linkage at a crank
 * angle and draws its parts from the joint and holder points; the other builds a sample, chooses
 * the scale, places the pivots, solves at the start angle and draws links, labels and dimensions.
 * Both use the kit's shared scale Ko: the first takes it as it stands, the second overwrites it
 * and leaves it changed.
 */
#include "loading_linkage/figures.h"

#include "drawing/arcs.h"
#include "drawing/dimensions.h"
#include "drawing/kit_state.h"
#include "drawing/leaders.h"
#include "drawing/lines.h"
#include "drawing/rectangle.h"
#include "drawing/scale.h"
#include "lever_drawings/lever_drawings.h"

namespace loading_linkage {

namespace {

Point middle(Point a, Point b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

}  // namespace

void drawPosition(Linkage& k, float A) {
    using namespace drawing;
    // The holders must have been laid out with setHolders before; with their zero defaults all
    // five holder points fall on P3.
    Solve(k, A);
    const float h = k.h();
    const float h2 = h / 2;
    for (int hook : {kHookP7, kHookP6}) Gc(1.0001f, k.holderAt[hook].x, k.holderAt[hook].y, h, k.ph + 1, -178);
    // With h = 0.03 Lw, Lw - 5 * h is 0.85 Lw: 850 for a work of 1000.
    Gs(3.0001f, k.holderAt[kPlate].x, k.holderAt[kPlate].y, k.ph, k.Lw - 5 * h, h, 0);
    lever_drawings::gLever10(-0.0001f, k.P1.x, k.P1.y, 2.5f * Ko, k.P3.x, k.P3.y, 1.5f * Ko);
    lever_drawings::gLever10(-0.0001f, k.P2.x, k.P2.y, Ko, k.P4.x, k.P4.y, Ko);
    lever_drawings::gLever30(-0.0001f, k.P3.x, k.P3.y, h, k.P4.x, k.P4.y, h2, k.holderAt[kEyeP7].x,
                             k.holderAt[kEyeP7].y, h2, k.holderAt[kEyeP6].x, k.holderAt[kEyeP6].y, h2);
}

Linkage sampleLinkage() {
    Linkage k;
    k.Lw = 1000;
    k.U12 = 979.423f;
    k.V12 = 253.113f;
    k.R1 = 300;
    k.R2 = 900;
    k.L1 = 450;
    k.L2 = 600;
    k.L56 = 200;
    k.L57 = 800;
    k.A1_S = -4.5f;
    k.A1_E = 172.2f;
    return k;
}

Linkage drawExplanation() {
    using namespace drawing;
    Linkage k = sampleLinkage();
    Ko = 1.5f * gScale(0, 1900, 5, 1300, 10);
    // Ko must be set first, as the margins are counted in it. At Ko 21.6, P1 is (300 + 648, 300 +
    // 1296) = (948, 1596).
    k.P1 = {k.R1 + 30 * Ko, k.R1 + 60 * Ko};
    k.placeP2();
    Solve(k, k.A1_S);
    // Both ends take P5's own y, so the work line is level without rounding from the solve.
    k.P6 = {k.P5.x + k.L56, k.P5.y};
    k.P7 = {k.P5.x - k.L57, k.P5.y};

    struct Label {
        float code;
        Point at;
        float length;
        const char* text;
    };
    const Point p4p2 = middle(k.P4, k.P2), p1p3 = middle(k.P1, k.P3), p3p4 = middle(k.P3, k.P4),
                p3p5 = middle(k.P3, k.P5);
    // R1's link is short: its label reaches further, below the pivot (1).
    const Label labels[] = {
        {3, k.P1, 7, "(1)"},      {4, k.P2, 4, "(2)"},      {1, k.P3, 4, "(3)"},      {1, k.P4, 4, "(4)"},
        {1, k.P5, 4, "(5)"},      {4, k.P6, 4, "(6)"},      {3, k.P7, 4, "(7)"},      {1.9001f, p4p2, 4, "R2"},
        {3.9001f, p1p3, 7, "R1"}, {3.9001f, p3p4, 4, "L1"}, {3.9001f, p3p5, 4, "L2"},
    };
    for (const Label& l : labels) gLeader(l.code, l.at.x, l.at.y, l.length * Ko, l.text);

    for (Point pivot : {k.P1, k.P2}) Gc(-101.9001f, pivot.x, pivot.y, Ko, 0, 360);
    for (Point joint : {k.P3, k.P4}) Gc(-1.9001f, joint.x, joint.y, 0.5f * Ko, 0, 360);
    Gi(1.0001f, k.P1.x, k.P1.y, k.P3.x, k.P3.y);
    Gi(1.0001f, k.P2.x, k.P2.y, k.P4.x, k.P4.y);
    // One line covers L1 and L2, since P5 lies on the extension of P4-P3 and the line runs through
    // P3.
    Gi(1.0001f, k.P4.x, k.P4.y, k.P5.x, k.P5.y);
    Gi(1.9001f, k.P7.x, k.P7.y, k.P6.x, k.P6.y);
    gSunpo(1, k.P5.x, k.P5.y, k.P6.x, k.P6.y, k.P5.y, -1, "L56", -1);
    gSunpo(1, k.P7.x, k.P7.y, k.P6.x, k.P6.y, k.P5.y, -2, "Lw", -1);
    return k;
}

}  // namespace loading_linkage
