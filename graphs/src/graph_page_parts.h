#pragma once
#include <initializer_list>

#include "pm/page.h"

// What the two graph pages share: their value table, the guidance-mode
// toggle of their menu, and going back to the main window.
namespace graphs::detail {

inline constexpr double kTableTop = 44.45;
inline constexpr double kTableRowStep = 4.233;
inline constexpr int kTableRows = 30;

// Value table cells lblOOF(0..lastCell): cell 0 a blue heading at the
// table top; every cell transparent, empty, visible, placed at the left of
// its column (cells 0..30 the first column, then 30 cells each); row r of
// every column at the table top + 4.233 r + rowShift. Leaves the last row
// top in Y_Pub.
void layOutValueTable(pm::Page& page, int lastCell, std::initializer_list<double> columnLefts, double rowShift);

// Menu entry 0: AN_Mode between 0 and -1, lblAN shown while it is on.
void toggleGuidance(pm::Page& page);

// Unloads the page and makes MainForm the current page again.
void backToMainWindow(pm::Page& page);

}  // namespace graphs::detail
