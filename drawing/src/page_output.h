#pragma once
#include <string>
#include <vector>

#include "drawing/page_mapping.h"
#include "pm/colour.h"

// What the kit puts on PubObj, in page millimetres. Without a current page
// nothing is drawn.
namespace drawing::out {

// A line with the page's width and style, and the end pixel the window
// system's line leaves out.
void line(PagePoint a, PagePoint b, pm::Colour c);
void lineWithEnd(PagePoint a, PagePoint b, pm::Colour c);
void point(PagePoint p, pm::Colour c);
// Arc from start to end, degrees counter-clockwise on the page (end may
// pass 360).
void arc(PagePoint centre, double radius, double startDeg, double endDeg, pm::Colour c);
void circle(PagePoint centre, double radius, pm::Colour c);
void fillSector(PagePoint centre, double radius, double startDeg, double endDeg, pm::Colour c);
void fillCircle(PagePoint centre, double radius, pm::Colour c);
void fillPolygon(const std::vector<PagePoint>& corners, pm::Colour c);
void fillBox(PagePoint a, PagePoint b, pm::Colour c);
// Text with its top left at p in the page's current font and colour.
void text(PagePoint topLeft, const std::string& s);

}  // namespace drawing::out
