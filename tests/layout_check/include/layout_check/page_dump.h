#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "pm/display_list.h"
#include "pm/font.h"

// A saved page as its text dump states it (see pm::dump): the visible
// controls with their places, and the drawing. Read back for the layout
// check, which looks at places only and renders nothing.
namespace layout {

struct DumpedControl {
    std::string kind;  // "Label", "TextBox", "Frame", "Line", ...
    std::string id;    // "lblSousa(1)"
    std::string text;
    double left = 0, top = 0, width = 0, height = 0;  // as dumped: frame children from their frame
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;            // line shapes
    pm::FontSpec font;
    std::string align = "left";  // left, right, center
    bool transparent = false;    // back=none: what lies under it shows
    pm::Colour fore = 0, back = 0;  // as dumped (a Line control's colour is its fore)
    int line = 0;                // in the dump file
    std::string frameId;         // the holding frame as dumped ("in fraX"), empty on the page
    int frame = -1;              // index of the holding frame in PageDump::controls, -1 on the page
    // Place on the page (frame origins added).
    double pageLeft = 0, pageTop = 0;
};

struct DumpedPrimitive {
    pm::Primitive shape;
    int line = 0;
};

struct PageDump {
    std::string page;  // the page's name
    // The window's client area: a dump may state it ("size WxH"); pages
    // are 290 x 190 mm otherwise.
    double width = 290, height = 190;
    std::vector<DumpedControl> controls;
    std::vector<DumpedPrimitive> drawing;
};

// Reads a dump. The program's state lines (pages, PubObj, Pro_Name, ...),
// the caption, the focus and message boxes are skipped; a line of another
// kind, or a malformed control or primitive line, throws std::runtime_error
// naming the line.
PageDump readDump(std::string_view text);

// Frame children are dumped in their frame's coordinates, naming the frame
// ("in fraX"). Sets frame, pageLeft, pageTop; a control in a frame the dump
// does not list throws std::runtime_error naming the line.
void placeInFrames(PageDump& dump);

}  // namespace layout
