#pragma once
#include <string>

#include "layout_check/page_dump.h"
#include "layout_check/text_boxes.h"

// How a violation names the elements: kind, name, text, place in mm and the
// dump line, so that a reader finds them in the dump and an allow-list
// pattern matches them.
namespace layout {

std::string mm(double v);                 // "12.34"
std::string shown(const std::string& t);  // quoted, long texts cut
std::string span(const Box& b);           // "x0–x1 x y0–y1"

std::string describe(const DumpedControl& c, const PageDump& page);
std::string describe(const DumpedPrimitive& d, const Box& b);

}  // namespace layout
