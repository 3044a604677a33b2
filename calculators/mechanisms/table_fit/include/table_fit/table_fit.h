#pragma once
#include <vector>

#include "fw/print_columns.h"

// A result table listed from O_ whose columns were laid out for the
// numbers of ordinary inputs: a long stroke, a heavy work or a short time
// writes its values in E notation (2.271565E+07), which would run into the
// next column.
namespace table_fit {

// Widens each number column (decimals 0 or more) of `columns` to its
// longest value in O_ rows 1..rows, element k being the printer's column
// k + first (column 0, the row captions, is left as it is), and returns the
// font size, from `size` down to the printer's least of 8 points, at which
// the table from x0 still ends left of the frame line.
float fitColumns(std::vector<fw::PrintColumn>& columns, int first, int rows, float x0, float size);

}  // namespace table_fit
