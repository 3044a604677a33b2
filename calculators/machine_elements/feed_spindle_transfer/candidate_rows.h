#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "transfer_screw.h"

// The print table rows both windows fill before their table printers: the
// row titles with their decimals, colours and spacing, the values, and the
// screws' designations as the two header lines.
namespace feed_spindle_transfer {

struct TableRow {
    std::string title;
    float value = 0;
    int decimals = 0;  // negative: the row prints `text`
    int colour = 0;    // table colour code (1 red, 3 blue, ...)
    float space = 0;   // Row_Space: > 0 a rule above, < 0 a gap
    std::string text{};
};

// Rows 1.. of one value column.
void fillSingleColumn(const std::vector<TableRow>& rows);
// Rows 1.. with `columns` value columns; value(r, k) of row r, screw k.
void fillColumns(const std::vector<TableRow>& rows, std::size_t columns,
                 const std::function<float(int r, std::size_t k)>& value);
// Header lines 1 and 2: "呼び" / "呼び番号", then each screw's series and number.
void nameHeaders(const std::vector<Candidate>& found);
// The width (Ld) of the value columns 1..columns of the rows filled, as
// designed or as wide as their values and header lines need at fontSize.
float valueColumnWidth(std::size_t columns, std::size_t rows, float nHead, float fontSize, float designed);

}  // namespace feed_spindle_transfer
