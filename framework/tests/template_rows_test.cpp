// The template's row ranges and its narrow value boxes.
#include <gtest/gtest.h>

#include <cmath>

#include "fw/number_text.h"
#include "fw/template_rows.h"

namespace {

using fw::RowCheck;

// Zero, negative and non-finite values are refused outright, while positive values outside the
// usual range only ask for confirmation. The upper limit depends on the row and is itself
// accepted: row 3 takes 10000 and confirms 10001.
TEST(TemplateRows, UsualRangesByRow) {
    struct Case {
        int row;
        float v;
        RowCheck expected;
    };
    const Case cases[] = {
        {1, 0, RowCheck::Refused},        {1, -1, RowCheck::Refused},      {1, NAN, RowCheck::Refused},
        {2, INFINITY, RowCheck::Refused}, {1, 0.5f, RowCheck::Confirm},    {1, 1, RowCheck::Taken},
        {2, 1000, RowCheck::Taken},       {2, 1000.5f, RowCheck::Confirm}, {3, 10000, RowCheck::Taken},
        {3, 10001, RowCheck::Confirm},    {4, 100, RowCheck::Taken},       {5, 101, RowCheck::Confirm},
        {5, 0.9f, RowCheck::Confirm},     {6, 123456, RowCheck::Taken},    {7, 0, RowCheck::Refused},
    };
    for (const Case& c : cases) EXPECT_EQ(fw::templateRowCheck(c.row, c.v), c.expected) << c.row << " " << c.v;
}

// Str_Keta8 lines numbers up on the units digit in the eighth place: 100 has five leading blanks
// and 0.5 has seven. Dropping five therefore leaves "100" and "  0.5". With 250000 only two blanks
// exist, so a request for three removes just those.
TEST(TemplateRows, NarrowBoxesDropOnlyBlanks) {
    EXPECT_EQ(fw::dropLeadingBlanks(fw::Str_Keta8(100), 3), "  100");
    EXPECT_EQ(fw::dropLeadingBlanks(fw::Str_Keta8(100), 5), "100");
    EXPECT_EQ(fw::dropLeadingBlanks(fw::Str_Keta8(0.5), 5), "  0.5");
    // Long numbers keep every digit.
    EXPECT_EQ(fw::dropLeadingBlanks(fw::Str_Keta8(1234.5), 5), "1234.5");
    EXPECT_EQ(fw::dropLeadingBlanks(fw::Str_Keta8(250000), 3), "250000");
    EXPECT_EQ(fw::dropLeadingBlanks("", 3), "");
}

}  // namespace
