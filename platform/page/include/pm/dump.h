#pragma once
#include <string>

#include "pm/page.h"

namespace pm {

// Plain-text dump of a page: caption, focus owner, every visible control
// (kind, name, index, text, value, colours, place) and every drawn primitive
// with its coordinates to 0.01 mm. Tests and reviewers compare these.
std::string dump(Page& page);

std::string colourText(Colour c);  // "&HFF0000"
std::string mm(double v);          // "12.35"

}  // namespace pm
