#pragma once
#include <vector>

#include "drawing/leaders.h"
#include "pm/display_list.h"

// How many of the lines, arcs and circles drawn on a page pass through a
// text's box: the motion study sets its point labels where the fewest do.
namespace double_link_drawing::detail {

int strokesThrough(const std::vector<pm::Primitive>& drawn, const drawing::PageRect& box);
// How many texts drawn on the page the segment (a label's leader) crosses.
int textsCrossed(const std::vector<pm::Primitive>& drawn, double x1, double y1, double x2, double y2);

}  // namespace double_link_drawing::detail
