// What the paged viewers with their own display time share: the display-time
// options, page plans cut at the catalog's end, the end guide line, and a
// menu that works on its own window while another page is current.
#include <gtest/gtest.h>

#include <vector>

#include "catalog_viewer/display_time_options.h"
#include "catalog_viewer/guide_line.h"
#include "catalog_viewer/page_plan.h"
#include "catalog_viewer/viewer.h"
#include "fw/state.h"
#include "pm/user_input.h"
#include "resets/registry.h"
#include "steel_viewers.h"
#include "svc/headless.h"

namespace {

pm::Page page("WaitChoicePage", [](pm::Page& p) {
    catalog_viewer::designFrame(p, {});
    catalog_viewer::addDisplayTimeOptions(
        p, {.left = 210, .top = 15, .captions = {" 0.1", " 1", " 2", " 5", "10"}, .preset = 3});
    p.add(pm::ControlKind::Label, "lblPause").setText("lblPause");
});

pm::Page labelled("LabelledPage", [](pm::Page& p) {
    catalog_viewer::addDisplayTimeOptions(
        p,
        {.captions = {" 0.1", " 0.5", " 1", " 3", " 5"}, .preset = 4, .visible = true, .showsTimeInPauseLabel = true});
    p.add(pm::ControlKind::Label, "lblPause");
});

class WaitChoiceTest : public ::testing::Test {
protected:
    void SetUp() override { fw::PubObj = &page; }

    svc::ScopedHeadless services;
};

TEST_F(WaitChoiceTest, OptionsFrameHoldsTheFiveTimesWithThePresetSet) {
    pm::Control* frame = page.find("fraWait");
    EXPECT_EQ(frame->text(), "表示時間");
    EXPECT_FALSE(frame->visible());
    EXPECT_EQ(page.find("lblWait")->text(), "(単位 秒)");
    EXPECT_EQ(page.find("lblWait")->container(), "fraWait");
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(page.find("optWait", i)->container(), "fraWait") << i;
        EXPECT_EQ(page.find("optWait", i)->value(), i == 3 ? 1 : 0) << i;
    }
    EXPECT_TRUE(labelled.find("fraWait")->visible());
}

TEST_F(WaitChoiceTest, ChosenTimeComesFromTheSetOptionAndStaysWhenNoneIs) {
    catalog_viewer::takeChosenDisplayTime(page);
    EXPECT_FLOAT_EQ(catalog_viewer::Disp_Sec, 2);
    page.find("fraWait")->setVisible(true);
    pm::user::click(*page.find("optWait", 1));
    EXPECT_FLOAT_EQ(catalog_viewer::Disp_Sec, .1f);
    EXPECT_EQ(page.find("lblPause")->text(), "lblPause");
    page.find("optWait", 1)->setValue(0);
    catalog_viewer::takeChosenDisplayTime(page);
    EXPECT_FLOAT_EQ(catalog_viewer::Disp_Sec, .1f);
}

TEST_F(WaitChoiceTest, OptionsThatShowTheirTimeWriteItIntoThePauseLabel) {
    pm::user::click(*labelled.find("optWait", 5));
    EXPECT_FLOAT_EQ(catalog_viewer::Disp_Sec, 5);
    EXPECT_EQ(labelled.find("lblPause")->text(), "表示時間  5(sec)");
}

TEST(PagePlanTest, PagesAreCutWhereTheCatalogEnds) {
    const int lengths[] = {32, 27, 24, 32, 17};
    EXPECT_EQ(catalog_viewer::pagePlan(lengths, 132), (std::vector<int>{32, 27, 24, 32, 17}));
    EXPECT_EQ(catalog_viewer::pagePlan(lengths, 60), (std::vector<int>{32, 27, 1}));
    EXPECT_EQ(catalog_viewer::pagePlan(lengths, 200), (std::vector<int>{32, 27, 24, 32, 17}));
    EXPECT_TRUE(catalog_viewer::pagePlan(lengths, 0).empty());
    EXPECT_TRUE(catalog_viewer::pagePlan(lengths, -5).empty());
}

TEST_F(WaitChoiceTest, GuideLineAsksForTheMenuAtTheEnd) {
    page.load();
    catalog_viewer::Sousa("End");
    EXPECT_TRUE(page.find("lblSousa", 0)->visible());
    EXPECT_EQ(page.find("lblSousa", 1)->text(), "変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか を ｸﾘｯｸして下さい");
    EXPECT_TRUE(page.find("lblSousa", 1)->visible());
    EXPECT_FALSE(page.find("lblSousa", 2)->visible());
    EXPECT_EQ(page.focus(), page.find("txtEsc"));

    catalog_viewer::Sousa("End_Inp");
    EXPECT_EQ(page.find("lblSousa", 1)->text(), "変更がなければ 計算 を ｸﾘｯｸして下さい");
    catalog_viewer::Sousa("TXTINP(2)");
    EXPECT_FALSE(page.find("lblSousa", 1)->visible());
    EXPECT_TRUE(services->boxes.empty());
}

TEST_F(WaitChoiceTest, UnknownGuideKeywordIsReportedAndChangesNothing) {
    page.load();
    catalog_viewer::Sousa("End");
    catalog_viewer::Sousa("Finish");
    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].title, "Private Sub Sousa");
    EXPECT_EQ(services->boxes[0].prompt, "Finish の 文字が ない");
    EXPECT_EQ(page.find("lblSousa", 1)->text(), "変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか を ｸﾘｯｸして下さい");
}

TEST_F(WaitChoiceTest, MenuWorksOnItsOwnWindowWhileAnotherPageIsCurrent) {
    pm::Page& form = strip_steel_table::Form1;
    form.show();
    page.show();
    fw::PubObj = &page;
    const std::size_t drawnOnOther = page.displayList().size();
    pm::user::click(*form.find("mnu_Form1", 1));
    EXPECT_EQ(fw::PubObj, &form);
    EXPECT_EQ(page.displayList().size(), drawnOnOther);
    EXPECT_FALSE(form.displayList().empty());
}

// The registry of state resets forgets the display time, as before every
// test.
TEST(ViewerReset, RegistryForgetsTheDisplayTime) {
    catalog_viewer::Disp_Sec = 3;
    resets::runAll();
    EXPECT_EQ(catalog_viewer::Disp_Sec, 0);
}

}  // namespace
