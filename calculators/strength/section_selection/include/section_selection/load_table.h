#pragma once
#include <cstdint>
#include <string_view>

#include "value_pages/value_pages.h"

// The printed load table of an adopted section's beam: the self weight
// first, then the point, the distributed and the moment loads, each group in
// the order of the load list E_ (rows 1..fw::Ei_MAX), printed on PubObj at
// (25, 117) with the framework's table printer. The self weight is
// 9.81 x beam_si::Ww N/m over E_(0, 3), the range the page set.
namespace section_selection {

// Load types of E_ column 0.
inline constexpr float kPointLoad = 1, kDistributedLoad = 2, kMomentLoad = 3;

// What the pages' tables differ in: the widths of the value, position and
// range columns, the unit under the two length heads, and whether the
// distributed (red) and moment (blue) rows are coloured besides the self
// weight (always red).
struct LoadTableStyle {
    int16_t valueWidth;
    int16_t positionWidth;
    int16_t rangeWidth;
    std::string_view lengthUnit;
    bool colourLoadGroups;
};

// The value column holds five integer digits, a sign and three decimals
// (the values aligned on their units digit) clear of the position beside.
// Wide columns, unit "  mm", every group coloured (the cantilever pages).
inline constexpr LoadTableStyle kLoadTableWide{12, 11, 11, "  mm", true};
// Narrow columns, unit "mm", every group coloured.
inline constexpr LoadTableStyle kLoadTableNarrow{11, 10, 10, "mm", true};
// Narrow columns, unit "  mm", only the self weight coloured.
inline constexpr LoadTableStyle kLoadTableSelfWeightMarked{11, 10, 10, "  mm", false};

// Prints the table: every row, or with `pages` the rows of the page it
// shows (its length set to the table's). A unit mass of 0 shows "梁の単重 = 0 "
// (title "Sub Print_Input_E_Ww") and prints nothing. Rows of a load type
// other than 1 to 3 are left out.
void Print_Input_E_Ww(const LoadTableStyle& style, value_pages::Pages* pages = nullptr);

}  // namespace section_selection
