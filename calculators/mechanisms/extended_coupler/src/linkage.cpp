#include "extended_coupler/linkage.h"

#include "drawing/lines.h"
#include "fw/geometry.h"
#include "fw/trig.h"

namespace extended_coupler {

namespace {

float cosD(float a) { return static_cast<float>(fw::CosD(a)); }
float sinD(float a) { return static_cast<float>(fw::SinD(a)); }
float direction(Point from, Point to) { return static_cast<float>(fw::Angle_2P(from.x, from.y, to.x, to.y)); }

}  // namespace

Position Link_XY(const Linkage& k, float angle) {
    Position p;
    p.crankPin = {k.pivot1.x + k.R1 * cosD(angle), k.pivot1.y + k.R1 * sinD(angle)};
    const float d = fw::Dist_2P(k.pivot2.x, k.pivot2.y, p.crankPin.x, p.crankPin.y);
    // The triangle function ends the program on a side not above 0; a crank
    // pin on the rocker pivot (or a degenerate linkage) leaves the rocker on
    // the line instead.
    const float g = (d > 0 && k.R2 > 0 && k.L1 > 0) ? fw::FNV_S(d, k.R2, k.L1) : 0.0f;
    const float a = direction(k.pivot2, p.crankPin);
    p.angleAt2 = g;
    p.rockerPin = {k.pivot2.x + k.R2 * cosD(a - g), k.pivot2.y + k.R2 * sinD(a - g)};
    p.coupler = direction(p.rockerPin, p.crankPin);
    p.tracer = {p.crankPin.x + k.L2 * cosD(p.coupler), p.crankPin.y + k.L2 * sinD(p.coupler)};
    return p;
}

Position Link_Draw(const Linkage& k, float angle) {
    const Position p = Link_XY(k, angle);
    drawing::Gi(1.0001f, k.pivot1.x, k.pivot1.y, p.crankPin.x, p.crankPin.y);
    drawing::Gi(1.9901f, k.pivot2.x, k.pivot2.y, p.rockerPin.x, p.rockerPin.y);
    drawing::Gi(1.0091f, p.rockerPin.x, p.rockerPin.y, p.tracer.x, p.tracer.y);
    return p;
}

Point crankPivot(float R1, float L2, float Ko) { return {R1 + L2 + 30 * Ko, L2 - R1 + 30 * Ko}; }

}  // namespace extended_coupler
