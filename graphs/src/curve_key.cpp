/*
 * Labels curves in two ways: with marks on a white ground set on the curve itself, and with a key
 * of marks and names in columns. LineMarks maps its points to the page, then place searches the
 * path for a spot free of the rectangles in placed_, draws there and records the new rectangle.
 * The order of calls therefore decides which mark gets the better spot, and keepClear has to
 * precede the marks it should hold off. Grid_LL_Mark skips the search and uses the given point.
 */
#include "graphs/curve_key.h"

#include <algorithm>
#include <cmath>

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
    // Held by value, so the old settings survive the changes made to the page below.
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
// A text 10 wide and 4 high centred on (100, 50) covers 95 to 105 across and 48 to 52 down,
// widened by kMarkRoom on each side.
MarkGround groundAt(pm::Point2 P, const std::string& Text, double size) {
    const double w = pm::textWidth(Text, size), h = pm::textHeight(size);
    return {P.x - w / 2 - kMarkRoom, P.y - h / 2 - kMarkRoom, P.x + w / 2 + kMarkRoom, P.y + h / 2 + kMarkRoom};
}

void markAt(pm::Point2 P, float Typ, const std::string& Text, double size) {
    pm::Page* page = fw::PubObj;
    if (!page || Text.empty()) return;
    const MarkGround g = groundAt(P, Text, size);
    // Filled before the text is printed, or the white box would cover the letters.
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

void LineMarks::Grid_LL_Line(float Typ, float X1, float Y1, float X2, float Y2, const std::string& Text) {
    detail::requirePositive("X", X1, "Sub Grid_LL_Mark");
    detail::requirePositive("Y", Y1, "Sub Grid_LL_Mark");
    detail::requirePositive("X", X2, "Sub Grid_LL_Mark");
    detail::requirePositive("Y", Y2, "Sub Grid_LL_Mark");
    place({detail::mapPoint(detail::Axes::LogLog, X1, Y1), detail::mapPoint(detail::Axes::LogLog, X2, Y2)}, Typ, Text);
}

// Points are mapped before the search, so distances along the path are measured on the page and
// not in data units. An empty curve gives an empty path, and place then sets no mark.
void LineMarks::Grid_D_Curve(float Typ, const std::vector<DataPoint>& curve, const std::string& Text) {
    std::vector<pm::Point2> path;
    for (const DataPoint& d : curve) path.push_back(detail::mapPoint(detail::Axes::Linear, d.X, d.Y));
    place(path, Typ, Text);
}

void LineMarks::keepClear(double left, double top, double right, double bottom) {
    placed_.push_back({left, top, right, bottom});
}

void LineMarks::place(const std::vector<pm::Point2>& path, float Typ, const std::string& Text) {
    if (path.empty()) return;
    // The point a fraction t of the way along the path.
    double length = 0;
    for (std::size_t k = 1; k < path.size(); ++k) length += std::hypot(path[k].x - path[k - 1].x, path[k].y - path[k - 1].y);
    // rest is the distance still to go. With pieces of 30 and 10 and t = .8 it starts at 32, is 2
    // after the first piece, and f = 2 / 10 gives the point a fifth of the way into the second.
    // Pieces of length 0 are passed over, as they would divide by zero.
    auto along = [&](double t) {
        double rest = t * length;
        for (std::size_t k = 1; k < path.size(); ++k) {
            const double piece = std::hypot(path[k].x - path[k - 1].x, path[k].y - path[k - 1].y);
            if (rest <= piece && piece > 0) {
                const double f = rest / piece;
                return pm::Point2{path[k - 1].x + f * (path[k].x - path[k - 1].x),
                                  path[k - 1].y + f * (path[k].y - path[k - 1].y)};
            }
            rest -= piece;
        }
        // Reached by a path of one point or of no length, and when rounding leaves a remainder
        // beyond the last piece.
        return path.back();
    };
    // Places along the path from mid-way outwards.
    static constexpr double kAlong[] = {.5, .4, .6, .3, .7, .2, .8, .1, .9};
    auto onGrid = [this, &Text](pm::Point2 at) {
        // Kept on the grid: a curve ending in a corner keeps its mark off
        // the tick labels.
        if (Grid_Area.empty()) return at;
        const MarkGround g = groundAt(at, Text, size_);
        if (g.left < Grid_Area.left) at.x += Grid_Area.left - g.left;
        if (g.right > Grid_Area.right) at.x -= g.right - Grid_Area.right;
        if (g.top < Grid_Area.top) at.y += Grid_Area.top - g.top;
        if (g.bottom > Grid_Area.bottom) at.y -= g.bottom - Grid_Area.bottom;
        return at;
    };
    // The fallback: when none of the places is clear, the mark goes to the middle and overlaps
    // what is there.
    pm::Point2 at = onGrid(along(.5));
    for (const double t : kAlong) {
        const pm::Point2 p = onGrid(along(t));
        const MarkGround g = groundAt(p, Text, size_);
        // Rectangles collide only when they overlap both across and down. The comparisons are
        // strict, so one ending at 20 and another starting at 20 may touch.
        const bool clear = std::none_of(placed_.begin(), placed_.end(), [&g](const Ground& o) {
            return g.left < o.right && o.left < g.right && g.top < o.bottom && o.top < g.bottom;
        });
        if (clear) {
            at = p;
            break;
        }
    }
    const MarkGround g = groundAt(at, Text, size_);
    // Recorded even when markAt draws nothing for want of a page or a text, so the later marks are
    // placed the same way.
    placed_.push_back({g.left, g.top, g.right, g.bottom});
    markAt(at, Typ, Text, size_);
}

// Returns the y just below the lowest line, worked out without a page as well; with no heading and
// no entries that is y itself.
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
    // rows is a divisor below, so 0 or less counts as 1.
    rows = std::max(rows, 1);
    // The names line up after the widest mark.
    double markWidth = 0;
    // The blank is measured along with the mark and makes the gap before the name.
    for (const KeyEntry& e : entries) markWidth = std::max(markWidth, pm::textWidth(e.mark + " ", size));
    for (std::size_t k = 0; k < entries.size(); ++k) {
        // Columns fill downward first. Counting from 0 with rows = 3, entry 4 lands in column 4 /
        // 3 = 1 and row 4 % 3 = 1.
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
