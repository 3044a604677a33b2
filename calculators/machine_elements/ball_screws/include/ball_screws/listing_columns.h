#pragma once
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

// Column widths of a screw listing printed by the framework's table
// printers: each column as wide as what it holds, so that lives in E
// notation and long designations never run into the next column.
namespace ball_screws {

// Width in characters print column c needs for rows 1..n of O_ / O_Txt as
// the table printer sets them at this font size (numbers to `decimals`
// places, aligned on their units digit, zeros blank; texts from the
// column's left): its widest cell clear of the next column's rule, and no
// less than its header lines.
int fittedColumnWidth(int c, int n, bool textColumn, double fontSize, int decimals,
                      std::initializer_list<std::string_view> heads);

// Width in mm of a printed table whose columns are that many characters
// wide in all, from the printer's x to its last rule.
double printedTableWidth(int characters, double fontSize);

// A listing column as designed: its width in characters and header lines.
struct ListingColumn {
    int width;
    const char* line1;
    const char* line2;
};

// Where and how wide a listing is printed.
struct ListingPlan {
    std::vector<int16_t> widths;  // [c] for columns 1..n; [0] unused
    float fontSize = 0;
    float left = 0;  // the printer's x
};

// The plan of a listing of these columns (column 1 text, the others
// numbers to `decimals` places) over rows 1..n of O_ / O_Txt, to stand
// between leftmost and right (mm), at x preferred when it fits. Each
// column keeps its designed width unless what it holds needs more; when
// those widths would run the table past `right` from `leftmost`, every
// column is as wide as it needs and no wider (fitted at the size it is
// printed at), at fontSize or at the first of smallerSizes that fits (the
// last when none does). The table moves left of `preferred`, down to
// `leftmost`, as far as it must to end before `right`.
struct ListingRoom {
    float preferred, leftmost;
    double right;
};
ListingPlan planListing(std::span<const ListingColumn> columns, int n, int decimals, float fontSize,
                        std::span<const float> smallerSizes, const ListingRoom& room);

}  // namespace ball_screws
