// The ratio study window driven as a user drives it: row entry, the
// division and interval options, the study of one combination, and the
// inputs refused before a study.
#include <gtest/gtest.h>

#include <string>

#include "fw/number_text.h"
#include "fw/read_me.h"
#include "fw/state.h"
#include "multibar_windows/ratio_study.h"
#include "page_queries.h"
#include "program.h"
#include "window_fixture.h"

namespace {

using namespace multibar_ratio;

// Runs each test on the shared Form1 in this program's edition.
class StudyWindow : public WindowFixture {
protected:
    // The comma expression sets the edition before the base class receives Form1; in the
    // constructor body it would come after the fixture was set up.
    StudyWindow() : WindowFixture((useEdition(multibar_ratio_study::kEdition), Form1)) {}

    float value(int i) { return fw::CSng(fw::Val(ctl("txtInp", i).text())); }
    // Sample 2's rows with every span so small that each sweep takes one
    // value: a study of one combination, Ac 10 to 80.
    void oneCombination() {
        menu(3);
        // Row 1 is cC5, and each sweep then has three rows: minimum, span, step. The spans are
        // therefore rows 3, 6 .. 27. They are 0.001 and not 0 because a 0 in rows 1 to 10 counts
        // as a missing dimension.
        for (int t = 0; t < 9; ++t) ctl("txtInp", 3 + 3 * t).setText("0.001");
    }
};

TEST_F(StudyWindow, RowEntry) {
    menu(1);
    row(1, "0");
    EXPECT_EQ(value(1), 400) << "0 takes the default";
    EXPECT_EQ(focus(), &ctl("txtInp", 2));
    row(2, "0.7");
    // Exactly one prompt so far: row 1 took its default without asking, while 0.7 in row 2 is
    // below 1 and asks.
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_EQ(prompts()[0], " uCD/cC5 = .7 でも  OK ?");
    EXPECT_EQ(ctl("txtInp", 2).text(), " 0.7");
    EXPECT_EQ(focus(), &ctl("txtInp", 3));
    // The answer is queued before the entry that raises the question.
    services().answers.push_back(svc::kAnswerCancel);
    row(3, "");
    EXPECT_EQ(prompts().back(), " uCD/cC5 Def = .2 でも  OK ?");
    EXPECT_EQ(focus(), &ctl("txtInp", 3)) << "Cancel keeps the row";
    EXPECT_TRUE(ctl("txtRefCol", 1).text() == "0.872" && !ctl("txtRefCol", 1).enabled());
}

TEST_F(StudyWindow, PositionsPerCombination) {
    struct Case {
        const char* divisions;
        long positions;
    };
    // An empty box and 0 both count as one division, so two positions are drawn; otherwise it is
    // the divisions plus one.
    for (const Case c : {Case{"", 2}, Case{"0", 2}, Case{"20", 21}, Case{"3", 4}}) {
        SCOPED_TRACE(c.divisions);
        oneCombination();
        ctl("txtStep").setText(c.divisions);
        click("cmdCalc");
        EXPECT_TRUE(services().boxes.empty());
        EXPECT_EQ(Positions_Drawn, c.positions);
        EXPECT_EQ(ctl("txtData", 9).text(), " 80");
    }
}

TEST_F(StudyWindow, OptionsWriteTheirValueAndStart) {
    oneCombination();
    click("optStep", 7);
    EXPECT_EQ(ctl("txtStep").text(), "50");
    // The option clears itself once its value is written, so the same one can be set again.
    EXPECT_EQ(ctl("optStep", 7).value(), 0);
    EXPECT_EQ(Positions_Drawn, 51);
    click("optKankaku", 7);
    EXPECT_EQ(ctl("txtKankaku").text(), "20");
    EXPECT_EQ(ctl("optKankaku", 7).value(), 0);
    // The interval leaves the 50 divisions alone, and the count starts afresh with each study: 51
    // again, not 102.
    EXPECT_EQ(Positions_Drawn, 51);
    EXPECT_EQ(fw::nCALC, 2);
}

// Inputs refused before a study: the message, nothing drawn over the page.
TEST_F(StudyWindow, RefusedInputs) {
    struct Case {
        int row;
        const char* text;
        const char* prompt;
    };
    // Rows 13 and 28 are steps, row 26 is the minimum of Ac_End set equal to Ac_Start's 10, and
    // row 11 is a length ratio. A span of 0 in row 3 and text that reads as 0 in row 1 are
    // reported as missing dimensions instead.
    const Case cases[] = {
        {13, "0", "Step に 0 は 使えません (値が 進みません)"},
        {28, "0", "Step に 0 は 使えません (値が 進みません)"},
        {26, "10", "Ac_Start と Ac_End が 同じです"},
        {11, "-0.1", "長さ の 比 は 0 より 大きく して下さい"},
        {3, "0", "寸法をｲﾝﾌﾟｯﾄしてください"},
        {1, "abc", "寸法をｲﾝﾌﾟｯﾄしてください"},
    };
    // A completed study first puts a drawing on the page, so the later size comparison has
    // something to protect.
    oneCombination();
    click("cmdCalc");
    const std::size_t drawn = Form1.displayList().size();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " " + c.text);
        // Refilling the rows removes the previous case's bad entry, so each case has one fault
        // only.
        oneCombination();
        ctl("txtInp", c.row).setText(c.text);
        services().boxes.clear();
        // No study counts to -1, so finding it unchanged shows that none started.
        Positions_Drawn = -1;
        ctl("cmdCalc").setVisible(true);
        click("cmdCalc");
        ASSERT_EQ(prompts().size(), 1u);
        EXPECT_EQ(prompts()[0], c.prompt);
        EXPECT_EQ(Positions_Drawn, -1);
        EXPECT_EQ(Form1.displayList().size(), drawn);
    }
}

TEST_F(StudyWindow, ReadMeEntries) {
    menu(6);
    EXPECT_TRUE(page_queries::hasText(fw::Form_Read_Me, "6300 デ－タ"));
}

}  // namespace
