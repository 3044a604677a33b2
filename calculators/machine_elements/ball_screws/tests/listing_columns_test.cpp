#include "ball_screws/listing_columns.h"

#include <gtest/gtest.h>

#include <span>

#include "fw/tables.h"

namespace {

using namespace ball_screws;

// Rows 1..3 of a designation and three lives in E notation, the widest a
// light duty lists.
void fillWideRows() {
    for (int r = 1; r <= 3; ++r) {
        fw::O_Txt(r, 1) = "BLK 3232-7.2";
        for (int c = 2; c <= 4; ++c) fw::O_(r, c) = -9.87654e15f * static_cast<float>(r);
    }
}

const ListingColumn kColumns[] = {{0, "呼び", ""}, {0, " Ln", "k回転"}, {0, " Lh", "h"}, {0, " Ls", " km"}};
constexpr float kSmaller[] = {9, 8};

int total(const ListingPlan& plan) {
    int n = 0;
    for (std::size_t j = 1; j < plan.widths.size(); ++j) n += plan.widths[j];
    return n;
}

// A listing that does not fit at 10 pt from the leftmost x is printed at
// the first smaller size that fits, each column fitted at that size (the
// room a cell keeps from its rules is millimetres, more characters when
// they are smaller), and ends before the right edge.
TEST(ListingColumns, TooWideListingIsPrintedSmallerWithColumnsFittedAtThatSize) {
    fillWideRows();
    int at10 = 0, at9 = 0;
    for (int j = 1; j <= 4; ++j) {
        const bool text = j == 1;
        at10 += fittedColumnWidth(j, 3, text, 10, 4, {kColumns[j - 1].line1, kColumns[j - 1].line2});
        at9 += fittedColumnWidth(j, 3, text, 9, 4, {kColumns[j - 1].line1, kColumns[j - 1].line2});
    }
    // Room between the widths at 10 and at 9 points.
    const double right = 20 + (printedTableWidth(at10, 10) + printedTableWidth(at9, 9)) / 2;
    const ListingPlan plan = planListing(kColumns, 3, 4, 10, kSmaller, {.preferred = 30, .leftmost = 20, .right = right});
    EXPECT_EQ(plan.fontSize, 9);
    ASSERT_EQ(plan.widths.size(), 5u);
    for (int j = 1; j <= 4; ++j)
        EXPECT_EQ(plan.widths[j], fittedColumnWidth(j, 3, j == 1, 9, 4, {kColumns[j - 1].line1, kColumns[j - 1].line2}))
            << j;
    EXPECT_EQ(total(plan), at9);
    EXPECT_LE(plan.left + printedTableWidth(total(plan), plan.fontSize), right + 1e-4);
    EXPECT_GE(plan.left, 20);
}

// One that fits keeps its size and its designed widths, at its preferred x.
TEST(ListingColumns, ListingThatFitsKeepsItsSizeAndPlace) {
    fillWideRows();
    const ListingPlan plan = planListing(kColumns, 3, 4, 10, kSmaller, {.preferred = 30, .leftmost = 20, .right = 300});
    EXPECT_EQ(plan.fontSize, 10);
    EXPECT_EQ(plan.left, 30);
}

}  // namespace
