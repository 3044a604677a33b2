// The preferred-number table as the window builds it at start.
#include <gtest/gtest.h>

#include <vector>

#include "fw/state.h"
#include "fw/tables.h"
#include "geometric_step_ladder.h"
#include "page_queries.h"
#include "window_fixture.h"

namespace {

using namespace geometric_step_ladder;

// Needs no input steps: the tests read the shared table R_ and the page as the start left them.
class LadderTest : public WindowFixture {
protected:
    LadderTest() : WindowFixture(Form1) {}

    // Zeros are skipped wherever they stand, so a gap inside a column would only shorten the
    // result; comparing with the full expected list is what exposes it.
    std::vector<float> column(int k) {
        std::vector<float> values;
        for (int i = 1; i <= fw::Ri_MAX; ++i)
            if (fw::R_(i, k) != 0) values.push_back(fw::R_(i, k));
        return values;
    }
};

// Values are compared exactly, not within a tolerance, so a stored number must be the same float
// as its literal here.
TEST_F(LadderTest, EachColumnIsItsSeriesFromOneToTenWithBlanksBelow) {
    const std::vector<std::vector<float>> expected = {
        {1, 1.6f, 2.5f, 4, 6.3f, 10},
        {1, 1.25f, 1.6f, 2, 2.5f, 3.15f, 4, 5, 6.3f, 8, 10},
        {1, 1.12f, 1.25f, 1.4f, 1.6f, 1.8f, 2, 2.24f, 2.5f, 2.8f, 3.15f, 3.55f, 4, 4.5f, 5, 5.6f, 6.3f, 7.1f, 8, 9, 10},
        {1,     1.06f, 1.12f, 1.18f, 1.25f, 1.32f, 1.4f,  1.5f,  1.6f,  1.7f,  1.8f, 1.9f,  2,    2.12f,
         2.24f, 2.36f, 2.5f,  2.65f, 2.8f,  3,     3.15f, 3.35f, 3.55f, 3.75f, 4,    4.25f, 4.5f, 4.75f,
         5,     5.3f,  5.6f,  6,     6.3f,  6.7f,  7.1f,  7.5f,  8,     8.5f,  9,    9.5f,  10},
    };
    // Ri_MAX is set again for each column and keeps the last count, that of R40, the longest.
    // Every column can thus be read down to row 41.
    ASSERT_EQ(fw::Ri_MAX, 41);
    for (int k = 1; k <= kColumns; ++k) {
        const auto& want = expected[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(column(k), want) << "R " << kSeries[k - 1];
        // Row 0 holds each column's own count: 6, 11, 21 and 41.
        EXPECT_EQ(fw::R_(0, k), static_cast<float>(want.size()));
        // The rows below the column's end stay 0 and print blank.
        for (int i = static_cast<int>(want.size()) + 1; i <= 41; ++i) EXPECT_EQ(fw::R_(i, k), 0) << k << " " << i;
    }
}

// 9.5 and 1.06 occur in the R40 column alone, so finding them shows that the last column was
// printed too.
TEST_F(LadderTest, ThePrintedTableShowsTheHeadsAndTheSharedValues) {
    for (const char* text : {"R 5", "R 10", "R 20", "R 40", "geometric_step_ladder", " 9.5 ", " 1.06 "})
        EXPECT_TRUE(page_queries::hasText(Form1, text)) << text;
    // Ref_Table ends with Sousa("End"), which leaves this line as the guidance.
    EXPECT_EQ(guidance(1, 1), std::vector<std::string>{"ﾒﾆｭ-ﾊﾞ- の 何れか を ｸﾘｯｸして下さい"});
}

// The start's guidance has to survive the failed lookup, so a mistyped key costs a message but not
// the text on show.
TEST_F(LadderTest, AnUnknownGuideKeyIsReportedAndTheGuideStays) {
    // Emptied first because prompts is compared as a whole list.
    services().boxes.clear();
    Sousa("Nothing");
    EXPECT_EQ(prompts(), std::vector<std::string>{"Nothing の 文字が ない"});
    EXPECT_EQ(guidance(1, 1), std::vector<std::string>{"ﾒﾆｭ-ﾊﾞ- の 何れか を ｸﾘｯｸして下さい"});
}

TEST_F(LadderTest, PrintingSendsTheTablePage) {
    // Entry 1 is the first command of kBar, Printer_Print.
    menu(1);
    EXPECT_EQ(services().printed.size(), 1u);
}

// Clearing the row count alone is enough: Print_R tests Ri_MAX before it touches the output table,
// even though R_ still holds the numbers.
TEST_F(LadderTest, AnEmptyListIsNotPrinted) {
    fw::Ri_MAX = 0;
    services().boxes.clear();
    Print_R();
    EXPECT_EQ(prompts(), std::vector<std::string>{"プリントする結果がありません"});
}

}  // namespace
