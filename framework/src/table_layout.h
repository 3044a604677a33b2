#pragma once
#include <functional>

#include "fw/table_printer.h"

// What the table printers and the column fitting share about where a
// printed value stands: clear of the rules.
namespace fw {
namespace table_print {

// Room in mm a text printed in a column keeps from the column's rules.
inline constexpr double kTextFromRule = 0.5;

// measureColumn for the values as the printer writes them, each rounded to
// decimals(r) (none given: as they are): beyond measureColumn's 1.5
// characters for a negative value that outgrows the largest one, the column
// moves right as much as keeps every text's first glyph (a minus sign, the
// blank of a plus sign printing nothing) kTextFromRule clear of the rule
// 2 mm left of the cells.
NumberColumn measureColumnAsPrinted(int col, RowRange rows, float M, const std::function<int(int r)>& decimals);

}  // namespace table_print

}  // namespace fw
