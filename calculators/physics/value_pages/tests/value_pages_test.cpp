#include "value_pages/value_pages.h"

#include <gtest/gtest.h>

namespace {

using value_pages::Pages;
using value_pages::Split;

// The rows each page takes, for tables just inside and just past one page.
TEST(ValuePages, SplitsAtTheOnePageLimit) {
    const Split s{29, 25};
    struct Case {
        int n, page, first, last, pages;
    };
    const Case cases[] = {
        {0, 1, 1, 0, 1},      {29, 1, 1, 29, 1},    {30, 1, 1, 25, 2},  {30, 2, 26, 30, 2},
        {200, 8, 176, 200, 8}, {200, 9, 176, 200, 8}, {50, 0, 1, 25, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n * 100 + c.page);
        EXPECT_EQ(s.pages(c.n), c.pages);
        EXPECT_EQ(s.rows(c.n, c.page).first, c.first);
        EXPECT_EQ(s.rows(c.n, c.page).last, c.last);
    }
}

// The next page stops at the last; a shorter table keeps the page it can.
TEST(ValuePages, TurnsAndKeepsItsPage) {
    Pages p(Split{20, 18});
    p.reset(50);
    p.choose(2);
    p.choose(2);
    p.choose(2);
    EXPECT_EQ(p.page(), 3);
    EXPECT_EQ(p.rows().first, 37);
    EXPECT_EQ(p.rows().last, 50);
    p.resize(36);
    EXPECT_EQ(p.page(), 2);
    p.resize(20);
    EXPECT_EQ(p.page(), 1);
    EXPECT_EQ(p.rows().last, 20);
    p.choose(1);
    EXPECT_EQ(p.page(), 1);
}

// A row just added is shown on its page; rows past the table on the last.
TEST(ValuePages, ShowsThePageOfARow) {
    Pages p(Split{7, 5});
    const int cases[][3] = {{7, 7, 1}, {8, 8, 2}, {8, 5, 1}, {8, 6, 2}, {50, 50, 10}, {50, 60, 10}, {50, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0] * 100 + c[1]);
        p.showRow(c[0], c[1]);
        EXPECT_EQ(p.page(), c[2]);
    }
}

}  // namespace
