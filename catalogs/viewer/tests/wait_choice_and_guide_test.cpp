// What the paged viewers with their own display time share: page plans cut
// at the catalog's end and the end guide line. (The display-time options are
// the framework's: framework/tests/wait_controls_test.cpp.)
#include <gtest/gtest.h>

#include <vector>

#include "catalog_viewer/guide_line.h"
#include "catalog_viewer/page_plan.h"
#include "catalog_viewer/viewer.h"
#include "fw/control_names.h"
#include "fw/state.h"
#include "pm/user_input.h"
#include "resets/registry.h"
#include "svc/headless.h"

namespace {

// Checks how page plans are cut to a total, how the guide line answers its keywords, and that the
// reset registry clears the display time. The guide tests share this one page: SetUp publishes it
// through fw::PubObj, and each test loads it before calling Sousa.
pm::Page page("WaitChoicePage", [](pm::Page& p) { catalog_viewer::designFrame(p, {}); });

class WaitChoiceTest : public ::testing::Test {
protected:
    void SetUp() override { fw::PubObj = &page; }

    svc::ScopedHeadless services;
};

TEST(PagePlanTest, PagesAreCutWhereTheCatalogEnds) {
    const int lengths[] = {32, 27, 24, 32, 17};
    EXPECT_EQ(catalog_viewer::pagePlan(lengths, 132), (std::vector<int>{32, 27, 24, 32, 17}));
    // 32 + 27 = 59 leaves 1 of the 60, so the third page shrinks from 24 to 1 and the rest are
    // dropped.
    EXPECT_EQ(catalog_viewer::pagePlan(lengths, 60), (std::vector<int>{32, 27, 1}));
    // The lengths add up to 132; a larger total neither adds a page nor stretches the last one.
    EXPECT_EQ(catalog_viewer::pagePlan(lengths, 200), (std::vector<int>{32, 27, 24, 32, 17}));
    EXPECT_TRUE(catalog_viewer::pagePlan(lengths, 0).empty());
    EXPECT_TRUE(catalog_viewer::pagePlan(lengths, -5).empty());
}

TEST_F(WaitChoiceTest, GuideLineAsksForTheMenuAtTheEnd) {
    page.load();
    catalog_viewer::Sousa("End");
    EXPECT_TRUE(page.find(fw::names::lblSousa, 0)->visible());
    EXPECT_EQ(page.find(fw::names::lblSousa, 1)->text(), "変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか を ｸﾘｯｸして下さい");
    EXPECT_TRUE(page.find(fw::names::lblSousa, 1)->visible());
    EXPECT_FALSE(page.find(fw::names::lblSousa, 2)->visible());
    EXPECT_EQ(page.focus(), page.find(fw::names::txtEsc));

    catalog_viewer::Sousa("End_Inp");
    EXPECT_EQ(page.find(fw::names::lblSousa, 1)->text(), "変更がなければ 計算 を ｸﾘｯｸして下さい");
    catalog_viewer::Sousa("TXTINP(2)");
    EXPECT_FALSE(page.find(fw::names::lblSousa, 1)->visible());
    // No message box after three calls: TXTINP(2) counts as a known keyword, though it hides the
    // line.
    EXPECT_TRUE(services->boxes.empty());
}

TEST_F(WaitChoiceTest, UnknownGuideKeywordIsReportedAndChangesNothing) {
    page.load();
    // Puts a known text on the label, so the last check can show that the unknown keyword left it
    // alone.
    catalog_viewer::Sousa("End");
    catalog_viewer::Sousa("Finish");
    // Asserted, since boxes[0] is read next.
    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].title, "Private Sub Sousa");
    EXPECT_EQ(services->boxes[0].prompt, "Finish の 文字が ない");
    EXPECT_EQ(page.find(fw::names::lblSousa, 1)->text(), "変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか を ｸﾘｯｸして下さい");
}

// The registry of state resets forgets the display time, as before every
// test.
TEST(ViewerReset, RegistryForgetsTheDisplayTime) {
    // Starts from a non-zero value; otherwise the check for 0 would pass without a reset.
    catalog_viewer::Disp_Sec = 3;
    resets::runAll();
    EXPECT_EQ(catalog_viewer::Disp_Sec, 0);
}

}  // namespace
