#pragma once

// A result table listed from O_ whose columns were laid out for the
// numbers of ordinary inputs: a long stroke, a heavy work or a short time
// writes its values in E notation (2.271565E+07), which would run into the
// next column.
namespace table_fit {

// With the print columns set (setPrintColumn) and O_ filled: widens
// columns firstCol..lastCol to what they hold (fw::fitColumnWidths, rows
// 1..rows) and returns the font size, from `size` down to the printer's
// least of 8 points, at which the table from x0 still ends left of the
// frame line.
float fitTable(int firstCol, int lastCol, int rows, float nHead, float x0, float size);
// The same for a table that must end left of `right` (page mm), another
// table or drawing standing beside it.
float fitTableBefore(int firstCol, int lastCol, int rows, float nHead, float x0, double right, float size);

}  // namespace table_fit
