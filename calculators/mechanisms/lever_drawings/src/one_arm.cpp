#include <cmath>

#include "drawing/arcs.h"
#include "drawing/lines.h"
#include "drawing/page_mapping.h"
#include "fw/geometry.h"
#include "fw/number_text.h"
#include "fw/tables.h"
#include "fw/trig.h"
#include "lever_drawings/lever_drawings.h"
#include "lever_parts.h"
#include "svc/services.h"

namespace lever_drawings {

namespace {
const char* const kTitle = "Sub gLever10";
}

void gLever10(float Lin, float Xo, float Yo, float Ro, float X1, float Y1, float R1) {
    // The whole code goes into the arcs' kinds 1 and 2: a magnitude of 1 or
    // more would change the kind.
    if (!(std::fabs(Lin) < 1)) {
        svc::services().msgBox("Lin の ｲﾝﾌﾟｯﾄ ﾐｽ  Abs(Lin) <1   Lin = " + fw::NumText(Lin), svc::kOkOnly, kTitle);
        return;
    }
    drawing::scaleOrOne();
    if (hubRefused(Ro, kTitle)) return;
    R1 = eyeRadius(R1, Ro);
    // Equal radii would make the tangents exactly parallel to the arm. The
    // nudge stays small beside the radius: on a lever far smaller than a
    // millimetre a fixed 0.0001 would outgrow the arm itself.
    if (R1 == Ro) R1 = Ro + std::fmin(0.0001f, std::fabs(Ro) * 1e-4f);
    const float L = fw::Dist_2P(Xo, Yo, X1, Y1);
    if (L == 0) {
        svc::services().msgBox("Xo - X1 = " + fw::NumText(Xo - X1) + "   Yo - Y1 = " + fw::NumText(Yo - Y1),
                               svc::kOkOnly, kTitle);
        return;
    }
    // An eye lying inside the hub grows until it touches the hub from inside.
    if (Ro - L > R1) R1 = Ro - L;
    const double th = fw::AcsD((Ro - R1) / L);  // half the angle between the tangents
    const double t = fw::Angle_2P(Xo, Yo, X1, Y1);
    auto F = [](double v) { return static_cast<float>(v); };

    if (Lin < 0) {
        hole(Xo, Yo, Ro);
        hole(X1, Y1, R1);
        drawing::Gi_Angle(1, Xo, Yo, F(t), L);
        centreCross(Xo, Yo, t, Ro);
        centreCross(X1, Y1, t, R1);
    }
    // Hub back to the first tangent, the eye between the tangents, and the
    // hub again round to the start; the kind-2 joins are the tangents.
    const float h = std::fabs(Lin);
    drawing::Gc(1 + h, Xo, Yo, Ro, F(t + 180), F(180 - th));
    drawing::Gc(2 + h, X1, Y1, R1, F(t - th), F(2 * th));
    drawing::Gc(2 + h, Xo, Yo, Ro, F(t + th), F(360 - 2 * th));
}

void gLever10_A(float Lin, float Xo, float Yo, float Ro, float A1, float L1, float R1) {
    const Eye e = eyeAt(Xo, Yo, A1, L1, R1);
    gLever10(Lin, Xo, Yo, Ro, e.x, e.y, e.r);
    fw::V_(0, 11) = e.x;
    fw::V_(0, 12) = e.y;
}

}  // namespace lever_drawings
