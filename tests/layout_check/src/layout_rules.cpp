#include "layout_check/layout_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "layout_check/text_boxes.h"
#include "pm/text_metrics.h"

namespace layout {

namespace {

using K = pm::Primitive::Kind;

std::string mm(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", std::abs(v) < 0.005 ? 0.0 : v);
    return buf;
}

std::string shown(const std::string& text) {
    std::string out = "\"";
    const auto cps = pm::codePoints(text);
    constexpr std::size_t kLongest = 48;
    std::vector<char32_t> cut(cps.begin(), cps.begin() + std::min(cps.size(), kLongest));
    for (char c : pm::toUtf8(cut)) out += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
    return out + (cps.size() > kLongest ? "…\"" : "\"");
}

std::string span(const Box& b) { return mm(b.x0) + "–" + mm(b.x1) + " x " + mm(b.y0) + "–" + mm(b.y1); }

std::string describe(const DumpedControl& c, const PageDump& page) {
    std::string s = c.kind + " " + c.id;
    if (!c.text.empty()) s += " " + shown(c.text);
    const Box b = controlBox(c);
    s += " at " + span(b);
    if (c.frame >= 0) s += " in " + page.controls[c.frame].id;
    return s + " (line " + std::to_string(c.line) + ")";
}

const char* primitiveName(K k) {
    switch (k) {
        case K::Line: return "line";
        case K::Point: return "point";
        case K::Box: return "box";
        case K::FilledBox: return "fill-box";
        case K::Arc: return "arc";
        case K::Circle: return "circle";
        case K::FilledPolygon: return "fill-polygon";
        case K::FilledSector: return "fill-sector";
        case K::Text: return "text";
    }
    return "?";
}

std::string describe(const DumpedPrimitive& d, const Box& b) {
    std::string s = primitiveName(d.shape.kind);
    if (d.shape.kind == K::Text)
        s += " " + shown(d.shape.text) + " at " + mm(d.shape.x1) + "," + mm(d.shape.y1) + " (glyphs " + span(b) + ")";
    else
        s += " at " + span(b);
    return s + " (line " + std::to_string(d.line) + ")";
}

// Colours a text may be erased with: white and the window background.
bool invisibleOnPage(pm::Colour c) { return c == pm::kWhite || c == pm::kWindowBackground; }

// A text as the overlap rule sees it.
struct PlacedText {
    std::string text;
    Box ink;
    double cellsEnd;  // right end of its cells, blanks included
    std::string what;
    int line;
    int owner;  // control index, or -1 for the drawing
    double anchorX = 0, anchorY = 0;  // where it was printed
};

Box clipTo(const Box& b, const Box& to) {
    return {std::max(b.x0, to.x0), std::max(b.y0, to.y0), std::min(b.x1, to.x1), std::min(b.y1, to.y1)};
}

double overlapOf(double a0, double a1, double b0, double b1) { return std::min(a1, b1) - std::max(a0, b0); }

bool inside(const Box& b, const Box& in, double tol) {
    return b.x0 >= in.x0 - tol && b.y0 >= in.y0 - tol && b.x1 <= in.x1 + tol && b.y1 <= in.y1 + tol;
}

bool mostlyUnder(const Box& text, const Box& fill) {
    const Box in = clipTo(text, fill);
    return in.width() > 0 && in.height() > 0 && in.width() * in.height() >= 0.5 * text.width() * text.height();
}

// Texts of the drawing still seen at the end. A filled box drawn over most
// of a text erases it (pages clear a field that way before writing it
// anew), unless the box is the background of the text drawn next on it in
// another place: then the text under it is hidden by that label, which the
// overlap rule reports.
std::vector<PlacedText> drawnTexts(const PageDump& page) {
    std::vector<PlacedText> texts;
    const auto& drawing = page.drawing;
    for (std::size_t k = 0; k < drawing.size(); ++k) {
        const auto& p = drawing[k].shape;
        if (p.kind == K::FilledBox) {
            const auto fill = extent(p);
            std::optional<Box> label;
            if (k + 1 < drawing.size() && drawing[k + 1].shape.kind == K::Text) {
                const auto& next = drawing[k + 1].shape;
                if (auto ink = extent(next); ink && inside(*ink, *fill, 0.5)) label = Box{next.x1, next.y1, 0, 0};
            }
            std::erase_if(texts, [&](const PlacedText& t) {
                if (!mostlyUnder(t.ink, *fill)) return false;
                return !label || (std::abs(t.anchorX - label->x0) < 0.5 && std::abs(t.anchorY - label->y0) < 0.5);
            });
        }
        if (p.kind != K::Text || invisibleOnPage(p.colour)) continue;
        if (auto ink = extent(p))
            texts.push_back({p.text, *ink, p.x1 + pm::textWidth(p.text, p.font.size), describe(drawing[k], *ink),
                             drawing[k].line, -1, p.x1, p.y1});
    }
    return texts;
}

void checkOverlaps(const PageDump& page, const Tolerances& tol, std::vector<Violation>& out) {
    std::vector<PlacedText> texts = drawnTexts(page);
    for (int i = 0; i < static_cast<int>(page.controls.size()); ++i) {
        const DumpedControl& c = page.controls[i];
        for (const auto& line : captionLines(c)) {
            Box seen = clipTo(line.ink, controlBox(c));
            for (int f = c.frame; f >= 0; f = page.controls[f].frame) seen = clipTo(seen, controlBox(page.controls[f]));
            if (seen.width() <= 0 || seen.height() <= 0) continue;
            texts.push_back({line.text, seen, seen.x1, describe(c, page), c.line, i});
        }
    }
    std::sort(texts.begin(), texts.end(), [](const PlacedText& a, const PlacedText& b) { return a.ink.x0 < b.ink.x0; });
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const PlacedText& a = texts[i];
        for (std::size_t j = i + 1; j < texts.size() && texts[j].ink.x0 < a.ink.x1 + tol.touching; ++j) {
            const PlacedText& b = texts[j];
            if (a.owner >= 0 && a.owner == b.owner) continue;
            const double across = overlapOf(a.ink.x0, a.ink.x1, b.ink.x0, b.ink.x1);
            const double down = overlapOf(a.ink.y0, a.ink.y1, b.ink.y0, b.ink.y1);
            if (down <= tol.overlapDown) continue;
            // Glyphs of two texts of a line that run into each other read as
            // one word ("1.05E+07189000") where the first text's cells (its
            // blanks) reach into the second: a column too narrow for its
            // values. A text continuing another where its cells end is one
            // text printed in pieces.
            const bool runTogether = across > -tol.touching && across <= tol.overlapAcross && a.owner < 0 &&
                                     b.owner < 0 && a.cellsEnd > b.ink.x0 + tol.overlapAcross;
            if (across <= tol.overlapAcross && !runTogether) continue;
            // The same text drawn twice in one place reads as one.
            if (a.text == b.text && std::abs(a.ink.x0 - b.ink.x0) < 0.05 && std::abs(a.ink.y0 - b.ink.y0) < 0.05) continue;
            const PlacedText& first = a.line <= b.line ? a : b;
            const PlacedText& second = a.line <= b.line ? b : a;
            out.push_back({Fault::TextOverlap, first.line,
                           first.what + " and " + second.what +
                               (across > tol.overlapAcross ? ": overlap " + mm(across) + " x " + mm(down) + " mm"
                                                           : ": glyphs run together (gap " + mm(-across) + " mm)")});
        }
    }
}

std::string pastWindow(const Box& b, const PageDump& page) {
    std::string s;
    auto add = [&](const char* side, double by) {
        if (!s.empty()) s += ", ";
        s += std::string(side) + " by " + mm(by) + " mm";
    };
    if (b.x0 < 0) add("left", -b.x0);
    if (b.y0 < 0) add("top", -b.y0);
    if (b.x1 > page.width) add("right", b.x1 - page.width);
    if (b.y1 > page.height) add("bottom", b.y1 - page.height);
    return s;
}

bool outside(const Box& b, const Box& area, double tol) {
    return b.x0 < area.x0 - tol || b.y0 < area.y0 - tol || b.x1 > area.x1 + tol || b.y1 > area.y1 + tol;
}

std::string windowSize(const PageDump& page) { return mm(page.width) + " x " + mm(page.height) + " mm"; }

void checkDrawing(const PageDump& page, const Tolerances& tol, std::vector<Violation>& out) {
    const Box window{0, 0, page.width, page.height};
    double frameX = 0;
    const bool hasFrameLine = frameLineX(page, frameX);
    for (const auto& d : page.drawing) {
        const auto b = extent(d.shape);
        if (!b) continue;
        if (outside(*b, window, tol.edge))
            out.push_back({Fault::OutsideWindow, d.line,
                           describe(d, *b) + ": past the " + windowSize(page) + " window (" + pastWindow(*b, page) + ")"});
        if (hasFrameLine && b->x0 < frameX - tol.edge && b->x1 > frameX + tol.edge)
            out.push_back({Fault::CrossesFrameLine, d.line,
                           describe(d, *b) + ": crosses the frame line at x " + mm(frameX)});
    }
}

void checkControls(const PageDump& page, const Tolerances& tol, std::vector<Violation>& out) {
    const Box window{0, 0, page.width, page.height};
    for (const auto& c : page.controls) {
        if (c.kind == "Menu" || c.kind == "Timer") continue;
        const Box b = controlBox(c);
        if (c.frame < 0) {
            if (outside(b, window, tol.edge))
                out.push_back({Fault::ControlOutsideWindow, c.line,
                               describe(c, page) + ": past the " + windowSize(page) + " window (" + pastWindow(b, page) +
                                   ")"});
        } else {
            const DumpedControl& f = page.controls[c.frame];
            if (outside(b, controlBox(f), tol.edge))
                out.push_back({Fault::ControlOutsideFrame, c.line,
                               describe(c, page) + ": past its frame " + f.id + " at " + span(controlBox(f))});
        }
        for (const auto& line : captionLines(c)) {
            const double left = line.room.x0 - line.ink.x0, right = line.ink.x1 - line.room.x1;
            if (left <= tol.cut && right <= tol.cut) continue;
            out.push_back({Fault::TextWiderThanControl, c.line,
                           describe(c, page) + ": " + shown(line.text) + " needs " + mm(line.ink.width()) + " mm, has " +
                               mm(line.room.width()) + " mm" + (left > tol.cut ? ", cut " + mm(left) + " mm at the left" : "") +
                               (right > tol.cut ? ", cut " + mm(right) + " mm at the right" : "")});
        }
    }
}

}  // namespace

const char* faultName(Fault f) {
    switch (f) {
        case Fault::OutsideWindow: return "outside-window";
        case Fault::CrossesFrameLine: return "crosses-frame-line";
        case Fault::TextOverlap: return "text-overlap";
        case Fault::TextWiderThanControl: return "text-wider-than-control";
        case Fault::ControlOutsideWindow: return "control-outside-window";
        case Fault::ControlOutsideFrame: return "control-outside-frame";
    }
    return "?";
}

bool frameLineX(const PageDump& page, double& x) {
    for (const auto& c : page.controls) {
        if (c.kind == "Line" && c.id == "Line1" && std::abs(c.x1 - c.x2) < 0.01) {
            x = c.x1;
            return true;
        }
    }
    return false;
}

std::vector<Violation> checkPage(const PageDump& page, const Tolerances& tol) {
    std::vector<Violation> out;
    checkDrawing(page, tol, out);
    checkControls(page, tol, out);
    checkOverlaps(page, tol, out);
    std::stable_sort(out.begin(), out.end(), [](const Violation& a, const Violation& b) { return a.line < b.line; });
    return out;
}

}  // namespace layout
