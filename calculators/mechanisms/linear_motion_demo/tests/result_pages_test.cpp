// The result pages the window carries without a command that reaches them:
// sorted, paged and adopted on Form1 from rows put into D_ directly.
#include <gtest/gtest.h>

#include "fw/control_names.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "linear_motion_demo.h"
#include "pm/dump.h"
#include "svc/headless.h"
#include "window_fixture.h"

namespace {

using namespace linear_motion_demo;

class DemoResultPagesTest : public WindowFixture {
protected:
    DemoResultPagesTest() : WindowFixture(Form1) {}
    // Column 2 numbers the rows so that a row can be recognised after sorting. Column 7 falls from
    // n - 1 to 0, so an ascending sort on it reverses the order: with 25 rows, row 25 holds 0 and
    // comes first.
    void fillRows(int n) {
        fw::D_(0, 0) = static_cast<float>(n);
        for (int i = 1; i <= n; ++i) {
            fw::D_(i, 1) = 1.15f;
            fw::D_(i, 2) = static_cast<float>(i);
            fw::D_(i, 7) = static_cast<float>(n - i);
        }
    }
    int visibleButtons() {
        int shown = 0;
        for (int i = 1; i <= 50; ++i) shown += ctl(fw::names::optUse, i).visible();
        return shown;
    }
    bool shows(const std::string& text) { return pm::dump(Form1).find(text) != std::string::npos; }
};

TEST_F(DemoResultPagesTest, SortedRowsArePagedAndARowOfThePageIsAdopted) {
    fillRows(25);
    ASSERT_TRUE(resultPages().sort(2, 25, &Form1));  // H / St ascending: row 25 first
    EXPECT_EQ(fw::D_(1, 2), 25);
    EXPECT_EQ(resultPages().store().lastPage(), 2);
    EXPECT_TRUE(shows("1 /2 ﾍﾟ-ｼﾞ"));
    // A page holds 20 rows, so 25 rows fill one page and leave 5 for the second.
    EXPECT_EQ(visibleButtons(), 20);
    EXPECT_TRUE(resultPages().nextPage(&Form1));
    EXPECT_TRUE(shows("2 /2 ﾍﾟ-ｼﾞ"));
    EXPECT_EQ(visibleButtons(), 5);
    // Buttons count within the current page: the second page has a third row but no sixth.
    EXPECT_TRUE(optUse_Click(3));
    EXPECT_FALSE(optUse_Click(6));
    EXPECT_TRUE(Print_R());
    EXPECT_TRUE(services().boxes.empty());
}

TEST_F(DemoResultPagesTest, PageBuilderTakesTheRowsOfItsPage) {
    fillRows(45);
    resultPages().clear();
    Page_Set(3, 45);
    // Page 3 starts after 40 rows, which leaves rows 41 to 45. Page 1 stays at 0 because only page
    // 3 was built after the clear.
    EXPECT_EQ(resultPages().store().rows(3), 5);
    EXPECT_EQ(resultPages().store().rows(1), 0);
}

}  // namespace
