// What both multi-bar windows share: the checks of the first five rows, the
// study's row texts, the placeholder read-me pages and the template's
// result lister with its adopt handler.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fw/number_text.h"
#include "fw/page_design.h"
#include "fw/read_me.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "multibar_windows/shared.h"
#include "page_queries.h"
#include "svc/headless.h"

namespace {

using multibar_windows::RowSign;
using multibar_windows::Verdict;

// The cases sit on and just past the limits, such as 10000 and 10001 in row 3 or 100 and 101 in
// rows 4 and 5. Row 6 with 0 shows that the checks end at row 5, and the negative Offset values
// show that limits apply to the size without its sign.
TEST(MultibarShared, FirstRowsChecks) {
    struct Case {
        int row;
        float v;
        RowSign sign;
        Verdict verdict;
    };
    // Tried under both sign rules, because NaN would slip through the comparisons if it were not
    // refused beforehand.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {1, 0, RowSign::Positive, Verdict::Reject},  {1, -5, RowSign::Positive, Verdict::Reject},
        {1, 0.7f, RowSign::Positive, Verdict::Ask},  {1, 400, RowSign::Positive, Verdict::Accept},
        {2, 1001, RowSign::Positive, Verdict::Ask},  {3, 10000, RowSign::Positive, Verdict::Accept},
        {3, 10001, RowSign::Positive, Verdict::Ask}, {4, 100, RowSign::Positive, Verdict::Accept},
        {5, 101, RowSign::Positive, Verdict::Ask},   {6, 0, RowSign::Positive, Verdict::Accept},
        {1, -300, RowSign::Offset, Verdict::Accept}, {1, 0, RowSign::Offset, Verdict::Reject},
        {1, -1500, RowSign::Offset, Verdict::Ask},   {3, -20000, RowSign::Offset, Verdict::Ask},
        {4, 685, RowSign::Offset, Verdict::Ask},     {5, -0.5f, RowSign::Offset, Verdict::Ask},
        {2, nan, RowSign::Offset, Verdict::Reject},  {2, nan, RowSign::Positive, Verdict::Reject},
    };
    for (const Case& c : cases) {
        // Names the row and value in a failure message, since all cases share one expectation.
        SCOPED_TRACE(std::to_string(c.row) + " " + std::to_string(c.v));
        EXPECT_EQ(multibar_windows::firstRowsCheck(c.row, c.v, c.sign), c.verdict);
    }
}

// Values between 0 and 1 get a zero before their point, never before an
// E-notation text; every text reads back as the value entered.
TEST(MultibarShared, StudyRowTexts) {
    EXPECT_EQ(multibar_windows::studyRowText(0.7f), " 0.7");
    EXPECT_EQ(multibar_windows::studyRowText(0.0001f), " 0.0001");
    EXPECT_EQ(multibar_windows::studyRowText(0.00001f), " 1E-05");
    // One space and then eight places, of which 400 fills the last three.
    EXPECT_EQ(multibar_windows::studyRowText(400.0f), "      400");
    // rowEnter puts this text into the box and the study later reads its numbers from there, so a
    // text that read back differently would change the input.
    for (float v : {0.7f, 0.05f, 0.00001f, 400.0f, 10.0f, -0.5f, -3.0f, 1.0f}) {
        SCOPED_TRACE(v);
        EXPECT_FLOAT_EQ(fw::CSng(fw::Val(multibar_windows::studyRowText(v))), v);
    }
}

TEST(MultibarShared, ReadMePages) {
    const fw::ReadMeTemplate first = multibar_windows::readMePage(1);
    // Page 1 is compared with a default template, which shows that it adds nothing of its own.
    EXPECT_EQ(first.heading, fw::ReadMeTemplate{}.heading);
    EXPECT_EQ(first.examples, fw::ReadMeTemplate{}.examples);
    const fw::ReadMeTemplate second = multibar_windows::readMePage(2);
    EXPECT_EQ(second.heading, "6300 デ－タ");
    EXPECT_TRUE(second.examples.empty());
    // Stops the test here if the count is wrong, because the lines below index the first entry.
    ASSERT_EQ(second.extra.size(), 1u);
    EXPECT_EQ(second.extra[0].text, "       Di   Do  B   R      Cr     Cor     IN/(YR)");
    multibar_windows::Read_Me(2);
    EXPECT_TRUE(page_queries::hasText(fw::Form_Read_Me, "6300 デ－タ"));
    EXPECT_TRUE(page_queries::hasText(fw::Form_Read_Me, second.extra[0].text));
}

// Gives each test a page carrying the template controls and points the global PubObj and MainForm
// at it, since the lister and the adopt handler are not handed every page they work on.
class MultibarListing : public ::testing::Test {
protected:
    void SetUp() override {
        page.show();
        page.setFontSize(10);
        fw::PubObj = &page;
        fw::MainForm = &page;
    }
    // Declared before the page, so the headless services exist while the page is built and are
    // released only after it is gone.
    svc::ScopedHeadless services;
    pm::Page page{"Form1", [](pm::Page& p) {
                      fw::designMainWindow(p);
                      multibar_windows::addTemplateControls(p);
                  }};
};

// The lister prints the template's columns and notes; the adopt handler
// lists again with the adopt buttons shown.
TEST_F(MultibarListing, ListerAndAdoptHandler) {
    // Has to run before the result table is filled, as it depends on there being no rows.
    EXPECT_FALSE(multibar_windows::Print_R(0)) << "nothing to list";
    for (int i = 1; i <= 3; ++i) {
        fw::R_Txt(i, 1) = "Row" + std::to_string(i);
        // Each cell is row times column, so row 2 holds 4, 6, 8 up to 14 and no two rows are
        // alike.
        for (int j = 2; j <= 7; ++j) fw::R_(i, j) = static_cast<float>(i * j);
    }
    // Tells the lister how many of the table's rows count as results.
    fw::Ri_MAX = 3;
    ASSERT_TRUE(multibar_windows::Print_R(0));
    const std::string all = page_queries::textsJoined(page);
    for (const char* t : {"計算値", "合計", "価格", "Kgw", "Row3"}) EXPECT_NE(all.find(t), std::string::npos) << t;
    EXPECT_EQ(page_queries::textCount(page, "左側 ベアリング      右側 ベアリング"), 1);
    // Listing with 0 leaves the adopt buttons hidden, which gives the later visibility checks
    // their meaning.
    EXPECT_FALSE(page.find("optUse", 2)->visible());
    // Clears the first listing, so that finding Row2 at the end proves the adopt handler listed
    // the table again.
    page.cls();
    multibar_windows::optUse_Click(page, 2);
    EXPECT_TRUE(page.find("optUse", 2)->visible());
    EXPECT_TRUE(page.find("lblUse")->visible());
    EXPECT_NE(page_queries::textsJoined(page).find("Row2"), std::string::npos);
}

}  // namespace
