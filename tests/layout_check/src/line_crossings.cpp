// Lines, curves and line controls drawn through the glyphs of a text, and
// rules that come within a hair of a text.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "layout_check/describe.h"
#include "layout_check/layout_rules.h"
#include "layout_check/leaders.h"
#include "layout_check/page_texts.h"
#include "layout_check/strokes.h"

namespace layout {

namespace {

using K = pm::Primitive::Kind;

bool levelOrUpright(const Segment& s) { return std::abs(s.a.x - s.b.x) < 0.01 || std::abs(s.a.y - s.b.y) < 0.01; }

pm::Point2 along(const Segment& s, double t) { return {s.a.x + t * (s.b.x - s.a.x), s.a.y + t * (s.b.y - s.a.y)}; }

// A fill drawn after the stroke over the whole of a piece of it: the
// stroke is wiped there (whatever was drawn before the fill).
bool wipedLater(const PageDump& page, const Stroke& s, const pm::Point2& p, const pm::Point2& q) {
    if (s.kind == Stroke::Kind::LineControl) return false;  // controls stand over the drawing
    for (const auto& d : page.drawing) {
        if (d.line <= s.last) continue;
        const auto k = d.shape.kind;
        if (k != K::FilledBox && k != K::FilledPolygon && k != K::FilledSector) continue;
        if (insideFill(d.shape, p) && insideFill(d.shape, q) && insideFill(d.shape, {(p.x + q.x) / 2, (p.y + q.y) / 2}))
            return true;
    }
    return false;
}

// How much of the stretch p–q a fill drawn after the stroke leaves seen:
// a white ground under a label hides what it covers, and only what shows
// past its edge runs through the glyphs.
double seenLength(const PageDump& page, const Stroke& s, const pm::Point2& p, const pm::Point2& q) {
    const double length = std::hypot(q.x - p.x, q.y - p.y);
    if (s.kind == Stroke::Kind::LineControl) return length;  // controls stand over the drawing
    const Box piece{std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)};
    std::vector<const pm::Primitive*> later;
    for (const auto& d : page.drawing) {
        const auto k = d.shape.kind;
        if (d.line <= s.last || (k != K::FilledBox && k != K::FilledPolygon && k != K::FilledSector)) continue;
        const auto reach = extent(d.shape);
        if (reach && reach->x0 <= piece.x1 && piece.x0 <= reach->x1 && reach->y0 <= piece.y1 && piece.y0 <= reach->y1)
            later.push_back(&d.shape);
    }
    if (later.empty()) return length;
    // Samples about every 0.01 mm, the dump's step, at the middles of equal pieces.
    const int n = std::clamp(static_cast<int>(length / 0.01) + 1, 2, 4000);
    int seen = 0;
    for (int i = 0; i < n; ++i) {
        const double t = (i + 0.5) / n;
        const pm::Point2 m{p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)};
        if (std::none_of(later.begin(), later.end(), [&](const pm::Primitive* f) { return insideFill(*f, m); })) ++seen;
    }
    return length * seen / n;
}

struct Crossing {
    const Segment* segment = nullptr;
    double length = 0;  // inside the glyphs, all pieces together
};

// Where a leader's last stretch into its label's glyph box starts, walking
// from its end: the segment and the parameter on it.
struct EndStretch {
    std::size_t segment = 0;
    double t = 0;
};

EndStretch endStretch(const Stroke& s, const Box& g, bool atEnd) {
    const std::size_t n = s.segments.size();
    EndStretch e{atEnd ? n - 1 : 0, atEnd ? 1.0 : 0.0};
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = atEnd ? n - 1 - k : k;
        double t0 = 0, t1 = 0;
        if (!clip(s.segments[i], g, t0, t1) || (atEnd ? t1 < 1 - 1e-9 : t0 > 1e-9)) break;
        e = {i, atEnd ? t0 : t1};
        if (atEnd ? t0 > 1e-9 : t1 < 1 - 1e-9) break;
    }
    return e;
}

// Where a stroke runs through the glyphs of a text, leaving out the last
// stretch of a leader into its own label and pieces wiped by a later fill.
Crossing crossingOf(const PageDump& page, const Stroke& s, const PlacedText& t, const std::optional<Leader>& own,
                    const Tolerances& tol) {
    Crossing c;
    const std::size_t n = s.segments.size();
    const EndStretch end = own ? endStretch(s, t.ink, own->atEnd) : EndStretch{};
    auto inEndStretch = [&](std::size_t i, double t0, double t1) {
        if (!own) return false;
        if (own->atEnd) return i > end.segment || (i == end.segment && t0 >= end.t - 1e-9);
        return i < end.segment || (i == end.segment && t1 <= end.t + 1e-9);
    };
    for (const Box& word : t.words) {
        for (std::size_t i = 0; i < n; ++i) {
            const Segment& seg = s.segments[i];
            // A level or upright rule along a side of the glyph box is the
            // border of the table cell the text stands in (the near-rule
            // check sees to its distance).
            const double inset = levelOrUpright(seg) ? std::max(tol.glyphInset, tol.cellRule) : tol.glyphInset;
            const Box inner{word.x0 + inset, word.y0 + inset, word.x1 - inset,
                            std::min(word.y1 - inset, word.y0 + kBaseline * word.height())};
            if (inner.width() <= 0 || inner.height() <= 0) continue;
            double t0 = 0, t1 = 0;
            if (!clip(seg, inner, t0, t1) || inEndStretch(i, t0, t1)) continue;
            const double seen = seenLength(page, s, along(seg, t0), along(seg, t1));
            if (seen <= 0) continue;
            if (!c.segment) c.segment = &seg;
            c.length += seen;
        }
    }
    return c;
}

// The least room a rule leaves a word, measured from what the eye sees:
// beside the word (an upright rule) from its character cells, whose side
// blank (tol.cellRule) is part of the room, so that a minus sign or a one
// never merges into the rule; above or below it (a level rule) from the
// band its glyphs fill, from the top of a full-width glyph to the
// baseline, so that a table row's rule just under its cells (below the
// baseline of its digits) is room enough. Beside a turned glyph (the
// vertical font's full-width ones, their tops facing left) an upright rule
// is what a level one is to an upright glyph: measured from the band from
// its top to its baseline. Negative: inside.
struct RuleGap {
    double gap;
    double least;  // the room it needs
};
std::optional<RuleGap> gapTo(const Segment& s, const Box& w, bool turned, const Tolerances& tol) {
    if (std::abs(s.a.x - s.b.x) < 0.01) {
        const double y0 = std::min(s.a.y, s.b.y), y1 = std::max(s.a.y, s.b.y);
        if (std::min(y1, w.y1) - std::max(y0, w.y0) <= tol.overlap) return std::nullopt;
        if (turned) {
            const double top = w.x0 + kGlyphTop * w.width(), base = w.x0 + kBaseline * w.width();
            return RuleGap{std::max(top - s.a.x, s.a.x - base), tol.nearLevelRule};
        }
        return RuleGap{std::max(w.x0 - s.a.x, s.a.x - w.x1), tol.nearRule - tol.cellRule};
    }
    if (std::abs(s.a.y - s.b.y) < 0.01) {
        const double x0 = std::min(s.a.x, s.b.x), x1 = std::max(s.a.x, s.b.x);
        if (std::min(x1, w.x1) - std::max(x0, w.x0) <= tol.overlap) return std::nullopt;
        const double top = w.y0 + kGlyphTop * w.height(), base = w.y0 + kBaseline * w.height();
        return RuleGap{std::max(top - s.a.y, s.a.y - base), tol.nearLevelRule};
    }
    return std::nullopt;
}

// The nearest a rule of the stroke comes to the text, when nearer than the
// room it needs but not into its glyphs (a crossing): not its underline, nor
// the shelf or end of its leader, nor where a later fill wiped the rule.
std::optional<double> nearRule(const PageDump& page, const Stroke& s, const PlacedText& t, bool ownLabel,
                               const Tolerances& tol) {
    if (ownLabel || s.kind == Stroke::Kind::Arc || s.kind == Stroke::Kind::Circle) return std::nullopt;
    std::optional<double> nearest;
    for (const auto& seg : s.segments) {
        if (s.kind != Stroke::Kind::Box && underlineOf(seg, t.ink)) continue;
        for (const Box& w : t.words) {
            const auto rule = gapTo(seg, w, t.turned, tol);
            // Deeper in than a cell's blank is a crossing's business.
            if (!rule || rule->gap >= rule->least - kDumpRounding ||
                rule->gap < -std::max(tol.glyphInset, tol.cellRule) - kDumpRounding || (nearest && rule->gap >= *nearest))
                continue;
            // The stretch of the rule beside the word: an upright rule along
            // the band its glyphs fill, a level one along its cells. A rule
            // a label's ground wipes there shows only past the word's ends,
            // where it meets the ground's edge as a rule through the word
            // does (which the crossing check lets pass). A ground ending
            // where the word ends may end the dump's rounding short of it.
            double t0 = 0, t1 = 0;
            const bool upright = std::abs(seg.a.x - seg.b.x) < 0.01;
            const double r = kDumpRounding;
            const Box beside = upright ? Box{w.x0 - tol.nearRule, w.y0 + kGlyphTop * w.height() + r,
                                             w.x1 + tol.nearRule, w.y0 + kBaseline * w.height() - r}
                                       : Box{w.x0 + r, w.y0 - tol.nearRule, w.x1 - r, w.y1 + tol.nearRule};
            if (clip(seg, beside, t0, t1) && wipedLater(page, s, along(seg, t0), along(seg, t1))) continue;
            nearest = rule->gap;
        }
    }
    return nearest;
}

}  // namespace

void checkLineCrossings(const PageDump& page, const std::vector<PlacedText>& all, const std::vector<Stroke>& strokes,
                        const Tolerances& tol, std::vector<Violation>& out) {
    // Captions of opaque controls stand over the drawing and the line controls.
    std::vector<int> texts;
    for (int i = 0; i < static_cast<int>(all.size()); ++i)
        if (all[i].owner < 0 || !opaque(page.controls[all[i].owner])) texts.push_back(i);
    const double margin = tol.nearRule;
    struct Near {
        double gap = 0;
        const Stroke* rule = nullptr;
    };
    std::vector<Near> near(all.size());
    double frameX = 0;
    const bool framed = frameLineX(page, frameX);
    for (const Stroke& s : strokes) {
        if (!s.visible || s.fill) continue;
        // The frame line itself: what crosses it is reported as such.
        if (framed && s.control >= 0 && page.controls[s.control].id == "Line1") continue;
        const auto leader = leaderOf(s, all, tol);
        for (const int i : texts) {
            const PlacedText& t = all[i];
            const Box& g = t.ink;
            if (s.reach.x1 < g.x0 - margin || s.reach.x0 > g.x1 + margin || s.reach.y1 < g.y0 - margin ||
                s.reach.y0 > g.y1 + margin)
                continue;
            const bool own = leader && leader->text == i;
            const Crossing c = crossingOf(page, s, t, own ? leader : std::nullopt, tol);
            if (c.segment && c.length >= 0.05) {
                const std::string& line = s.what;
                if (s.kind == Stroke::Kind::Circle && s.radius <= tol.markerRadius)
                    out.push_back({Fault::MarkerOverText, std::min(s.first, t.line), "marker " + line + " over " + t.what});
                else if (s.rule() && std::abs(c.segment->a.x - c.segment->b.x) < 0.01)
                    out.push_back({Fault::TextAcrossRule, std::min(s.first, t.line),
                                   t.what + " across the rule " + line + " at x " + mm(c.segment->a.x)});
                else
                    out.push_back({Fault::LineThroughText, std::min(s.first, t.line), line + " through " + t.what});
                continue;
            }
            if (const auto gap = nearRule(page, s, t, own, tol); gap && (!near[i].rule || *gap < near[i].gap))
                near[i] = {*gap, &s};
        }
    }
    // The nearest rule of each text: a text between two names one.
    for (const int i : texts) {
        const Near& n = near[i];
        if (!n.rule) continue;
        out.push_back({Fault::TextNearRule, std::min(n.rule->first, all[i].line),
                       all[i].what + " " + (n.gap < 0 ? mm(-n.gap) + " mm inside" : mm(n.gap) + " mm from") +
                           " the rule " + n.rule->what});
    }
}

}  // namespace layout
