#include "graphs/curve_key.h"

#include <algorithm>

#include "drawing/line_type.h"
#include "graphs/axes_state.h"
#include "fw/pen.h"
#include "fw/state.h"
#include "mapping.h"
#include "positive_value.h"
#include "pm/page.h"
#include "pm/text_metrics.h"

namespace graphs {
namespace {

// Text at (x, y), its top left, at `size` points in the colour and style of
// Typ; the page's font size, colour and style come back after it.
void keyText(pm::Page& page, float Typ, double x, double y, double size, const std::string& text) {
    const pm::FontSpec before = page.font();
    const pm::Colour colour = page.foreColor();
    drawing::gFont_Typ(Typ);
    page.setFontSize(size);
    page.setCurrentX(x);
    page.setCurrentY(y);
    page.print(text, false);
    page.setFontSize(before.size);
    page.setFontBold(before.bold);
    page.setFontUnderline(before.underline);
    page.setForeColor(colour);
}

// The white ground of a mark centred on P.
struct MarkGround {
    double left, top, right, bottom;
};
MarkGround groundAt(pm::Point2 P, const std::string& Text, double size) {
    const double w = pm::textWidth(Text, size), h = pm::textHeight(size);
    return {P.x - w / 2 - kMarkRoom, P.y - h / 2 - kMarkRoom, P.x + w / 2 + kMarkRoom, P.y + h / 2 + kMarkRoom};
}

void markAt(pm::Point2 P, float Typ, const std::string& Text, double size) {
    pm::Page* page = fw::PubObj;
    if (!page || Text.empty()) return;
    const MarkGround g = groundAt(P, Text, size);
    page->fillBox(g.left, g.top, g.right, g.bottom, pm::kWhite);
    keyText(*page, Typ, g.left + kMarkRoom, g.top + kMarkRoom, size, Text);
    fw::Pen_Set(0);
}

}  // namespace

void Grid_LL_Mark(float Typ, float X, float Y, const std::string& Text, double size) {
    detail::requirePositive("X", X, "Sub Grid_LL_Mark");
    detail::requirePositive("Y", Y, "Sub Grid_LL_Mark");
    markAt(detail::mapPoint(detail::Axes::LogLog, X, Y), Typ, Text, size);
}

void Grid_D_Mark(float Typ, float X, float Y, const std::string& Text, double size) {
    markAt(detail::mapPoint(detail::Axes::Linear, X, Y), Typ, Text, size);
}

void LineMarks::Grid_LL_Line(float Typ, float X1, float Y1, float X2, float Y2, const std::string& Text) {
    detail::requirePositive("X", X1, "Sub Grid_LL_Mark");
    detail::requirePositive("Y", Y1, "Sub Grid_LL_Mark");
    detail::requirePositive("X", X2, "Sub Grid_LL_Mark");
    detail::requirePositive("Y", Y2, "Sub Grid_LL_Mark");
    const pm::Point2 a = detail::mapPoint(detail::Axes::LogLog, X1, Y1), b = detail::mapPoint(detail::Axes::LogLog, X2, Y2);
    // Places along the line from mid-way outwards.
    static constexpr double kAlong[] = {.5, .4, .6, .3, .7, .2, .8, .1, .9};
    pm::Point2 at{(a.x + b.x) / 2, (a.y + b.y) / 2};
    for (const double t : kAlong) {
        const pm::Point2 p{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
        const MarkGround g = groundAt(p, Text, size_);
        const bool clear = std::none_of(placed_.begin(), placed_.end(), [&g](const Ground& o) {
            return g.left < o.right && o.left < g.right && g.top < o.bottom && o.top < g.bottom;
        });
        if (clear) {
            at = p;
            break;
        }
    }
    // Kept on the grid: a line ending in a corner keeps its mark off the
    // tick labels.
    if (!Grid_Area.empty()) {
        const MarkGround g = groundAt(at, Text, size_);
        if (g.left < Grid_Area.left) at.x += Grid_Area.left - g.left;
        if (g.right > Grid_Area.right) at.x -= g.right - Grid_Area.right;
        if (g.top < Grid_Area.top) at.y += Grid_Area.top - g.top;
        if (g.bottom > Grid_Area.bottom) at.y -= g.bottom - Grid_Area.bottom;
    }
    const MarkGround g = groundAt(at, Text, size_);
    placed_.push_back({g.left, g.top, g.right, g.bottom});
    markAt(at, Typ, Text, size_);
}

double curveKey(double x, double y, double size, const std::string& heading, const std::vector<KeyEntry>& entries,
                int rows, double columnWidth) {
    pm::Page* page = fw::PubObj;
    const double line = pm::textHeight(size);
    double top = y, lowest = y;
    if (!heading.empty()) {
        if (page) keyText(*page, 0, x, top, size, heading);
        top += line;
        lowest = top;
    }
    rows = std::max(rows, 1);
    // The names line up after the widest mark.
    double markWidth = 0;
    for (const KeyEntry& e : entries) markWidth = std::max(markWidth, pm::textWidth(e.mark + " ", size));
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const double cx = x + columnWidth * static_cast<double>(k / static_cast<std::size_t>(rows));
        const double cy = top + line * static_cast<double>(k % static_cast<std::size_t>(rows));
        if (page) {
            keyText(*page, entries[k].Typ, cx, cy, size, entries[k].mark);
            keyText(*page, 0, cx + markWidth, cy, size, entries[k].name);
        }
        lowest = std::max(lowest, cy + line);
    }
    return lowest;
}

}  // namespace graphs
