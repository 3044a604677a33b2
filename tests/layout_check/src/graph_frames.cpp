// Graphs of no height or no width. A graph is drawn in the graphs' grid
// colour: its frame as four sides one after another, its grid and axes
// as lines; a flat graph has its frame or all its grid on one line. (Thin
// boxes of other colours are drawings: a small load's block.)
#include <algorithm>
#include <array>
#include <cmath>

#include "layout_check/describe.h"
#include "layout_check/layout_rules.h"

namespace layout {

namespace {

using K = pm::Primitive::Kind;

// The graphs' grid colour, rgb(0, 170, 170).
constexpr pm::Colour kGridColour = 0xAAAA00;

bool near(double a, double b) { return std::abs(a - b) < 0.011; }

// The line runs along the side of the box: 0 top, 1 bottom, 2 left, 3 right.
bool alongSide(const pm::Primitive& p, const Box& b, int side) {
    const double lo0 = std::min(p.x1, p.x2), hi0 = std::max(p.x1, p.x2), lo1 = std::min(p.y1, p.y2), hi1 = std::max(p.y1, p.y2);
    switch (side) {
        case 0: return near(p.y1, b.y0) && near(p.y2, b.y0) && near(lo0, b.x0) && near(hi0, b.x1);
        case 1: return near(p.y1, b.y1) && near(p.y2, b.y1) && near(lo0, b.x0) && near(hi0, b.x1);
        case 2: return near(p.x1, b.x0) && near(p.x2, b.x0) && near(lo1, b.y0) && near(hi1, b.y1);
        default: return near(p.x1, b.x1) && near(p.x2, b.x1) && near(lo1, b.y0) && near(hi1, b.y1);
    }
}

// Four lines of one pen that are the four sides of their box, in any order.
bool frameOfFour(const std::array<const pm::Primitive*, 4>& lines, Box& b) {
    b = {lines[0]->x1, lines[0]->y1, lines[0]->x1, lines[0]->y1};
    for (const auto* p : lines) {
        if (p->colour != lines[0]->colour || p->width != lines[0]->width || p->style != lines[0]->style) return false;
        b = {std::min({b.x0, p->x1, p->x2}), std::min({b.y0, p->y1, p->y2}), std::max({b.x1, p->x1, p->x2}),
             std::max({b.y1, p->y1, p->y2})};
    }
    std::array<int, 4> side{0, 1, 2, 3};
    do {
        bool all = true;
        for (int k = 0; k < 4 && all; ++k) all = alongSide(*lines[k], b, side[k]);
        if (all) return true;
    } while (std::next_permutation(side.begin(), side.end()));
    return false;
}

}  // namespace

void checkGraphFrames(const PageDump& page, const Tolerances& tol, std::vector<Violation>& out) {
    std::vector<const DumpedPrimitive*> lines;  // grid lines in drawing order
    for (const auto& d : page.drawing)
        if (d.shape.kind == K::Line && d.shape.colour == kGridColour) lines.push_back(&d);
    auto flat = [&](const Box& b) {
        return std::min(b.width(), b.height()) < tol.flatGraph && std::max(b.width(), b.height()) >= 10 * tol.flatGraph;
    };
    auto side = [&](const Box& b) { return b.height() < tol.flatGraph ? "no height" : "no width"; };
    bool framed = false;
    for (std::size_t k = 0; k + 4 <= lines.size(); ++k) {
        Box b;
        if (!frameOfFour({&lines[k]->shape, &lines[k + 1]->shape, &lines[k + 2]->shape, &lines[k + 3]->shape}, b)) continue;
        if (!flat(b)) continue;
        framed = true;
        out.push_back({Fault::GraphWithoutArea, lines[k]->line,
                       "the graph frame drawn by lines " + std::to_string(lines[k]->line) + "–" +
                           std::to_string(lines[k + 3]->line) + " at " + span(b) + ": " + side(b)});
        k += 3;
    }
    if (framed || lines.empty()) return;
    Box all = *extent(lines[0]->shape);
    for (const auto* d : lines) {
        const Box b = *extent(d->shape);
        all = {std::min(all.x0, b.x0), std::min(all.y0, b.y0), std::max(all.x1, b.x1), std::max(all.y1, b.y1)};
    }
    if (lines.size() >= 2 && flat(all))
        out.push_back({Fault::GraphWithoutArea, lines[0]->line,
                       "the graph's grid, " + std::to_string(lines.size()) + " lines from line " +
                           std::to_string(lines[0]->line) + ", at " + span(all) + ": " + side(all)});
}

}  // namespace layout
