#include "ball_screws/listing_columns.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "pm/text_metrics.h"

namespace ball_screws {

namespace {

// The printer puts a column's cells 2 mm right of its left rule, and its
// header texts 0.7 mm left of the cells.
constexpr double kCellsFromRule = 2, kHeadBeforeCells = 0.7;
// Room between a cell's end and the next column's rule.
constexpr double kClearCell = 0.5, kClearHead = 0.3;

int cells(std::string_view text) {
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? 0 : pm::cellCount(text.substr(0, end + 1));
}

}  // namespace

int fittedColumnWidth(int c, int n, bool textColumn, double fontSize, int decimals,
                      std::initializer_list<std::string_view> heads) {
    const double M = fw::table_print::charWidth(fontSize);
    // The furthest any text of the column reaches right of its cells' x, and
    // the room it needs up to the next rule.
    double reach = 0;
    for (std::string_view head : heads) reach = std::max(reach, cells(head) * M - kHeadBeforeCells + kClearHead);
    if (n >= 1 && textColumn) {
        for (int r = 1; r <= n; ++r) reach = std::max(reach, cells(fw::O_Txt(r, c)) * M + kClearCell);
    } else if (n >= 1) {
        const fw::table_print::RowRange rows{1, n};
        const fw::table_print::NumberColumn column = fw::table_print::measureColumn(c, rows, static_cast<float>(M));
        for (int r = 1; r <= n; ++r) {
            const float v = fw::Pround(fw::O_(r, c), decimals);
            if (v == 0) continue;  // left blank
            const double start = fw::table_print::numberStart(v, column, static_cast<float>(M)) + column.shift;
            reach = std::max(reach, start + cells(fw::NumTextSigned(v)) * M + kClearCell);
        }
    }
    return static_cast<int>(std::ceil((reach + kCellsFromRule) / M - 1e-9));
}

}  // namespace ball_screws
