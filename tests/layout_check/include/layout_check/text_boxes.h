#pragma once
#include <optional>
#include <string>
#include <vector>

#include "layout_check/page_dump.h"

// Where texts stand on a page, as the front end lays them out in the page
// model's character cells (pm::textWidth): the box of the inked cells,
// leading and trailing blanks left out.
namespace layout {

// Where the page font's baseline lies in the em box (the front end measures
// it from the font, about 0.88): below it only descenders reach.
inline constexpr double kBaseline = 0.88;
// The top of a full-width glyph, as a part of the cell height from its top.
inline constexpr double kGlyphTop = 0.05;

struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double width() const { return x1 - x0; }
    double height() const { return y1 - y0; }
};

// The part of b inside to (empty when width or height is not positive).
Box clipTo(const Box& b, const Box& to);

// A one-line text with its cells' top left at (x, y); none when blank.
std::optional<Box> inkBox(const std::string& text, double pointSize, double x, double y);

// The boxes of the words of a one-line text (runs of glyphs between
// blanks), cells' top left at (x, y): a rule may pass through the blanks.
std::vector<Box> wordBoxes(const std::string& text, double pointSize, double x, double y);

// A caption line of a control as the front end paints it.
struct CaptionLine {
    std::string text;
    Box ink;        // where its glyphs stand (may pass the room)
    Box room;       // where the control lets it show
    std::vector<Box> words;  // the ink word by word
};

// The word boxes of a drawn text, as extent() trims a vertical font.
std::vector<Box> wordBoxes(const pm::Primitive& text);

// The caption lines of a control with text, placed on the page.
std::vector<CaptionLine> captionLines(const DumpedControl& c);

// The control's rectangle on the page.
Box controlBox(const DumpedControl& c);

// The smallest box around everything a primitive draws (texts: their ink);
// none for a blank text.
std::optional<Box> extent(const pm::Primitive& p);

}  // namespace layout
