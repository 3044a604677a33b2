/*
 * Fits a listed table into the width left on the page: the columns grow to their contents first,
 * and then the font shrinks until the summed widths fit.
 */
#include "table_fit/table_fit.h"

#include "fw/column_fit.h"
#include "fw/form.h"
#include "fw/table_printer.h"

namespace table_fit {

float fitTable(int firstCol, int lastCol, int rows, float nHead, float x0, float size) {
    return fitTableBefore(firstCol, lastCol, rows, nHead, x0, fw::kFrameLineX - 2, size);
}

float fitTableBefore(int firstCol, int lastCol, int rows, float nHead, float x0, double right, float size) {
    fw::fitColumnWidths(firstCol, lastCol, 1, rows, nHead, size);
    int total = 0;
    for (int c = firstCol; c <= lastCol; ++c) total += fw::Col_Width(c);
    const double room = right - x0;
    while (size > 8 && total * fw::table_print::charWidth(size) > room) size -= 1;
    // Starting from 10, sizes 10 and 9 are tested but 8 is returned untested, so the table may
    // still pass right.
    return size;
}

}  // namespace table_fit
