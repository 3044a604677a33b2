#include "fw/column_fit.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "fw/form.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/shown_number.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "pm/text_metrics.h"
#include "table_layout.h"

namespace fw {
namespace {

// PrintJL writes a column's cells 2 mm right of its left rule and its header
// lines 0.7 mm left of the cells; a value keeps kTextFromRule before the
// next rule, a header line this much.
constexpr double kCellsFromRule = 2, kHeadBeforeCells = 0.7;
constexpr double kClearCell = table_print::kTextFromRule, kClearHead = 0.3;

// Cells of a text as printed: trailing blanks are not printed.
int cellsOf(std::string_view text) {
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? 0 : pm::cellCount(text.substr(0, end + 1));
}

// The font size PrintJL prints at.
double tableFontSize(float Fsize) {
    const double size = std::fabs(static_cast<double>(Fsize));
    return size >= 8 && std::isfinite(size) ? size : 8;
}

// How far right of a number column's x its values reach as the printers
// set them (aligned on their units digit, E notation and minus signs as
// printed), each row at decimals(r), their room before the next rule
// included; 0 for no value printed.
double numberReach(int col, table_print::RowRange rows, float M, const std::function<int(int r)>& decimals,
                   bool zerosShown) {
    using namespace table_print;
    double reach = 0;
    if (rows.empty()) return reach;
    const NumberColumn column = measureColumnAsPrinted(col, rows, M, decimals);
    for (int r = rows.first; r <= rows.last; ++r) {
        const float v = ShownValue(O_(r, col), decimals(r));
        double start = 0;
        int cells = 0;
        if (v != 0) {
            start = numberStart(v, column, M) + column.shift;
            cells = cellsOf(NumTextSigned(v));
        } else if (zerosShown) {
            start = (column.digits - 1) * static_cast<double>(M) + column.shift;
            cells = 1;
        }
        if (cells > 0) reach = std::max(reach, start + cells * static_cast<double>(M) + kClearCell);
    }
    return reach;
}

}  // namespace

int16_t fittedColumnWidth(int col, int firstRow, int lastRow, const ColumnLook& look,
                          std::span<const std::string_view> heads) {
    using namespace table_print;
    if (col < 0 || col > std::min(O_.lastCol(), O_Txt.lastCol())) return 1;
    const float M = charWidth(look.fontSize);
    // How far right of the cells' x the column's texts reach, their room
    // before the next rule included.
    double reach = 0;
    for (std::string_view head : heads)
        reach = std::max(reach, cellsOf(head) * static_cast<double>(M) - kHeadBeforeCells + kClearHead);
    const RowRange rows{std::max(firstRow, 0), std::min({lastRow, O_.lastRow(), O_Txt.lastRow()})};
    if (look.textColumn) {
        for (int r = rows.first; r <= rows.last; ++r)
            reach = std::max(reach, cellsOf(O_Txt(r, col)) * static_cast<double>(M) + kClearCell);
    } else {
        reach = std::max(reach, numberReach(col, rows, M, [&look](int) { return look.decimals; }, look.zerosShown));
    }
    const double width = std::ceil((reach + kCellsFromRule) / M - 1e-9);
    return static_cast<int16_t>(std::clamp(width, 1.0, 500.0));
}

int16_t fittedColumnWidth(int col, int firstRow, int lastRow, float nHead, float Fsize) {
    if (col < 0 || col > std::min(Head_Txt.lastCol(), static_cast<int>(Col_Keta.upper()))) return 1;
    std::vector<std::string_view> heads;
    for (int k = 1; k <= nHead && k <= Head_Txt.lastRow(); ++k) heads.push_back(Head_Txt(k, col));
    const ColumnLook look{.textColumn = Col_Keta(col) < 0,
                          .decimals = Col_Keta(col),
                          .zerosShown = Fsize > 0,
                          .fontSize = tableFontSize(Fsize)};
    return fittedColumnWidth(col, firstRow, lastRow, look, heads);
}

void fitColumnWidths(int firstCol, int lastCol, int firstRow, int lastRow, float nHead, float Fsize) {
    for (int c = std::max(firstCol, 0); c <= lastCol && c <= Col_Width.upper(); ++c)
        Col_Width(c) = std::max(Col_Width(c), fittedColumnWidth(c, firstRow, lastRow, nHead, Fsize));
}

void fitColumnDecimals(int firstCol, int lastCol, int firstRow, int lastRow, float nHead, float Fsize) {
    for (int c = std::max(firstCol, 0); c <= lastCol && c <= Col_Width.upper() && c <= Col_Keta.upper(); ++c)
        while (Col_Keta(c) > 0 && fittedColumnWidth(c, firstRow, lastRow, nHead, Fsize) > Col_Width(c)) --Col_Keta(c);
}

int16_t fittedTitledWidth(int lastCol, int firstRow, int lastRow, float nHead, float Fsize) {
    using namespace table_print;
    const float M = charWidth(tableFontSize(Fsize));
    const RowRange rows{std::max(firstRow, 0),
                        std::min({lastRow, O_.lastRow(), O_Txt.lastRow(), static_cast<int>(Col_Keta.upper())})};
    double reach = 0;
    for (int c = 1; c <= std::min(lastCol, O_.lastCol()); ++c) {
        // Header lines are printed from the column's x as they are.
        for (int k = 1; k <= nHead && k <= Head_Txt.lastRow() && c <= Head_Txt.lastCol(); ++k)
            reach = std::max(reach, cellsOf(Head_Txt(k, c)) * static_cast<double>(M) + kClearHead);
        reach = std::max(reach, numberReach(c, rows, M, [](int r) { return Col_Keta(r); }, Fsize > 0));
    }
    const double width = std::ceil((reach + kCellsFromRule) / M - 1e-9);
    return static_cast<int16_t>(std::clamp(width, 1.0, 500.0));
}

float fitTable(int firstCol, int lastCol, int rows, float nHead, float x0, float size) {
    return fitTableBefore(firstCol, lastCol, rows, nHead, x0, kFrameLineX - 2, size);
}

float fitTableBefore(int firstCol, int lastCol, int rows, float nHead, float x0, double right, float size) {
    return fitTableRows(firstCol, lastCol, 1, rows, nHead, x0, right, size);
}

float fitTableRows(int firstCol, int lastCol, int firstRow, int lastRow, float nHead, float x0, double right,
                   float size) {
    fitColumnWidths(firstCol, lastCol, firstRow, lastRow, nHead, size);
    int total = 0;
    for (int c = firstCol; c <= lastCol; ++c) total += Col_Width(c);
    const double room = right - x0;
    const float sign = size < 0 ? -1.0f : 1.0f;
    float magnitude = std::fabs(size);
    while (magnitude > 8 && total * table_print::charWidth(magnitude) > room) magnitude -= 1;
    return sign * magnitude;
}

}  // namespace fw
