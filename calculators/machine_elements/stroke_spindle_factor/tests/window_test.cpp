// The stroke-screw sizer's earlier build: the load factor chosen from the
// frame of the speed class, no support preset, the placeholder read-me.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fw/read_me.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/variant.h"
#include "page_queries.h"
#include "pm/user_input.h"
#include "program.h"
#include "stroke_spindle_window/stroke_window.h"
#include "window_fixture.h"

namespace {

using stroke_spindle_factor::Form1;
using stroke_spindle_window::results;

class StrokeFactor : public WindowFixture {
protected:
    StrokeFactor() : WindowFixture(Form1) {}
    void time(int T) { pm::user::scrollTo(ctl("vscT1"), T); }
    // The frames shown, by index.
    std::vector<int> shownFrames() {
        std::vector<int> out;
        for (int k = 0; k <= 3; ++k)
            if (ctl("fraKf", k).visible()) out.push_back(k);
        return out;
    }
};

TEST_F(StrokeFactor, StartsWithNoSupportAndTheSlowClass) {
    EXPECT_EQ(fw::variant().tableRulePen, .444f);  // the older framework
    EXPECT_NE(Form1.caption().find("ﾒｰｶｰ ボールねじ 選定　　( 重力 単位 )"), std::string::npos);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(ctl("optSiji", k).value(), 0) << k;
    EXPECT_EQ(shownFrames(), std::vector<int>{0});
    EXPECT_EQ(guidance(1, 1), std::vector<std::string>{"支持方法 を 指定して下さい"});
    // The rows filled, the factor is asked before 計算.
    click("optSiji", 2);
    rows({"500", "200", "1000"});
    EXPECT_EQ(guidance(1, 1), std::vector<std::string>{"荷重係数 を 指定して下さい"});
    EXPECT_FALSE(ctl("cmdCalc").visible());
    click("optKf", 1);
    EXPECT_EQ(results().Kf, 1.1f);
    EXPECT_TRUE(ctl("cmdCalc").visible());
}

TEST_F(StrokeFactor, SampleTakesFactorOneOfTheSlowClass) {
    menu(2);
    EXPECT_EQ(results().Kf, 1);
    EXPECT_EQ(results().Typ, 2);
    EXPECT_EQ(ctl("optKf", 0).value(), 1);
    EXPECT_EQ(shownFrames(), std::vector<int>{0});
    EXPECT_EQ(fw::Ri_MAX, 4);
    EXPECT_TRUE(page_queries::hasText(Form1, "V = .005 (m/sec)"));
    EXPECT_TRUE(page_queries::hasText(Form1, "速度(m/sec)"));  // the catalog's factors beside the rows
    // A second Sample after a reset takes the same factor again.
    menu(1);
    EXPECT_EQ(results().Kf, 0);
    EXPECT_EQ(ctl("optKf", 0).value(), 0);
    menu(2);
    EXPECT_EQ(results().Kf, 1);
    EXPECT_TRUE(services().boxes.empty());
}

// The class boundaries belong to the slower class: V 0.25, 1 and 2.
TEST_F(StrokeFactor, SpeedClassFrameFollowsV) {
    struct Case {
        const char* S;
        float V;
        int frame;
    };
    const Case cases[] = {{"2500", 0.25f, 0},  {"2510", 0.251f, 1}, {"10000", 1, 1},     {"10010", 1.0f, 1},
                          {"10100", 1.01f, 2}, {"20000", 2, 2},     {"20100", 2.01f, 3}, {"60000", 6, 3}};
    menu(2);
    time(10);
    for (const Case& c : cases) {
        row(2, c.S);
        EXPECT_EQ(results().V, c.V) << c.S;
        EXPECT_EQ(results().shownSpeedClass, c.frame) << c.S;
        EXPECT_EQ(shownFrames(), std::vector<int>{c.frame}) << c.S;
        EXPECT_EQ(ctl("fraKf", c.frame).left(), ctl("fraKf", 0).left());
    }
}

// A factor chosen in one class stays in force when another class shows.
TEST_F(StrokeFactor, ChosenFactorStaysAcrossClasses) {
    menu(2);
    row(1, "500");
    row(3, "1000");
    time(10);
    row(2, "10000");
    ASSERT_EQ(shownFrames(), std::vector<int>{1});
    click("optKf", 5);
    EXPECT_EQ(results().Kf, 1.4f);
    EXPECT_GT(fw::Ri_MAX, 0);
    row(2, "20000");
    EXPECT_EQ(shownFrames(), std::vector<int>{2});
    EXPECT_EQ(results().Kf, 1.4f);
    EXPECT_TRUE(page_queries::hasText(Form1, "V = 2 (m/sec)"));
}

// Sample 2 leaves the factor open: 計算 without one is refused by the
// candidate table, and only the catalog's factors stay on the page.
TEST_F(StrokeFactor, CalculationWithoutAFactor) {
    menu(3);
    EXPECT_EQ(results().Kf, 0);
    click("cmdCalc");
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].prompt, "荷重係数 = 0");
    EXPECT_FALSE(page_queries::hasTextContaining(Form1, "ﾓｰﾀ"));
    EXPECT_TRUE(page_queries::hasText(Form1, "速度(m/sec)"));
    EXPECT_TRUE(ctl("cmdCalc").visible());
}

TEST_F(StrokeFactor, PlaceholderReadMe) {
    menu(4);
    const pm::Primitive* heading =
        page_queries::textNamed(fw::Form_Read_Me, "Read_Me にプログラムがない  プログラム を 記述して下さい");
    ASSERT_NE(heading, nullptr);
    EXPECT_NEAR(heading->x1, 16, 0.01);
    EXPECT_TRUE(page_queries::hasText(fw::Form_Read_Me, "(ex) AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA。"));
}

}  // namespace
