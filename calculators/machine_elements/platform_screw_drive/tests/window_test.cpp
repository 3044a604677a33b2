#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chain_drives/chain_search.h"
#include "fw/form2.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "platform_screw_window/platform_window.h"
#include "pm/text_metrics.h"
#include "pm/user_input.h"
#include "program.h"
#include "window_fixture.h"

namespace {

using platform_screw_drive::Form1;
using platform_screw_window::stages;

class DriveWindow : public WindowFixture {
protected:
    DriveWindow() : WindowFixture(Form1) {}

    // Sample: the defaults, load factor 1, calculated.
    void sample() { menu(2); }
    void strokeTime(int seconds) { pm::user::scrollTo(ctl("vscT1"), seconds); }
    std::vector<int> shown(const char* name, int last) {
        std::vector<int> out;
        for (int i = 1; i <= last; ++i)
            if (ctl(name, i).visible()) out.push_back(i);
        return out;
    }
    bool has(const std::string& text) { return page_queries::hasText(Form1, text); }
};

// 5000 kgf, 188 mm, 50000, Kf 1, 30 s: 49 kN, 0.323 kW, 833 h; every
// listed screw has its adopt button.
TEST_F(DriveWindow, SampleListsTheWorkedExample) {
    sample();
    EXPECT_FLOAT_EQ(stages().screws.W, 49);
    EXPECT_TRUE(has("所要 ﾓｰﾀ定格出力 =  .323 (kW)"));
    EXPECT_EQ(ctl("lblT1", 5).text(), "所要寿命 833 h");
    const int n = static_cast<int>(stages().screws.rows.size());
    EXPECT_EQ(fw::Ri_MAX, n);
    std::vector<int> all;
    for (int i = 1; i <= n; ++i) all.push_back(i);
    EXPECT_EQ(shown("optUse", 50), all);
    EXPECT_FALSE(has("1/3"));
    EXPECT_EQ(guidance(1, 1)[0], "変更がなければ 採用する ﾎﾞｰﾙ ﾈｼﾞ を指定して下さい");
}

// 120 s a stroke recalculates at once: speeds and power a quarter.
TEST_F(DriveWindow, TimeBarRecalculatesAtOnce) {
    sample();
    const auto fast = stages().screws;
    strokeTime(120);
    const auto& slow = stages().screws;
    ASSERT_EQ(slow.rows.size(), fast.rows.size());
    EXPECT_NEAR(slow.P, fast.P / 4, 1e-6);
    for (std::size_t i = 0; i < slow.rows.size(); ++i)
        EXPECT_NEAR(slow.rows[i].n, fast.rows[i].n / 4, fast.rows[i].n * 0.005);
    EXPECT_TRUE(has("所要 ﾓｰﾀ定格出力 =  .0808 (kW)"));
    EXPECT_EQ(ctl("lblT1", 5).text(), "所要寿命 3330 h");
}

// A second adoption reads the screw row adopted, not a chain row: its
// chains are those of its own torque, its hub 0.8 Do.
TEST_F(DriveWindow, SecondAdoptionReadsAScrewRow) {
    sample();
    click("optUse", 2);
    EXPECT_FALSE(stages().chains.empty());
    click("optUse", 3);
    EXPECT_EQ(stages().adopted, 3);
    const auto& screw = stages().screws.rows.at(2);
    EXPECT_FLOAT_EQ(stages().hubLength, 32);  // 0.8 x 40
    const auto expected = chain_drives::chainCandidates(1.2f, screw.torque, 140);
    ASSERT_EQ(stages().chains.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(stages().chains[k].No, static_cast<int>(expected[k].No));
        EXPECT_EQ(stages().chains[k].strands, expected[k].strands);
        EXPECT_EQ(stages().chains[k].teeth, static_cast<int>(expected[k].z));
    }
    EXPECT_TRUE(has(screw.designation));
    EXPECT_TRUE(has("ﾁｪｰﾝ と ｽﾌﾟﾛｹｯﾄ"));
    EXPECT_TRUE(has("1/3"));
    std::vector<int> buttons;
    for (std::size_t k = 1; k <= expected.size(); ++k) buttons.push_back(static_cast<int>(k));
    EXPECT_EQ(shown("optRetu", 6), buttons);
    EXPECT_EQ(guidance(1, 1)[0], "ﾎﾞｰﾙﾈｼﾞが決定したら ﾁｪｰﾝとｽﾌﾟﾛｹｯﾄの列数 を 指定して下さい");
}

// Strand, 軸受 (both lives reach the 833 h), 作図: pages 2/3 and 3/3.
TEST_F(DriveWindow, LaterStagesReachTheDrawing) {
    sample();
    click("optUse", 3);
    EXPECT_FALSE(ctl("cmdBea").visible());
    click("optRetu", 1);
    EXPECT_TRUE(ctl("cmdBea").visible());
    EXPECT_EQ(guidance(1, 1)[0], "変更がなければ 軸受 を ｸﾘｯｸして下さい");
    click("cmdBea");
    ASSERT_TRUE(stages().bearingsFound);
    EXPECT_GE(stages().bearing1.Lh, 833);
    EXPECT_GE(stages().bearing2.Lh, 833);
    EXPECT_TRUE(has("2/3"));
    EXPECT_FALSE(has("1/3"));
    EXPECT_TRUE(has("Fa = 5000 kgf  n = 9.4 rpm"));
    EXPECT_FALSE(ctl("vscT1").visible());
    EXPECT_TRUE(shown("optRetu", 6).empty());
    EXPECT_TRUE(ctl("cmdDraw").visible());
    EXPECT_EQ(guidance(1, 1)[0], "作図 を ｸﾘｯｸして下さい");
    click("cmdDraw");
    EXPECT_EQ(fw::PubObj, &fw::Form2);
    EXPECT_TRUE(page_queries::hasText(fw::Form2, "3/3"));
    EXPECT_TRUE(page_queries::hasText(fw::Form2, "U12 = 80"));
    EXPECT_TRUE(page_queries::hasTextContaining(fw::Form2, "L = "));
    EXPECT_TRUE(page_queries::hasText(fw::Form2, "ﾁｪｰﾝ No. 80  列数 = 1  歯数 = 14"));
}

// The lines of the actuator drawing: every one on the page, left of the
// frame line; the leftmost x.
double leftmostLineOnPage(const pm::Page& page) {
    double left = 1e9;
    for (const pm::Primitive& l : page_queries::drawn(page, page_queries::Kind::Line)) {
        for (double x : {l.x1, l.x2}) EXPECT_LE(x, 204.26) << x;
        for (double y : {l.y1, l.y2}) EXPECT_TRUE(y >= 0 && y <= 190) << y;
        left = std::min({left, l.x1, l.x2});
    }
    return left;
}

// The sample at 1:2.2; a wide spacing with a large sprocket drawn smaller,
// on the page. The shaft's axis starts 1.5 mm before the screw, not at the
// page's edge.
TEST_F(DriveWindow, ActuatorDrawingFitsThePage) {
    struct Case {
        const char* U12;
        const char* Doo;
        const char* scale;
    };
    const Case cases[] = {{"80", "140", "Scale = 1 / 2.2"}, {"600", "400", "Scale = 1 / 6"}};
    for (const Case& c : cases) {
        sample();
        row(4, c.U12);
        row(8, c.Doo);
        if (ctl("cmdCalc").visible()) click("cmdCalc");
        click("optUse", 1);
        click("optRetu", 1);
        click("cmdBea");
        ASSERT_TRUE(stages().bearingsFound) << c.U12;
        click("cmdDraw");
        EXPECT_TRUE(page_queries::hasText(fw::Form2, c.scale)) << c.U12;
        EXPECT_TRUE(page_queries::hasText(fw::Form2, std::string("U12 = ") + c.U12)) << c.U12;
        EXPECT_GT(leftmostLineOnPage(fw::Form2), 3) << c.U12;
        fw::Form2.hide();
        fw::PubObj = &Form1;
    }
}

// Every value of the chain table stands inside its column, and the bearing
// lines right of the table end before the frame line (x 204.26).
TEST_F(DriveWindow, ChainValuesInsideTheirColumns) {
    sample();
    click("optUse", 3);
    click("optRetu", 1);
    click("cmdBea");
    ASSERT_TRUE(stages().bearingsFound);
    std::vector<double> rules;  // the chain table's column rules, left to right
    for (const pm::Primitive& p : Form1.displayList())
        if (p.kind == pm::Primitive::Kind::Line && p.x1 == p.x2 && std::min(p.y1, p.y2) < 147 &&
            std::max(p.y1, p.y2) > 165 && p.x1 < 150)
            rules.push_back(p.x1);
    std::sort(rules.begin(), rules.end());
    ASSERT_GE(rules.size(), 12u);
    int checked = 0;
    for (const pm::Primitive& p : Form1.displayList()) {
        if (p.kind != pm::Primitive::Kind::Text) continue;
        std::string shown = p.text;
        shown.erase(shown.find_last_not_of(' ') + 1);
        const double right = p.x1 + pm::textWidth(shown, p.font.size);
        if (p.x1 >= 147) {
            EXPECT_LE(right, 204.26) << p.text;
        } else if (p.y1 > 150 && p.y1 < 172) {
            const auto next = std::upper_bound(rules.begin(), rules.end(), p.x1 + 0.5);
            ASSERT_NE(next, rules.end()) << p.text;
            EXPECT_LE(right, *next) << p.text;
            ++checked;
        }
    }
    EXPECT_GE(checked, 40);  // 4 chains of 10 values
}

// The note on the motor rating beside the screw table stays in the window.
TEST_F(DriveWindow, ReferenceNoteInsideTheWindow) {
    sample();
    const pm::Control& box = ctl("fraRef");
    ASSERT_TRUE(box.visible());
    EXPECT_LE(box.left() + box.width(), 204.26);
    EXPECT_LE(box.top() + box.height(), 190);
}

// A recalculation takes the adoption and every later stage back until a
// screw is adopted again.
TEST_F(DriveWindow, RecalculationClearsTheAdoption) {
    sample();
    click("optUse", 3);
    click("optRetu", 1);
    click("cmdBea");
    ASSERT_TRUE(ctl("cmdDraw").visible());
    row(2, "190");
    EXPECT_EQ(stages().adopted, 0);
    EXPECT_TRUE(stages().chains.empty());
    EXPECT_FALSE(stages().bearingsFound);
    EXPECT_FALSE(ctl("cmdBea").visible());
    EXPECT_FALSE(ctl("cmdDraw").visible());
    EXPECT_TRUE(ctl("vscT1").visible());
    EXPECT_FALSE(has("ﾁｪｰﾝ と ｽﾌﾟﾛｹｯﾄ"));
    // The time bar after an adoption does the same.
    click("optUse", 1);
    click("optRetu", 1);
    strokeTime(31);
    EXPECT_EQ(stages().adopted, 0);
    EXPECT_FALSE(ctl("cmdBea").visible());
    EXPECT_TRUE(shown("optRetu", 6).empty());
    EXPECT_FALSE(has("ﾁｪｰﾝ と ｽﾌﾟﾛｹｯﾄ"));
}

// A load above every static rating: Coa_max and nothing listed.
TEST_F(DriveWindow, LoadAboveEveryStaticRating) {
    sample();
    row(1, "99999");  // asked and confirmed (OK is the default answer)
    EXPECT_EQ(prompts().back(), "Coa_max = 315.2\r\r負荷 (kN) = 979.9902");
    EXPECT_EQ(services().boxes.back().title, "Sub Calc");
    EXPECT_EQ(fw::Ri_MAX, 0);
    EXPECT_TRUE(shown("optUse", 50).empty());
}

// No chain fits the largest sprocket: said on the page, no strand button.
TEST_F(DriveWindow, NoChainFitsTheSprocketLimit) {
    sample();
    row(8, "20");
    click("optUse", 1);
    EXPECT_TRUE(stages().chains.empty());
    EXPECT_TRUE(has("Doo max の 中に 入る ﾁｪｰﾝ が ありません"));
    EXPECT_TRUE(shown("optRetu", 6).empty());
}

// Bad input: the row's message, the focus back in the row, the list and
// the adoption as they were.
TEST_F(DriveWindow, BadInputKeepsPageAndAdoption) {
    struct Case {
        int row;
        const char* typed;
        const char* prompt;
    };
    const Case cases[] = {
        {1, "0", " 荷重 = 0 です\r\r適正値を入力して下さい"},
        {1, "-5", " 荷重 =  -5  です\r\r適正値を入力して下さい"},
        {1, "abc", " 荷重 = 0 です\r\r適正値を入力して下さい"},
        {2, "0", " ｽﾄﾛｰｸ = 0 です\r\r適正値を入力して下さい"},
        {3, "-1", " 所要往復回数 =  -1  です\r\r適正値を入力して下さい"},
        {4, "0", " U12 = 0 です\r\r適正値を入力して下さい"},
        {5, "-100", " Fr =  -100  です\r\r適正値を入力して下さい"},
        {5, "0", " Fr = 0 です\r\r適正値を入力して下さい"},
        {7, "-20", " ﾅｯﾄ 締付力 =  -20  です\r\r適正値を入力して下さい"},
        {8, "0", " Doo max = 0 です\r\r適正値を入力して下さい"},
    };
    sample();
    click("optUse", 2);
    const std::string adopted = stages().screws.rows.at(1).designation;
    for (const Case& c : cases) {
        row(c.row, c.typed);
        EXPECT_EQ(prompts().back(), c.prompt) << c.row << " " << c.typed;
        EXPECT_EQ(services().boxes.back().title, "Sub Inp_NG") << c.row << " " << c.typed;
        EXPECT_EQ(focus(), &ctl("txtInp", c.row)) << c.row << " " << c.typed;
        EXPECT_EQ(stages().adopted, 2) << c.row << " " << c.typed;
        EXPECT_TRUE(has(adopted)) << c.row << " " << c.typed;
        EXPECT_TRUE(has("ﾁｪｰﾝ と ｽﾌﾟﾛｹｯﾄ")) << c.row << " " << c.typed;
    }
    // An unusual value answered Cancel: asked, nothing recalculated.
    services().answers.push_back(svc::kAnswerCancel);
    row(1, "50");
    EXPECT_EQ(prompts().back(), " 荷重 = 50 でも  OK ?");
    EXPECT_EQ(stages().adopted, 2);
}

}  // namespace
