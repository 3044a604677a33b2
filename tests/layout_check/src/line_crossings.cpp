// Lines, curves and box edges drawn through the glyphs of a text.
#include <numbers>
#include <algorithm>
#include <cmath>

#include "layout_check/describe.h"
#include "layout_check/layout_rules.h"
#include "layout_check/page_texts.h"

namespace layout {

namespace {

using K = pm::Primitive::Kind;
// Where the page font's baseline lies in the em box (the front end measures
// it from the font, about 0.88): below it only descenders reach, and a rule
// there is what a row of a table sits on.
constexpr double kBaseline = 0.88;

struct Segment {
    pm::Point2 a, b;
    bool startsPath = false, endsPath = false;  // its ends are the drawn line's ends
};

// A line, a box's edges, or a curve as chords no further than 0.02 mm from it.
std::vector<Segment> strokes(const pm::Primitive& p) {
    std::vector<Segment> out;
    switch (p.kind) {
        case K::Line: out.push_back({{p.x1, p.y1}, {p.x2, p.y2}, true, true}); break;
        case K::Box: {
            const pm::Point2 c[] = {{p.x1, p.y1}, {p.x2, p.y1}, {p.x2, p.y2}, {p.x1, p.y2}};
            for (int k = 0; k < 4; ++k) out.push_back({c[k], c[(k + 1) % 4]});
            break;
        }
        case K::Arc:
        case K::Circle: {
            double a0 = 0, a1 = 2 * std::numbers::pi;
            if (p.kind == K::Arc && std::abs(p.endAngle - p.startAngle) > 1e-9) {
                a0 = p.startAngle;
                a1 = p.endAngle;
                while (a1 <= a0) a1 += 2 * std::numbers::pi;
            }
            const double r = std::max(p.radius, 0.01);
            const double step = std::min(std::numbers::pi / 18, 2 * std::acos(std::max(-1.0, 1 - 0.02 / r)));
            const int n = std::max(1, static_cast<int>(std::ceil((a1 - a0) / step)));
            auto at = [&](double a) { return pm::Point2{p.x1 + r * std::cos(a), p.y1 - r * std::sin(a)}; };
            const bool open = p.kind == K::Arc && a1 - a0 < 2 * std::numbers::pi - 1e-9;
            for (int k = 0; k < n; ++k)
                out.push_back({at(a0 + (a1 - a0) * k / n), at(a0 + (a1 - a0) * (k + 1) / n), open && k == 0,
                               open && k == n - 1});
            break;
        }
        default: break;
    }
    return out;
}

// The part of a segment inside a box (Liang-Barsky): parameters t0 < t1.
bool clip(const Segment& s, const Box& b, double& t0, double& t1) {
    t0 = 0;
    t1 = 1;
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {s.a.x - b.x0, b.x1 - s.a.x, s.a.y - b.y0, b.y1 - s.a.y};
    for (int k = 0; k < 4; ++k) {
        if (std::abs(p[k]) < 1e-12) {
            if (q[k] < 0) return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    return t1 > t0;
}

double depthIn(const pm::Point2& q, const Box& b) {
    return std::min({q.x - b.x0, b.x1 - q.x, q.y - b.y0, b.y1 - q.y});
}

// A leader ends at its label: its end lies in the rim of the glyph box (up
// to leaderDepth deep, or in the inset band) and only its last stretch is
// inside; a line cutting a corner of the box ends there too.
bool leaderEnd(const Segment& s, double t0, double t1, const Box& glyphs, const Tolerances& tol) {
    const double len = std::hypot(s.b.x - s.a.x, s.b.y - s.a.y);
    auto inRim = [&](const pm::Point2& q) {
        const double d = depthIn(q, glyphs);
        return d >= -tol.glyphInset && d <= tol.leaderDepth;
    };
    return (s.endsPath && inRim(s.b) && (1 - t0) * len <= 3 * tol.leaderDepth) ||
           (s.startsPath && inRim(s.a) && t1 * len <= 3 * tol.leaderDepth);
}

// A text's own underline: level, in the lowest quarter of its glyph box,
// about as long as the text.
bool underline(const Segment& s, const Box& glyphs) {
    if (std::abs(s.a.y - s.b.y) > 0.01 || s.a.y < glyphs.y0 + 0.75 * glyphs.height()) return false;
    const double x0 = std::min(s.a.x, s.b.x), x1 = std::max(s.a.x, s.b.x);
    return x0 >= glyphs.x0 - 2 && x1 <= glyphs.x1 + 2 && x1 - x0 >= 0.5 * glyphs.width();
}

bool visibleStroke(const pm::Primitive& p) {
    return (p.kind == K::Line || p.kind == K::Box || p.kind == K::Arc || p.kind == K::Circle) &&
           p.style != pm::LineStyle::Transparent && !invisibleOnPage(p.colour);
}

}  // namespace

void checkLineCrossings(const PageDump& page, const std::vector<PlacedText>& all, const Tolerances& tol,
                        std::vector<Violation>& out) {
    // Captions of opaque controls stand over the drawing.
    std::vector<const PlacedText*> texts;
    for (const auto& t : all)
        if (t.owner < 0 || !opaque(page.controls[t.owner])) texts.push_back(&t);
    for (const auto& d : page.drawing) {
        if (!visibleStroke(d.shape)) continue;
        const auto reach = extent(d.shape);
        if (!reach) continue;
        std::vector<Segment> segments;
        for (const PlacedText* tp : texts) {
            const PlacedText& t = *tp;
            const Box& g = t.ink;
            if (reach->x1 <= g.x0 || reach->x0 >= g.x1 || reach->y1 <= g.y0 || reach->y0 >= g.y1) continue;
            if (segments.empty()) segments = strokes(d.shape);
            const Segment* crossing = nullptr;
            for (const Box& word : t.words) {
                if (crossing) break;
                for (const auto& s : segments) {
                    // A level or upright rule along a side of the glyph box is
                    // the border of the table cell the text stands in.
                    const bool tableRule = std::abs(s.a.x - s.b.x) < 0.01 || std::abs(s.a.y - s.b.y) < 0.01;
                    const double inset = tableRule ? std::max(tol.glyphInset, tol.cellRule) : tol.glyphInset;
                    const Box inner{word.x0 + inset, word.y0 + inset, word.x1 - inset,
                                    std::min(word.y1 - inset, word.y0 + kBaseline * word.height())};
                    if (inner.width() <= 0 || inner.height() <= 0) continue;
                    double t0 = 0, t1 = 0;
                    if (!clip(s, inner, t0, t1)) continue;
                    if (std::hypot(s.b.x - s.a.x, s.b.y - s.a.y) * (t1 - t0) < 0.05) continue;
                    if (leaderEnd(s, t0, t1, g, tol) || underline(s, g)) continue;
                    crossing = &s;
                    break;
                }
            }
            if (!crossing) continue;
            // A fill drawn over the text's place after the line wiped it there.
            if (erasedLater(page, g, d.line)) continue;
            const bool rule = d.shape.kind == K::Line && std::abs(crossing->a.x - crossing->b.x) < 0.01;
            const std::string line = describe(d, *reach);
            if (rule)
                out.push_back({Fault::TextAcrossRule, std::min(d.line, t.line),
                               t.what + " across the rule " + line + " at x " + mm(crossing->a.x)});
            else
                out.push_back({Fault::LineThroughText, std::min(d.line, t.line), line + " through " + t.what});
        }
    }
}

}  // namespace layout
