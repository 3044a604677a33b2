#include <algorithm>
#include <cmath>
#include <string>

#include "drawing/arcs.h"
#include "drawing/kit_state.h"
#include "drawing/leaders.h"
#include "drawing/rectangle.h"
#include "drawing/scale.h"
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
    drawing::gLeader_R(4, 0, 0, 1, 10, "旋回中心    ");
    Draw_Parts();
}

}  // namespace turntable_mass_layout
