#pragma once
#include <cstdint>
#include <span>
#include <string_view>

// Column widths of the print table fitted to what the columns hold, so that
// long numbers and long header texts never run across a rule or into the
// next column. Settings as for PrintJL / PrintJL_2 (fw/table_printer.h):
// fill O_ / O_Txt, Head_Txt and Col_Keta first, then fit, then print.
namespace fw {

// Characters (Col_Width) that print column `col` needs when PrintJL prints
// rows firstRow..lastRow with nHead header lines at font size Fsize: the
// column as wide as the longest text it holds, its header lines
// Head_Txt(1..nHead, col) and every row's cell: O_Txt(r, col) in a text
// column (Col_Keta(col) < 0), else O_(r, col) at Col_Keta(col) decimals,
// aligned as the printer aligns it (E notation, minus signs), zeros counted
// as "0" unless Fsize <= 0 leaves them blank. At least 1.
int16_t fittedColumnWidth(int col, int firstRow, int lastRow, float nHead, float Fsize);

// How a column is printed, for a table whose header and decimals are not
// (yet) in Head_Txt and Col_Keta.
struct ColumnLook {
    bool textColumn = false;  // O_Txt from the column's left, else O_
    int decimals = 0;         // O_ rounded to
    bool zerosShown = true;   // a 0 printed as "0", else left blank
    double fontSize = 8;      // points
};

// The same width for a column printed as `look` says under these header
// lines.
int16_t fittedColumnWidth(int col, int firstRow, int lastRow, const ColumnLook& look,
                          std::span<const std::string_view> heads);

// Col_Width(c) := fittedColumnWidth(c, ...) for c = firstCol..lastCol where
// that is wider: a column set wide enough keeps its width.
void fitColumnWidths(int firstCol, int lastCol, int firstRow, int lastRow, float nHead, float Fsize);

// Col_Keta(c) lowered for c = firstCol..lastCol, a decimal at a time, until
// the column's values fit its Col_Width or it has no decimals left: for a
// column that has no room to grow, whose largest values leave no room for
// the decimals asked for (931933.5 in 9 characters beside 1409560).
void fitColumnDecimals(int firstCol, int lastCol, int firstRow, int lastRow, float nHead, float Fsize);

// Characters (Ld) every value column 1..lastCol of a titled table
// (PrintiL / PrintiL_V, fw/table_printer_titled.h) needs for rows
// firstRow..lastRow, each row rounded to its own Col_Keta(r), under header
// lines Head_Txt(1..nHead, c) at font size Fsize: every value aligned as the
// printer aligns it and clear of the next column's rule, zeros counted as
// "0" unless Fsize <= 0 leaves them blank. At least 1.
int16_t fittedTitledWidth(int lastCol, int firstRow, int lastRow, float nHead, float Fsize);

// A result table listed from O_ whose columns were laid out for the
// numbers of ordinary inputs: a long stroke, a heavy work or a short time
// writes its values in E notation (2.271565E+07), which would run into the
// next column. With the print columns set (setPrintColumn) and O_ filled:
// widens columns firstCol..lastCol to what they hold (fitColumnWidths, rows
// 1..rows) and returns the font size, from `size` down to the printer's
// least of 8 points, at which the table from x0 still ends left of the
// frame line.
float fitTable(int firstCol, int lastCol, int rows, float nHead, float x0, float size);
// The same for a table that must end left of `right` (page mm), another
// table or drawing standing beside it.
float fitTableBefore(int firstCol, int lastCol, int rows, float nHead, float x0, double right, float size);
// The same for the rows firstRow..lastRow of O_, for a listing that does not
// start at row 1 (one page of a longer list). A negative size, as PrintJL
// takes it (zeros left blank), is fitted by its magnitude and keeps its sign.
float fitTableRows(int firstCol, int lastCol, int firstRow, int lastRow, float nHead, float x0, double right,
                   float size);

}  // namespace fw
