#include "table_fit/table_fit.h"

#include <gtest/gtest.h>

#include "fw/print_columns.h"
#include "fw/table_printer.h"
#include "fw/tables.h"

namespace {

void columns(int n) {
    for (int c = 1; c <= n; ++c) fw::setPrintColumn(c, fw::PrintColumn{{"x"}, 1, 8});
}

// Columns of ordinary numbers keep their widths and the font; E-notation
// values widen their column, and a table widened past the frame line is
// listed smaller, never below 8 points.
TEST(TableFit, LongNumbersWidenTheirColumnsAndShrinkTheFont) {
    columns(2);
    fw::O_(1, 1) = 1234.5f;
    fw::O_(1, 2) = -5.5f;
    EXPECT_EQ(table_fit::fitTable(1, 2, 1, 1, 20, 10), 10);
    EXPECT_EQ(fw::Col_Width(1), 8);
    EXPECT_EQ(fw::Col_Width(2), 8);

    fw::O_(1, 1) = 2.271565e7f;
    EXPECT_EQ(table_fit::fitTable(1, 2, 1, 1, 20, 10), 10);
    EXPECT_GT(fw::Col_Width(1), 8);

    columns(12);
    for (int j = 1; j <= 12; ++j) fw::O_(1, j) = -2.271565e7f;
    EXPECT_EQ(table_fit::fitTable(1, 12, 1, 1, 20, 10), 8);
}

}  // namespace
