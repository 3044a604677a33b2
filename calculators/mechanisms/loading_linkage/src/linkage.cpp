/*
 * Computes the linkage's points in a chain where each step needs earlier ones: crank joint,
 * coupler direction, work point, then work ends and holders. solveCoupler must therefore run
 * before solveWork, which reads P3 and e from the same Linkage. setHolders needs a solved position
 * with the work flat; later solves carry its stored holders along with the coupler.
 */
#include "loading_linkage/linkage.h"

#include "fw/geometry.h"
#include "fw/trig.h"

namespace loading_linkage {

namespace {

Point along(Point from, float length, double direction) {
    return {static_cast<float>(from.x + length * fw::CosD(direction)),
            static_cast<float>(from.y + length * fw::SinD(direction))};
}

float direction(Point a, Point b) { return static_cast<float>(fw::Angle_2P(a.x, a.y, b.x, b.y)); }

}  // namespace

void solveCoupler(Linkage& k, float A) {
    k.P3 = along(k.P1, k.R1, A);
    k.c23 = fw::Dist_2P(k.P2.x, k.P2.y, k.P3.x, k.P3.y);
    const float b = fw::FNV_S(k.c23, k.L1, k.R2);
    // b is the angle at P3 opposite R2; adding it turns the coupler counter-clockwise from the
    // line P3-P2.
    k.e = direction(k.P3, k.P2) + b;
    k.P4 = along(k.P3, k.L1, k.e);
}

void solveWork(Linkage& k, float A) {
    k.P5 = along(k.P3, k.L2, k.e + 180.0);
    // P5 to P3 is the coupler direction itself, so d comes out 0 and the work lies flat.
    if (k.refFlag == -1) k.th0 = direction(k.P5, k.P3);
    k.d = k.e - k.th0;
    k.P6 = along(k.P5, k.L56, k.d);
    k.P7 = along(k.P5, k.L57, k.d + 180.0);
    k.ph = direction(k.P6, k.P7);
    const Position now{k.P3, k.P4, k.P5, k.P6, k.P7, k.ph};
    // The comparison is exact: a crank angle that only comes near A1_S or A1_E stores nothing, and
    // a NaN limit never matches.
    if (A == k.A1_S)
        k.start = now;
    else if (A == k.A1_E)
        k.end = now;
    for (int i = 0; i < kHolders; ++i) k.holderAt[i] = along(k.P3, k.holders[i].dist, k.e + k.holders[i].angle);
}

void Solve(Linkage& k, float A) {
    solveCoupler(k, A);
    solveWork(k, A);
}

void setHolders(Linkage& k) {
    const float h = k.h();
    const Point at[kHolders] = {
        {(k.P6.x + k.P7.x) / 2, k.P5.y + 1.5f * h},  // plate centre
        {k.P7.x + 4 * h, k.P5.y},                    // hook on the P7 side
        {k.P6.x - 4 * h, k.P5.y},                    // hook on the P6 side
        {k.P7.x + 7.5f * h, k.P5.y + 1.5f * h},      // arm eye on the P7 side
        {k.P6.x - 7.5f * h, k.P5.y + 1.5f * h},      // arm eye on the P6 side
    };
    for (int i = 0; i < kHolders; ++i) {
        k.holders[i] = {fw::Dist_2P(k.P3.x, k.P3.y, at[i].x, at[i].y), direction(k.P3, at[i]) - k.e};
        k.holderAt[i] = at[i];
    }
}

}  // namespace loading_linkage
