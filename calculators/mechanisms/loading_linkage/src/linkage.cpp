#include "loading_linkage/linkage.h"

#include <cmath>

#include "fw/geometry.h"
#include "fw/trig.h"

namespace loading_linkage {

namespace {

Point polar(Point from, float length, double angle) {
    return {static_cast<float>(from.x + length * fw::CosD(angle)),
            static_cast<float>(from.y + length * fw::SinD(angle))};
}

bool finite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

bool Solve(Linkage& k, float A) {
    const Point P3 = polar(k.P1, k.R1, A);
    const float c23 = fw::Dist_2P(k.P2.x, k.P2.y, P3.x, P3.y);
    // The triangle routine ends the program on a side that is not positive.
    if (!(c23 > 0) || !(k.L1 > 0) || !(k.R2 > 0) || !finite(P3) || !std::isfinite(c23)) return false;
    const float b = fw::FNV_S(c23, k.L1, k.R2);
    k.P3 = P3;
    k.c23 = c23;
    k.e = static_cast<float>(fw::Angle_2P(P3.x, P3.y, k.P2.x, k.P2.y) + b);
    k.P4 = polar(P3, k.L1, k.e);
    k.P5 = polar(P3, k.L2, k.e + 180.0);
    if (k.refFlag == -1) k.th0 = static_cast<float>(fw::Angle_2P(k.P5.x, k.P5.y, P3.x, P3.y));
    k.d = k.e - k.th0;
    k.P6 = polar(k.P5, k.L56, k.d);
    k.P7 = polar(k.P5, k.L57, k.d + 180.0);
    k.ph = static_cast<float>(fw::Angle_2P(k.P6.x, k.P6.y, k.P7.x, k.P7.y));
    if (A == k.A1_S) {
        k.P6_S = k.P6;
        k.P7_S = k.P7;
        k.ph_S = k.ph;
    } else if (A == k.A1_E) {
        k.P6_E = k.P6;
        k.P7_E = k.P7;
        k.ph_E = k.ph;
    }
    for (int i = 0; i < kHolders; ++i)
        k.holder[i] = polar(P3, k.holderRel[i].dist, static_cast<double>(k.e) + k.holderRel[i].angle);
    return true;
}

void buildHolders(Linkage& k) {
    const float h = bossRadius(k.Lw);
    const float y0 = k.P5.y, y1 = k.P5.y + 1.5f * h;
    const Point at[kHolders] = {
        {(k.P6.x + k.P7.x) / 2, y1}, {k.P7.x + 4 * h, y0},    {k.P6.x - 4 * h, y0},
        {k.P7.x + 7.5f * h, y1},     {k.P6.x - 7.5f * h, y1},
    };
    for (int i = 0; i < kHolders; ++i) {
        k.holderRel[i].dist = fw::Dist_2P(k.P3.x, k.P3.y, at[i].x, at[i].y);
        k.holderRel[i].angle = static_cast<float>(fw::Angle_2P(k.P3.x, k.P3.y, at[i].x, at[i].y) - k.e);
        k.holder[i] = at[i];
    }
}

Linkage sampleLinkage() {
    Linkage k;
    k.Lw = 1000;
    k.R1 = 300;
    k.R2 = 900;
    k.L1 = 450;
    k.L2 = 600;
    k.L56 = 200;
    k.L57 = 800;
    k.P2 = {979.423f, 253.113f};
    k.A1_S = -4.5f;
    k.A1_E = 172.2f;
    return k;
}

}  // namespace loading_linkage
