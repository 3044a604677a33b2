#include "drawing/rectangle.h"

#include <array>
#include <cmath>

#include "drawing/arcs.h"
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

struct Vec {
    double x = 0, y = 0;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(double k, Vec a) { return {k * a.x, k * a.y}; }

// Corners 1 to 4 (index 0 to 3) from corner 1.
std::array<Vec, 4> cornersFrom(Vec c1, Vec u, Vec n, double W, double H) {
    const Vec c2 = c1 + W * u;
    return {c1, c2, c2 + H * n, c1 + H * n};
}

// An angle on a whole multiple of 90 degrees is nudged off it.
float nudgedAngle(float A) {
    const double whole = std::nearbyint(static_cast<double>(A));
    return std::isfinite(whole) && std::fmod(whole, 90.0) == 0 ? A + 0.0001f : A;
}

bool axisAligned(float A) {
    const double quarter = std::floor(std::fabs(static_cast<double>(Aoo) + A) + 0.5);
    return quarter == 0 || quarter == 90 || quarter == 180 || quarter == 270;
}

// The sides a filled mode edges in black: pairs of corner indexes.
void drawEdges(int mode, const std::array<PagePoint, 4>& p) {
    auto edge = [&](int from, int to) { out::line(p[from], p[to], pm::kBlack); };
    switch (mode) {
        case 4:
            for (int i = 0; i < 4; ++i) edge(i, (i + 1) % 4);
            break;
        case 5: edge(3, 0); break;
        case 6: edge(0, 1); break;
        case 7: edge(1, 2); break;
        case 8: edge(2, 3); break;
        case 9:
            edge(0, 1);
            edge(2, 3);
            break;
        default: break;
    }
}

// Filled forms go through the kit mapping like the outline (offsets divided
// by the scale, corners turned by Aoo): a box stays on the figure at any
// scale, offset and turn, and under a text at any scale and offset.
void filledRectangle(int mode, const std::array<Vec, 4>& c, float A) {
    std::array<PagePoint, 4> p;
    for (int i = 0; i < 4; ++i) p[i] = toPage(c[i].x, c[i].y);
    const pm::Colour colour = fw::penColour();
    if (axisAligned(A))
        out::fillBox(p[0], p[2], colour);
    else
        out::fillPolygon({p[0], p[1], p[2], p[3]}, colour);
    if (fw::PubObj) fw::PubObj->setForeColor(pm::kBlack);
    drawEdges(mode, p);
}

// Four quarter arcs joined into a closed chain; the joins draw the sides.
// The radius is kept within half of each side and the arcs' centres sit
// that far in, so the outline stays closed and smooth.
void roundedOutline(float d, Vec c1, Vec u, Vec n, double W, double H, float A, float R) {
    if (W < 0) c1 = c1 + W * u, W = -W;
    if (H < 0) c1 = c1 + H * n, H = -H;
    const std::array<Vec, 4> c = cornersFrom(c1, u, n, W, H);
    double r = R;
    if (R > 0 && R > W / 2) r = W / 2;
    if (r > 0 && r > H / 2) r = H / 2;
    const double in = r > 0 ? r : R;
    auto arc = [&](float kind, Vec centre, float start, float sweep) {
        Gc(kind + d, static_cast<float>(centre.x), static_cast<float>(centre.y), static_cast<float>(r), start, sweep);
    };
    arc(11, c[0] + in * u + in * n, A + 180, 90);
    arc(2, c[1] - in * u + in * n, A + 270, 89);
    arc(2, c[2] - in * u - in * n, A, 90);
    arc(22, c[3] + in * u - in * n, A + 90, 90);
}

}  // namespace

void Gs(float Typ, float X, float Y, float A, float W, float H, float R) {
    scaleOrOne();
    const TypKind k = typKind(Typ);
    if (k.units < 1 || k.units > 3)
        fw::endAfterMessage("Typの小数点上１字目は 1, 2, 3 の 何れか     now  Typ = " + fw::NumText(Typ), svc::kOkOnly,
                            "Sub Gs");
    if (k.tens == 2 || k.tens == 3)
        fw::endAfterMessage("Typの 小数点上 2字目は 1, 4～9 の 何れか     now  Typ = " + fw::NumText(Typ), svc::kOkOnly,
                            "Sub Gs");
    gPen_Typ(Typ);
    const float d = typDecimals(Typ);
    A = nudgedAngle(A);
    const Vec u{fw::CosD(A), fw::SinD(A)}, n{-fw::SinD(A), fw::CosD(A)};
    Vec c1{X, Y};
    if (k.units == 2) c1 = c1 - (H / 2.0) * n;
    if (k.units == 3) c1 = c1 - (W / 2.0) * u - (H / 2.0) * n;
    const std::array<Vec, 4> c = cornersFrom(c1, u, n, W, H);
    auto F = [](double v) { return static_cast<float>(v); };

    if (k.tens != 0) {
        filledRectangle(k.tens, c, A);
    } else if (R == 0) {
        Gi(11 + d, F(c[0].x), F(c[0].y), F(c[1].x), F(c[1].y));
        Gi(22 + d, F(c[2].x), F(c[2].y), F(c[3].x), F(c[3].y));
    } else {
        roundedOutline(d, c1, u, n, W, H, A, R);
    }
    if (Typ < 0) {
        Gi_Angle(1, X, Y, A, W / 2 + Ko);
        Gi_Angle(1, X, Y, A + 90, H / 2 + Ko);
        Gi_Angle(1, X, Y, A + 180, W / 2 + Ko);
        Gi_Angle(1, X, Y, A + 270, H / 2 + Ko);
    }
    gPen_Reset();
}

}  // namespace drawing
