// The given-dimension window driven as a user drives it: the Sample's
// revolution and AoC5 range, the crank steps, the draw modes, the reset and
// manual entry, and bad input.
#include <gtest/gtest.h>

#include <string>

#include "fw/number_text.h"
#include "fw/state.h"
#include "multibar_given_dims.h"
#include "page_queries.h"
#include "window_fixture.h"

namespace {

using namespace multibar_given_dims;

class GivenWindow : public WindowFixture {
protected:
    GivenWindow() : WindowFixture(Form1) {}

    float value(int i) { return fw::CSng(fw::Val(ctl("txtInp", i).text())); }
    void runWithStep(const std::string& step) {
        menu(3);
        ctl("txtStep").setText(step);
        click("cmdCalc");
    }
};

TEST_F(GivenWindow, SampleRevolutionAndRange) {
    menu(2);
    EXPECT_TRUE(services().boxes.empty());
    EXPECT_EQ(Positions_Drawn, 37);
    EXPECT_TRUE(page_queries::hasText(Form1, "AoC5_min = 18.4"));
    EXPECT_TRUE(page_queries::hasText(Form1, "AoC5_max = 79.5"));
    EXPECT_EQ(value(19), 439);
    EXPECT_FLOAT_EQ(value(20), 147.4f);
    EXPECT_TRUE(page_queries::hasText(Form1, "郵送された図面の L7 が不明のため、L7 = 97 で計算しています。"));
}

TEST_F(GivenWindow, CrankSteps) {
    struct Case {
        const char* step;
        int positions;
        const char* lowest;
    };
    for (const Case c : {Case{"10", 37, "AoC5_min = 18.4"}, Case{"3", 73, "AoC5_min = 18.4"},
                         Case{"", 73, "AoC5_min = 18.4"}, Case{"360", 2, "AoC5_min = 24.3"}}) {
        SCOPED_TRACE(c.step);
        runWithStep(c.step);
        EXPECT_EQ(Positions_Drawn, c.positions);
        EXPECT_TRUE(page_queries::hasText(Form1, c.lowest));
    }
}

// All steps pile up on one page, the labels once; one step at a time keeps
// only the last position.
TEST_F(GivenWindow, DrawModes) {
    click("optDraw", 1);
    runWithStep("10");
    EXPECT_EQ(page_queries::textCount(Form1, "(1)"), 1);
    EXPECT_EQ(page_queries::textCount(Form1, "郵送された図面の L7 が不明のため、L7 = 97 で計算しています。"), 37);
    click("optDraw", 0);
    runWithStep("10");
    EXPECT_EQ(page_queries::textCount(Form1, "(1)"), 0);
    EXPECT_EQ(page_queries::textCount(Form1, "郵送された図面の L7 が不明のため、L7 = 97 で計算しています。"), 1);
}

// After a reset every row is empty, rows 19 and 20 too: empty Enters take
// all the defaults, negative offsets included, and 計算 gives the
// Sample's range.
TEST_F(GivenWindow, ResetAndManualEntry) {
    menu(2);
    menu(1);
    for (int i = 1; i <= kRows; ++i) EXPECT_EQ(ctl("txtInp", i).text(), "") << i;
    for (int i = 1; i <= kRows; ++i) row(i, "");
    EXPECT_EQ(prompts().size(), 2u) << "vBC 685 and uCD 355 are asked about";
    EXPECT_EQ(value(1), -300);
    EXPECT_EQ(value(19), 439);
    EXPECT_FLOAT_EQ(value(20), 147.4f);
    ctl("txtStep").setText("10");
    click("cmdCalc");
    EXPECT_TRUE(page_queries::hasText(Form1, "AoC5_min = 18.4"));
    EXPECT_TRUE(page_queries::hasText(Form1, "AoC5_max = 79.5"));
}

TEST_F(GivenWindow, OffsetRows) {
    struct Case {
        int row;
        const char* text;
        const char* prompt;  // none: taken without a question
    };
    const Case cases[] = {
        {1, "-300", nullptr},
        {1, "-1500", " uAB = -1500 でも  OK ?"},
        {2, "-0.5", " vAB = -.5 でも  OK ?"},
        {3, "-20000", " uBC = -20000 でも  OK ?"},
        {5, "-355", " uCD = -355 でも  OK ?"},
        {1, "0", nullptr},  // 0 takes the default -300
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " " + c.text);
        menu(1);
        for (int i = 1; i < c.row; ++i) row(i, "");
        services().boxes.clear();
        row(c.row, c.text);
        if (c.prompt) {
            ASSERT_EQ(prompts().size(), 1u);
            EXPECT_EQ(prompts()[0], c.prompt);
        } else {
            EXPECT_TRUE(prompts().empty());
        }
        EXPECT_EQ(focus(), &ctl("txtInp", c.row + 1));
    }
}

// Bad input: a message, no crash, the earlier page left as it was.
TEST_F(GivenWindow, BadInput) {
    struct Case {
        int row;
        const char* text;
        const char* prompt;
    };
    const Case cases[] = {
        {10, "0", "寸法をｲﾝﾌﾟｯﾄしてください"},
        {7, "abc", "寸法をｲﾝﾌﾟｯﾄしてください"},
        {17, "-325", "この寸法では 機構 が 組めません (長さ 0 の 辺 があります)"},
        {13, "-1", "この寸法では 機構 が 組めません (長さ 0 の 辺 があります)"},
    };
    menu(2);
    const std::size_t drawn = Form1.displayList().size();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " " + c.text);
        menu(3);
        ctl("txtInp", c.row).setText(c.text);
        services().boxes.clear();
        click("cmdCalc");
        ASSERT_EQ(prompts().size(), 1u);
        EXPECT_EQ(prompts()[0], c.prompt);
        EXPECT_EQ(Form1.displayList().size(), drawn);
    }
}

}  // namespace
