// The tie-member window driven as a user drives it: the worked flat bar,
// members in parallel, grouping, deletion and the refusals.
#include <gtest/gtest.h>

#include <string>

#include "brace_rotation_stiffness.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "pm/user_input.h"
#include "torsion/catalog_constants.h"
#include "window_fixture.h"

namespace {

using namespace brace_rotation_stiffness;
using page_queries::Kind;

class BraceWindow : public WindowFixture {
protected:
    BraceWindow() : WindowFixture(Form1) {}

    void SetUp() override {
        WindowFixture::SetUp();
        rows({"", ""});  // 1000 mm, 5000 N*m
    }
    void sizes(int kind, const std::vector<std::string>& values) {
        click("optZa", kind);
        for (std::size_t i = 0; i < values.size(); ++i) enter("txtSize", static_cast<int>(i) + 1, values[i]);
    }
    void flatBar(const std::string& a, const std::string& b) {
        sizes(kFlatBar, {a, b});
        click("cmdUse");
    }
    void catalogMember(int kind, int row) {
        click("optZa", kind);
        click("optIuse", row);
    }
    bool drawn(const std::string& text) { return page_queries::hasText(Form1, text); }
    float member(int m, int col) { return fw::O_(kFirstMember + m - 1, col); }
};

// Defaults and one flat bar 100 x 19: K1 3.423, K2 3.388, Re/10^9 16.1,
// 14.9 kg, 0.311 rad (311 mm per metre of arm), 474 N/mm^2, Re/W 1.08; no
// total row; its sketch 58 above the base line.
TEST_F(BraceWindow, WorkedFlatBar) {
    sizes(kFlatBar, {"100", "19"});
    EXPECT_TRUE(ctl("cmdUse").visible());
    EXPECT_TRUE(page_queries::hasTextContaining(Form1, "ﾌﾗｯﾄ ﾊﾞ-   H  100  T  19   Re  16.1   Ww  14.915"));
    click("cmdUse");
    ASSERT_EQ(memberCount(), 1);
    EXPECT_FLOAT_EQ(member(1, kK1), 3.423f);
    EXPECT_FLOAT_EQ(member(1, kK2), 3.388f);
    EXPECT_FLOAT_EQ(member(1, kRe9), 16.1f);
    EXPECT_FLOAT_EQ(member(1, kWeight), 14.9f);
    EXPECT_FLOAT_EQ(member(1, kStress), 474);
    EXPECT_FLOAT_EQ(member(1, kRePerWeight), 1.08f);
    EXPECT_TRUE(drawn("ねじれ角 =  .311 (rad)"));
    EXPECT_TRUE(drawn("ｱ-ﾑ長さ １m に付き 約  311 (mm) の 変位"));
    EXPECT_FALSE(drawn("合計"));
    // The bar's sketch: 1.9 x 10 mm about page y 184 - 58.
    bool sketch = false;
    for (const pm::Primitive& l : page_queries::drawn(Form1, Kind::Line))
        if (std::abs(l.x1 - 28) < 1e-3 && std::abs(l.x2 - 28) < 1e-3 && std::abs(std::abs(l.y2 - l.y1) - 10) < 1e-3)
            sketch = std::abs((l.y1 + l.y2) / 2 - 126) < 1e-3;
    EXPECT_TRUE(sketch);
    EXPECT_TRUE(ctl("optIuse", kFirstMember).visible());
    EXPECT_EQ(fw::nCALC, 1);
}

// Two identical members (the second typed thickness first) halve the twist
// and the stress (236 from the rounded .155 rad); the total row sums Re and
// the weights.
TEST_F(BraceWindow, MembersActInParallel) {
    flatBar("100", "19");
    flatBar("19", "100");
    ASSERT_EQ(memberCount(), 2);
    EXPECT_EQ(fw::E_Txt(kFirstMember + 1, 0), fw::E_Txt(kFirstMember, 0));
    EXPECT_TRUE(drawn("ねじれ角 =  .155 (rad)"));
    EXPECT_FLOAT_EQ(member(1, kStress), 236);
    EXPECT_FLOAT_EQ(member(2, kStress), 236);
    EXPECT_TRUE(drawn("合計"));
    EXPECT_FLOAT_EQ(fw::O_(kFirstMember + 2, kRe9), 32.2f);
    EXPECT_FLOAT_EQ(fw::O_(kFirstMember + 2, kWeight), 29.8f);
}

// Members listed by kind whatever the order of adoption; a channel shows 0
// under Se and its Ae; deleting one moves the later ones up; deleting the
// last one clears the page.
TEST_F(BraceWindow, GroupedByKindAndDeleted) {
    flatBar("100", "19");
    catalogMember(kChannel, 2);      // 100 x 50 x 5
    catalogMember(kSquarePipe, 12);  // 100 x 100 x 4.5
    ASSERT_EQ(memberCount(), 3);
    EXPECT_FLOAT_EQ(member(1, kKind), kSquarePipe);
    EXPECT_FLOAT_EQ(member(2, kKind), kChannel);
    EXPECT_FLOAT_EQ(member(3, kKind), kFlatBar);
    EXPECT_FLOAT_EQ(member(1, kRe9), 318);
    EXPECT_FLOAT_EQ(member(1, kAe), 9080);
    EXPECT_FLOAT_EQ(member(1, kSe), 370);
    EXPECT_EQ(member(2, kSe), 0);
    EXPECT_GT(member(2, kAe), 0);
    EXPECT_GT(fw::E_(kFirstMember + 1, kSe), 0);  // the length sum is kept for the stress

    click("optIuse", kFirstMember + 1);
    ASSERT_EQ(memberCount(), 2);
    EXPECT_FLOAT_EQ(fw::E_(kFirstMember + 1, kKind), kFlatBar);
    EXPECT_EQ(fw::E_(kFirstMember + 2, kKind), 0);
    EXPECT_FALSE(ctl("optIuse", kFirstMember + 2).visible());

    click("optIuse", kFirstMember);
    click("optIuse", kFirstMember);
    EXPECT_EQ(memberCount(), 0);
    EXPECT_FALSE(page_queries::hasTextContaining(Form1, "ねじれ角 ="));
    EXPECT_FALSE(ctl("txmIcut").visible());
    EXPECT_TRUE(prompts().empty());
}

// The 51st member is refused with a message; the fifty stay.
TEST_F(BraceWindow, FiftyMembersAtMost) {
    for (int k = 0; k < 50; ++k) catalogMember(kRoundBar, 1 + k % 20);
    ASSERT_EQ(memberCount(), 50);
    ASSERT_TRUE(prompts().empty());
    catalogMember(kRoundBar, 3);
    EXPECT_EQ(memberCount(), 50);
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_EQ(prompts()[0], "つなぎ材 は 50 個 まで です\r\rこれ以上 追加できません");
    flatBar("100", "19");
    EXPECT_EQ(memberCount(), 50);
    EXPECT_EQ(prompts().size(), 2u);
    EXPECT_TRUE(page_queries::hasTextContaining(Form1, "ねじれ角 ="));
}

// Twenty members go in pages of eighteen, the totals of all under the
// last page's; the delete buttons are those of the page's members.
TEST_F(BraceWindow, LongListsArePaged) {
    for (int k = 0; k < 20; ++k) catalogMember(kRoundBar, 1 + k % 8);
    ASSERT_EQ(memberCount(), 20);
    const auto shown = [this] {
        std::vector<int> rows;
        for (int i = kFirstMember; i <= kLastMember; ++i)
            if (ctl("optIuse", i).visible()) rows.push_back(i - kFirstMember + 1);
        return rows;
    };
    ASSERT_EQ(shown().size(), 18u);
    EXPECT_EQ(shown().front(), 1);
    EXPECT_FALSE(drawn("合計"));
    EXPECT_EQ(ctl("fraPrint").text(), "結果表示  1 /2 ﾍﾟ-ｼﾞ");
    click("optPrint", 2);
    EXPECT_EQ(shown(), (std::vector<int>{19, 20}));
    EXPECT_TRUE(drawn("合計"));
    // Both deleted from the last page: one page again, without the frame.
    click("optIuse", kFirstMember + 19);
    click("optIuse", kFirstMember + 18);
    EXPECT_EQ(memberCount(), 18);
    EXPECT_EQ(shown().size(), 18u);
    EXPECT_FALSE(ctl("fraPrint").visible());
}

// A rectangular pipe whose wall is half its width or more is refused; the
// defaults 150 x 75 x 10 then make the pipe.
TEST_F(BraceWindow, RectangularPipeWall) {
    sizes(kGivenRectPipe, {"150", "75", "37.5"});
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_EQ(prompts()[0], "板厚が不適当  H = 150   B = 75   T = 37.5\r\r板厚は 高さと幅の 1/2 未満 にして下さい");
    EXPECT_FALSE(ctl("cmdUse").visible());
    enter("txtSize", 3, "");
    EXPECT_EQ(ctl("txtSize", 3).text(), "10");
    ASSERT_TRUE(ctl("cmdUse").visible());
    click("cmdUse");
    EXPECT_FLOAT_EQ(fw::E_(kFirstMember, kAe), 8910);
    EXPECT_FLOAT_EQ(fw::E_(kFirstMember, kSe), 384);
    EXPECT_FLOAT_EQ(fw::E_(kFirstMember, kRe9), 656);
}

// No tie length: a kind, a size key and 採用 each say so and do nothing.
TEST_F(BraceWindow, NoTieLength) {
    sizes(kFlatBar, {"100", "19"});
    ctl("txtInp", 1).setText("");
    click("optZa", kRoundBar);
    pm::user::type(ctl("txtSize", 1), "5");
    click("cmdUse");
    ASSERT_EQ(services().boxes.size(), 3u);
    EXPECT_EQ(services().boxes[0].title, "optZa_Click");
    EXPECT_EQ(services().boxes[1].title, "txtSize_KeyPress");
    EXPECT_EQ(services().boxes[2].title, "Sub cmdUse_Click");
    for (const auto& b : services().boxes) EXPECT_EQ(b.prompt, "ねじり材長さ が 入力されていない");
    EXPECT_EQ(memberCount(), 0);
}

// The pipe series' lists: Sch 80 beside SGP to 3 significant digits, Sch
// 160 beside Sch 80 to 3 decimals, the others unrounded beside Sch 160
// (the catalog constants are 3-digit values, so the forms mostly agree).
TEST_F(BraceWindow, PipeSeriesReferenceLists) {
    const auto shown = [](float v, int decimals) { return fw::NumText(fw::Pround(v, decimals)); };
    const float sch80 = torsion::Sch80_Tw_(1, 0) / 1e9f, sch160 = torsion::Sch160_Tw_(1, 0) / 1e9f;
    click("optZa", kSch80);
    EXPECT_TRUE(drawn("参考値 : SGP"));
    EXPECT_TRUE(drawn("参考値 : Sch 160"));
    EXPECT_TRUE(page_queries::hasTextContaining(Form1, shown(sch160, 3) + " "));
    click("optZa", kSch160);
    EXPECT_TRUE(page_queries::hasTextContaining(Form1, shown(sch80, 6) + " "));
    click("optZa", kSgp);
    EXPECT_TRUE(drawn("参考値 : Sch 80"));
    EXPECT_TRUE(page_queries::hasTextContaining(Form1, shown(fw::Pround_Sig(sch80, 3), 6) + " "));
}

// The rows: 0 and negative refused, outside 100..10000 mm or 1..10000 N*m
// asked and kept only on OK; a change recalculates the members, their
// weights over the new length too.
TEST_F(BraceWindow, InputRows) {
    flatBar("100", "19");
    row(1, "0");
    row(1, "-5");
    EXPECT_EQ(prompts().size(), 2u);
    EXPECT_EQ(focus(), &ctl("txtInp", 1));
    services().answers.push_back(svc::kAnswerCancel);
    row(1, "50");
    EXPECT_EQ(prompts().size(), 3u);
    EXPECT_TRUE(drawn("ねじれ角 =  .311 (rad)"));
    row(1, "2000");
    EXPECT_TRUE(drawn("ねじれ角 =  .621 (rad)"));
    EXPECT_FLOAT_EQ(member(1, kWeight), 29.8f);
    EXPECT_FLOAT_EQ(member(1, kRePerWeight), .54f);
    row(2, "20000");  // asked, OK
    EXPECT_EQ(prompts().size(), 4u);
    EXPECT_TRUE(drawn("ねじれ角 =  2.48 (rad)"));
}

TEST(Teikou, EndOfTheSymbol) {
    svc::ScopedHeadless services;
    Form1.show();
    fw::PubObj = &Form1;
    gTeikou(.0001f, 30, 100, 2, 5);
    EXPECT_FLOAT_EQ(fw::V_(0, 0), 30 + 2.5f + 0.5f + 9 + 0.5f + 2.5f);
}

}  // namespace
