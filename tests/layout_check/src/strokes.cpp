/*
 * Turns the page's lines, boxes, arcs, fills and Line controls into strokes made of straight
 * segments, so that curved and straight shapes can be measured alike. strokesOf joins touching
 * lines of one pen into a single stroke and cuts arcs into chords, then gives each stroke its
 * reach, visibility and description. clip and insideFill answer where a segment or point lies
 * against a box or a fill. Outlines and insideFill both take a sector's angles from arcSpan, so
 * they agree on where it begins and ends.
 */
#include "layout_check/strokes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "layout_check/describe.h"
#include "layout_check/page_texts.h"

namespace layout {

namespace {

using K = pm::Primitive::Kind;

// The tolerance is per axis: ends 0.01 apart still meet, ends 0.02 apart do not.
bool same(const pm::Point2& p, const pm::Point2& q) { return std::abs(p.x - q.x) < 0.011 && std::abs(p.y - q.y) < 0.011; }

bool samePen(const pm::Primitive& p, const pm::Primitive& q) {
    return p.colour == q.colour && p.width == q.width && p.style == q.style;
}

bool drawnVisibly(const pm::Primitive& p) { return p.style != pm::LineStyle::Transparent && !invisibleOnPage(p.colour); }

// Needs at least one segment, as the box starts from the first one's start.
Box reachOf(const std::vector<Segment>& segs) {
    Box b{segs[0].a.x, segs[0].a.y, segs[0].a.x, segs[0].a.y};
    for (const auto& s : segs)
        for (const auto& q : {s.a, s.b}) {
            b.x0 = std::min(b.x0, q.x);
            b.y0 = std::min(b.y0, q.y);
            b.x1 = std::max(b.x1, q.x);
            b.y1 = std::max(b.y1, q.y);
        }
    return b;
}

// An arc (or circle) as chords no further than 0.02 mm from it.
std::vector<Segment> arcChords(double cx, double cy, double radius, double a0, double a1) {
    std::vector<Segment> out;
    // The floor keeps the division below from meeting a zero radius.
    const double r = std::max(radius, 0.01);
    // A chord over the angle s strays r * (1 - cos(s / 2)) from the arc; solving that for 0.02
    // gives the step. Small arcs are held to 10 degrees instead. At radius 100 the step is about
    // 0.04 radians, so a full circle takes 158 chords.
    const double step = std::min(std::numbers::pi / 18, 2 * std::acos(std::max(-1.0, 1 - 0.02 / r)));
    // A circle far larger than the page (a flat bow) keeps a bounded
    // number of chords: off the page their error does not matter.
    constexpr double kMostChords = 4096;
    const int n = static_cast<int>(std::clamp(std::ceil((a1 - a0) / step), 1.0, kMostChords));
    // Angles grow counterclockwise while y grows down the page, hence the minus.
    auto at = [&](double a) { return pm::Point2{cx + r * std::cos(a), cy - r * std::sin(a)}; };
    for (int k = 0; k < n; ++k) out.push_back({at(a0 + (a1 - a0) * k / n), at(a0 + (a1 - a0) * (k + 1) / n)});
    return out;
}

// Gives a span with a1 above a0. Equal angles mean a full circle, and an arc passing 0 degrees has
// its end raised by a turn: 350 to 10 becomes 350 to 370. The slivers that markSplitArcSlivers
// widened are well above the 1e-9 limit, so they stay slivers.
void arcSpan(const pm::Primitive& p, double& a0, double& a1) {
    a0 = 0;
    a1 = 2 * std::numbers::pi;
    if (std::abs(p.endAngle - p.startAngle) > 1e-9) {
        a0 = p.startAngle;
        a1 = p.endAngle;
        while (a1 <= a0) a1 += 2 * std::numbers::pi;
    }
}

std::vector<Segment> boxEdges(double x1, double y1, double x2, double y2) {
    const pm::Point2 c[] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    std::vector<Segment> out;
    for (int k = 0; k < 4; ++k) out.push_back({c[k], c[(k + 1) % 4]});
    return out;
}

std::vector<Segment> outline(const pm::Primitive& p) {
    switch (p.kind) {
        case K::FilledBox: return boxEdges(p.x1, p.y1, p.x2, p.y2);
        case K::FilledPolygon: {
            std::vector<Segment> out;
            for (std::size_t k = 0; k < p.points.size(); ++k) out.push_back({p.points[k], p.points[(k + 1) % p.points.size()]});
            return out;
        }
        case K::FilledSector: {
            double a0 = 0, a1 = 0;
            arcSpan(p, a0, a1);
            auto out = arcChords(p.x1, p.y1, p.radius, a0, a1);
            // A partial sector is closed by two radii, centre to arc start and arc end to centre;
            // a full one has no straight sides.
            if (a1 - a0 < 2 * std::numbers::pi - 1e-9) {
                const pm::Point2 c{p.x1, p.y1};
                out.insert(out.begin(), Segment{c, out.front().a});
                out.push_back({out.back().b, c});
            }
            return out;
        }
        default: return {};
    }
}

}  // namespace

double Segment::length() const { return std::hypot(b.x - a.x, b.y - a.y); }

double Stroke::length() const {
    double n = 0;
    for (const auto& s : segments) n += s.length();
    return n;
}

// A horizontal or vertical line standing alone. A joined run does not count, even if all its
// pieces lie on one straight line.
bool Stroke::rule() const {
    return (kind == Kind::Lines || kind == Kind::LineControl) && segments.size() == 1 &&
           (std::abs(segments[0].a.x - segments[0].b.x) < 0.01 || std::abs(segments[0].a.y - segments[0].b.y) < 0.01);
}

std::vector<Stroke> strokesOf(const PageDump& page) {
    std::vector<Stroke> out;
    const auto& drawing = page.drawing;
    // Moves the stroke into the list, so every other field must be set before the call, and
    // segments must not be empty.
    auto finish = [&](Stroke& s, const char* name) {
        s.reach = reachOf(s.segments);
        s.what = std::string(name) + " at " + span(s.reach) + " (line " + std::to_string(s.first) +
                 (s.last != s.first ? "–" + std::to_string(s.last) : "") + ")";
        out.push_back(std::move(s));
    };
    for (std::size_t k = 0; k < drawing.size(); ++k) {
        const pm::Primitive& p = drawing[k].shape;
        Stroke s;
        s.first = s.last = drawing[k].line;
        switch (p.kind) {
            case K::Line: {
                // A run of lines, each from where the one before ended with
                // the same pen; the dots a curve plots at its joints are no break.
                s.kind = Stroke::Kind::Lines;
                s.visible = drawnVisibly(p);
                s.segments.push_back({{p.x1, p.y1}, {p.x2, p.y2}});
                std::size_t j = k + 1;
                while (j < drawing.size()) {
                    const pm::Primitive& q = drawing[j].shape;
                    if (q.kind == K::Point && same({q.x1, q.y1}, s.segments.back().b)) {
                        ++j;
                        continue;
                    }
                    if (q.kind != K::Line || !samePen(p, q) || !same({q.x1, q.y1}, s.segments.back().b)) break;
                    s.segments.push_back({{q.x1, q.y1}, {q.x2, q.y2}});
                    s.last = drawing[j].line;
                    // Leaves k on the last line taken, so the outer loop resumes after it. With
                    // lines at 4 and 6 and a joint dot at 5, k becomes 6 and the next shape looked
                    // at is 7.
                    k = j++;
                }
                // A run that comes back to its start is closed; a single line is open even when
                // its ends coincide.
                s.open = !same(s.start(), s.end()) || s.segments.size() == 1;
                finish(s, s.segments.size() > 1 ? "lines" : "line");
                break;
            }
            case K::Box:
                s.kind = Stroke::Kind::Box;
                s.visible = drawnVisibly(p);
                s.segments = boxEdges(p.x1, p.y1, p.x2, p.y2);
                finish(s, "box");
                break;
            case K::Arc:
            case K::Circle: {
                s.kind = p.kind == K::Arc ? Stroke::Kind::Arc : Stroke::Kind::Circle;
                s.visible = drawnVisibly(p);
                s.radius = p.radius;
                double a0 = 0, a1 = 0;
                // An arc with equal ends comes back as a full turn and so counts as closed below.
                // A circle has no angles of its own to read.
                if (p.kind == K::Arc) arcSpan(p, a0, a1);
                else a1 = 2 * std::numbers::pi;
                s.segments = arcChords(p.x1, p.y1, p.radius, a0, a1);
                s.open = a1 - a0 < 2 * std::numbers::pi - 1e-9;
                finish(s, p.kind == K::Arc ? "arc" : "circle");
                break;
            }
            case K::FilledBox:
            case K::FilledPolygon:
            case K::FilledSector:
                s.kind = Stroke::Kind::FillOutline;
                s.fill = true;
                s.visible = !invisibleOnPage(p.colour);
                s.segments = outline(p);
                // A polygon without corners has no outline, and reachOf could not measure it.
                if (s.segments.empty()) break;
                finish(s, p.kind == K::FilledBox ? "fill-box" : p.kind == K::FilledPolygon ? "fill-polygon" : "fill-sector");
                break;
            default: break;
        }
    }
    for (int i = 0; i < static_cast<int>(page.controls.size()); ++i) {
        const DumpedControl& c = page.controls[i];
        if (c.kind != "Line") continue;
        Stroke s;
        s.kind = Stroke::Kind::LineControl;
        s.control = i;
        s.first = s.last = c.line;
        s.open = true;
        s.visible = !invisibleOnPage(c.fore);
        // The page place less the control's own place is the sum of its holders' origins. A line
        // with left 3 in a frame at 10 has pageLeft 13, so ox is 10 and an x1 of 3 lands at 13.
        const double ox = c.pageLeft - c.left, oy = c.pageTop - c.top;
        s.segments.push_back({{ox + c.x1, oy + c.y1}, {ox + c.x2, oy + c.y2}});
        s.reach = reachOf(s.segments);
        s.what = describe(c, page);
        out.push_back(std::move(s));
    }
    return out;
}

// Finds the part of s inside b as fractions of its length, each box side narrowing the range. A
// segment from 0,5 to 10,5 against a box spanning 2 to 6 across gives 0.2 to 0.6. Touching the box
// at a single point returns false, and t0 and t1 mean nothing then.
bool clip(const Segment& s, const Box& b, double& t0, double& t1) {
    t0 = 0;
    t1 = 1;
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {s.a.x - b.x0, b.x1 - s.a.x, s.a.y - b.y0, b.y1 - s.a.y};
    for (int k = 0; k < 4; ++k) {
        // The segment runs parallel to this side: it is either wholly beyond it or not limited by
        // it. Skipping it also avoids dividing by almost zero.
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

bool insideFill(const pm::Primitive& f, const pm::Point2& q) {
    constexpr double kEdge = 1e-6;
    switch (f.kind) {
        case K::FilledBox:
            // The two corners may come in any order.
            return q.x >= std::min(f.x1, f.x2) - kEdge && q.x <= std::max(f.x1, f.x2) + kEdge &&
                   q.y >= std::min(f.y1, f.y2) - kEdge && q.y <= std::max(f.y1, f.y2) + kEdge;
        case K::FilledPolygon: {
            // Even-odd, as the page fills it.
            bool in = false;
            const auto& pts = f.points;
            for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                // Counting one end of an edge and not the other keeps a corner level with q from
                // being counted twice. It also rules out horizontal edges, so the division never
                // has a zero divisor.
                if ((pts[i].y > q.y) != (pts[j].y > q.y) &&
                    q.x < (pts[j].x - pts[i].x) * (q.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                    in = !in;
            }
            return in;
        }
        case K::FilledSector: {
            // Flipped to match the angles, which grow counterclockwise.
            const double dx = q.x - f.x1, dy = f.y1 - q.y;
            if (std::hypot(dx, dy) > f.radius + kEdge) return false;
            double a0 = 0, a1 = 0;
            arcSpan(f, a0, a1);
            if (a1 - a0 >= 2 * std::numbers::pi - 1e-9) return true;
            // atan2 gives -180 to 180 degrees, so the angle is shifted into the turn that starts
            // at a0. For a sector from 350 to 370, a point at 5 becomes 365 and is inside, while
            // one at 20 becomes 380 and is not.
            double a = std::atan2(dy, dx);
            while (a < a0) a += 2 * std::numbers::pi;
            while (a >= a0 + 2 * std::numbers::pi) a -= 2 * std::numbers::pi;
            return a <= a1;
        }
        default: return false;
    }
}

}  // namespace layout
