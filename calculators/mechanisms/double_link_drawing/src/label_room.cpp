/*
 * Counts what is already drawn in the way of a label, either across its text box or across its
 * leader. Both counts walk the page's primitives in page coordinates with y down, and turn the
 * question into box overlaps or straight strokes against a box. Arcs and circles are first cut
 * into chords.
 */
#include "label_room.h"

#include <algorithm>
#include <cmath>

#include "pm/text_metrics.h"

namespace double_link_drawing::detail {
namespace {

// A text's box on the page; none for a text of blanks.
bool textBox(const pm::Primitive& t, drawing::PageRect& box) {
    // Returns before box is set, so callers must test the result before reading it.
    if (t.text.find_first_not_of(' ') == std::string::npos) return false;
    box = {t.x1, t.y1, t.x1 + pm::textWidth(t.text, t.font.size), t.y1 + pm::textHeight(t.font.size)};
    return true;
}

// Whether a text drawn on the page overlaps the box (blanks included).
bool textOver(const drawing::PageRect& b, const pm::Primitive& t) {
    drawing::PageRect r;
    // Strict comparisons: boxes that merely share an edge do not overlap.
    return textBox(t, r) && r.left < b.right && b.left < r.right && r.top < b.bottom && b.top < r.bottom;
}

// An arc (counter-clockwise on the page, y down) as short chords.
bool arcThrough(const drawing::PageRect& b, double cx, double cy, double r, double from, double to) {
    constexpr double kChord = 0.05;  // radians
    // An arc from 6 to 1 radians passes through 0, so its end becomes 7.28.
    if (to < from) to += 2 * M_PI;
    // A full circle gives 126 chords. The minimum of 1 still tests an arc of no sweep, as a single
    // point.
    const int n = std::max(1, static_cast<int>(std::ceil((to - from) / kChord)));
    // The sine is subtracted because y grows downwards on the page.
    double px = cx + r * std::cos(from), py = cy - r * std::sin(from);
    for (int k = 1; k <= n; ++k) {
        const double a = from + (to - from) * k / n;
        const double x = cx + r * std::cos(a), y = cy - r * std::sin(a);
        if (drawing::strokeThrough(b, px, py, x, y)) return true;
        px = x;
        py = y;
    }
    return false;
}

}  // namespace

int strokesThrough(const std::vector<pm::Primitive>& drawn, const drawing::PageRect& box) {
    using Kind = pm::Primitive::Kind;
    int n = 0;
    for (const pm::Primitive& p : drawn) {
        bool through = false;
        switch (p.kind) {
            case Kind::Line: through = drawing::strokeThrough(box, p.x1, p.y1, p.x2, p.y2); break;
            case Kind::Arc: through = arcThrough(box, p.x1, p.y1, p.radius, p.startAngle, p.endAngle); break;
            case Kind::Circle: through = arcThrough(box, p.x1, p.y1, p.radius, 0, 2 * M_PI); break;
            case Kind::Text: through = textOver(box, p); break;
            default: break;
        }
        // A primitive counts once, however often it crosses the box.
        n += through ? 1 : 0;
    }
    return n;
}

int textsCrossed(const std::vector<pm::Primitive>& drawn, double x1, double y1, double x2, double y2) {
    int n = 0;
    drawing::PageRect r;
    // The order of the conditions matters: textBox fills r before strokeThrough reads it.
    for (const pm::Primitive& p : drawn)
        if (p.kind == pm::Primitive::Kind::Text && textBox(p, r) && drawing::strokeThrough(r, x1, y1, x2, y2)) ++n;
    return n;
}

}  // namespace double_link_drawing::detail
