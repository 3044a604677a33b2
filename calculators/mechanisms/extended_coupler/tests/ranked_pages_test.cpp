/*
 * Checks the sorted result pages against a real form page and the headless message boxes. Each
 * test fills D_ with rows whose column 2 holds their original number, sorts them through
 * RankedPages and then reads back the order, the visible buttons, the page dump or the messages.
 * Since column 2 travels with its row, it shows where every row ended up.
 */
#include "extended_coupler/ranked_pages.h"

#include <gtest/gtest.h>

#include <string>

#include "extended_coupler/sweeps.h"
#include "fixture_page.h"
#include "fw/control_names.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "pm/dump.h"
#include "svc/headless.h"

// Its own namespace: the binary compiles its test files together.
namespace ranked_pages_test {
namespace {

namespace ec = extended_coupler;

svc::HeadlessServices& headless() { return static_cast<svc::HeadlessServices&>(svc::services()); }

class RankedPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixture::Form1.load();
        fw::PubObj = &fixture::Form1;
    }

    // n rows: row i has its number in column 2, H / St tied in pairs in
    // column 7 and R2/R1 1000 + i.
    void fillRows(int n) {
        fw::D_(0, 0) = static_cast<float>(n);
        for (int i = 1; i <= n; ++i) {
            // Column 1 cycles 1.3, 1.4, 1.2, so sorting by it gives groups of equal keys. Column 7
            // runs 1, 1, 2, 2 and so on, and falls back to 0 at row 13.
            fw::D_(i, 1) = 1.2f + 0.1f * static_cast<float>(i % 3);
            fw::D_(i, 2) = static_cast<float>(i);
            fw::D_(i, 7) = static_cast<float>((i + 1) / 2 % 7);
            fw::D_(i, ec::kColR2R1) = 1000.0f + static_cast<float>(i);
        }
    }

    std::vector<int> order(int n) {
        std::vector<int> ids;
        for (int i = 1; i <= n; ++i) ids.push_back(static_cast<int>(fw::D_(i, 2)));
        return ids;
    }

    int visibleButtons() {
        int shown = 0;
        // Looks at all 50 button slots, not just the 20 a page uses, so a stray button beyond the
        // page is counted too.
        for (int i = 1; i <= 50; ++i)
            if (fixture::Form1.find(fw::names::optUse, i)->visible()) ++shown;
        return shown;
    }

    bool shows(const std::string& text) { return pm::dump(fixture::Form1).find(text) != std::string::npos; }

    ec::RankedPages pages{{&ec::rankedPageLayout()}};
};

TEST_F(RankedPagesTest, FortyFiveRowsMakeThreePagesAndAFourthIsEmpty) {
    fillRows(45);
    ASSERT_TRUE(pages.sort(1, 45, &fixture::Form1));
    EXPECT_EQ(pages.store().lastPage(), 3);
    EXPECT_TRUE(shows("1 /3 ﾍﾟ-ｼﾞ"));
    EXPECT_TRUE(shows("ｱ-ﾑ 角      移動量"));
    EXPECT_EQ(visibleButtons(), 20);
    EXPECT_TRUE(pages.nextPage(&fixture::Form1));
    EXPECT_TRUE(pages.nextPage(&fixture::Form1));
    EXPECT_TRUE(shows("3 /3 ﾍﾟ-ｼﾞ"));
    EXPECT_EQ(visibleButtons(), 5);
    EXPECT_TRUE(headless().boxes.empty());
    // Dumped before the failing step, so the comparison at the end proves that the page on screen
    // did not change.
    const std::string shown = pm::dump(fixture::Form1);
    EXPECT_FALSE(pages.nextPage(&fixture::Form1));
    ASSERT_EQ(headless().boxes.size(), 1u);
    EXPECT_EQ(headless().boxes[0].prompt, page_store::kNothingToShow);
    EXPECT_EQ(headless().boxes[0].title, "Private Sub Print_R");
    EXPECT_EQ(pm::dump(fixture::Form1), shown);
}

// 21 rows split into 20 and 1. Adopting the lone row succeeds and redraws without buttons, while
// row 2 is refused.
TEST_F(RankedPagesTest, APageOfOneRowHasNoAdoptButton) {
    fillRows(21);
    ASSERT_TRUE(pages.sort(1, 21, &fixture::Form1));
    EXPECT_EQ(visibleButtons(), 20);
    ASSERT_TRUE(pages.nextPage(&fixture::Form1));
    EXPECT_EQ(visibleButtons(), 0);
    EXPECT_FALSE(fixture::Form1.find(fw::names::lblUse)->visible());
    EXPECT_TRUE(pages.adopt(1, &fixture::Form1));
    EXPECT_EQ(visibleButtons(), 0);
    EXPECT_FALSE(pages.adopt(2, &fixture::Form1));  // no such row
}

TEST_F(RankedPagesTest, DescendingReversesAscendingWithTiesInTheirOrder) {
    fillRows(12);
    pages.sort(2, 12, &fixture::Form1);
    EXPECT_EQ(order(12), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    pages.sort(3, 12, &fixture::Form1);
    // Column 7 is 6 for rows 11 and 12, so they lead; within each pair the lower number stays
    // first.
    EXPECT_EQ(order(12), (std::vector<int>{11, 12, 9, 10, 7, 8, 5, 6, 3, 4, 1, 2}));
    // Each row's kept columns moved with it.
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(fw::D_(i, ec::kColR2R1), 1000 + fw::D_(i, 2));
    pages.sort(1, 12, &fixture::Form1);
    // This sort starts from the descending order above. Multiples of 3 have the smallest key, 1.2,
    // and stood as 12, 9, 6, 3, so they come first in that order.
    EXPECT_EQ(order(12), (std::vector<int>{12, 9, 6, 3, 10, 7, 4, 1, 11, 8, 5, 2}));  // ties as they stood
}

TEST_F(RankedPagesTest, RowsTwentyOneToFortyFillPageTwo) {
    fillRows(40);
    pages.sort(1, 40, &fixture::Form1);
    const std::vector<int> sorted = order(40);
    ASSERT_TRUE(pages.nextPage(&fixture::Form1));
    EXPECT_TRUE(shows("2 /2 ﾍﾟ-ｼﾞ"));
    EXPECT_EQ(pages.store().rows(2), 20);
    for (int i = 1; i <= 20; ++i) {
        // The vector counts from 0, so row i of page 2, which is row 20 + i of D_, is at index 19
        // + i.
        EXPECT_EQ(pages.store().cell(2, 2, i), sorted[static_cast<std::size_t>(19 + i)]);  // row before column
        EXPECT_EQ(fw::O_(i, 2), sorted[static_cast<std::size_t>(19 + i)]);
    }
}

TEST_F(RankedPagesTest, SortingNothingGivesBothMessagesAndANewSweepEmptiesThePages) {
    fillRows(5);
    pages.sort(1, 5, &fixture::Form1);
    pages.clear();
    EXPECT_FALSE(pages.firstPage(&fixture::Form1));
    EXPECT_EQ(headless().boxes.size(), 1u);
    EXPECT_FALSE(pages.sort(2, 0, &fixture::Form1));
    // One box came from firstPage on the cleared store; sorting zero rows adds the sort's own
    // message and then the empty-page one.
    ASSERT_EQ(headless().boxes.size(), 3u);
    EXPECT_EQ(headless().boxes[1].title, "Sub Sort_D");
    EXPECT_EQ(headless().boxes[2].prompt, page_store::kNothingToShow);
    EXPECT_FALSE(pages.sort(9, 5, &fixture::Form1));  // no such option
}

}  // namespace
}  // namespace ranked_pages_test
