/*
 * Puts controls and drawn primitives into the words a violation carries: kind, text, colours of a
 * control, place in millimetres and dump line. Allow-list entries are matched against these words
 * with only the line numbers taken out, so a change of wording, order or rounding here makes
 * existing entries stop matching.
 */
#include "layout_check/describe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "pm/dump.h"
#include "pm/text_metrics.h"

namespace layout {

namespace {

using K = pm::Primitive::Kind;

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

}  // namespace

// Small negative values would print as "-0.00"; anything that rounds to zero is printed as "0.00",
// so -0.003 and 0.003 read the same.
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
    // The cut is made in code points, so no UTF-8 character is split: a text of 50 shows its first
    // 48 and an ellipsis. Line breaks are written out as \r and \n because an allow-list entry has
    // to fit on one line.
    for (char c : pm::toUtf8(cut)) out += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
    return out + (cps.size() > kLongest ? "…\"" : "\"");
}

std::string span(const Box& b) { return mm(b.x0) + "–" + mm(b.x1) + " x " + mm(b.y0) + "–" + mm(b.y1); }

std::string describe(const DumpedControl& c, const PageDump& page) {
    std::string s = c.kind + " " + c.id;
    if (!c.text.empty()) s += " " + shown(c.text);
    // Colours say what a control hides, and pin an allow-list entry to them.
    if (c.kind == "Line")
        s += " colour=" + pm::colourText(c.fore);
    else if (c.kind != "Menu")
        s += " fore=" + pm::colourText(c.fore) + " back=" + (c.transparent ? std::string("none") : pm::colourText(c.back));
    const Box b = controlBox(c);
    s += " at " + span(b);
    if (c.frame >= 0) s += " in " + page.controls[c.frame].id;
    // The form "(line N)" is what withoutLineNumbers looks for; the two must change together.
    return s + " (line " + std::to_string(c.line) + ")";
}

std::string describe(const DumpedPrimitive& d, const Box& b) {
    std::string s = primitiveName(d.shape.kind);
    if (d.shape.kind == K::Text)
        s += " " + shown(d.shape.text) + " at " + mm(d.shape.x1) + "," + mm(d.shape.y1) + " (glyphs " + span(b) + ")";
    else
        s += " at " + span(b);
    return s + " (line " + std::to_string(d.line) + ")";
}

}  // namespace layout
