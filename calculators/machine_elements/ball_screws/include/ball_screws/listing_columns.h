#pragma once
#include <initializer_list>
#include <string_view>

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

}  // namespace ball_screws
