#pragma once
#include <optional>
#include <string>

#include "drawing/leaders.h"

// A point label where it keeps off what is already drawn: dense figures
// (a motion study, every step of a linkage) leave a fixed slant running
// its text into a line or its leader through another label.
namespace drawing {

// gLeader(typ, X, Y, L, Text) set where the fewest lines, arcs, circles and
// texts already drawn on PubObj pass through its text (with half a
// millimetre round it) or are crossed by its leader: as asked when nothing
// does, else the first that meets the least of: the asked slant and its
// mirror images about the horizontal and the vertical, each with its leader
// longer by half a page millimetre at a time up to 10 mm; the slants of 30,
// 150, 210 and 330 degrees the same way; all of them up to 20 mm longer. A
// text on `keepOff`, past the frame line or off the page's top or left is
// not taken.
void gLeaderClear(float typ, float X, float Y, float L, const std::string& Text,
                  const std::optional<PageRect>& keepOff = std::nullopt);

}  // namespace drawing
