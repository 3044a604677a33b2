#pragma once
#include <vector>

// How the candidate listing is laid out: columns as wide as what they hold,
// and pages that fit the window (internal to the module).
namespace stroke_spindle_window::detail {

// The listing's font size, when it fits the page, and the decimals of its
// number columns (Col_Keta).
inline constexpr float kListingFontSize = 10;
inline constexpr int kListingDecimals = 4;
// The foot line (Moji_XY's y) stands this far under the last row's top, and
// no lower than kLowestFoot, so that its text ends inside the window.
inline constexpr float kFootBelowRow = 10;
inline constexpr float kLowestFoot = 186;

// The rows of one page of the listing.
struct PageRows {
    int first = 0, last = 0;
};
// Rows 1..n cut into pages of at most `most` rows, as even as they go (47
// rows of at most 23: 16, 16, 15). None for n <= 0.
std::vector<PageRows> pagePlan(int n, int most);

// Rows a page holds when the table's top rule lies at y0, printed at
// fontSize with two header lines, and the foot line under the last row no
// lower than kLowestFoot.
int rowsPerPage(float y0, double fontSize);

}  // namespace stroke_spindle_window::detail
