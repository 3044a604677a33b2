#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "drawing/arcs.h"
#include "drawing/kit_state.h"
#include "drawing/leaders.h"
#include "drawing/rectangle.h"
#include "drawing/scale.h"
#include "fw/form.h"
#include "fw/form2.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/trig.h"
#include "swivel_inertia/swivel_inertia.h"
#include "turntable_mass_layout.h"

namespace turntable_mass_layout {
namespace {

using swivel_inertia::kRectanglePipe;
using swivel_inertia::kRoundPipe;

// One outline of a part in the plan: a circle of radius `across` / 2, or a
// rectangle `along` long in the drawing direction and `across` wide.
struct Outline {
    bool circle = false;
    float along = 0, across = 0;
    float typ = 0;
};

struct PartOutlines {
    Outline outer, inner;
    bool hasInner = false;
};

PartOutlines outlinesOf(int i) {
    const int section = static_cast<int>(fw::E_(i, 0));
    const std::string& axis = fw::E_Txt(i, 3);
    const float d1 = fw::E_(i, 7), d2 = fw::E_(i, 8), d3 = fw::E_(i, 9), length = fw::E_(i, 10);
    PartOutlines p;
    if (section == swivel_inertia::kRoundBar || section == kRoundPipe) {
        if (axis == "Z") {
            p.outer = {true, 0, d1, -1.9001f};
            p.hasInner = section == kRoundPipe;
            p.inner = {true, 0, d1 - 2 * d2, 1.9001f};
        } else {
            p.outer = {false, length, d1, -3.0001f};
        }
    } else if (axis == "Z") {
        p.outer = {false, d2, d1, -3.9001f};
        p.hasInner = section == kRectanglePipe;
        p.inner = {false, d2 - 2 * d3, d1 - 2 * d3, 3.9001f};
    } else if (axis == "X") {
        p.outer = {false, length, d2, -3.0001f};
    } else {
        p.outer = {false, length, d1, -3.0091f};
    }
    return p;
}

struct Extent {
    float xmin = 1000000, ymin = 1000000, xmax = -100000, ymax = -100000;
    void take(double x, double y) {
        xmin = std::min(xmin, static_cast<float>(x));
        xmax = std::max(xmax, static_cast<float>(x));
        ymin = std::min(ymin, static_cast<float>(y));
        ymax = std::max(ymax, static_cast<float>(y));
    }
};

Extent planExtent() {
    Extent e;
    for (int i = 1; i <= Parts; ++i) {
        const float x = fw::E_(i, 4), y = fw::E_(i, 5), a = fw::E_(i, 6);
        const Outline o = outlinesOf(i).outer;
        if (o.circle) {
            e.take(x - o.across / 2, y - o.across / 2);
            e.take(x + o.across / 2, y + o.across / 2);
            continue;
        }
        const double c = fw::CosD(a), s = fw::SinD(a);
        for (const int u : {-1, 1})
            for (const int v : {-1, 1}) {
                const double along = u * o.along / 2, across = v * o.across / 2;
                e.take(x + along * c - across * s, y + along * s + across * c);
            }
    }
    e.xmin = std::min(e.xmin, 0.0f);
    e.ymin = std::min(e.ymin, 0.0f);
    return e;
}

void drawOutline(const Outline& o, float x, float y, float a) {
    if (o.circle)
        drawing::Gc(o.typ, x, y, o.across / 2, 0, 360);
    else
        drawing::Gs(o.typ, x, y, a, o.along, o.across, 0);
}

// Whether a drawn outline runs through the rectangle: a line or a box edge
// through its inside, or a circle or arc whose rim passes it (an arc is
// taken as its whole circle).
bool crosses(const pm::Primitive& p, const drawing::PageRect& r) {
    using Kind = pm::Primitive::Kind;
    switch (p.kind) {
        case Kind::Line: return drawing::strokeThrough(r, p.x1, p.y1, p.x2, p.y2);
        case Kind::Box:
            return drawing::strokeThrough(r, p.x1, p.y1, p.x2, p.y1) ||
                   drawing::strokeThrough(r, p.x2, p.y1, p.x2, p.y2) ||
                   drawing::strokeThrough(r, p.x2, p.y2, p.x1, p.y2) || drawing::strokeThrough(r, p.x1, p.y2, p.x1, p.y1);
        case Kind::Circle:
        case Kind::Arc: {
            const double nx = std::clamp(p.x1, r.left, r.right), ny = std::clamp(p.y1, r.top, r.bottom);
            double far = 0;
            for (double x : {r.left, r.right})
                for (double y : {r.top, r.bottom}) far = std::max(far, std::hypot(x - p.x1, y - p.y1));
            return std::hypot(nx - p.x1, ny - p.y1) < p.radius && p.radius < far;
        }
        default: return false;
    }
}

// Whether a drawn line crosses the segment from (x0, y0) to (x1, y1).
bool segmentsCross(const pm::Primitive& p, double x0, double y0, double x1, double y1) {
    auto side = [](double ax, double ay, double bx, double by, double cx, double cy) {
        return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    };
    const double d1 = side(p.x1, p.y1, p.x2, p.y2, x0, y0), d2 = side(p.x1, p.y1, p.x2, p.y2, x1, y1);
    const double d3 = side(x0, y0, x1, y1, p.x1, p.y1), d4 = side(x0, y0, x1, y1, p.x2, p.y2);
    return d1 * d2 < 0 && d3 * d4 < 0;
}

// Whether a drawn circle or arc (taken whole) or box edge meets the segment.
bool crossesCircle(const pm::Primitive& p, double x0, double y0, double x1, double y1) {
    using Kind = pm::Primitive::Kind;
    if (p.kind == Kind::Box) {
        const double xs[] = {p.x1, p.x2, p.x2, p.x1}, ys[] = {p.y1, p.y1, p.y2, p.y2};
        for (int k = 0; k < 4; ++k) {
            pm::Primitive edge;
            edge.x1 = xs[k], edge.y1 = ys[k], edge.x2 = xs[(k + 1) % 4], edge.y2 = ys[(k + 1) % 4];
            if (segmentsCross(edge, x0, y0, x1, y1)) return true;
        }
        return false;
    }
    if (p.kind != Kind::Circle && p.kind != Kind::Arc) return false;
    auto inside = [&](double x, double y) { return std::hypot(x - p.x1, y - p.y1) < p.radius; };
    // The nearest point of the segment to the centre.
    const double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    const double t = len2 > 0 ? std::clamp(((p.x1 - x0) * dx + (p.y1 - y0) * dy) / len2, 0.0, 1.0) : 0;
    const bool nearInside = inside(x0 + t * dx, y0 + t * dy);
    return inside(x0, y0) != inside(x1, y1) || (nearInside && !inside(x0, y0));
}

// The swivel centre's label "旋回中心    1": down right of the centre as
// the plan has always had it, unless a part's outline (drawn from `from`
// on in the display list) runs through its text; then the first of the
// other slants, and then longer leaders, whose text stays on the page and
// clear of the outlines, its leader too where one is found so.
void labelCentre(std::size_t from) {
    static constexpr char kLabel[] = "旋回中心    ";
    constexpr float kCodes[] = {4, 1, 3, 2};
    constexpr float kLengths[] = {10, 20, 30};
    constexpr double kClear = 0.3;  // mm kept between the text and an outline
    const auto& drawn = fw::PubObj->displayList();
    auto struck = [&](auto&& hits) {
        for (std::size_t i = from; i < drawn.size(); ++i)
            if (hits(drawn[i])) return true;
        return false;
    };
    auto clear = [&](float code, float length, bool leaderToo) {
        drawing::PagePoint elbow;
        drawing::PageRect box = drawing::gLeader_RTextBox(code, 0, 0, 1, length, kLabel, &elbow);
        if (box.left < 0 || box.right > fw::kFrameLineX || box.top < 0 || box.bottom > fw::PubObj->height())
            return false;
        box = {box.left - kClear, box.top - kClear, box.right + kClear, box.bottom + kClear};
        if (struck([&](const pm::Primitive& p) { return crosses(p, box); })) return false;
        if (!leaderToo) return true;
        // The leader from the centre mark's rim (1 page mm) to the elbow, as a thin box.
        const drawing::PagePoint centre = drawing::toPage(0, 0);
        const double dx = elbow.x - centre.x, dy = elbow.y - centre.y, d = std::hypot(dx, dy);
        if (!(d > 1)) return true;
        const double x0 = centre.x + dx / d, y0 = centre.y + dy / d;
        return !struck([&](const pm::Primitive& p) {
            return p.kind == pm::Primitive::Kind::Line ? segmentsCross(p, x0, y0, elbow.x, elbow.y)
                                                        : crossesCircle(p, x0, y0, elbow.x, elbow.y);
        });
    };
    for (bool leaderToo : {true, false})
        for (float length : kLengths)
            for (float code : kCodes)
                if (clear(code, length, leaderToo)) {
                    drawing::gLeader_R(code, 0, 0, 1, length, kLabel);
                    return;
                }
    drawing::gLeader_R(4, 0, 0, 1, 10, kLabel);
}

}  // namespace

void Draw_Parts() {
    for (int i = 1; i <= Parts; ++i) {
        const float x = fw::E_(i, 4), y = fw::E_(i, 5), a = fw::E_(i, 6);
        const PartOutlines p = outlinesOf(i);
        drawOutline(p.outer, x, y, a);
        // A hollow that the wall leaves (never refused walls from elsewhere).
        if (p.hasInner && p.inner.across > 0 && (p.inner.circle || p.inner.along > 0)) drawOutline(p.inner, x, y, a);
    }
}

void Draw_Plan() {
    fw::PubObj = &fw::Form2;
    fw::Form2.show();
    fw::Form2.cls();
    drawing::Aoo = 0;
    if (Parts > 0) {
        const float J = fw::Pround_Sig(swivelInertiaTotal(), 4);
        fw::Moji_XY_M4(0, 100, 10, -10, "J = " + fw::NumText(J) + " (kg*m^2)");
        fw::Moji_XY_M4(0, 100, 16, -10, "旋回軸換算 GD^2     = " + fw::NumText(4 * J) + " (kgf*m^2)");
    }
    // An empty list has no extent: the swivel centre alone at scale 1.
    const Extent e = planExtent();
    drawing::Ko = drawing::gScale(0, e.xmax - e.xmin, 2, e.ymax - e.ymin, 2);
    drawing::Xoo = 20 * drawing::Ko - e.xmin;
    drawing::Yoo = 20 * drawing::Ko - e.ymin;
    drawing::Gc(1.9002f, 0, 0, drawing::Ko, 0, 360);
    // The parts first: the centre's label is placed clear of them.
    const std::size_t parts = fw::PubObj->displayList().size();
    Draw_Parts();
    labelCentre(parts);
}

}  // namespace turntable_mass_layout
