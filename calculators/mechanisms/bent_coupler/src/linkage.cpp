/*
 * Solves the linkage by closing the triangle (2)-(3)-(4) for a given crank angle. Each solve
 * overwrites the position state in the Linkage, while By_Max carries over between solves until a
 * caller resets it. The pivots must be in place first.
 */
#include "bent_coupler/linkage.h"

#include "fw/geometry.h"
#include "fw/trig.h"

namespace bent_coupler {

namespace {

Point along(Point from, float length, double direction) {
    return {static_cast<float>(from.x + length * fw::CosD(direction)),
            static_cast<float>(from.y + length * fw::SinD(direction))};
}

float direction(Point a, Point b) { return static_cast<float>(fw::Angle_2P(a.x, a.y, b.x, b.y)); }

}  // namespace

void placePivots(Linkage& k) {
    k.P3 = {k.P1.x, k.P1.y + k.R1};
    k.P8 = {k.P1.x, k.P1.y + k.R1 + k.L1};
    k.P4 = k.P8;
    k.P9 = {k.P8.x + k.U89, k.P8.y + k.V89};
    k.P2 = {k.P9.x + k.R2, k.P9.y};
}

void Link_XY_Bend(Linkage& k, float angle) {
    k.P3 = along(k.P1, k.R1, angle);
    const float d = fw::Dist_2P(k.P2.x, k.P2.y, k.P3.x, k.P3.y);
    const float g = fw::FNV_S(d, k.R2, k.L1);
    // g is the triangle's angle at (2), opposite L1. Subtracting it picks one of the two ways the
    // chain can close; adding it would give the mirrored assembly.
    k.phi = direction(k.P2, k.P3) - g;
    k.P4 = along(k.P2, k.R2, k.phi);
    if (k.P4.y > k.By_Max) k.By_Max = k.P4.y;
    k.psi = direction(k.P4, k.P3);
    k.P = along(k.P3, k.L2, k.psi + k.aBend);
    k.mu = k.psi - k.phi;
}

float Move_Dir(Linkage& k, float angle) {
    // The probe is solved first so that the second solve leaves the state at `angle`; both can
    // raise By_Max.
    Link_XY_Bend(k, angle - 0.01f);
    const Point q = k.P;
    Link_XY_Bend(k, angle);
    return direction(k.P, q);
}

void XY_Bend(Linkage& k, float angle) {
    Link_XY_Bend(k, angle);
    if (angle == k.startAngle) {
        k.workStart = k.P;
        k.phiStart = k.phi;
    }
    if (angle == k.endAngle) k.workEnd = k.P;
}

}  // namespace bent_coupler
