/*
 * Works out, in page millimetres with y running down, the rectangles that drawn primitives, dumped
 * controls and their captions take up. Text is measured on a grid of half-em cells, so a box
 * follows from character counts and point size, not from glyph outlines. A caption goes from its
 * control's box to a usable room, then to a starting point for each line, and from there to ink
 * and word boxes. Primitives take a shorter path by kind. Nothing is kept between calls, and text
 * with no visible character yields no box.
 */
#include "layout_check/text_boxes.h"

#include <numbers>
#include <algorithm>
#include <cmath>

#include "pm/text_metrics.h"

namespace layout {

namespace {

constexpr double kPixel = 25.4 / 96.0;  // one 96-dpi pixel in mm

// Turned a quarter, a full-width glyph spans across its cell's height only
// its body, about three fifths of the em.
constexpr double kVerticalTrim = 0.2;

bool blank(char32_t c) { return c == U' ' || c == U'\u3000' || c == U'\t'; }

// Width in half-em cells. Blanks count too: U+3000 takes two cells unless the metrics call it
// half-width.
int cells(char32_t c) { return pm::isHalfWidth(c) ? 1 : 2; }

// The smallest box around some points; none for no points.
std::optional<Box> around(const std::vector<pm::Point2>& pts) {
    if (pts.empty()) return std::nullopt;
    Box b{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
    for (const auto& q : pts) {
        b.x0 = std::min(b.x0, q.x);
        b.y0 = std::min(b.y0, q.y);
        b.x1 = std::max(b.x1, q.x);
        b.y1 = std::max(b.y1, q.y);
    }
    return b;
}

}  // namespace

// Boxes that don't meet give an inverted result, not an empty one: x 0–5 clipped to 8–10 returns
// x0 = 8, x1 = 5. Compare the edges before using a width or height.
Box clipTo(const Box& b, const Box& to) {
    return {std::max(b.x0, to.x0), std::max(b.y0, to.y0), std::min(b.x1, to.x1), std::min(b.y1, to.y1)};
}

// Outer blanks are left out of the box but still push it right; inner blanks stay inside. For " 47
// " before is 1 and inked is 2, so the box runs from x + 1 cell to x + 3 cells.
std::optional<Box> inkBox(const std::string& text, double pointSize, double x, double y) {
    std::vector<char32_t> cps;
    for (char32_t c : pm::codePoints(text))
        if (c != U'\r' && c != U'\n') cps.push_back(c);  // drawn without a break, taking no cell
    std::size_t first = 0, last = cps.size();
    while (first < last && blank(cps[first])) ++first;
    while (last > first && blank(cps[last - 1])) --last;
    if (first == last) return std::nullopt;
    int before = 0, inked = 0;
    for (std::size_t i = 0; i < first; ++i) before += cells(cps[i]);
    for (std::size_t i = first; i < last; ++i) inked += cells(cps[i]);
    const double cell = pm::emMillimetres(pointSize) / 2;
    return Box{x + before * cell, y, x + (before + inked) * cell, y + pm::textHeight(pointSize)};
}

// Splits at blanks on the same cell grid as inkBox: "ab c" gives cells 0–2 and 3–4.
std::vector<Box> wordBoxes(const std::string& text, double pointSize, double x, double y) {
    std::vector<Box> out;
    const double cell = pm::emMillimetres(pointSize) / 2;
    const double bottom = y + pm::textHeight(pointSize);
    int at = 0;
    std::optional<int> start;
    for (char32_t c : pm::codePoints(text)) {
        if (c == U'\r' || c == U'\n') continue;
        if (blank(c)) {
            // at has not yet moved past the blank, so the word ends where the blank begins.
            if (start) out.push_back({x + *start * cell, y, x + at * cell, bottom});
            start.reset();
        } else if (!start) {
            start = at;
        }
        at += cells(c);
    }
    // A word running to the end of the text has no blank to close it.
    if (start) out.push_back({x + *start * cell, y, x + at * cell, bottom});
    return out;
}

std::vector<Box> wordBoxes(const pm::Primitive& p) {
    auto words = wordBoxes(p.text, p.font.size, p.x1, p.y1);
    if (p.font.vertical()) {
        const double trim = kVerticalTrim * pm::emMillimetres(p.font.size);
        for (Box& b : words) {
            b.y0 += trim;
            b.y1 -= trim;
        }
    }
    return words;
}

// A Line's ends are relative to its container, whose page origin is pageLeft - left: 12 - 2 puts
// it at 10. The ends may come in either order, hence the min and max.
Box controlBox(const DumpedControl& c) {
    if (c.kind == "Line") {
        const double ox = c.pageLeft - c.left, oy = c.pageTop - c.top;
        return {ox + std::min(c.x1, c.x2), oy + std::min(c.y1, c.y2), ox + std::max(c.x1, c.x2),
                oy + std::max(c.y1, c.y2)};
    }
    return {c.pageLeft, c.pageTop, c.pageLeft + c.width, c.pageTop + c.height};
}

// The ink is not clipped to the room, so a caller can compare the two to find a caption that is
// too wide. A text box 6.00 mm wide leaves 4.41 mm of room.
std::vector<CaptionLine> captionLines(const DumpedControl& c) {
    std::vector<CaptionLine> out;
    if (c.text.empty()) return out;
    const Box r = controlBox(c);
    const double em = pm::emMillimetres(c.font.size);
    std::vector<std::string> lines = pm::splitLines(c.text);
    Box room = r;
    double top = r.y0;
    std::string align = c.align;
    if (c.kind == "TextBox") {
        room.x0 += 3 * kPixel;  // border and margin
        room.x1 -= 3 * kPixel;
        // A single line is centred in height; several start below the top margin.
        top = lines.size() == 1 ? (r.y0 + r.y1) / 2 - em / 2 : r.y0 + 3 * kPixel;
    } else if (c.kind == "CommandButton") {
        top = (r.y0 + r.y1) / 2 - lines.size() * em / 2;
        align = "center";
    } else if (c.kind == "OptionButton" || c.kind == "CheckBox") {
        room.x0 += 18 * kPixel;  // the mark and its gap
        top = (r.y0 + r.y1) / 2 - lines.size() * em / 2;
        align = "left";
    } else if (c.kind == "Frame") {
        room.x0 += 7 * kPixel;
        // A frame shows one caption line, set at its top edge.
        lines.resize(1);
        align = "left";
    } else if (c.kind != "Label") {
        return out;
    }
    for (const auto& line : lines) {
        const double w = pm::textWidth(line, c.font.size);
        const double x = align == "center" ? (room.x0 + room.x1) / 2 - w / 2 : align == "right" ? room.x1 - w : room.x0;
        if (auto ink = inkBox(line, c.font.size, x, top))
            out.push_back({line, *ink, room, wordBoxes(line, c.font.size, x, top)});
        // Blank lines yield no entry but still take their row, so later lines keep their place.
        top += em;
    }
    return out;
}

std::optional<Box> extent(const pm::Primitive& p) {
    using K = pm::Primitive::Kind;
    switch (p.kind) {
        case K::Line:
        case K::Point:
        case K::Box:
        case K::FilledBox:
            return Box{std::min(p.x1, p.x2), std::min(p.y1, p.y2), std::max(p.x1, p.x2), std::max(p.y1, p.y2)};
        case K::Circle: return Box{p.x1 - p.radius, p.y1 - p.radius, p.x1 + p.radius, p.y1 + p.radius};
        case K::Arc:
        case K::FilledSector: {
            // The arc's ends and the compass points it passes (counter-clockwise, y down).
            double a0 = std::fmod(p.startAngle, 2 * std::numbers::pi), a1 = std::fmod(p.endAngle, 2 * std::numbers::pi);
            if (a0 < 0) a0 += 2 * std::numbers::pi;
            if (a1 < 0) a1 += 2 * std::numbers::pi;
            // Now a0 lies in [0, 2π) and a1 in (a0, a0 + 2π]. Equal ends therefore become a full
            // turn, and 300° to 60° becomes 300° to 420°.
            if (a1 <= a0) a1 += 2 * std::numbers::pi;
            auto at = [&](double a) { return pm::Point2{p.x1 + p.radius * std::cos(a), p.y1 - p.radius * std::sin(a)}; };
            std::vector<pm::Point2> pts{at(a0), at(a1)};
            // a1 stays below 4π, so k up to 8 is enough. For 300° to 420° only k = 4 (360°) falls
            // between, adding the rightmost point that neither end reaches.
            for (int k = 0; k <= 8; ++k)
                if (k * std::numbers::pi / 2 > a0 && k * std::numbers::pi / 2 < a1) pts.push_back(at(k * std::numbers::pi / 2));
            // A sector's straight edges meet at the centre, which can lie outside the box of the
            // arc alone.
            if (p.kind == K::FilledSector) pts.push_back({p.x1, p.y1});
            return around(pts);
        }
        case K::FilledPolygon: return around(p.points);
        case K::Text: {
            auto ink = inkBox(p.text, p.font.size, p.x1, p.y1);
            // Turned a quarter, a full-width glyph spans across its cell's
            // height only its body, about three fifths of the em: labels set
            // up the page a glyph at a time stand closer than a cell.
            if (ink && p.font.vertical()) {
                const double trim = kVerticalTrim * pm::emMillimetres(p.font.size);
                ink->y0 += trim;
                ink->y1 -= trim;
            }
            return ink;
        }
    }
    return std::nullopt;
}

}  // namespace layout
