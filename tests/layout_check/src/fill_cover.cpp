// Filled shapes (block arrows, load arrows, sectors, coloured boxes) over
// the glyphs of a text.
#include <algorithm>
#include <vector>

#include "layout_check/describe.h"
#include "layout_check/layout_rules.h"
#include "layout_check/page_texts.h"
#include "layout_check/strokes.h"

namespace layout {

namespace {

using K = pm::Primitive::Kind;

bool filled(const pm::Primitive& p) { return p.kind == K::FilledBox || p.kind == K::FilledPolygon || p.kind == K::FilledSector; }

bool meets(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

// Points over a word's glyphs (its cells less their rims, down to the
// baseline), about every 0.4 mm.
std::vector<pm::Point2> samples(const Box& w, double inset) {
    std::vector<pm::Point2> out;
    const Box in{w.x0 + inset, w.y0 + inset, w.x1 - inset, std::min(w.y1, w.y0 + kBaseline * w.height() + 0.1) - inset};
    if (in.width() <= 0 || in.height() <= 0) return out;
    const int nx = std::max(2, static_cast<int>(in.width() / 0.4) + 1), ny = std::max(2, static_cast<int>(in.height() / 0.4) + 1);
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) out.push_back({in.x0 + in.width() * i / (nx - 1), in.y0 + in.height() * j / (ny - 1)});
    return out;
}

}  // namespace

// A fill over part of a text's glyphs hides that part (drawn after it) or
// runs its edge through them (drawn before); a fill of the text's own
// colour under all of it hides it too. A fill drawn after a text over all
// of it erases it, and a text drawn on a fill of another colour stands on
// its background.
void checkFillCover(const PageDump& page, const std::vector<PlacedText>& texts, const Tolerances& tol,
                    std::vector<Violation>& out) {
    for (const auto& d : page.drawing) {
        const pm::Primitive& f = d.shape;
        if (!filled(f)) continue;
        const auto reach = extent(f);
        if (!reach) continue;
        for (const auto& t : texts) {
            if (!meets(*reach, t.ink)) continue;
            const bool over = t.owner < 0 && d.line > t.line;  // captions stand over the drawing
            if (!over && invisibleOnPage(f.colour)) continue;
            // Box edges along a cell's side are the cell's background.
            const double inset = f.kind == K::FilledBox ? std::max(tol.glyphInset, tol.cellRule) : tol.glyphInset;
            // Under the text, a fill drawn later (a label's white ground) hides
            // this one where it covers it.
            std::vector<const pm::Primitive*> grounds;
            if (!over)
                for (const auto& g : page.drawing) {
                    if (g.line <= d.line || g.line >= t.line || !filled(g.shape)) continue;
                    if (const auto r = extent(g.shape); r && meets(*r, t.ink)) grounds.push_back(&g.shape);
                }
            auto grounded = [&](const pm::Point2& q) {
                return std::any_of(grounds.begin(), grounds.end(), [&](const pm::Primitive* g) { return insideFill(*g, q); });
            };
            int in = 0, all = 0;
            for (const Box& w : t.words)
                for (const auto& q : samples(w, inset)) {
                    ++all;
                    in += insideFill(f, q) && !grounded(q) ? 1 : 0;
                }
            if (in == 0) continue;
            const bool partly = in < all;
            const bool sameColour = !over && t.colour == f.colour;
            if (!partly && !sameColour) continue;
            const Box b = *reach;
            out.push_back({Fault::FillOverText, std::min(d.line, t.line),
                           describe(d, b) + (over ? " over " : " under ") + t.what + ": " +
                               (partly ? "covers part of its glyphs" : "of the text's own colour")});
        }
    }
}

}  // namespace layout
