/*
 * Tests how typed input rows are checked, on a page with three rows and with the message boxes
 * answered from a queue. The tests type into the boxes as a user would, then look at the returned
 * value, the text left in the box and the boxes collected so far.
 */
#include <gtest/gtest.h>

#include <string>

#include "chain_service/drive_window.h"
#include "fixture_page.h"
#include "fw/control_names.h"
#include "fw/input_rows.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "pm/page.h"
#include "svc/headless.h"

namespace {

// Row 2 of a chain window: default 250, usual from 1 to 1000.
class ChainRowTest : public ::testing::Test {
protected:
    void SetUp() override {
        page.load();
        fw::PubObj = &page;
        fw::rowsWithDefaults(3);
        // Set after rowsWithDefaults so that row 2 has a known default.
        fw::Inp_Def(2) = 250;
    }

    bool enter(const std::string& typed) {
        box().setText(typed);
        return chain_service::takeRowValue(page, 2, [](int, float v) { return v >= 1 && v <= 1000; });
    }

    pm::Control& box() { return *page.find(fw::names::txtInp, 2); }

    svc::ScopedHeadless services;
    pm::Page page{"ChainPage", fixture::designMainWindow};
};

TEST_F(ChainRowTest, EmptyOrZeroTakesTheDefault) {
    for (const char* typed : {"", "  ", "0"}) {
        SCOPED_TRACE(typed);
        EXPECT_TRUE(enter(typed));
        EXPECT_EQ(box().text(), "     250");
    }
    EXPECT_TRUE(services->boxes.empty());
}

TEST_F(ChainRowTest, UsualValueTakenUnusualAskedNegativeRefused) {
    EXPECT_TRUE(enter("500"));
    EXPECT_TRUE(services->boxes.empty());

    // The answer is queued before the entry because the question is asked during it: the same 5000
    // is turned down on cancel and taken on OK.
    services->answers.push_back(svc::kAnswerCancel);
    EXPECT_FALSE(enter("5000"));
    services->answers.push_back(svc::kAnswerOk);
    EXPECT_TRUE(enter("5000"));
    EXPECT_EQ(services->boxes.size(), 2u);

    // No answer is queued here, since a negative value is refused outright instead of being asked
    // about.
    EXPECT_FALSE(enter("-3"));
    ASSERT_EQ(services->boxes.size(), 3u);
    EXPECT_NE(services->boxes.back().prompt.find("-3"), std::string::npos) << services->boxes.back().prompt;
}

// The rows read at the start of a calculation: every value positive, or
// the first that is not refused on its own row.
TEST_F(ChainRowTest, RowsReadUntilTheFirstThatIsNotPositive) {
    // The first text is a filler, because rows count from 1; likewise v has four elements for
    // three rows.
    const char* typed[] = {"", "12.5", "3", "7"};
    for (int i = 1; i <= 3; ++i) page.find(fw::names::txtInp, i)->setText(typed[i]);
    float v[4] = {};
    EXPECT_TRUE(chain_service::readPositiveRows(page, v));
    EXPECT_FLOAT_EQ(v[1], 12.5f);
    EXPECT_FLOAT_EQ(v[3], 7);
    EXPECT_TRUE(services->boxes.empty());

    // Row 1 still holds 12.5, so the single refusal comes from row 2 and must quote its value.
    box().setText("-2");
    EXPECT_FALSE(chain_service::readPositiveRows(page, v));
    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].title, "Sub Inp_NG");
    EXPECT_NE(services->boxes[0].prompt.find("-2"), std::string::npos) << services->boxes[0].prompt;
}

}  // namespace
