#include <cmath>
#include <cstdlib>

#include "drawing/kit_state.h"
#include "fw/messages.h"
#include "isometric/isometric.h"
#include "projection.h"

namespace isometric {

namespace {

// One direction of the geared motor: where the base plate, the ribs and the
// round parts go, as offsets a along the axis from the shaft end.
struct MotorLayout {
    int direction;
    int baseAnchor;
    double baseAt, baseL, baseB;  // base sizes in D (x then y)
    int rib1Anchor;
    double rib1At;  // in D, plus rib1Ko times Ko
    double rib1Ko;
    int rib2Anchor;
    double rib2At, rib2Ko;
    bool bodyAway;  // the body runs away from the viewer: fan cover first
};

constexpr MotorLayout kLayouts[] = {
    {1, 69, 0.1, 0.63, 1, 78, 0.1, 1, 69, 0.8, -3, true},
    {-1, 78, -0.1, 0.7, 1, 78, -0.1, -1, 69, -0.8, 1, false},
    {2, 67, 0.1, 1, 0.7, 67, 0.1, 1, 89, 0.8, -1, true},
    {-2, 89, -0.1, 1, 0.7, 89, -0.1, -1, 67, -0.8, 1, false},
};

}  // namespace

void gRED(float Typ, float X, float Y, float Z, float D_RED) {
    const detail::Scope scope;
    const long long whole = (Typ < 0 ? -1 : 1) * detail::typWhole(Typ);
    const int digit = static_cast<int>(std::llabs(whole) % 10);
    if (digit != 1 && digit != 2) {
        fw::Msg_1("TYP", digit, "Sub gRED");
        return;
    }
    const MotorLayout* m = nullptr;
    for (const MotorLayout& l : kLayouts)
        if (l.direction == whole) m = &l;
    if (!m) return;
    const double D = std::fabs(D_RED), ko = drawing::Ko;
    const bool alongX = std::abs(m->direction) == 1;
    // The point a along the axis, the other coordinates unchanged.
    auto at = [&](double a, double& x, double& y) {
        x = X + (alongX ? a : 0);
        y = Y + (alongX ? 0 : a);
    };
    const float pen = 0.009f;
    double x = 0, y = 0;
    at(m->baseAt * D, x, y);
    gBox(m->baseAnchor + pen, float(x), float(y), float(Z - D / 2), float(m->baseL * D), float(m->baseB * D), float(ko),
         0, 0, 0);
    const float ribL = float(alongX ? ko : 0.9 * D), ribB = float(alongX ? 0.9 * D : ko);
    at(m->rib1At * D + m->rib1Ko * ko, x, y);
    gBox(m->rib1Anchor + pen, float(x), float(y), Z, ribL, ribB, float(D / 2), 0, 0, 0);
    at(m->rib2At * D + m->rib2Ko * ko, x, y);
    gBox(m->rib2Anchor + pen, float(x), float(y), Z, ribL, ribB, float(D / 2), 0, 0, 0);

    // Round parts as (start along the axis, diameter, length), each running
    // towards -x or -y from its start; nearer parts drawn last.
    struct Part {
        double from, dia, len;
    };
    const float bar = (alongX ? 112 : 122) + pen;
    if (m->bodyAway) {
        const Part parts[] = {{1.8, 0.8, 0.2}, {1.6, 0.7, 0.8}, {0.8, 1, 0.7}, {0.1, 0.2, 0.1}};
        for (const Part& p : parts) {
            at(p.from * D, x, y);
            gMaruBou(bar, float(x), float(y), Z, float(p.dia * D), float(p.len * D));
        }
    } else {
        const Part parts[] = {{0, 0.2, 0.1}, {-0.1, 1, 0.7}, {-0.8, 0.7, 0.8}, {-1.6, 0.8, 0.2}};
        bool first = true;
        for (const Part& p : parts) {
            at(p.from * D, x, y);
            // Only the shaft of the -x motor carries a centre line.
            const float typ = first && m->direction == -1 ? -bar : bar;
            gMaruBou(typ, float(x), float(y), Z, float(p.dia * D), float(p.len * D));
            first = false;
        }
    }
}

}  // namespace isometric
