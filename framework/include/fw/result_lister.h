#pragma once
#include <span>
#include <string>
#include <vector>

#include "fw/print_columns.h"

// The result lister Print_R: the shared result table R_ / R_Txt printed as a
// ruled table through O_ / O_Txt, with what the windows that list through it
// add around the table (column settings, a header box, notes, adopt buttons).
namespace fw {

// A divider of the header box at the table's right end.
inline constexpr int kRightEnd = -1;

// The box of grey rules over the header: a rule 5 mm above the table from
// the left edge of column `from` to the right end, and short rules up to it
// at the left edges of the divider columns (kRightEnd: the right end).
struct HeaderBoxSpec {
    int from = 0;
    std::vector<int> dividers{0, 1, kRightEnd};
};

// A text written beside the table with Moji_XY: at x0 + dx, or at
// Col_X(column) + dx for a column of 0 or above; at y0 + dy.
struct ListingNote {
    int column = -1;
    float dx = 0, dy = 0;
    double size = 10;  // negative: underlined
    std::string text{};
};

// How Print_R lays out R_: the table origin, the last column, and what
// differs between the windows that list through it.
struct ResultListing {
    float x0 = 20, y0 = 20;
    int columns = 0;              // R_ columns 1..columns are printed
    bool textColumn = false;      // R_Txt column 0 is printed as well (Jmax negative)
    bool rowNumbers = false;      // running row numbers left of the rows (Ista positive)
    bool rulesEveryFive = false;  // rules above rows 6, 11, 16, ...
    int headLines = 1;            // header lines printed (Head_Txt as set)
    // Column settings 0.. given with the listing; empty: as the caller set them.
    std::span<const PrintColumn> columnSet{};
    // Header line 1 and this row printed black whatever colour they were
    // given (0: colours as set).
    int plainRow = 0;
    bool headerBox = false;  // the box of boxSpec over the header
    HeaderBoxSpec boxSpec{};
    std::vector<ListingNote> notes{};
    // lblUse "採用" at (x0 - 8, y0 + 5) and optUse(i) at x0 - 6 on row i's y,
    // shown for every listed row the window has a button for.
    bool adoptButtons = false;
    // Zero cells left blank; false prints them as numbers (an angle of 0).
    bool zerosBlank = true;
    // Values printed in E notation (eight integer digits and more) cut to
    // this many significant digits ("8.39E+07"); 0: the seven NumText gives.
    int eNotationDigits = 0;
    // Columns widened to the longest text they hold (fitColumnWidths); a
    // column set wider keeps its width.
    bool fitColumns = false;
};

// Prints R_ / R_Txt rows 1..Ri_MAX through O_ / O_Txt with PrintJL_2 at
// size 10, zeros blank unless the listing shows them, then clears the row
// styles. Ri_MAX 0 takes the count from R_(0, 0) and keeps it in Ri_MAX. With nothing to print it says
// so ("Private Sub Print_R") and returns false. A count beyond the tables
// is cut to what they hold.
bool Print_R(const ResultListing& listing);

// The result table of the bearing-calculator template at (x0, y0): row
// numbers, the text column 1 and the computed value with its 2 to 6
// multiples in columns 2..7 (4 decimals), two header lines, banded columns,
// a rule every five rows, the header box and the template's two notes;
// adopt buttons when `adoptButtons` is not 0.
ResultListing bearingTemplateListing(float x0, float y0, int adoptButtons);

}  // namespace fw
