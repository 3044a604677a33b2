// The lives of a chosen ball-bearing pair: the sample, the series-67
// correction, the axial load's side and the rows that refuse.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ball_bearings/pair_life.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "groove_duo_endurance.h"
#include "page_queries.h"
#include "svc/headless.h"
#include "window_fixture.h"

namespace {

using namespace groove_duo_endurance;

class Endurance : public WindowFixture {
protected:
    Endurance() : WindowFixture(Form1) {}

    bool onPage(const std::string& text) const { return page_queries::hasTextContaining(Form1, text); }
};

// 6308 left (Fr 500) and 6208 right (Fr 326) at 650 rpm without axial
// load: fn 0.371, lives about 14400 h and 19400 h, static safety 4.9 and
// 5.58, printed in the pair's table.
TEST_F(Endurance, SamplePair) {
    menu(2);
    EXPECT_TRUE(prompts().empty());
    EXPECT_EQ(ball::Keiretu_1, 63);
    EXPECT_EQ(ball::Keiretu_2, 62);
    EXPECT_EQ(fw::O_(1, 1), 6308);
    EXPECT_EQ(fw::O_(1, 2), 6208);
    EXPECT_FLOAT_EQ(fw::O_(16, 1), 0.371f);
    EXPECT_FLOAT_EQ(fw::O_(18, 1), 14400);
    EXPECT_FLOAT_EQ(fw::O_(18, 2), 19400);
    EXPECT_FLOAT_EQ(fw::O_(20, 1), 4.9f);
    EXPECT_FLOAT_EQ(fw::O_(20, 2), 5.58f);
    for (const char* t : {"6308", "6208", ".371", "14400", "19400", "4.9", "5.58", "静荷重 安全率"})
        EXPECT_TRUE(onPage(t)) << t;
    EXPECT_EQ(fw::nCALC, 2);  // the table's display counts, and the window
    EXPECT_FALSE(ctl("cmdCalc").visible());

    // A later accepted change recalculates at once.
    row(4, "1300");
    EXPECT_EQ(fw::O_(16, 1), fw::Pround_Sig(std::cbrt(33.3 / 1300), 3));
    EXPECT_LT(ball::Lh_1, 14400);
}

// Sample 2 fills the rows but waits for "計算"; a negative Fa loads the
// right bearing.
TEST_F(Endurance, NegativeAxialLoadOnTheRight) {
    menu(3);
    EXPECT_TRUE(ctl("cmdCalc").visible());
    EXPECT_FALSE(onPage("呼び番号"));
    row(3, "-100");
    EXPECT_FALSE(onPage("呼び番号"));
    click("cmdCalc");
    EXPECT_FLOAT_EQ(fw::O_(11, 1), 0);
    EXPECT_FLOAT_EQ(fw::O_(11, 2), 100);
    EXPECT_FLOAT_EQ(fw::O_(8, 1), 0);
    EXPECT_FLOAT_EQ(fw::O_(8, 2), 0.0549f);
    EXPECT_TRUE(onPage("呼び番号"));
}

// Series 67 has 7 bearings: number 9 is corrected to 7 with a message.
TEST_F(Endurance, Series67CorrectsTheNumber) {
    menu(2);
    services().boxes.clear();
    click("optKeiretu_1", 3);
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_EQ(prompts()[0],
              "軸受系列が 67 の時の 登録No.は 最大が 7 です。\r\rOK か Enter を ｸﾘｯｸすると、左側 登録No. を 7 "
              "に訂正します。");
    EXPECT_EQ(ctl("txtInp", 5).text(), "       7");
    EXPECT_EQ(fw::O_(1, 1), 6706);  // row 7 of series 67
    EXPECT_EQ(ball::Keiretu_1, 67);
}

// Each refused or cancelled entry: its message, the box keeps the focus,
// the page and the other rows as they were.
TEST_F(Endurance, BadInput) {
    const struct {
        int row;
        const char* text;
        bool cancel;
        const char* prompt;
    } cases[] = {
        {1, "0", false, " 左側 ﾗｼﾞｱﾙ荷重 = 0 です\r\r適正値を入力して下さい"},
        {2, "-5", false, " 右側 ﾗｼﾞｱﾙ荷重 =  -5  です\r\r適正値を入力して下さい"},
        {4, "0", false, " Ns 回転速度 = 0 です\r\r適正値を入力して下さい"},
        {5, "33", false, ""},
        {6, "0.3", false, ""},
        {4, "9000", true, ""},
        {3, "20000", true, ""},
    };
    menu(2);
    const std::string before = page_queries::textsJoined(Form1);
    for (const auto& c : cases) {
        services().boxes.clear();
        if (c.cancel) services().answers.push_back(2);
        const std::string old = ctl("txtInp", c.row).text();
        row(c.row, c.text);
        ASSERT_EQ(prompts().size(), 1u) << c.row << " " << c.text;
        if (*c.prompt) {
            EXPECT_EQ(prompts()[0], c.prompt);
        }
        EXPECT_EQ(focus(), &ctl("txtInp", c.row)) << c.row << " " << c.text;
        EXPECT_EQ(page_queries::textsJoined(Form1), before) << c.row << " " << c.text;
        ctl("txtInp", c.row).setText(old);
    }
    // Confirmed with OK, an unusual speed is calculated.
    services().boxes.clear();
    row(4, "9000");
    EXPECT_EQ(prompts().size(), 1u);
    EXPECT_EQ(fw::O_(16, 1), fw::Pround_Sig(std::cbrt(33.3 / 9000), 3));
}

}  // namespace
