/*
 * Fills the framework's shared print table: titles go to column 0, values to columns from 1, and
 * rows count from 1 while the vectors count from 0. Both fill functions pass through one style
 * helper, so a row looks the same in one-column and many-column tables. Rows and headers have to
 * be filled before the width is asked for, because the width is fitted to what the table then
 * holds.
 */
#include "candidate_rows.h"

#include <algorithm>

#include "fw/column_fit.h"
#include "fw/input_row_guide.h"
#include "fw/table_printer.h"
#include "fw/tables.h"

namespace feed_spindle_transfer {

namespace {

void fillRowStyle(int r, const TableRow& row) {
    fw::O_Txt(r, 0) = row.title;
    fw::Col_Keta(r) = static_cast<int16_t>(row.decimals);
    fw::Row_Color(r) = static_cast<int16_t>(row.colour);
    fw::Row_Space(r) = row.space;
}

}  // namespace

void fillSingleColumn(const std::vector<TableRow>& rows) {
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int r = static_cast<int>(k) + 1;
        fillRowStyle(r, rows[k]);
        fw::O_(r, 1) = rows[k].value;
        fw::O_Txt(r, 1) = rows[k].text;
    }
}

void fillColumns(const std::vector<TableRow>& rows, std::size_t columns,
                 const std::function<float(int r, std::size_t k)>& value) {
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int r = static_cast<int>(k) + 1;
        fillRowStyle(r, rows[k]);
        for (std::size_t c = 0; c < columns; ++c) fw::O_(r, static_cast<int>(c) + 1) = value(r, c);
    }
}

float valueColumnWidth(std::size_t columns, std::size_t rows, float nHead, float fontSize, float designed) {
    const int16_t fitted =
        fw::fittedTitledWidth(static_cast<int>(columns), 1, static_cast<int>(rows), nHead, fontSize);
    // The designed width is a floor: designed 10 with fitted 8 gives 10, with fitted 13 gives 13.
    return std::max(designed, static_cast<float>(fitted));
}

void nameHeaders(const std::vector<Candidate>& found) {
    fw::Head_Txt(1, 0) = "呼び";
    fw::Head_Txt(2, 0) = "呼び番号";
    for (std::size_t k = 0; k < found.size(); ++k) {
        const std::string& name = found[k].name;
        const int c = static_cast<int>(k) + 1;
        fw::Head_Txt(1, c) = name.substr(0, 3);
        // Takes characters 4 to 12 and drops the rest; a name of three characters or fewer leaves
        // this line blank.
        fw::Head_Txt(2, c) = fw::trimSpaces(name.size() > 3 ? std::string_view(name).substr(3, 9) : "");
    }
}

}  // namespace feed_spindle_transfer
