// The flat bars: their table layout, and the window paging them every three
// seconds with the menu chosen between pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog_viewer/viewer.h"
#include "catalog_viewer_testing/steel_layout_checks.h"
#include "catalog_viewer_testing/viewer_test.h"
#include "fw/state.h"
#include "pm/user_input.h"
#include "strip_steel_table.h"

namespace {

using catalog_viewer::testing::hasText;
using catalog_viewer::testing::HeaderNumbers;
using catalog_viewer::testing::pageMarkOn;
using FlatBarLayout = catalog_viewer::testing::SteelLayoutTest;
using FlatBarViewer = catalog_viewer::testing::ViewerTest;
using strip_steel_table::layout;

TEST_F(FlatBarLayout, ShowsTheWholeFamilyInItsColumnsWithItsRules) {
    catalog_viewer::testing::checkSteelLayout(layout,
                                              {117, -10, {4, 8, 12, 16, 23, 30}, HeaderNumbers::CatalogColumns});
}

// Expects 117 rows, each shown once. The page starts below follow from the lengths 35, 39, 37 and
// 6: 1 + 35 = 36, and 1 + 35 + 39 + 37 = 112.
TEST_F(FlatBarLayout, ShowsEveryCatalogRowOnceWithItsRunningNumber) {
    catalog_viewer::testing::checkEveryRowOnceWithItsRunningNumber(layout);
    // Pages 2 and 4 of the flat bars start at 36 and 112.
    const std::vector<int> plan = catalog_viewer::pagePlan(layout, 117);
    EXPECT_EQ(1 + plan[0], 36);
    EXPECT_EQ(1 + plan[0] + plan[1] + plan[2], 112);
}

TEST_F(FlatBarLayout, PagesStopWhereTheCatalogEnds) {
    // The paged layout over a shorter table: pages are cut at its last row,
    // a table without rows has no page.
    struct Case {
        int n;
        std::vector<int> plan;
    };
    // With 50 rows the second page keeps only the 15 left after the first 35. With 200 rows the
    // plan still ends at 117, the sum of the four page lengths, since no further page is added.
    const Case cases[] = {
        {117, {35, 39, 37, 6}}, {50, {35, 15}}, {35, {35}}, {0, {}}, {200, {35, 39, 37, 6}},
    };
    for (const Case& c : cases) EXPECT_EQ(catalog_viewer::pagePlan(layout, c.n), c.plan) << "n=" << c.n;
}

TEST_F(FlatBarViewer, StartUpCaptionFrameControlsAndMenu) {
    pm::Page& form = strip_steel_table::Form1;
    start(form);
    EXPECT_EQ(fw::PubObj, &form);
    EXPECT_EQ(fw::Author_Lbl, "R.Kasumi");
    EXPECT_EQ(form.caption(),
              "26/12/01  R.Kasumi     strip_steel_table の Form1" + std::string(20, ' ') + "材料 ﾃﾞｰﾀ    ");
    // The position in this list is the index that the other tests pass when they choose from the
    // menu: 0 guidance, 1 redisplay, 2 print, 3 end.
    const char* const captions[] = {"(ﾒﾆｭ-ﾊﾞｰ)", "        再表示", "        印刷", "       終了"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(form.find("mnu_Form1", i)->text(), captions[i]);
    EXPECT_EQ(form.find("mnu_Form1", 4), nullptr);
    for (const char* name : {"txtEsc", "lblMOJIwidth", "Line0", "Line1"}) EXPECT_NE(form.find(name), nullptr) << name;
    for (int i = 0; i <= 9; ++i) EXPECT_FALSE(form.find("lblSousa", i)->visible());
    EXPECT_EQ(form.find("lblAN")->text(), "●");
    EXPECT_FALSE(form.find("lblAN")->visible());
}

// The last page is waited out like the others: four waits begin at 0, 3, 6 and 9 seconds, and the
// run ends at 12.
TEST_F(FlatBarViewer, PagesFollowEveryThreeSecondsAndTheLastStays) {
    pm::Page& form = strip_steel_table::Form1;
    start(form);
    EXPECT_EQ(marks, (std::vector<std::string>{" 1/4", " 2/4", " 3/4", " 4/4"}));
    EXPECT_EQ(clock, (std::vector<double>{0, 3, 6, 9}));
    EXPECT_EQ(notes, (std::vector<bool>{true, true, true, false}));
    EXPECT_NEAR(services->elapsed(), 12, 1e-9);
    EXPECT_FLOAT_EQ(catalog_viewer::Disp_Sec, 3);
    // The last page, rows 112..117, stays on the window.
    EXPECT_EQ(pageMarkOn(form), " 4/4");
    EXPECT_TRUE(hasText(form, " 112 "));
    EXPECT_TRUE(hasText(form, " 117 "));
    // Row 111 is the last row of page 3, so its absence shows that the window was cleared before
    // page 4 was drawn.
    EXPECT_FALSE(hasText(form, " 111 "));
    EXPECT_TRUE(hasText(form, "Fbar_(117, 16)"));
}

// Each choice is a pair of wait number and menu index. Waits are counted on across restarts: in
// the third case wait 1 is cut at page 1, wait 2 is page 1 again, and wait 3 is page 2 of the
// second run, where the last restart falls.
TEST_F(FlatBarViewer, RedisplayDuringAWaitStartsOverFromPageOne) {
    // Chosen while a page waits, 再表示 abandons the running pages and
    // shows them all again; nothing of the first run follows.
    struct Case {
        std::vector<Choice> choices;
        std::vector<std::string> marks;
    };
    // clang-format off
    const Case cases[] = {
        {{{2, 1}}, {" 1/4", " 2/4", " 1/4", " 2/4", " 3/4", " 4/4"}},
        {{{4, 1}}, {" 1/4", " 2/4", " 3/4", " 4/4", " 1/4", " 2/4", " 3/4", " 4/4"}},
        {{{1, 1}, {3, 1}}, {" 1/4", " 1/4", " 2/4", " 1/4", " 2/4", " 3/4", " 4/4"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The marks and the window outlive a case, so both are reset before the next start.
        marks.clear();
        strip_steel_table::Form1.unload();
        start(strip_steel_table::Form1, c.choices);
        EXPECT_EQ(marks, c.marks);
        EXPECT_EQ(pageMarkOn(strip_steel_table::Form1), " 4/4");
        EXPECT_TRUE(hasText(strip_steel_table::Form1, " 117 "));
    }
}

// Here the first run has already finished, so the choice interrupts nothing. Its marks are cleared
// first, and the hook records only the pages of the second run.
TEST_F(FlatBarViewer, RedisplayAfterTheSequenceRunsItAgain) {
    start(strip_steel_table::Form1);
    marks.clear();
    services->onWaitBegin = [this](long) { marks.push_back(pageMarkOn(strip_steel_table::Form1)); };
    chooseMenu(strip_steel_table::Form1, 1);
    EXPECT_EQ(marks, (std::vector<std::string>{" 1/4", " 2/4", " 3/4", " 4/4"}));
}

// Printing is chosen in wait 2 and guidance in wait 3. Neither restarts the pages, and the one
// printed dump carries the mark of the page that was showing, 2/4.
TEST_F(FlatBarViewer, PrintAndGuidanceDuringAWaitLeaveThePagesRunning) {
    start(strip_steel_table::Form1, {{2, 2}, {3, 0}});
    EXPECT_EQ(marks, (std::vector<std::string>{" 1/4", " 2/4", " 3/4", " 4/4"}));
    ASSERT_EQ(services->printed.size(), 1u);
    EXPECT_NE(services->printed[0].dump.find("\" 2/4\""), std::string::npos);
    EXPECT_EQ(fw::AN_Mode, -1);
    EXPECT_TRUE(strip_steel_table::Form1.find("lblAN")->visible());
}

// The end item throws ProgramEnded from inside the wait, and the exception leaves through the page
// loop, so no mark follows 2/4.
TEST_F(FlatBarViewer, EndingFromAWaitUnwindsTheRunningPages) {
    EXPECT_THROW(start(strip_steel_table::Form1, {{2, 3}}), svc::ProgramEnded);
    EXPECT_EQ(marks.back(), " 2/4");
}

// The menu has to act on the window it belongs to, not on the one PubObj points to. The click must
// make the form current before drawing, which the unchanged display list of the other page
// confirms.
TEST_F(FlatBarViewer, MenuWorksOnItsOwnWindowWhileAnotherPageIsCurrent) {
    pm::Page other("OtherPage", [](pm::Page& p) { catalog_viewer::designFrame(p, {}); });
    pm::Page& form = strip_steel_table::Form1;
    form.show();
    other.show();
    fw::PubObj = &other;
    const std::size_t drawnOnOther = other.displayList().size();
    pm::user::click(*form.find("mnu_Form1", 1));
    EXPECT_EQ(fw::PubObj, &form);
    EXPECT_EQ(other.displayList().size(), drawnOnOther);
    EXPECT_FALSE(form.displayList().empty());
    other.unload();
}

}  // namespace
