// The window driven as a user drives it: the rows, the samples, what is
// refused, and what a search that does not settle shows.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "fw/state.h"
#include "fw/tables.h"
#include "multi_support_girder.h"
#include "page_queries.h"
#include "pm/page.h"
#include "pm/user_input.h"
#include "svc/headless.h"
#include "window_fixture.h"

namespace {

using multi_support_girder::Form1;

class WindowTest : public WindowFixture {
protected:
    WindowTest() : WindowFixture(Form1) {}
};

TEST_F(WindowTest, TheThreeSupportSampleShowsTheTrueExtremes) {
    menu(2);
    EXPECT_TRUE(services().boxes.empty());
    EXPECT_TRUE(page_queries::hasText(Form1, "計算回数 39"));
    // Two spans of 1000 mm: w l^2 * 9/128 sagging, w l^2 / 8 over the middle
    // support, over Zx 20.1.
    EXPECT_TRUE(page_queries::hasText(Form1, "+34.5"));
    EXPECT_TRUE(page_queries::hasText(Form1, "-61.4"));
    EXPECT_TRUE(page_queries::hasText(Form1, "支点反力 12300"));
    EXPECT_EQ(fw::nCALC, 1);
    EXPECT_EQ(fw::Ei_MAX, 1) << "the placed force is gone after the drawing";
}

TEST_F(WindowTest, TheFiveSupportSampleCountsInnerRounds) {
    menu(4);
    EXPECT_TRUE(page_queries::hasText(Form1, "計算回数 2888"));
    EXPECT_FALSE(ctl("lblKeisanchuu").visible());
}

// A light beam on 6 supports (L 1500, 2 + 50 kg/m, Ix 12, Zx 5): spans of
// s = 300 under w = 0.5096 N/mm; by the three-moment equation the end force
// is 15/38 w s = 60.347 N and the moment over the second support
// -4/38 w s^2 = -4.828 N*m, -.966 N/mm^2 over Zx. The stop width of 0.1 N
// printed -60.45 and -.959.
TEST_F(WindowTest, ALightBeamPrintsItsDigitsRight) {
    rows({"", "6", "1500", "2", "12", "5", "50"});
    pm::user::click(ctl("cmdCalc"));
    EXPECT_TRUE(services().boxes.empty());
    EXPECT_TRUE(page_queries::hasText(Form1, "X1  -60.35"));
    EXPECT_TRUE(page_queries::hasText(Form1, "X2  -148.9"));
    EXPECT_TRUE(page_queries::hasText(Form1, "-.966"));
    EXPECT_TRUE(page_queries::hasText(Form1, "+.715"));
}

TEST_F(WindowTest, ASupportCountOutsideThreeToSixIsRefused) {
    for (const char* count : {"2", "7"}) {
        services().boxes.clear();
        menu(1);
        rows({"", count, "", "", "", "", ""});
        pm::user::click(ctl("cmdCalc"));
        ASSERT_FALSE(services().boxes.empty()) << count;
        EXPECT_EQ(prompts().back(), "支点個数 3 ～ 6");
        EXPECT_TRUE(page_queries::texts(Form1).empty()) << count;
        EXPECT_EQ(fw::nCALC, 0);
    }
}

TEST_F(WindowTest, NegativeValuesAreRefusedAndZerosTakeTheDefault) {
    row(1, "");
    row(2, "");
    row(3, "-2000");
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_EQ(services().boxes[0].title, "Sub Inp_NG");
    EXPECT_EQ(Form1.focus(), &ctl("txtInp", 3));
    row(3, "0");
    EXPECT_EQ(ctl("txtInp", 3).text(), "  3000");
    EXPECT_EQ(prompts().size(), 1u) << "a 0 length takes 3000 without asking";
    row(5, "0");
    EXPECT_EQ(ctl("txtInp", 5).text(), "    75.3");
}

TEST_F(WindowTest, ALoadBeyondTheSearchBoundIsReportedNotShown) {
    // 3/16 of w L is far beyond 100000 N.
    rows({"", "", "", "", "", "", "100000"});
    pm::user::click(ctl("cmdCalc"));
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_NE(prompts()[0].find("さぐり範囲"), std::string::npos);
    EXPECT_TRUE(page_queries::texts(Form1).empty());
    EXPECT_EQ(fw::nCALC, 0);
    EXPECT_EQ(fw::Ei_MAX, 1);
}

TEST_F(WindowTest, AnEntryWithoutACommandDoesNothing) {
    menu(2);
    const std::size_t drawn = Form1.displayList().size();
    multi_support_girder::menu(9);
    EXPECT_EQ(Form1.displayList().size(), drawn);
    EXPECT_EQ(multi_support_girder::Last_Mnu, 2);
}

}  // namespace
