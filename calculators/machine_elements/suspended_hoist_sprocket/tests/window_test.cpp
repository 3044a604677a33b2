#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chain_service/drive_window.h"
#include "fw/form.h"
#include "fw/read_me.h"
#include "fw/state.h"
#include "page_queries.h"
#include "pm/page.h"
#include "suspended_hoist_sprocket.h"
#include "window_fixture.h"

namespace {

using namespace suspended_hoist_sprocket;
using page_queries::hasText;
using page_queries::hasTextContaining;

class Window : public WindowFixture {
protected:
    Window() : WindowFixture(Form1) {}
    int lines() const { return static_cast<int>(page_queries::drawn(Form1, pm::Primitive::Kind::Line).size()); }
};

TEST_F(Window, StartAsksForTheSafetyConditionWithTheSketch) {
    EXPECT_EQ(guidance(1, 3), (std::vector<std::string>{
                                  "安全条件 を 指定して下さい",
                                  "",
                                  "ﾏｳｽの矢印を 安全条件 の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい",
                              }));
    EXPECT_GT(lines(), 100);  // the start sketch
    EXPECT_FALSE(page_queries::drawn(Form1, pm::Primitive::Kind::FilledPolygon).empty());
    EXPECT_TRUE(ctl("fralabelKuse").visible());
    Sousa("optNone");
    ASSERT_FALSE(prompts().empty());
    EXPECT_EQ(prompts().back(), "optNone の 文字が ない");
}

// The guidance asks the option groups in order, then the rows.
TEST_F(Window, GuidedOrder) {
    click("optKafuka", 1);
    EXPECT_EQ(guidance(1, 1)[0], "周波数 を 指定して下さい");
    click("optHz", 1);
    click("optKuse", 1);  // smooth drive: its message and the example machines
    ASSERT_FALSE(prompts().empty());
    EXPECT_NE(prompts().back().find("平滑な伝動"), std::string::npos);
    EXPECT_EQ(guidance(1, 1)[0], "吊りﾁｪｰﾝ 本数 を 指定して下さい");
    click("optN_Chain_W", 1);
    EXPECT_EQ(prompts().back(), "吊りﾁｪｰﾝ 本数 は 今は 1本 です。\r\r1本 で OK ですか。");
    click("optN_Spro", 1);
    click("optRetu_W", 1);
    EXPECT_EQ(focus(), &ctl("txtInp", 1));
    EXPECT_EQ(guidance(1, 1)[0], "吊り下げ重量 を 入力して下さい");
}

// The example machines of the varying and heavy-shock drives make the
// reference box wider than the room right of the frame line: it moves
// wholly left of the frame line; a narrower one goes back to its place at
// 206 mm.
TEST_F(Window, ReferenceBoxStaysInTheWindow) {
    click("optKafuka", 1);
    click("optHz", 1);
    const pm::Control& box = ctl("fraRef");
    for (int use : {3, 2}) {
        click("optKuse", use);
        ASSERT_TRUE(box.visible()) << use;
        EXPECT_GT(box.width(), 290 - 206) << use;
        EXPECT_GT(box.left(), 0) << use;
        EXPECT_LT(box.left() + box.width(), fw::kFrameLineX) << use;
    }
    fw::Ref_Txt(1) = "参考";
    fw::Ref_Show();
    chain_service::keepReferenceInWindow(Form1);
    EXPECT_LE(box.width(), 290 - 206);
    EXPECT_DOUBLE_EQ(box.left(), 206);
}

// The worked example, and adopting its third reducer ratio.
TEST_F(Window, SampleAndAdoption) {
    menu(2);
    EXPECT_TRUE(hasText(Form1, "吊り下げ ﾁｪｰﾝ  No. =  140-2"));
    EXPECT_TRUE(hasText(Form1, "許容張力 =  6970(kgf)"));
    EXPECT_TRUE(hasText(Form1, "最大 所要ﾁｪｰﾝ張力 =  6510(kgf/本)"));
    for (int k = 1; k <= 7; ++k) EXPECT_TRUE(ctl("optUse", k).visible()) << k;
    EXPECT_FALSE(ctl("optUse", 8).visible());
    EXPECT_EQ(guidance(1, 1)[0], "減速比 を 指定して下さい");
    click("optUse", 3);
    EXPECT_TRUE(hasText(Form1, "減速機 減速比 = 1/ 50"));
    EXPECT_TRUE(hasText(Form1, "駆動 ﾁｪｰﾝ"));
    EXPECT_EQ(ctl("optUse", 3).value(), 1);
    EXPECT_EQ(state.drive.size(), 3u);
    EXPECT_EQ(guidance(1, 1)[0], "変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか を ｸﾘｯｸして下さい");
}

// The sample's third drive table lists five rows: the tables move up to
// stay on the page (0 to 190 mm), their titles below the hung-chain results.
TEST_F(Window, DriveTablesStayOnThePage) {
    menu(2);
    click("optUse", 3);
    ASSERT_EQ(state.drive.size(), 3u);
    ASSERT_EQ(state.drive[2].rows.size(), 5u);
    for (const pm::Primitive& p : Form1.displayList()) {
        const double bottom = p.kind == pm::Primitive::Kind::Text ? p.y1 + Form1.textHeight() : std::max(p.y1, p.y2);
        EXPECT_LE(bottom, 190) << p.text;
    }
    const pm::Primitive* last = page_queries::textNamed(Form1, "最大 所要ﾁｪｰﾝ張力 =  6510(kgf/本)");
    const pm::Primitive* title = page_queries::textNamed(Form1, "1 列  ﾁｪｰﾝ");
    ASSERT_TRUE(last && title);
    EXPECT_GT(title->y1, last->y1 + 3.5);
}

// Bad values: a message, no crash, the page and the adoption as they were.
TEST_F(Window, BadInputKeepsThePage) {
    menu(2);
    click("optUse", 3);
    const std::size_t drawn = Form1.displayList().size();
    struct Case {
        int row;
        const char* text;
        const char* title;
    };
    const Case cases[] = {{1, "-1", "Sub Inp_NG"}, {3, "-5", "Sub Inp_NG"}, {5, "-14", "Sub Inp_NG"}};
    for (const Case& c : cases) {
        services().boxes.clear();
        row(c.row, c.text);
        ASSERT_EQ(services().boxes.size(), 1u) << c.text;
        EXPECT_EQ(services().boxes[0].title, c.title);
        EXPECT_EQ(Form1.displayList().size(), drawn) << c.text;
        EXPECT_EQ(ctl("optUse", 3).value(), 1);
    }
    // 0.5 s is asked; Cancel leaves everything as it was.
    services().boxes.clear();
    services().answers.push_back(2);
    row(3, "0.5");
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].prompt, " 片道 移動時間 = .5 でも  OK ?");
    EXPECT_EQ(ctl("optUse", 3).value(), 1);
    // A good value recalculates at once: the adoption goes with the old page.
    services().answers.clear();
    row(1, "");
    row(3, "");
    row(5, "");
    EXPECT_EQ(state.adopted, 0);
    EXPECT_EQ(ctl("optUse", 3).value(), 0);
    EXPECT_FALSE(hasText(Form1, "駆動 ﾁｪｰﾝ"));
}

// A value typed without Enter is checked when 開始 runs.
TEST_F(Window, UnenteredValueCheckedAtCalculation) {
    menu(2);
    ctl("txtInp", 2).setText("abc");
    services().boxes.clear();
    Calc();
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].title, "Sub Inp_NG");
}

// Start and stall torques too small to lift the load: a message, no table.
TEST_F(Window, MotorThatCannotAccelerate) {
    menu(2);
    services().answers = {1, 1};
    row(7, "0.1");
    row(8, "0.1");
    ASSERT_FALSE(prompts().empty());
    EXPECT_NE(prompts().back().find("加速 できません"), std::string::npos);
    EXPECT_FALSE(ctl("optUse", 1).visible());
    EXPECT_FALSE(hasTextContaining(Form1, "最大 所要ﾁｪｰﾝ張力"));
}

// 10 t on one strand: no chain carries it; No. 240 stands in, marked.
TEST_F(Window, LargestChainStandingInIsMarked) {
    menu(2);
    click("optRetu_W", 1);
    row(1, "10000");
    EXPECT_TRUE(hasTextContaining(Form1, "吊り下げ ﾁｪｰﾝ  No. =  240"));
    EXPECT_TRUE(hasText(Form1, "不足 (最大 の ﾁｪｰﾝ)"));
    menu(2);
    EXPECT_FALSE(hasText(Form1, "不足 (最大 の ﾁｪｰﾝ)"));
}

TEST_F(Window, ReadMeKeepsTheExampleNumbers) {
    menu(3);
    for (const char* n : {"3055", "2338", "3176", "6266", "1790", "4000", "6800"})
        EXPECT_TRUE(hasTextContaining(fw::Form_Read_Me, n)) << n;
    EXPECT_FALSE(hasTextContaining(fw::Form_Read_Me, "強力形"));
    EXPECT_FALSE(hasTextContaining(fw::Form_Read_Me, "(８)"));
}

}  // namespace
