/*
 * Carries model points to the page: project flattens them, forGi adjusts them to the kit's offsets
 * and scale, and the results go to Gi as lines or through toPage as filled polygons. All of it
 * depends on the global Xoo, Yoo and Ko, so a Scope has to be alive around the drawing calls.
 */
#include "projection.h"

#include <cmath>

#include "drawing/kit_state.h"
#include "drawing/line_type.h"
#include "drawing/lines.h"
#include "drawing/page_mapping.h"
#include "fw/pen.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "pm/page.h"
#include "svc/services.h"

namespace isometric::detail {

IsoPoint project(const Point3& p, double cos30) { return {(p.x - p.y) * cos30, (p.x + p.y) * 0.5 + p.z}; }

// Gi computes (Xoo + x) / Ko, so adding Xoo * (k - 1) leaves Xoo + x / k: with Xoo 120, Ko 2 and x
// 10, (120 + 130) / 2 = 125.
IsoPoint forGi(IsoPoint p) {
    const double k = drawing::Ko == 0 ? 1 : drawing::Ko;
    return {p.x + drawing::Xoo * (k - 1), p.y + drawing::Yoo * (k - 1)};
}

long long typWhole(float Typ) {
    constexpr double kTooLarge = 1e9;
    // A NaN fails the comparison below and takes the large value too, so the cast never sees a
    // number it cannot hold.
    const double t = std::fabs(static_cast<double>(Typ));
    return t < kTooLarge ? static_cast<long long>(t) : static_cast<long long>(kTooLarge);
}

// Ko is not saved: a zero turned into 1 stays 1 after the routine.
Scope::Scope() : xoo_(drawing::Xoo), yoo_(drawing::Yoo) { drawing::scaleOrOne(); }

Scope::~Scope() {
    drawing::Xoo = xoo_;
    drawing::Yoo = yoo_;
    if (fw::PubObj) fw::PubObj->setDrawWidth(1);
}

void segment(float Typ, IsoPoint a, IsoPoint b) {
    const IsoPoint p = forGi(a), q = forGi(b);
    drawing::Gi(Typ, static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(q.x),
                static_cast<float>(q.y));
}

float faceCode(float code) { return (code <= 0 || code > 999) ? 999.0f : std::floor(code); }

namespace {

void fillIn(const std::vector<IsoPoint>& corners, pm::Colour colour) {
    if (!fw::PubObj || corners.size() < 3) return;
    std::vector<pm::Point2> pts;
    pts.reserve(corners.size());
    for (const IsoPoint& c : corners) {
        const IsoPoint g = forGi(c);
        const drawing::PagePoint p = drawing::toPage(g.x, g.y);
        pts.push_back({p.x, p.y});
    }
    fw::PubObj->fillPolygon(pts, colour);
}

}  // namespace

// The digits become pen decimals, 962 giving 1.962; the colour has to be read before gPen_Reset.
void fillFace(const std::vector<IsoPoint>& corners, float code) {
    const int c = static_cast<int>(faceCode(code));
    // The colour of a kit line whose decimals are these digits.
    drawing::gPen_Typ(1 + (c / 100) / 10.0f + (c / 10 % 10) / 100.0f + (c % 10) / 1000.0f);
    const pm::Colour colour = fw::penColour();
    drawing::gPen_Reset();
    fillIn(corners, colour);
}

void fillWhite(const std::vector<IsoPoint>& corners) { fillIn(corners, pm::kWhite); }

float outlinePen(float Typ) { return 1 + fw::Frac_Part(std::fabs(Typ)); }

float arcPen(float Typ) { return 1 + drawing::typDecimals(Typ); }

void refuse(const std::string& text, const std::string& title) { svc::services().msgBox(text, svc::kOkOnly, title); }

}  // namespace isometric::detail
