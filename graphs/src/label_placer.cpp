#include "graphs/label_placer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "drawing/leaders.h"
#include "drawing/line_type.h"
#include "fw/state.h"
#include "graphs/axes_state.h"
#include "graphs/markers.h"
#include "graphs/plot_clip.h"
#include "label_shape.h"
#include "mapping.h"
#include "pm/text_metrics.h"

namespace graphs {
namespace {

// How far a leader grows per try, mm.
constexpr double kLeaderStep = 0.5;
// Boxes that only touch do not overlap.
constexpr double kTouch = 1e-6;
// Room kept between two texts, mm, so that a rule does not sit on the text
// below it.
constexpr double kGap = 0.4;
// The count of a place whose text lands on another label.
constexpr int kBlocked = std::numeric_limits<int>::max();
// The angles tried last, all round the point, degrees apart.
constexpr int kAngleStep = 15;
// The longest leader a label gets, mm: a longer one is hard to follow back
// to its point.
constexpr double kLongestLeader = 30;
// Where a label with no clear place at its curve's end tries along the
// curve instead: points this far apart, mm, up to kAlongCurve back from the
// end, each with leaders in steps of kAnchorLeaderStep and angles
// kAnchorAngleStep apart.
constexpr double kAnchorStep = 3;
constexpr double kAlongCurve = 60;
constexpr double kAnchorLeaderStep = 1;
constexpr int kAnchorAngleStep = 30;
// Half the side of the square kept clear around a label's dot, mm.
constexpr double kDot = 0.5;
// What a line (a curve or a leader) through a label's characters or a dot
// under them counts against the conflicts that leave the text readable (a
// leader across a curve or another leader): any number of those is better
// than one of it.
constexpr int kStruck = 1000;
// A rule nearer than this to the side of a word, or to the top or the foot
// of its glyphs, runs along the text (a cell's blank and a little more),
// mm; one that overlaps the word by less than kRuleOverlap only touches it.
constexpr double kRuleRoom = 0.3;
constexpr double kRuleOverlap = 0.3;
// The glyph band of the page font in its cell: from the top of a
// full-width glyph down to the baseline, as parts of the cell's height.
constexpr double kGlyphTop = 0.05;
constexpr double kBaseline = 0.88;

detail::Axes axes(LabelPlacer::Scale scale) {
    switch (scale) {
        case LabelPlacer::Scale::Linear: return detail::Axes::Linear;
        case LabelPlacer::Scale::SemiLog: return detail::Axes::SemiLog;
        default: return detail::Axes::LogLog;
    }
}

PageBox textBox(const detail::LabelShape& s) { return {s.left(), s.top(), s.boxRight(), s.bottom()}; }

// Where the characters of a label stand: the text is drawn with a blank
// before it (and the blanks the text itself starts with), from the top of
// its box down to 0.5 mm above the rule. A leader that only clips the
// blanks or the rule of another label (as those of a fan of labels do)
// leaves its text readable.
PageBox glyphBox(const pm::Page& page, const detail::LabelShape& s, const std::string& text) {
    const std::string blanks(1 + std::min(text.find_first_not_of(' '), text.size()), ' ');
    return {s.left() + page.textWidth(blanks), s.top(), s.boxRight(), s.bottom() - 0.5};
}

bool overlap(const PageBox& a, const PageBox& b, double gap = 0) {
    return a.left < b.right + gap - kTouch && b.left < a.right + gap - kTouch && a.top < b.bottom + gap - kTouch &&
           b.top < a.bottom + gap - kTouch;
}

bool inside(const PageBox& b, const PageBox& room) {
    return b.left >= room.left && b.right <= room.right && b.top >= room.top && b.bottom <= room.bottom;
}

// Whether the stroke from (x1, y1) to (x2, y2) runs through the inside of
// the box, kTouch in from its edges. A stroke wholly on the far side of an
// edge is known not to before the clipping: a search tries every label
// place against every stretch of the curves.
bool crosses(double x1, double y1, double x2, double y2, const PageBox& b) {
    const drawing::PageRect inner{b.left + kTouch, b.top + kTouch, b.right - kTouch, b.bottom - kTouch};
    if (std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2) &&
        (std::max(x1, x2) <= inner.left || std::min(x1, x2) >= inner.right || std::max(y1, y2) <= inner.top ||
         std::min(y1, y2) >= inner.bottom))
        return false;
    return drawing::strokeThrough(inner, x1, y1, x2, y2);
}

// Whether the strokes a-b and c-d cross each other; strokes that only
// meet at an end (two leaders from one point) do not.
bool strokesCross(const pm::Point2& a, const pm::Point2& b, const pm::Point2& c, const pm::Point2& d) {
    if (std::max(a.x, b.x) < std::min(c.x, d.x) || std::max(c.x, d.x) < std::min(a.x, b.x) ||
        std::max(a.y, b.y) < std::min(c.y, d.y) || std::max(c.y, d.y) < std::min(a.y, b.y))
        return false;
    auto side = [](const pm::Point2& p, const pm::Point2& q, const pm::Point2& r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    const double d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
    constexpr double kEps = 1e-9;
    return ((d1 > kEps && d2 < -kEps) || (d1 < -kEps && d2 > kEps)) &&
           ((d3 > kEps && d4 < -kEps) || (d3 < -kEps && d4 > kEps));
}

}  // namespace

PageBox frameRoom() { return {Waku_X1, Waku_Y2, Waku_X2, Waku_Y1}; }

LabelPlacer::LabelPlacer(PageBox room) : room_(room) {}

int LabelPlacer::conflicts(const detail::LabelShape& shape, float L, const PageBox& glyphs,
                           const std::vector<detail::WordSpan>& words, int limit) const {
    const PageBox box = textBox(shape);
    if (!inside(box, room_)) return kBlocked;
    for (const Placed& p : placed_)
        if (overlap(box, p.box, kGap)) return kBlocked;
    for (const PageBox& t : texts_)
        if (overlap(box, t, kGap)) return kBlocked;
    for (const Segment& s : strokes_)
        if (crosses(s.x1, s.y1, s.x2, s.y2, box)) return kBlocked;
    // Past the limit the count goes no further: the place has lost.
    int n = 0;
    if (L > 0) {
        const pm::Point2 a = shape.point, b = shape.end;
        for (const Placed& p : placed_)
            if (crosses(a.x, a.y, b.x, b.y, p.glyphs) && (n += kStruck) > limit) return n;
        // A leader through a tick label or a title.
        for (const PageBox& t : texts_)
            if (crosses(a.x, a.y, b.x, b.y, t) && (n += kStruck) > limit) return n;
        // Two leaders that cross leave it open which label is whose; one
        // across the curves makes it hard to follow.
        for (const Segment& l : leaders_)
            if (strokesCross(a, b, {l.x1, l.y1}, {l.x2, l.y2}) && ++n > limit) return n;
        // Across another label's shelf it runs into that label's path.
        for (const Segment& l : shelves_)
            if (strokesCross(a, b, {l.x1, l.y1}, {l.x2, l.y2}) && ++n > limit) return n;
        for (const Segment& l : lines_)
            if (strokesCross(a, b, {l.x1, l.y1}, {l.x2, l.y2}) && ++n > limit) return n;
    }
    for (const pm::Point2& p : points_)
        if (p != shape.point && overlap(box, {p.x - kDot, p.y - kDot, p.x + kDot, p.y + kDot}) &&
            (n += kStruck) > limit)
            return n;
    // A curve through the characters makes them misread ("d =.65" read as
    // "d = 65"): each stretch of line under them counts.
    for (const Segment& s : lines_)
        if (crosses(s.x1, s.y1, s.x2, s.y2, glyphs) && (n += kStruck) > limit) return n;
    if (!rules_.empty()) n += rulesAlong(shape, words);
    return n;
}

int LabelPlacer::rulesAlong(const detail::LabelShape& shape, const std::vector<detail::WordSpan>& words) const {
    // The text's cells: from the top of its box down one line.
    const double top = shape.top(), bottom = top + shape.height;
    const double bandTop = top + kGlyphTop * shape.height, baseline = top + kBaseline * shape.height;
    auto near = [](double v, double edge) { return std::abs(v - edge) < kRuleRoom; };
    int n = 0;
    for (const Segment& r : rules_) {
        const bool upright = std::abs(r.x1 - r.x2) < 0.01;
        for (const detail::WordSpan& w : words) {
            const double x0 = shape.left() + w.from, x1 = shape.left() + w.to;
            bool along = false;
            if (upright) {
                const double y0 = std::min(r.y1, r.y2), y1 = std::max(r.y1, r.y2);
                along = std::min(y1, bottom) - std::max(y0, top) > kRuleOverlap && (near(r.x1, x0) || near(r.x1, x1));
            } else {
                const double rx0 = std::min(r.x1, r.x2), rx1 = std::max(r.x1, r.x2);
                along = std::min(rx1, x1) - std::max(rx0, x0) > kRuleOverlap && (near(r.y1, bandTop) || near(r.y1, baseline));
            }
            if (along) {
                ++n;
                break;
            }
        }
    }
    return n;
}

void LabelPlacer::keepClear(float X, float Y) {
    if (mappable(X, Y)) points_.push_back(detail::mapPoint(axes(scale_), X, Y));
}

void LabelPlacer::keepClear(float X1, float Y1, float X2, float Y2) {
    if (!mappable(X1, Y1) || !mappable(X2, Y2)) return;
    const pm::Point2 a = detail::mapPoint(axes(scale_), X1, Y1);
    const pm::Point2 b = detail::mapPoint(axes(scale_), X2, Y2);
    lines_.push_back({a.x, a.y, b.x, b.y});
}

void LabelPlacer::keepOffTexts() {
    const pm::Page* page = fw::PubObj;
    if (!page) return;
    // Texts outside the room as well: a leader keeps off them.
    auto keep = [&](const PageBox& box) { texts_.push_back(box); };
    for (const pm::Primitive& p : page->displayList()) {
        if (p.kind != pm::Primitive::Kind::Text || p.text.empty()) continue;
        const pm::TextBlock block = pm::measureBlock(p.text, p.font.size);
        keep({p.x1, p.y1, p.x1 + block.width, p.y1 + block.height});
    }
    // Labels of the window that stand over the chart (a remark).
    for (const auto& c : page->controls())
        if (c->kind() == pm::ControlKind::Label && c->shown() && !c->text().empty())
            keep({c->pageLeft(), c->pageTop(), c->pageLeft() + c->width(), c->pageTop() + c->height()});
}

void LabelPlacer::keepOffRules() {
    const pm::Page* page = fw::PubObj;
    if (!page) return;
    for (const pm::Primitive& p : page->displayList()) {
        if (p.colour == pm::kWhite) continue;
        auto keep = [&](double x1, double y1, double x2, double y2) {
            if (std::abs(x1 - x2) < 0.01 || std::abs(y1 - y2) < 0.01) rules_.push_back({x1, y1, x2, y2});
        };
        if (p.kind == pm::Primitive::Kind::Line) {
            keep(p.x1, p.y1, p.x2, p.y2);
        } else if (p.kind == pm::Primitive::Kind::Box) {
            keep(p.x1, p.y1, p.x2, p.y1);
            keep(p.x1, p.y2, p.x2, p.y2);
            keep(p.x1, p.y1, p.x1, p.y2);
            keep(p.x2, p.y1, p.x2, p.y2);
        }
    }
}

std::vector<pm::Point2> LabelPlacer::alongCurve(pm::Point2 end) const {
    // The curve's stretches in order back from its end: each one the
    // stretch kept clear that ends where the last one began.
    std::vector<pm::Point2> anchors;
    pm::Point2 at = end;
    double walked = 0, next = kAnchorStep;
    std::vector<bool> used(lines_.size(), false);
    while (walked < kAlongCurve) {
        std::size_t found = lines_.size();
        for (std::size_t i = 0; i < lines_.size(); ++i)
            if (!used[i] && lines_[i].x2 == at.x && lines_[i].y2 == at.y && (lines_[i].x1 != at.x || lines_[i].y1 != at.y)) {
                found = i;
                break;
            }
        if (found == lines_.size()) break;
        used[found] = true;
        const Segment& l = lines_[found];
        const double length = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
        while (next <= walked + length && next <= kAlongCurve) {
            const double t = (next - walked) / length;
            anchors.push_back({l.x2 + t * (l.x1 - l.x2), l.y2 + t * (l.y1 - l.y2)});
            next += kAnchorStep;
        }
        walked += length;
        at = {l.x1, l.y1};
    }
    return anchors;
}

void LabelPlacer::place(float& X, float& Y, float& L, float& Angle, const std::string& Text, bool movable) {
    const pm::Page* page = fw::PubObj;
    // A point the axes cannot take is left to the marker routine's message.
    if (!page || !mappable(X, Y)) return;
    pm::Point2 P = detail::mapPoint(axes(scale_), X, Y);
    auto shapeAt = [&](pm::Point2 at, float length, float angle) {
        return detail::labelShape(*page, at, length, angle, Text);
    };
    // The same label at the same point lies on the one before.
    for (const Placed& p : placed_)
        if (p.text == Text && p.point == P) {
            L = p.L;
            Angle = p.angle;
            const Placed same = p;
            placed_.push_back(same);
            return;
        }
    // The leader asked for, then longer ones at the same angle and at the
    // mirrored one, up to the longest leader; if none of those is free of
    // every conflict, the same with the shoulder turned the other way. Of
    // the places whose text is clear of the others, the one with the fewest
    // conflicts wins; between equals, the nearest: the least added leader,
    // the angle asked for on a tie.
    auto glyphsOf = [&](const detail::LabelShape& s) { return glyphBox(*page, s, Text); };
    const std::vector<detail::WordSpan> words = detail::wordSpans(*page, " " + Text);
    const float base = std::max(L, 0.0f);
    double longest = std::max(kLongestLeader, static_cast<double>(base));
    const pm::Point2 end = P;
    const float askedX = X, askedY = Y;
    detail::LabelShape best = shapeAt(P, L, Angle);
    int fewest = conflicts(best, L, glyphsOf(best), words);
    float bestL = L, bestAngle = Angle;
    double cost = 0;
    std::vector<float> tried{Angle};
    auto search = [&](float angle, double most) {
        const bool asked = std::fmod(angle - Angle, 360.0f) == 0;
        if (!asked && std::ranges::any_of(tried, [&](float t) { return std::fmod(angle - t, 360.0f) == 0; })) return;
        tried.push_back(angle);
        most = std::min(most, longest - base);
        for (int k = asked ? 1 : 0; k * kLeaderStep <= most; ++k) {
            const auto length = static_cast<float>(base + k * kLeaderStep);
            const detail::LabelShape s = shapeAt(P, length, angle);
            const int n = conflicts(s, length, glyphsOf(s), words, fewest);
            if (n == kBlocked || n > fewest) continue;
            const double c = length - base;
            if (n == fewest && c >= cost) continue;
            best = s, fewest = n, cost = c, bestL = length, bestAngle = angle;
        }
    };
    if (fewest != 0) {
        search(Angle, longest);
        search(-Angle, longest);
    }
    if (fewest != 0) {
        // A place on the other side, then at any angle, with a leader up to
        // the longest one.
        const double most = longest;
        search(180 - Angle, most);
        search(180 + Angle, most);
        for (int k = 1; fewest != 0 && k < 360 / kAngleStep; ++k) search(Angle + k * kAngleStep, most);
    }
    // Still meeting something at the curve's end: the label may stand at a
    // point further back along its curve, the nearest one that does better.
    if (fewest != 0 && movable) {
        // The first place at this point with fewer conflicts than found so
        // far, by angle from the one asked for, then by leader length.
        auto tryAt = [&](pm::Point2 at) {
            for (int a = 0; a < 360; a += kAnchorAngleStep)
                for (double length = kAnchorLeaderStep; length <= kLongestLeader; length += kAnchorLeaderStep) {
                    const auto angle = static_cast<float>(Angle + a);
                    const auto l = static_cast<float>(length);
                    const detail::LabelShape s = shapeAt(at, l, angle);
                    const int n = conflicts(s, l, glyphsOf(s), words, fewest - 1);
                    if (n == kBlocked || n >= fewest) continue;
                    best = s, fewest = n, bestL = l, bestAngle = angle, P = at;
                    if (n == 0) return;
                }
        };
        for (const pm::Point2& at : alongCurve(end)) {
            tryAt(at);
            if (fewest == 0) break;
        }
    }
    // A text still struck by a line or a dot: a clear text matters more
    // than a short leader, so the label may reach from its curve's end
    // across the room, as far as it must to stand clear.
    if (fewest >= kStruck) {
        const pm::Point2 anchored = P;
        const double reach = std::hypot(room_.right - room_.left, room_.bottom - room_.top);
        P = end;
        longest = std::max(reach, longest);
        tried.clear();
        cost = -1;  // only a place with fewer conflicts replaces the one found
        const int before = fewest;
        for (float a : {Angle, -Angle, 180 - Angle, 180 + Angle}) search(a, reach);
        for (int k = 1; fewest >= kStruck && k < 360 / kAngleStep; ++k) search(Angle + k * kAngleStep, reach);
        if (fewest == before) P = anchored;
    }
    if (P != end) {
        const detail::DataPoint d = detail::unmapPoint(axes(scale_), P);
        X = d.X, Y = d.Y;
    } else {
        X = askedX, Y = askedY;
    }
    // With no place clear of the others, the label stays where it was asked for.
    if (fewest == kBlocked) best = shapeAt(P, L, Angle), bestL = L, bestAngle = Angle;
    L = bestL;
    Angle = bestAngle;
    placed_.push_back({textBox(best), glyphsOf(best), Text, P, L, Angle});
    if (L > 0) {
        strokes_.push_back({best.point.x, best.point.y, best.end.x, best.end.y});
        leaders_.push_back({best.point.x, best.point.y, best.end.x, best.end.y});
        points_.push_back(best.point);
    }
    strokes_.push_back({best.end.x, best.end.y, best.ruleEnd, best.end.y});
    shelves_.push_back({best.end.x, best.end.y, best.ruleEnd, best.end.y});
}

void LabelPlacer::reserve(float X, float Y, float& L, float& Angle, const std::string& Text) {
    // The caller draws at its own point: the label stays at it.
    place(X, Y, L, Angle, Text, false);
}

std::vector<PageBox> LabelPlacer::boxes() const {
    std::vector<PageBox> out;
    for (const Placed& p : placed_) out.push_back(p.box);
    return out;
}

void LabelPlacer::Grid_LL_M(float X, float Y, float L, float Angle, const std::string& Text) {
    place(X, Y, L, Angle, Text);
    graphs::Grid_LL_M(X, Y, L, Angle, Text);
}

void LabelPlacer::Grid_LL_M_Typ(float Typ, float X, float Y, float L, float Angle, const std::string& Text) {
    // Measured in the line type's font, as the label is drawn.
    drawing::gFont_Typ(Typ);
    place(X, Y, L, Angle, Text);
    graphs::Grid_LL_M_Typ(Typ, X, Y, L, Angle, Text);
}

void LabelPlacer::Grid_LL_M_Line(float X1, float Y1, float X2, float Y2, float L, float Angle,
                                 const std::string& Text) {
    // Grid_Area is empty before any axes: the line is drawn whole then.
    if (mappable(X1, Y1) && mappable(X2, Y2) && !Grid_Area.empty()) {
        const pm::Point2 end = detail::mapPoint(axes(scale_), X2, Y2);
        const auto shown = clipSegment(Grid_Area, detail::mapPoint(axes(scale_), X1, Y1), end);
        if (!shown) return;
        if (shown->to != end) {
            const detail::DataPoint at = detail::unmapPoint(axes(scale_), shown->to);
            X2 = at.X, Y2 = at.Y;
        }
    }
    Grid_LL_M(X2, Y2, L, Angle, Text);
}

LabelPlacer::LabelPlacer(PageBox room, Scale scale) : scale_(scale), room_(room) {}

bool LabelPlacer::mappable(float X, float Y) const {
    switch (scale_) {
        case Scale::Linear: return std::isfinite(X) && std::isfinite(Y);
        case Scale::SemiLog: return std::isfinite(X) && Y > 0;
        default: return X > 0 && Y > 0;
    }
}

void LabelPlacer::Grid_D_M(float X, float Y, float L, float Angle, const std::string& Text) {
    place(X, Y, L, Angle, Text);
    graphs::Grid_D_M(X, Y, L, Angle, Text);
}

}  // namespace graphs

namespace graphs {

void LabelPlacer::Grid_DL_M(float X, float Y, float L, float Angle, const std::string& Text) {
    place(X, Y, L, Angle, Text);
    graphs::Grid_DL_M(X, Y, L, Angle, Text);
}

}  // namespace graphs
