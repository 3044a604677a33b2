// The comparison table against its worked example and a hand calculation,
// and the window driven as a user drives it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fw/state.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "pm/user_input.h"
#include "strut_equation_review.h"
#include "window_fixture.h"

namespace {

using namespace strut_equation_review;

class ReviewTest : public WindowFixture {
protected:
    ReviewTest() : WindowFixture(Form1) {}

    void scroll(const char* bar, int v) { pm::user::scrollTo(ctl(bar), v); }
    static void expectRow(int r, const std::vector<float>& cells) {
        for (int j = 1; j <= 4; ++j) EXPECT_FLOAT_EQ(fw::O_(r, j), cells[j - 1]) << "row " << r << " column " << j;
    }
};

TEST_F(ReviewTest, SampleFillsEveryCellOfTheThreeBlocks) {
    menu(2);
    EXPECT_EQ(fw::nCALC, 1);
    // clang-format off
    const std::vector<std::vector<float>> rows = {
        {},
        {.25f,  1,     2,     4},
        {8.1f,  23,    23,    23},
        {15.9f, 45.1f, 45.1f, 45.1f},
        {.25f,  1,     2,     4},
        {39.8f, 159,   318,   638},
        {78,    312,   624,   1250},
        {.25f,  1,     2,     4},
        {2000,  1000,  707,   500},
        {160,   80,    56.6f, 40},
        {4.31f, 1.53f, 1.27f, 1.15f},
        {4.3f,  12.1f, 14.6f, 16.1f},
        {8.43f, 23.7f, 28.6f, 31.6f},
    };
    // clang-format on
    for (int r = 1; r <= kTableRows; ++r) expectRow(r, rows[static_cast<std::size_t>(r)]);
    // The section: A 19.6 cm^2, I 30.7 cm^4, k 1.25 cm.
    for (const char* text :
         {"19.6", "30.7", "1.25", "ｵﾒｶﾞ法 で 計算", "固定:支持", "許容応力が指定してないのでこの結果になるのでは"})
        EXPECT_TRUE(page_queries::hasTextContaining(Form1, text)) << text;
    EXPECT_EQ(guidance(1, 1)[0], "変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか を ｸﾘｯｸして下さい");
}

TEST_F(ReviewTest, FortyMillimetreBarAtFifteenHundredAgainstAHandCalculation) {
    fillTable(40, 1500);
    // I 126000, A 1260, k 10: pinned-pinned Euler, maker and omega cells.
    EXPECT_FLOAT_EQ(fw::O_(2, 2), 9.21f);
    EXPECT_FLOAT_EQ(fw::O_(3, 2), 11.6f);
    EXPECT_FLOAT_EQ(fw::O_(5, 2), 45.2f);
    EXPECT_FLOAT_EQ(fw::O_(6, 2), 56.9f);
    EXPECT_FLOAT_EQ(fw::O_(9, 2), 150);
    EXPECT_FLOAT_EQ(fw::O_(10, 2), 3.79f);
    EXPECT_FLOAT_EQ(fw::O_(11, 2), 4.89f);  // 18.55 / 3.79
    EXPECT_FLOAT_EQ(fw::O_(12, 2), 6.16f);
    // Fixed-free: slenderness 300, beyond the limit: no omega, stress, load.
    EXPECT_FLOAT_EQ(fw::O_(9, 1), 300);
    for (int r = 10; r <= 12; ++r) EXPECT_FLOAT_EQ(fw::O_(r, 1), 0) << r;
}

TEST_F(ReviewTest, BarsRecalculateOnlyAfterTheFirstCalculation) {
    scroll("vscL", 1500);
    EXPECT_EQ(ctl("lblL", 1).text(), "1500");
    EXPECT_EQ(fw::nCALC, 0);
    EXPECT_EQ(focus(), &ctl("txtInp", 1));
    rows({"", ""});
    EXPECT_TRUE(ctl("cmdCalc").visible());
    EXPECT_EQ(guidance(1, 1)[0], "変更がなければ 計算 を ｸﾘｯｸして下さい");
    click("cmdCalc");
    EXPECT_EQ(fw::nCALC, 1);
    scroll("vscD", 40);
    EXPECT_EQ(fw::nCALC, 2);
    EXPECT_FLOAT_EQ(fw::O_(3, 2), 11.6f);
    // A longest length below the bar's value moves it to the new top, once.
    row(2, "1200");
    EXPECT_EQ(fw::nCALC, 3);
    EXPECT_EQ(ctl("vscL").value(), 1200);
    EXPECT_EQ(page_queries::textCount(Form1, "ｵﾒｶﾞ法 で 計算"), 1);
}

TEST_F(ReviewTest, SampleTwoWaitsForTheCalculateButton) {
    menu(3);
    EXPECT_EQ(fw::nCALC, 0);
    EXPECT_TRUE(ctl("cmdCalc").visible());
    EXPECT_EQ(ctl("txtInp", 2).text(), "    2000");
    click("cmdCalc");
    EXPECT_EQ(fw::nCALC, 1);
    EXPECT_FLOAT_EQ(fw::O_(12, 4), 31.6f);
}

TEST_F(ReviewTest, RefusedAndUnusualInputs) {
    menu(2);
    row(1, "0");
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_EQ(prompts()[0], " 丸棒 外径 max = 0 です\r\r適正値を入力して下さい");
    EXPECT_EQ(fw::nCALC, 1);
    // An unusual length asks first; Cancel keeps the page as it was.
    services().answers.push_back(2);
    row(2, "5000");
    EXPECT_EQ(services().boxes.back().title, "txtInp_KeyPress");
    EXPECT_EQ(fw::nCALC, 1);
    // A longest length below 1 mm still leaves a 1 mm bar.
    row(1, "");
    row(2, ".5");
    EXPECT_EQ(ctl("vscL").min(), 1);
    EXPECT_GE(ctl("vscL").value(), 1);
}

}  // namespace
