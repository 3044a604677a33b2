#include "layout_check/leaders.h"

#include <algorithm>
#include <cmath>

#include "layout_check/describe.h"

namespace layout {

namespace {

double depthIn(const pm::Point2& q, const Box& b) { return std::min({q.x - b.x0, b.x1 - q.x, q.y - b.y0, b.y1 - q.y}); }

Segment reversed(const Segment& s) { return {s.b, s.a}; }

// The path's pieces from the end in question backwards.
std::vector<Segment> fromEnd(const Stroke& s, bool atEnd) {
    std::vector<Segment> out;
    if (atEnd)
        for (auto it = s.segments.rbegin(); it != s.segments.rend(); ++it) out.push_back(reversed(*it));
    else
        out = s.segments;
    return out;  // each piece runs away from the end
}

// How far the path runs inside the box from its end before it leaves it
// (the whole path when it never does).
double stretchInside(const std::vector<Segment>& fromEnd, const Box& b) {
    double n = 0;
    for (const auto& seg : fromEnd) {
        double t0 = 0, t1 = 0;
        if (!clip(seg, b, t0, t1) || t0 > 1e-9) break;
        n += seg.length() * t1;
        if (t1 < 1 - 1e-9) break;
    }
    return n;
}

struct EndAt {
    bool shelf = false;
    double depth = 0;
};

// An end of the path at a label: a short last stretch into its glyph box
// from outside, ending in the box's rim, or the label's shelf.
std::optional<EndAt> endAt(const std::vector<Segment>& fromEnd, const Box& g, const Tolerances& tol) {
    if (underlineOf(fromEnd.front(), g)) return EndAt{true, 0};
    const pm::Point2 q = fromEnd.front().a;
    const double d = depthIn(q, g);
    if (d < -tol.glyphInset || d > tol.leaderDepth) return std::nullopt;
    const double inside = stretchInside(fromEnd, g);
    if (inside > 1.5 * tol.leaderDepth) return std::nullopt;
    // It comes from outside: a path wholly in the box is no leader.
    double total = 0;
    for (const auto& seg : fromEnd) total += seg.length();
    if (total <= inside + 1e-9) return std::nullopt;
    return EndAt{false, std::max(0.0, d)};
}

// Proper crossing of two segments, with the parameter along a.
bool crossing(const Segment& a, const Segment& b, double& ta) {
    const double rx = a.b.x - a.a.x, ry = a.b.y - a.a.y, sx = b.b.x - b.a.x, sy = b.b.y - b.a.y;
    const double den = rx * sy - ry * sx;
    if (std::abs(den) < 1e-12) return false;
    const double qx = b.a.x - a.a.x, qy = b.a.y - a.a.y;
    ta = (qx * sy - qy * sx) / den;
    const double tb = (qx * ry - qy * rx) / den;
    return ta > 0 && ta < 1 && tb >= 0 && tb <= 1;
}

bool overlaps(const Box& a, const Box& b) { return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1; }

}  // namespace

bool underlineOf(const Segment& s, const Box& g) {
    if (std::abs(s.a.y - s.b.y) > 0.01) return false;
    const double y = s.a.y, x0 = std::min(s.a.x, s.b.x), x1 = std::max(s.a.x, s.b.x);
    // From the page font's baseline down to a millimetre below its cells.
    if (y < g.y0 + kBaseline * g.height() || y > g.y1 + 1.0) return false;
    return x0 >= g.x0 - 2 && x1 <= g.x1 + 2 && std::min(x1, g.x1) - std::max(x0, g.x0) >= 0.5 * g.width();
}

std::optional<Leader> leaderOf(const Stroke& s, const std::vector<PlacedText>& texts, const Tolerances& tol) {
    if (!s.open || s.fill || s.segments.empty()) return std::nullopt;
    std::optional<Leader> best;
    EndAt bestAt;
    for (const bool atEnd : {true, false}) {
        const auto path = fromEnd(s, atEnd);
        const pm::Point2 q = path.front().a;
        for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
            const Box& g = texts[i].ink;
            if (q.x < g.x0 - 2.5 || q.x > g.x1 + 2.5 || q.y < g.y0 - 1.5 || q.y > g.y1 + 1.5) continue;
            const auto at = endAt(path, g, tol);
            if (!at) continue;
            const bool better = !best || (at->shelf && !bestAt.shelf) || (at->shelf == bestAt.shelf && at->depth < bestAt.depth);
            if (!better) continue;
            best = Leader{i, atEnd, at->shelf};
            bestAt = *at;
        }
    }
    return best;
}

namespace {

bool dot(const Stroke& o, const Tolerances& tol) { return o.kind == Stroke::Kind::Circle && o.radius <= tol.leaderDot; }

// A graph label's dot round the point (a pivot's larger circle is none).
bool markerAt(const Stroke& o, const pm::Point2& p, const Tolerances& tol) {
    return dot(o, tol) &&
           std::abs(o.reach.x0 + o.radius - p.x) < 0.02 && std::abs(o.reach.y0 + o.radius - p.y) < 0.02;
}

}  // namespace

void checkLeaders(const std::vector<Stroke>& strokes, const std::vector<PlacedText>& texts, const Tolerances& tol,
                  std::vector<Violation>& out) {
    for (const Stroke& s : strokes) {
        // Rules and axes ending at a label are not leaders to follow.
        if (!s.visible || s.rule() || s.kind == Stroke::Kind::LineControl) continue;
        const auto leader = leaderOf(s, texts, tol);
        if (!leader) continue;
        // Where the leader starts it points at something, with a marker or
        // at the end of a curve; a line merely ending at a text (a member
        // at its number) is not read as a leader unless it ends on the
        // label's shelf or starts at a marker.
        const pm::Point2 from = leader->atEnd ? s.start() : s.end();
        const bool marked = std::any_of(strokes.begin(), strokes.end(), [&](const Stroke& o) { return markerAt(o, from, tol); });
        if (!leader->shelf && !marked) continue;
        const PlacedText& label = texts[leader->text];
        double length = s.length();
        // The shelf is read with the label, not followed.
        const Segment& last = leader->atEnd ? s.segments.back() : s.segments.front();
        if (leader->shelf) length -= std::abs(last.b.x - last.a.x);
        if (length > tol.leaderLength + kDumpRounding)
            out.push_back({Fault::LeaderTooLong, s.first,
                           s.what + ", the leader of " + label.what + ": " + mm(length) + " mm long"});
        // Other labels' dots are no curves to cross.
        int crossed = 0;
        const Stroke* firstCrossed = nullptr;
        for (const Stroke& o : strokes) {
            if (&o == &s || !o.visible || o.fill || o.rule() || o.kind == Stroke::Kind::Box ||
                o.kind == Stroke::Kind::LineControl || dot(o, tol) || !overlaps(o.reach, s.reach))
                continue;
            bool hit = false;
            for (const auto& a : s.segments) {
                for (const auto& b : o.segments) {
                    double ta = 0;
                    if (!crossing(a, b, ta)) continue;
                    const pm::Point2 at{a.a.x + ta * (a.b.x - a.a.x), a.a.y + ta * (a.b.y - a.a.y)};
                    // Where it starts it meets what it points at.
                    if (std::hypot(at.x - from.x, at.y - from.y) < 1.0) continue;
                    hit = true;
                    break;
                }
                if (hit) break;
            }
            if (!hit) continue;
            if (!firstCrossed) firstCrossed = &o;
            ++crossed;
        }
        if (crossed > 0)
            out.push_back({Fault::LeaderAcrossCurve, s.first,
                           s.what + ", the leader of " + label.what + ": crosses " + std::to_string(crossed) +
                               (crossed == 1 ? " curve, " : " curves, the first ") + firstCrossed->what});
    }
}

}  // namespace layout
