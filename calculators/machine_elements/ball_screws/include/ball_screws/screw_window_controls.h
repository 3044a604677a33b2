#pragma once
#include <span>

#include "fw/page_design.h"

namespace pm {
class Page;
}

// Controls the screw windows that size for a stroke time and a speed class
// lay out alike.
namespace ball_screws {

// The stroke-time bar vscT1 (maxSeconds at the top, 30 s at the bottom)
// with its labels lblT1: caption 8 mm left of the bar, range and value 6 mm
// right of it; with statusLabel, an empty red lblT1(5) under the caption.
struct StrokeTimeBar {
    double left = 0;
    int maxSeconds = 60;
    bool statusLabel = false;
};
void addStrokeTimeBar(pm::Page& page, const StrokeTimeBar& bar);

// The load-factor frames fraKf(0..3) of the four speed classes (微速, 低速,
// 中速, 高速) with their options optKf, hidden; frame k at 80 + k·frameStep
// mm (0: all in one place).
void addLoadFactorFrames(pm::Page& page, double frameStep);

// The input table at (5, 12), rows 5.3 mm apart: caption and value boxes
// 50 mm together, the value boxes as wide as the longest number the window
// writes back (E notation, fw::keta8BoxWidth), units 10 mm; the heading
// centred.
void addInputRows(pm::Page& page, std::span<const fw::InputTableRow> rows);

}  // namespace ball_screws
