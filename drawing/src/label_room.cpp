#include "drawing/clear_leader.h"

#include <algorithm>
#include <cmath>

#include "drawing/kit_state.h"
#include "drawing/page_mapping.h"
#include "fw/form.h"
#include "fw/state.h"
#include "pm/page.h"
#include "pm/text_metrics.h"

namespace drawing {
namespace {

// A text's box on the page; none for a text of blanks.
bool drawnTextBox(const pm::Primitive& t, PageRect& box) {
    if (t.text.find_first_not_of(' ') == std::string::npos) return false;
    box = {t.x1, t.y1, t.x1 + pm::textWidth(t.text, t.font.size), t.y1 + pm::textHeight(t.font.size)};
    return true;
}

// Whether a text drawn on the page overlaps the box (blanks included).
bool textOver(const PageRect& b, const pm::Primitive& t) {
    PageRect r;
    return drawnTextBox(t, r) && r.left < b.right && b.left < r.right && r.top < b.bottom && b.top < r.bottom;
}

// An arc (counter-clockwise on the page, y down) as short chords.
bool arcThrough(const PageRect& b, double cx, double cy, double r, double from, double to) {
    constexpr double kChord = 0.05;  // radians
    if (to < from) to += 2 * M_PI;
    const int n = std::max(1, static_cast<int>(std::ceil((to - from) / kChord)));
    double px = cx + r * std::cos(from), py = cy - r * std::sin(from);
    for (int k = 1; k <= n; ++k) {
        const double a = from + (to - from) * k / n;
        const double x = cx + r * std::cos(a), y = cy - r * std::sin(a);
        if (strokeThrough(b, px, py, x, y)) return true;
        px = x;
        py = y;
    }
    return false;
}

// How many of the lines, arcs, circles and texts drawn pass through the box.
int strokesThrough(const std::vector<pm::Primitive>& drawn, const PageRect& box) {
    using Kind = pm::Primitive::Kind;
    int n = 0;
    for (const pm::Primitive& p : drawn) {
        bool through = false;
        switch (p.kind) {
            case Kind::Line: through = strokeThrough(box, p.x1, p.y1, p.x2, p.y2); break;
            case Kind::Arc: through = arcThrough(box, p.x1, p.y1, p.radius, p.startAngle, p.endAngle); break;
            case Kind::Circle: through = arcThrough(box, p.x1, p.y1, p.radius, 0, 2 * M_PI); break;
            case Kind::Text: through = textOver(box, p); break;
            default: break;
        }
        n += through ? 1 : 0;
    }
    return n;
}

// How many texts drawn on the page the segment (a label's leader) crosses.
int textsCrossed(const std::vector<pm::Primitive>& drawn, double x1, double y1, double x2, double y2) {
    int n = 0;
    PageRect r;
    for (const pm::Primitive& p : drawn)
        if (p.kind == pm::Primitive::Kind::Text && drawnTextBox(p, r) && strokeThrough(r, x1, y1, x2, y2)) ++n;
    return n;
}

bool overlapping(const PageRect& a, const PageRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// A slant code (1: 60, 2: 120, 3: 240, 4: 300 degrees) mirrored about the
// horizontal, its decimals kept.
float mirroredSlant(float typ) {
    const int n = static_cast<int>(typ);
    return static_cast<float>(5 - n) + (typ - static_cast<float>(n));
}

// A slant code mirrored about the vertical (60 <-> 120, 240 <-> 300).
float sidewaysSlant(float typ) {
    const int n = static_cast<int>(typ);
    const int other = n == 1 ? 2 : n == 2 ? 1 : n == 3 ? 4 : 3;
    return static_cast<float>(other) + (typ - static_cast<float>(n));
}

}  // namespace

void gLeaderClear(float typ, float X, float Y, float L, const std::string& Text, const std::optional<PageRect>& keepOff) {
    constexpr int kBlocked = 1 << 20;
    const std::vector<pm::Primitive> none;
    const std::vector<pm::Primitive>& drawn = fw::PubObj ? fw::PubObj->displayList() : none;
    auto cost = [&](float t, float length) {
        const PageRect box = gLeaderTextBox(t, X, Y, length, Text);
        if (keepOff && overlapping(box, *keepOff)) return kBlocked;
        if (box.right > fw::kFrameLineX - 0.5 || box.left < 0 || box.top < 0) return kBlocked;
        // The leader runs from the point to the shelf's near end under the text.
        const PagePoint at = toPage(X, Y);
        const double shelfX = std::fabs(at.x - box.left) < std::fabs(at.x - box.right) ? box.left : box.right;
        // The glyphs of "(5)" reach below the estimated box: half a millimetre round it.
        constexpr double kClear = 0.5;
        const PageRect room{box.left - kClear, box.top - kClear, box.right + kClear, box.bottom + kClear};
        return strokesThrough(drawn, room) + textsCrossed(drawn, at.x, at.y, shelfX, box.bottom);
    };
    float bestTyp = typ, bestL = L;
    int best = cost(typ, L);
    const float step = 0.5f * Ko;
    // The asked slant and its mirror images first, with leaders up to 10 mm
    // longer; then the slants between them (30, 150, 210 and 330 degrees,
    // the code's decimals kept); then all of them up to 20 mm longer.
    const float decimals = typ - static_cast<float>(static_cast<int>(typ));
    const float slants[] = {typ,          mirroredSlant(typ), sidewaysSlant(typ), mirroredSlant(sidewaysSlant(typ)),
                            30 + decimals, 150 + decimals,    210 + decimals,     330 + decimals};
    auto search = [&](std::size_t firstSlant, std::size_t lastSlant, int firstStep, int lastStep) {
        for (std::size_t i = firstSlant; i <= lastSlant; ++i)
            for (int k = firstStep; k <= lastStep && best > 0; ++k) {
                const float length = L + static_cast<float>(k) * step;
                const int c = cost(slants[i], length);
                if (c < best) {
                    best = c;
                    bestTyp = slants[i];
                    bestL = length;
                }
            }
    };
    search(0, 3, 0, 20);
    search(4, 7, 0, 20);
    search(0, 7, 21, 40);
    gLeader(bestTyp, X, Y, bestL, Text);
}

}  // namespace drawing
