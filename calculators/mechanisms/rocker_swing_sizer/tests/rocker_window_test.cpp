// The crank-rocker window driven as a user drives it: the Sample, the row
// checks, the opening animation and a command chosen during it, the graph
// pages, the read-me page and the reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "crank_tables/link_swing.h"
#include "fw/read_me.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "graphs/axes_state.h"
#include "graphs/graph_pages.h"
#include "page_queries.h"
#include "pm/user_input.h"
#include "rocker_swing_sizer.h"
#include "svc/headless.h"
#include "window_fixture.h"

namespace {

using namespace rocker_swing_sizer;
using crank_tables::Swing_;
using crank_tables::Swing_N;

class RockerWindow : public WindowFixture {
protected:
    RockerWindow() : WindowFixture(Form1) {}

    bool shows(const pm::Control& c) { return c.visible(); }
    bool hasResult() { return page_queries::hasTextContaining(Form1, "コンロッド 圧縮負荷"); }
};

TEST_F(RockerWindow, SampleListsTheTableAndTheRodLoads) {
    menu(2);
    EXPECT_TRUE(services().boxes.empty());
    EXPECT_TRUE(page_queries::hasText(Form1, "コンロッド 圧縮負荷 (N) = 223"));
    EXPECT_TRUE(page_queries::hasText(Form1, "           引張負荷 (N) =  130"));
    // 25 rows, every 15 degrees; the arm 0, 90 and 0 degrees round.
    EXPECT_EQ(fw::nInp_M, 10);
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(fw::O_(r, 1), 15 * (r - 1)) << r;
    EXPECT_EQ(fw::O_(26, 1), 0);
    EXPECT_EQ(fw::O_(1, 2), 0);
    EXPECT_NEAR(fw::O_(13, 2), 90, 1e-3);
    EXPECT_EQ(fw::O_(25, 2), 0);
    EXPECT_TRUE(shows(ctl("fraGraph")));
    EXPECT_FALSE(shows(ctl("cmdCalc")));
    EXPECT_EQ(fw::nCALC, 1);
    // The legend sketch beside the table, drawn once.
    EXPECT_EQ(page_queries::textCount(Form1, "搖動角度"), 1);
}

// One table of row values: refused (with the row's own words or the
// framework's form naming the value), asked, or taken.
TEST_F(RockerWindow, RowChecks) {
    struct Case {
        int row;
        const char* text;
        const char* prompt;  // of the box shown; none: no box
        bool takes;          // the focus moves on to the next row
    };
    const Case cases[] = {
        {1, "0", " 負荷 慣性ﾓ-ﾒﾝﾄ = 0 です\r\r適正値を入力して下さい", false},
        {1, "-5", " 負荷 慣性ﾓ-ﾒﾝﾄ =  -5  です\r\r適正値を入力して下さい", false},
        {1, "20000", " 負荷 慣性ﾓ-ﾒﾝﾄ = 20000 でも  OK ?", true},
        {2, "121", "負荷搖動角度が120(deg)を超えると動きが不安定になります\r\r適正値を入力して下さい", false},
        {2, "120", nullptr, true},
        {2, "0", " 負荷 搖動角度 = 0 です\r\r適正値を入力して下さい", false},
        {3, "0", " 負荷 ｱ-ﾑ 半径 = 0 です\r\r適正値を入力して下さい", false},
        {3, "20000", " 負荷 ｱ-ﾑ 半径 = 20000 でも  OK ?", true},
        {4, "0", " 往復時間 (sec) = 0 です\r\r適正値を入力して下さい", false},
        {4, "1001", " 往復時間 (sec) = 1001 でも  OK ?", true},
        {5, "1.9", "ｺﾝﾛｯﾄﾞL / ｸﾗﾝｸR は min 2 です\r\r適正値を入力して下さい", false},
        {5, "0", " ｺﾝﾛｯﾄﾞL / ｸﾗﾝｸR = 0 です\r\r適正値を入力して下さい", false},
        {5, "2", nullptr, true},
        {5, "12", " ｺﾝﾛｯﾄﾞL / ｸﾗﾝｸR = 12 でも  OK ?", true},
    };
    for (const Case& c : cases) {
        menu(1);
        for (int i = 1; i < c.row; ++i) row(i, "");
        services().boxes.clear();
        row(c.row, c.text);
        SCOPED_TRACE(std::to_string(c.row) + " " + c.text);
        if (c.prompt) {
            ASSERT_EQ(services().boxes.size(), 1u);
            EXPECT_EQ(services().boxes[0].prompt, c.prompt);
        } else {
            EXPECT_TRUE(services().boxes.empty());
        }
        const bool movedOn = c.row < 5 ? focus() == &ctl("txtInp", c.row + 1) : shows(ctl("cmdCalc"));
        EXPECT_EQ(movedOn, c.takes);
    }
    // Cancel on an unusual value keeps the row.
    menu(1);
    for (int i = 1; i <= 4; ++i) row(i, "");
    services().answers.push_back(svc::kAnswerCancel);
    row(5, "12");
    EXPECT_EQ(focus(), &ctl("txtInp", 5));
    EXPECT_FALSE(shows(ctl("cmdCalc")));
}

TEST_F(RockerWindow, RowGuidance) {
    row(1, "");
    EXPECT_EQ(guidance(1, 3),
              (std::vector<std::string>{"負荷 搖動角度 を 入力して下さい",
                                        "負荷搖動角度が120(deg)を超えると動きが不安定になります",
                                        "数値を入れずに Enter を ｸﾘｯｸ すると  90  が ｲﾝﾌﾟｯﾄ されます"}));
    rows({"", "", "", ""});
    EXPECT_EQ(guidance(1, 1)[0], "ｺﾝﾛｯﾄﾞL / ｸﾗﾝｸR を 入力して下さい");
    EXPECT_TRUE(shows(ctl("fraRef")));
    EXPECT_EQ(ctl("lblRef").text(), "min 2    3.5以上が推奨値");
}

// Values the rows take (after OK) but no mechanism can carry in single
// precision, and a value changed without Enter: a message and no result.
TEST_F(RockerWindow, BadInputShowsNoResult) {
    struct Case {
        std::vector<std::string> rows;
        int changedRow;  // 0: none
        const char* changedTo;
        const char* title;
    };
    const Case cases[] = {
        {{"3e38", "", "", "", ""}, 0, "", "Sub Calc"},
        {{"", "", "", "1e-30", ""}, 0, "", "Sub Calc"},
        {{"", "", "", "", ""}, 3, "abc", "Sub Inp_NG"},
    };
    for (const Case& c : cases) {
        menu(2);
        ASSERT_TRUE(hasResult());
        menu(1);
        rows(c.rows);
        if (c.changedRow) ctl("txtInp", c.changedRow).setText(c.changedTo);
        click("cmdCalc");
        SCOPED_TRACE(c.rows[0] + " " + c.rows[3] + " " + c.changedTo);
        ASSERT_FALSE(services().boxes.empty());
        EXPECT_EQ(services().boxes.back().title, c.title);
        EXPECT_FALSE(hasResult());
        EXPECT_FALSE(shows(ctl("fraGraph")));
        EXPECT_EQ(Swing_N, 0);
        services().boxes.clear();
    }
}

TEST_F(RockerWindow, ResetLeavesNothingToList) {
    menu(2);
    menu(1);
    EXPECT_FALSE(hasResult());
    EXPECT_FALSE(shows(ctl("fraGraph")));
    EXPECT_EQ(Swing_N, 0);
    EXPECT_NEAR(Swing_(37, crank_tables::swing::kArmAngle), 90, 1e-3);  // the old table stays
    services().boxes.clear();
    Print_R();
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].prompt, "プリントする結果がありません");
    EXPECT_EQ(services().boxes[0].title, "Private Sub Print_R");
    EXPECT_FALSE(page_queries::hasText(Form1, "角度    "));
}

// The greatest page x of the lines drawn in a colour.
double rightmost(const pm::Page& page, pm::Colour colour) {
    double x = 0;
    for (const pm::Primitive& p : page_queries::drawn(page, page_queries::Kind::Line))
        if (p.colour == colour) x = std::max({x, p.x1, p.x2});
    return x;
}

TEST_F(RockerWindow, GraphPages) {
    menu(2);
    click("optGraph", 1);
    pm::Page& g = graphs::Form_Graph;
    EXPECT_EQ(fw::PubObj, &g);
    for (const char* title : {"(1) ワ－ク ア－ム角 (deg)", "(2) ワ－ク 角速度 (deg/sec)",
                              "(3) ワ－ク 角加速度 (deg/sec^2)", "(4) ワ－ク 所要トルク (N*m)"})
        EXPECT_TRUE(page_queries::hasText(g, title)) << title;
    // The right-hand graphs share their angle axis with the last one drawn.
    const auto pageX = [](double angle) { return graphs::Gx0 + graphs::Gkx * angle; };
    EXPECT_NEAR(rightmost(g, pm::rgb(255, 0, 0)), pageX(355), .01);
    EXPECT_EQ(ctl("optGraph", 1).value(), 0);  // can be chosen again

    click(g, "mnu_graph_frm", 1);
    click("optGraph", 2);
    pm::Page& rod = graphs::Form_Graph;
    EXPECT_TRUE(page_queries::hasTextContaining(rod, "ﾗｼﾞｱﾙ負荷"));
    EXPECT_TRUE(page_queries::hasTextContaining(rod, "ｽﾗｽﾄ負荷"));
    // The crank-load graph joins every row; the power ends at 355 degrees.
    EXPECT_NEAR(rightmost(rod, pm::rgb(0, 0, 255)), pageX(360), .01);
    EXPECT_NEAR(rightmost(rod, pm::rgb(255, 0, 0)), pageX(360), .01);
}

TEST_F(RockerWindow, ReadMeDrawsItsLegendAndTheResultsStay) {
    menu(2);
    const std::vector<std::string> before = page_queries::texts(Form1);
    menu(3);
    pm::Page& readMe = fw::Form_Read_Me;
    EXPECT_TRUE(page_queries::hasText(readMe, "落とし穴に注意 !!"));
    EXPECT_TRUE(page_queries::hasText(readMe, "搖動角度"));
    EXPECT_EQ(page_queries::texts(Form1), before);
    click(readMe, "mnu_Form_Read_Me", 1);
    EXPECT_TRUE(hasResult());
}

// The opening animation: 81 frames a wait apart, then the legend.
TEST_F(RockerWindow, OpeningAnimationPlaysOnceThenTheLegend) {
    EXPECT_EQ(services().waits(), 81);
    EXPECT_TRUE(Anime_Done);
    EXPECT_TRUE(page_queries::hasText(Form1, "ｸﾗﾝｸ半径  "));
    menu(1);
    EXPECT_EQ(services().waits(), 81);
}

// Sample chosen during the tenth wait of the opening animation: the
// animation stops there and the Sample runs.
class CommandDuringOpening : public RockerWindow {
protected:
    void SetUp() override {
        services().onWaitBegin = [](long n) {
            if (n == 10) pm::user::click(*Form1.find("mnu_Form1", 2));
        };
        RockerWindow::SetUp();
        services().onWaitBegin = nullptr;
    }
};

TEST_F(CommandDuringOpening, SampleCutsTheAnimationShort) {
    EXPECT_EQ(services().waits(), 10);
    EXPECT_TRUE(Anime_Done);
    EXPECT_TRUE(hasResult());
    EXPECT_EQ(page_queries::textCount(Form1, "ｸﾗﾝｸ半径  "), 1);
    EXPECT_EQ(fw::nCALC, 1);
}

}  // namespace

namespace {

// 終了 chosen during the opening animation ends the program at that wait.
TEST(RockerOpening, EndDuringTheAnimation) {
    auto& services = static_cast<svc::HeadlessServices&>(svc::services());
    services.onWaitBegin = [](long n) {
        if (n == 5) pm::user::click(*Form1.find("mnu_Form1", 5));
    };
    EXPECT_THROW(Form1.show(), svc::ProgramEnded);
    services.onWaitBegin = nullptr;
    EXPECT_EQ(services.waits(), 5);
}

}  // namespace
