#include "table_fit/table_fit.h"

#include <gtest/gtest.h>

#include <vector>

#include "fw/tables.h"

namespace {

// Columns of ordinary numbers keep their widths and the font; E-notation
// values widen their column, and a table widened past the frame line is
// listed smaller, never below 8 points.
TEST(TableFit, LongNumbersWidenTheirColumnsAndShrinkTheFont) {
    std::vector<fw::PrintColumn> columns{{{"a"}, 1, 8}, {{"b"}, 1, 8}};
    fw::O_(1, 1) = 1234.5f;
    fw::O_(1, 2) = -5.5f;
    EXPECT_EQ(table_fit::fitColumns(columns, 1, 1, 20, 10), 10);
    EXPECT_EQ(columns[0].width, 8);
    EXPECT_EQ(columns[1].width, 8);

    fw::O_(1, 1) = 2.271565e7f;
    EXPECT_EQ(table_fit::fitColumns(columns, 1, 1, 20, 10), 10);
    EXPECT_EQ(columns[0].width, 14);  // " 2.271565E+07" and the gap

    std::vector<fw::PrintColumn> wide(12, fw::PrintColumn{{"x"}, 1, 8});
    for (int j = 1; j <= 12; ++j) fw::O_(1, j) = -2.271565e7f;
    EXPECT_EQ(table_fit::fitColumns(wide, 1, 1, 20, 10), 8);
}

}  // namespace
