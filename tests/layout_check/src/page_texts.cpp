/*
 * Collects the texts a reader would see on a dumped page. visibleTexts walks the drawing in paint
 * order, listing each text and dropping earlier ones that a later filled box hides, then adds the
 * control captions clipped to their own box and to their frames. The order of the drawing matters,
 * because a fill only affects texts listed before it. The predicates on colours and controls stand
 * apart from that walk, except that it uses invisibleOnPage to skip texts.
 */
#include "layout_check/page_texts.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "pm/text_metrics.h"
#include "layout_check/describe.h"

namespace layout {

namespace {

using K = pm::Primitive::Kind;

bool inside(const Box& b, const Box& in, double tol) {
    return b.x0 >= in.x0 - tol && b.y0 >= in.y0 - tol && b.x1 <= in.x1 + tol && b.y1 <= in.y1 + tol;
}

// The fill covers the text's glyphs (its cells less the blank rim a glyph
// keeps, down to the baseline): a text only partly under it still shows
// (the fill-cover rule reports what it hides).
bool coversGlyphs(const Box& fill, const Box& text) {
    constexpr double kRim = 0.25;
    const Box glyphs{text.x0 + kRim, text.y0 + kRim, text.x1 - kRim, text.y0 + kBaseline * text.height()};
    return fill.x0 <= glyphs.x0 && fill.y0 <= glyphs.y0 && fill.x1 >= glyphs.x1 && fill.y1 >= glyphs.y1;
}

}  // namespace

bool invisibleOnPage(pm::Colour c) { return c == pm::kWhite || c == pm::kWindowBackground; }

bool opaque(const DumpedControl& c) {
    // A label is the one kind that honours the transparent flag; the other kinds listed cover what
    // lies behind them whatever the flag says.
    if (c.kind == "Label") return !c.transparent;
    return c.kind == "TextBox" || c.kind == "CommandButton" || c.kind == "OptionButton" || c.kind == "CheckBox" ||
           c.kind == "VScrollBar" || c.kind == "HScrollBar" || c.kind == "Frame" || c.kind == "ListBox" ||
           c.kind == "ComboBox" || c.kind == "PictureBox";
}

bool hasArea(const DumpedControl& c) {
    if (c.kind == "Menu" || c.kind == "Line" || c.kind == "Timer") return false;
    // The framework's focus sink: a borderless white half-millimetre square
    // on the frame line, unseen on the white page (what reaches it crosses
    // the frame line, which is reported).
    if (c.id == "txtEsc" && c.width <= 0.5 && c.height <= 0.5) return false;
    // An empty text counts as blank too. A blank label with a background passes on to the size
    // test, since it still paints its rectangle.
    if (c.kind == "Label" && c.transparent && c.text.find_first_not_of(" \r\n") == std::string::npos) return false;
    return c.width > 0.05 && c.height > 0.05;
}

std::vector<PlacedText> visibleTexts(const PageDump& page) {
    std::vector<PlacedText> texts;
    const auto& drawing = page.drawing;
    for (std::size_t k = 0; k < drawing.size(); ++k) {
        const auto& p = drawing[k].shape;
        if (p.kind == K::FilledBox) {
            const auto fill = extent(p);
            std::optional<Box> label;
            if (k + 1 < drawing.size() && drawing[k + 1].shape.kind == K::Text) {
                const auto& next = drawing[k + 1].shape;
                // A text drawn right after the fill and lying in it to within 0.5 is taken as its
                // label. The box only carries the anchor point, so its zero size is never
                // measured.
                if (auto ink = extent(next); ink && inside(*ink, *fill, 0.5)) label = Box{next.x1, next.y1, 0, 0};
            }
            // A fill without a label drops every text it covers. One with a label drops only
            // covered texts anchored where the label goes: for a label at 20,30 an old text at
            // 20.3,30 is dropped and one at 25,30 stays listed.
            std::erase_if(texts, [&](const PlacedText& t) {
                if (!coversGlyphs(*fill, t.ink)) return false;
                return !label || (std::abs(t.anchorX - label->x0) < 0.5 && std::abs(t.anchorY - label->y0) < 0.5);
            });
        }
        if (p.kind != K::Text || invisibleOnPage(p.colour)) continue;
        if (auto ink = extent(p)) {
            const auto cps = pm::codePoints(p.text);
            // A single half-width character is enough to make this false.
            const bool turned = p.font.vertical() && std::none_of(cps.begin(), cps.end(), [](char32_t c) { return pm::isHalfWidth(c); });
            texts.push_back({p.text, *ink, wordBoxes(p), p.x1 + pm::textWidth(p.text, p.font.size),
                             describe(drawing[k], *ink), drawing[k].line, -1, p.x1, p.y1, p.colour, p.font.size,
                             turned});
        }
    }
    for (int i = 0; i < static_cast<int>(page.controls.size()); ++i) {
        const DumpedControl& c = page.controls[i];
        for (const auto& line : captionLines(c)) {
            Box seen = clipTo(line.ink, controlBox(c));
            // Each holder can cut the caption further. The walk ends because placeInFrames throws
            // on frames that hold each other in a loop.
            for (int f = c.frame; f >= 0; f = page.controls[f].frame) seen = clipTo(seen, controlBox(page.controls[f]));
            if (seen.width() <= 0 || seen.height() <= 0) continue;
            std::vector<Box> words;
            for (const Box& w : line.words)
                if (const Box in = clipTo(w, seen); in.width() > 0 && in.height() > 0) words.push_back(in);
            // The box and right end are the clipped ones, but the anchor stays that of the
            // unclipped ink. Captions carry their control's index where drawn texts carry -1.
            texts.push_back({line.text, seen, words, seen.x1, describe(c, page), c.line, i, line.ink.x0, line.ink.y0,
                             c.fore, c.font.size});
        }
    }
    return texts;
}

}  // namespace layout
