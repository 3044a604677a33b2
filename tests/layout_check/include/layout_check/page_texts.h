#pragma once
#include <string>
#include <vector>

#include "layout_check/page_dump.h"
#include "layout_check/text_boxes.h"

// The texts a page shows: drawn texts still seen at the end and the caption
// lines of its controls, each with the box of its glyphs on the page.
namespace layout {

struct PlacedText {
    std::string text;
    Box ink;
    std::vector<Box> words;  // the ink word by word (within ink)
    double cellsEnd = 0;  // right end of its cells, blanks included
    std::string what;     // as a violation names it
    int line = 0;         // in the dump: drawn texts keep the drawing's order
    int owner = -1;       // control index, or -1 for the drawing
    double anchorX = 0, anchorY = 0;  // where it was printed
    pm::Colour colour = 0;
    double pointSize = 0;
    // Full-width glyphs of the vertical font, which lie turned a quarter
    // counter-clockwise in their cells: the glyph's top faces left, its
    // baseline runs down the cell at kBaseline of its width from the left.
    bool turned = false;
};

// Drawn texts first, in drawing order, then control captions (clipped to
// their control and its frames). A filled box drawn over all of a text's
// glyphs erases it, unless the box is the background of the text drawn next on
// it in another place: then the text under it is hidden by that label,
// which the overlap rule reports.
std::vector<PlacedText> visibleTexts(const PageDump& page);

// Controls that paint their own background and so hide what is drawn
// under them (a label only with a back colour).
bool opaque(const DumpedControl& c);

// A control seen on the page at all: not a menu, a line, an empty
// transparent label or the focus sink txtEsc, and with an area.
bool hasArea(const DumpedControl& c);

// Colours a text or line may be erased with: white and the window background.
bool invisibleOnPage(pm::Colour c);

}  // namespace layout
