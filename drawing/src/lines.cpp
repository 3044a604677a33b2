/*
 * Draws straight segments given in model coordinates and, by their kind, joins them into chains or
 * adds arrows or continuations. Gi maps both ends to the page, draws the segment, then does the
 * extra work of the kind; the other functions here build on it. The chain's first and last points
 * are kept between calls, so the order of calls decides what gets joined.
 */
#include "drawing/lines.h"

#include <cmath>

#include "drawing/kit_state.h"
#include "drawing/line_type.h"
#include "drawing/page_mapping.h"
#include "fw/geometry.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/pen.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/trig.h"
#include "page_output.h"
#include "pm/page.h"
#include "resets/registry.h"
#include "svc/services.h"

namespace drawing {

// Page positions, already mapped, so a change of scale or turn between two calls does not move the
// point a join starts from.
float Chain_X0 = 0, Chain_Y0 = 0;
float Chain_Xn = 0, Chain_Yn = 0;

namespace {
// Part of the kit state that resetKit brings back.
RESETS_ENTRY("drawing kit", resets::Layer::Kit, &resetKit);
}  // namespace

namespace {

// Page length of the continuations of kinds 7 and 8.
constexpr double kContinuation = 2;

bool lineKindAllowed(long long kind) {
    // Opening (tens 1) and closing (tens 2) combine only with a plain or joined segment, not with
    // arrows or continuations.
    return (kind >= 1 && kind <= 8) || kind == 11 || kind == 12 || kind == 21 || kind == 22;
}

// Unit direction of the segment on the page; a segment of no length takes
// the direction of its model angle.
PagePoint pageDirection(PagePoint a, PagePoint b, double modelAngle) {
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    if (len > 0) return {dx / len, dy / len};
    // The sine is negated because page y grows downward while model y grows upward.
    return {fw::CosD(modelAngle + Aoo), -fw::SinD(modelAngle + Aoo)};
}

PagePoint along(PagePoint p, PagePoint dir, double length) { return {p.x + dir.x * length, p.y + dir.y * length}; }

}  // namespace

void Gi(float Typ, float X1, float Y1, float X2, float Y2) {
    scaleOrOne();
    const float T = std::fabs(Typ);
    gPen_Typ(Typ);
    const TypKind kind = typKind(Typ);
    if (!lineKindAllowed(kind.whole))
        fw::endAfterMessage("Abs(Yyp) = 1～8 ,11,12,21,22      now Typ = " + fw::NumText(Typ), svc::kOkOnly, " Sub Gi");
    const PagePoint p1 = toPage(X1, Y1);
    // Kind 11 from corner 1 to 2, then kind 22 from corner 3 to 4, draws a whole rectangle: the
    // second call adds the join 2 to 3 and the closing side 4 to 1.
    if (kind.tens == 1) Chain_X0 = static_cast<float>(p1.x), Chain_Y0 = static_cast<float>(p1.y);
    const PagePoint p2 = toPage(X2, Y2);
    out::lineWithEnd(p1, p2, fw::penColour());

    const double a = kind.whole >= 3 ? fw::Angle_2P(X1, Y1, X2, Y2) : 0;
    const float f = fw::Frac_Part(T);
    switch (kind.units) {
        // Must run before Chain_Xn and Chain_Yn are overwritten below, as it needs the previous
        // segment's end.
        case 2: out::lineWithEnd({Chain_Xn, Chain_Yn}, p1, fw::penColour()); break;
        case 3: gArrow(f, X1, Y1, static_cast<float>(a + 180), 0); break;
        case 4: gArrow(f, X2, Y2, static_cast<float>(a), 0); break;
        case 5:
            gArrow(f, X1, Y1, static_cast<float>(a + 180), 0);
            gArrow(f, X2, Y2, static_cast<float>(a), 0);
            break;
        case 6:
            gArrow(f, X2, Y2, static_cast<float>(a + 180), 0);
            gArrow(f, X1, Y1, static_cast<float>(a), 0);
            break;
        case 7: out::line(p2, along(p2, pageDirection(p1, p2, a), kContinuation), fw::penColour()); break;
        case 8: {
            const PagePoint dir = pageDirection(p1, p2, a);
            out::line(p1, along(p1, dir, -kContinuation), fw::penColour());
            out::line(p2, along(p2, dir, kContinuation), fw::penColour());
            break;
        }
        default: break;
    }
    Chain_Xn = static_cast<float>(p2.x), Chain_Yn = static_cast<float>(p2.y);
    fw::LastX = static_cast<float>(p2.x);
    fw::LastY = static_cast<float>(heightAboveBase(p2.y));
    if (kind.tens == 2) out::lineWithEnd({Chain_X0, Chain_Y0}, p2, fw::penColour());
    gPen_Reset();
}

void Gi_Angle(float Typ, float X, float Y, float Ang, float L) {
    Gi(Typ, X, Y, static_cast<float>(X + L * fw::CosD(Ang)), static_cast<float>(Y + L * fw::SinD(Ang)));
    // The newer kit leaves width 1 and all three components at 256 after the call, so a caller
    // that draws on must set its pen again.
    if (olderKit()) return;
    if (fw::PubObj) fw::PubObj->setDrawWidth(1);
    fw::gRed = fw::gGreen = fw::gBlue = 256;
}

void gCenter(float Typ, float X, float Y, float Ang, float L) {
    scaleOrOne();
    const float code = 1 + typDecimals(Typ);
    for (int quarter = 0; quarter < 4; ++quarter) Gi_Angle(code, X, Y, Ang + 90.0f * quarter, L);
}

// A segment of no length still shows, because lineWithEnd sets the end pixel separately.
void gDot(float X, float Y) { Gi(1.0001f, X, Y, X, Y); }

// Kind 2 also draws a join from the previous chain end to this point.
void gDot_Typ(float Typ, float X, float Y) { Gi(2 + fw::Frac_Part(Typ), X, Y, X, Y); }

}  // namespace drawing
