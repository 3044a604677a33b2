#pragma once

namespace gears {

// Draws the load-factor table of the gear catalog (shock from the prime
// mover against shock from the driven machine, factors 1 to 2.25) on the
// current page with its top left corner at (x, y) mm; (0, 0) stands for
// (20, 150). The table is 113.5 mm wide and 30 mm high.
void Print_Fuka_Keisuu(float x, float y);
// Where the driven machine's headings and the factors stand in their rows:
// 1.1 mm above the row's lower rule as cataloged (their glyphs come within
// 0.2 mm of it), or 1.5 mm, clear of both rules, as the prime mover's rows.
enum class LoadFactorRows { AsCataloged, ClearOfRules };
void Print_Fuka_Keisuu(float x, float y, LoadFactorRows rows);

}  // namespace gears
