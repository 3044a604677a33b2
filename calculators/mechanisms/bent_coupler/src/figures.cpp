/*
 * Draws solved linkage positions, the reference pose and bracket strokes by passing model
 * coordinates to the drawing kit. Link_Draw_Bend solves first and then reads the position state,
 * and drawKept repeats it over the stroke while collecting the rocker's range. Circle sizes are
 * multiples of the kit's current Ko, so the scale has to be set before these calls.
 */
#include "bent_coupler/figures.h"

#include "bent_coupler/animation.h"
#include "drawing/arcs.h"
#include "drawing/kit_state.h"
#include "drawing/leaders.h"
#include "drawing/lines.h"

namespace bent_coupler {

void Link_Draw_Bend(Linkage& k, float angle) {
    Link_XY_Bend(k, angle);
    // An exact float comparison: the caller must pass the stored start angle itself, not a
    // recomputed one. Using psi without aBend gives the unbent direction.
    if (angle == k.startAngle) drawing::Gi_Angle(1.9901f, k.P3.x, k.P3.y, k.psi, k.L2);
    drawing::Gi(1.0091f, k.P1.x, k.P1.y, k.P3.x, k.P3.y);
    drawing::Gi(1.8451f, k.P4.x, k.P4.y, k.P2.x, k.P2.y);
    drawing::Gi(1.0901f, k.P4.x, k.P4.y, k.P3.x, k.P3.y);
    drawing::Gi(1.0901f, k.P3.x, k.P3.y, k.P.x, k.P.y);
    const float ko = drawing::Ko;
    drawing::Gc(1.0001f, k.P3.x, k.P3.y, 0.2f * ko, 0, 360);
    drawing::Gc(1.0001f, k.P4.x, k.P4.y, 0.2f * ko, 0, 360);
    drawing::Gc(1.0091f, k.P.x, k.P.y, 0.5f * ko, 0, 360);
}

void drawKept(Linkage& k) {
    const float start = k.startAngle, end = k.endAngle;
    float phiMin = 0, phiMax = 0;
    // The first position seeds both limits, since a starting 0 could lie outside the rocker's real
    // range. The limits are gathered over the sweep because the extremes need not fall at its
    // ends.
    bool first = true;
    for (float a : stepAngles(start, end, 20)) {
        Link_Draw_Bend(k, a);
        if (first || k.phi < phiMin) phiMin = k.phi;
        if (first || k.phi > phiMax) phiMax = k.phi;
        first = false;
    }
    const float ko = drawing::Ko;
    drawing::Gc(1.836f, k.P1.x, k.P1.y, k.R1, start, end - start);
    drawing::Gc(1.845f, k.P2.x, k.P2.y, k.R2, phiMin, phiMax - phiMin);
    drawing::Gc(-1.9001f, k.P1.x, k.P1.y, ko, 0, 360);
    drawing::Gc(-1.9001f, k.P2.x, k.P2.y, ko, 0, 360);
}

void drawReference(const Linkage& k) {
    const float ko = drawing::Ko;
    drawing::Gi_Angle(1.0901f, k.P1.x, k.P1.y, 90, k.R1 + k.L1);
    drawing::Gi_Angle(1.0901f, k.P2.x, k.P2.y, 180, k.R2);
    struct Label {
        Point at;
        float circle, leader;
        const char* text;
    };
    // Recomputed because k.P3 moves with each solve; P8 likewise stands in for (4), so the
    // reference pose does not depend on the last angle solved.
    const Point p3{k.P1.x, k.P1.y + k.R1};
    const Label labels[] = {
        {k.P1, 1.0001f, 3.0001f, "(1)"}, {k.P2, 1.9001f, 3.9001f, "(2)"}, {p3, 1.0001f, 3.0001f, "(3)"},
        {k.P8, 1.0001f, 3.0001f, "(4)"}, {k.P8, 1.0091f, 2.0001f, "(8)"}, {k.P9, 1.0091f, 1.0001f, "(9)"},
    };
    for (const Label& l : labels) {
        drawing::Gc(l.circle, l.at.x, l.at.y, ko, 0, 360);
        drawing::gLeader(l.leader, l.at.x, l.at.y, 4 * ko, l.text);
    }
    // The 120 degree sweep is centred on 180, the direction from (2) to (9).
    drawing::Gc(1.9901f, k.P2.x, k.P2.y, k.R2, 120, 120);
}

void drawStrokes(const std::vector<Stroke>& strokes) {
    for (const Stroke& s : strokes) {
        switch (s.kind) {
            case Stroke::kLine: drawing::Gi(s.code, s.a.x, s.a.y, s.b.x, s.b.y); break;
            case Stroke::kArc: drawing::Gc(s.code, s.centre.x, s.centre.y, s.radius, s.start, s.sweep); break;
            case Stroke::kCircle:
                // A bracket with D = 0 yields a hole of radius 0, which is skipped here.
                if (s.radius > 0) drawing::Gc(s.code, s.centre.x, s.centre.y, s.radius, 0, 360);
                break;
        }
    }
}

}  // namespace bent_coupler
