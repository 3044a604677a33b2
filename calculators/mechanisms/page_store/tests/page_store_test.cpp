/*
 * Checks that a result list cut into pages of 20 rows can be stored, paged through on a form and
 * cleared again. The fixture fills the shared table R_ and hands it to the store page by page. The
 * tests then read the store directly, and look at the dumped form, the visible buttons, the table
 * O_ and the recorded message boxes to see what a page change did. R_, O_ and PubObj are global,
 * so each test fills its list before it pages.
 */
#include "page_store/page_store.h"

#include <gtest/gtest.h>

#include <array>

#include "fixture_page.h"
#include "fw/control_names.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "pm/dump.h"
#include "svc/headless.h"

namespace {

// The cast is unchecked: the tests must run with the headless services installed.
svc::HeadlessServices& headless() { return static_cast<svc::HeadlessServices&>(svc::services()); }

constexpr std::array<fw::PrintColumn, 3> kColumns{{
    {{""}, 0, 0},
    {{"A", " mm"}, 1, 8},
    {{"B", "deg"}, 3, 8},
}};

class PageStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixture::Form1.load();
        fw::PubObj = &fixture::Form1;
        layout.columns = kColumns;
    }

    // A result list of n rows: row i holds i in column 1 and i + 0.12345 in column 15.
    void fillList(int n) {
        // Cells start as i * 100 + j, so row 23 holds 2315 in column 15. Columns 1 and 2 are then
        // overwritten, with the row number and with a fraction long enough to show rounding.
        for (int i = 1; i <= n; ++i) {
            for (int j = 1; j <= 15; ++j) fw::R_(i, j) = static_cast<float>(i * 100 + j);
            fw::R_(i, 1) = static_cast<float>(i);
            fw::R_(i, 2) = i + 0.12345f;
        }
        store.clear();
        // Rounds up to whole pages: 37 rows give 56 / 20 = 2 pages, 60 rows give 79 / 20 = 3.
        for (int p = 1; p <= (n + 19) / 20; ++p) store.Page_Set(p, fw::R_, n, 15);
    }

    int visibleButtons() {
        int shown = 0;
        // The result of find is used unchecked, so the form must hold buttons 1 to 50.
        for (int i = 1; i <= 50; ++i)
            if (fixture::Form1.find(fw::names::optUse, i)->visible()) ++shown;
        return shown;
    }

    bool titled(const std::string& title) { return pm::dump(fixture::Form1).find(title) != std::string::npos; }

    page_store::PageStore store;
    page_store::PageLayout layout;
};

}  // namespace

TEST_F(PageStoreTest, ThirtySevenRowsMakeTwoPages) {
    fillList(37);
    EXPECT_EQ(store.lastPage(), 2);
    EXPECT_EQ(store.rows(1), 20);
    EXPECT_EQ(store.rows(2), 17);
    EXPECT_EQ(store.cell(2, 1, 3), 23);  // row 3 of page 2 is row 23 of the list
    EXPECT_EQ(store.cell(2, 15, 3), 2315);

    ASSERT_TRUE(store.firstPage(layout, &fixture::Form1));
    EXPECT_TRUE(titled("1 /2 ﾍﾟ-ｼﾞ"));
    EXPECT_EQ(visibleButtons(), 20);
    ASSERT_TRUE(store.nextPage(layout, &fixture::Form1));
    EXPECT_TRUE(titled("2 /2 ﾍﾟ-ｼﾞ"));
    EXPECT_EQ(visibleButtons(), 17);  // none left over from the longer page
    EXPECT_TRUE(fixture::Form1.find(fw::names::lblUse)->visible());
    // The shown page in O_, to 3 decimals.
    EXPECT_EQ(fw::O_(3, 1), 23);
    EXPECT_FLOAT_EQ(fw::O_(3, 2), 23.123f);
    EXPECT_EQ(fw::O_(3, 15), 2315);
    EXPECT_TRUE(headless().boxes.empty());
}

TEST_F(PageStoreTest, PastTheLastPageTheMessageShowsAndThePageStays) {
    fillList(37);
    store.firstPage(layout, &fixture::Form1);
    store.nextPage(layout, &fixture::Form1);
    const std::string shown = pm::dump(fixture::Form1);
    // Two pages exist, so each of the 30 calls must fail and add one box.
    for (int i = 0; i < 30; ++i) EXPECT_FALSE(store.nextPage(layout, &fixture::Form1));  // beyond page 20 too
    ASSERT_EQ(headless().boxes.size(), 30u);
    EXPECT_EQ(headless().boxes[0].prompt, page_store::kNothingToShow);
    EXPECT_EQ(headless().boxes[0].title, "Private Sub Print_R");
    EXPECT_EQ(pm::dump(fixture::Form1), shown);
    EXPECT_EQ(fw::O_(3, 1), 23);
    // The adopt buttons still stand on page 2's rows: it stays the current one.
    EXPECT_EQ(store.currentPage(), 2);
    EXPECT_EQ(store.rows(store.currentPage()), 17);
    EXPECT_FALSE(store.showPage(3, layout, &fixture::Form1));
    EXPECT_EQ(store.currentPage(), 2);
    EXPECT_TRUE(store.firstPage(layout, &fixture::Form1));  // starts again at page 1
    EXPECT_TRUE(titled("1 /2 ﾍﾟ-ｼﾞ"));
}

TEST_F(PageStoreTest, ANewSearchLeavesNoPageOfAnEarlierLongerOne) {
    fillList(60);
    EXPECT_EQ(store.lastPage(), 3);
    fillList(5);
    EXPECT_EQ(store.lastPage(), 1);
    // A page of the 60-row list that the 5-row list does not reach must read as empty, with 0 rows
    // and 0 in its cells.
    EXPECT_EQ(store.rows(2), 0);
    EXPECT_EQ(store.cell(2, 1, 1), 0);
    store.firstPage(layout, &fixture::Form1);
    EXPECT_TRUE(titled("1 /1 ﾍﾟ-ｼﾞ"));
    EXPECT_FALSE(store.nextPage(layout, &fixture::Form1));

    store.clear();  // nothing searched yet
    EXPECT_FALSE(store.firstPage(layout, &fixture::Form1));
}

TEST_F(PageStoreTest, PagesBeyondTheStoreAreLeftAlone) {
    // 1000 rows: the whole table of a sweep, 50 pages.
    fillList(1000);
    EXPECT_EQ(store.lastPage(), 50);
    // 1020 rows would fill 51 pages, so page 51 is ignored for its number and not for lack of
    // rows. Page 0 tests the lower end, as pages count from 1.
    store.Page_Set(51, fw::R_, 1020, 15);
    store.Page_Set(0, fw::R_, 1020, 15);
    EXPECT_EQ(store.lastPage(), 50);
    EXPECT_EQ(store.rows(51), 0);
    EXPECT_EQ(store.cell(51, 1, 1), 0);
    // 49 full pages come before this one, so its row 20 is row 980 + 20 = 1000 of the list.
    EXPECT_EQ(store.cell(50, 1, 20), 1000);
}
