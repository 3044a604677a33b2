#include "drawing/arcs.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "drawing/kit_state.h"
#include "drawing/line_type.h"
#include "drawing/lines.h"
#include "drawing/page_mapping.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/pen.h"
#include "fw/state.h"
#include "fw/trig.h"
#include "page_output.h"
#include "pm/page.h"
#include "svc/services.h"

namespace drawing {
namespace {

// Reach of the 4-pixel pen the filled bands were once drawn with: half its
// width, in page mm.
constexpr double kBandPenReach = 2 * 25.4 / 96;

bool arcKindAllowed(int kind) {
    return (kind >= 1 && kind <= 6) || kind == 11 || kind == 12 || kind == 21 || kind == 22;
}

// Page angles (degrees) of an arc from A1 sweeping A2, turned by Aoo:
// counter-clockwise from a to b, brought up to 0 <= a <= 360 (b may pass
// 360).
struct PageSpan {
    double a = 0, b = 0;
};

PageSpan pageSpan(double A1, double A2) {
    PageSpan s;
    if (A2 < 0) {
        s.a = Aoo + A1 + A2;
        s.b = Aoo + A1;
    } else {
        s.a = Aoo + A1;
        s.b = Aoo + A1 + A2;
    }
    if (!std::isfinite(s.a) || !std::isfinite(s.b)) return s;
    // Whole turns up while below 0, then down while above 360.
    double turns = 0;
    if (s.a < 0)
        turns = std::ceil(-s.a / 360);
    else if (s.a > 360)
        turns = -std::ceil((s.a - 360) / 360);
    s.a += 360 * turns;
    s.b += 360 * turns;
    // Far-off angles lose their fraction to rounding; keep them in range.
    if (!(s.a >= 0 && s.a <= 360)) {
        const double width = s.b - s.a;
        s.a = std::fmod(std::fmod(s.a, 360) + 360, 360);
        s.b = s.a + width;
    }
    return s;
}

// The circle, one arc, or two arcs meeting at 0 degrees.
void strokeArc(PagePoint centre, double radius, PageSpan s, bool full, pm::Colour c) {
    if (full)
        out::circle(centre, radius, c);
    else if (s.b < 360)
        out::arc(centre, radius, s.a, s.b, c);
    else {
        out::arc(centre, radius, s.a, 360, c);
        out::arc(centre, radius, 0, s.b - 360, c);
    }
}

// The filled band: the sector out to where rings of a 4-pixel pen drawn at
// 0.5 mm steps reach (at least the radius itself).
void fillBand(PagePoint centre, double R, PageSpan s, bool full, pm::Colour c) {
    const double ko = std::fabs(Ko);
    const double lastRing = R - 0.1 / ko;
    if (!(lastRing >= 0)) return;
    const double ringStep = 0.5 * ko;
    const double outerRing = std::floor(lastRing / ringStep) * ringStep;
    const double reach = std::max(R / ko, outerRing / ko + kBandPenReach);
    if (full)
        out::fillCircle(centre, reach, c);
    else
        out::fillSector(centre, reach, s.a, s.b < 360 ? s.b : s.b - 360, c);
}

struct SavedPen {
    int16_t r, g, b;
    int width;
    pm::LineStyle style;
};

SavedPen savePen() {
    SavedPen p{fw::gRed, fw::gGreen, fw::gBlue, 1, pm::LineStyle::Solid};
    if (fw::PubObj) p.width = fw::PubObj->drawWidth(), p.style = fw::PubObj->drawStyle();
    return p;
}

void restorePen(const SavedPen& p) {
    fw::gRed = p.r, fw::gGreen = p.g, fw::gBlue = p.b;
    if (fw::PubObj) fw::PubObj->setDrawWidth(p.width), fw::PubObj->setDrawStyle(p.style);
}

}  // namespace

void Gc(float Typ, float X, float Y, float R, float A1, float A2) {
    scaleOrOne();
    if (R < 0) fw::endAfterMessage("Rの ー を 削除し、Typに ー を 付けて下さい", svc::kOkOnly, "Sub Gc");
    if (A2 == -180) A2 = -179.99f;
    if (A2 == 180) A2 = 179.99f;
    gPen_Typ(Typ);
    const float d = typDecimals(Typ);
    if (A1 == 0 || A1 == 360) A1 = 0.001f;
    const float end = A1 + A2;
    if (end == 0 || end == 360) A2 = A2 - 0.001f;
    const TypKind k = typKind(Typ);
    const int kind = 10 * k.tens + k.units;
    if (k.hundreds > 0) Gc_Thick = true;
    if (!arcKindAllowed(kind))
        fw::endAfterMessage("Typ = 1～6,11,12,21,22      now Typ = " + fw::NumText(kind), svc::kOkCancel, "Sub Gc");

    const double sx = X + R * fw::CosD(A1), sy = Y + R * fw::SinD(A1);
    const double ex = X + R * fw::CosD(A1 + A2), ey = Y + R * fw::SinD(A1 + A2);
    const PagePoint S = toPage(sx, sy), E = toPage(ex, ey), C = toPage(X, Y);
    const double radius = toPageLength(R);
    const PageSpan span = pageSpan(A1, A2);
    const bool full = std::fabs(A2) >= 360;
    const pm::Colour colour = fw::penColour();
    auto F = [](double v) { return static_cast<float>(v); };

    if (!Gc_Thick) {
        strokeArc(C, radius, span, full, colour);
        // Heads follow the curve: tilted by the angle half a head subtends.
        const float c = R == 0 ? 0.0f : 80 / R;
        auto startHead = [&](bool counterClockwise) {
            gArrow(d, F(sx), F(sy), counterClockwise ? A1 - 90 + c : A1 + 90 - c, -1);
        };
        auto endHead = [&](bool counterClockwise) {
            gArrow(d, F(ex), F(ey), counterClockwise ? A1 + A2 + 90 - c : A1 + A2 - 90 + c, -1);
        };
        switch (k.units) {
            case 2: out::lineWithEnd({Chain_Xn, Chain_Yn}, S, colour); break;
            case 3:
                if (A2 != 0) startHead(A2 > 0);
                break;
            case 4:
                if (A2 != 0) endHead(A2 > 0);
                break;
            case 5:
                startHead(A2 > 0);
                endHead(A2 > 0);
                break;
            case 6:
                gArrow(d, F(sx), F(sy), A2 > 0 ? A1 + 90 : A1 - 90, 5);
                gArrow(d, F(ex), F(ey), A2 > 0 ? A1 + A2 - 90 : A1 + A2 + 90, 5);
                break;
            default: break;
        }
    } else {
        fillBand(C, R, span, full, colour);
        if (fw::PubObj) fw::PubObj->setDrawWidth(1);
        if (k.hundreds == 2) {
            strokeArc(C, radius, span, full, pm::kBlack);
            // Every sector gets its radii, also one that passes 0 degrees.
            if (!full) {
                Gi(1.0001f, X, Y, F(sx), F(sy));
                Gi(1.0001f, X, Y, F(ex), F(ey));
            }
        }
    }
    if (Typ < 0) {
        // The cross is drawn with lines of its own; the pen of this arc
        // still serves the closing line below.
        const SavedPen pen = savePen();
        gCenter(0.0001f, X, Y, A1, R + Ko);
        restorePen(pen);
    }
    Chain_Xn = F(E.x), Chain_Yn = F(E.y);
    fw::LastX1 = F(S.x), fw::LastY1 = F(heightAboveBase(S.y));
    fw::LastX = F(E.x), fw::LastY = F(heightAboveBase(E.y));
    if (k.tens == 1) Chain_X0 = F(S.x), Chain_Y0 = F(S.y);
    if (k.tens == 2) out::lineWithEnd({Chain_X0, Chain_Y0}, E, colour);
    gPen_Reset();
}

}  // namespace drawing
