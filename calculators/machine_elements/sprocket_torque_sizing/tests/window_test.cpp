/*
 * Drives the main window through its menu, rows, options and scroll bar, and checks the results
 * against the page, the framework's result table and the window's shared state. The tests follow
 * the order a user meets: samples, refused input, empty or overloaded listings, then the drive
 * laid out for a chosen strand. That drive is recomputed with the chain module as a cross-check.
 * The last test calls the layout function directly, with no window.
 */
#include <string>
#include <vector>

#include "chain_drives/chain_search.h"
#include "chain_drives/drive_geometry.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "pm/text_metrics.h"
#include "sprocket_torque_sizing.h"
#include "window_fixture.h"

namespace {

using sprocket_torque_sizing::driveLayout;
using sprocket_torque_sizing::DriveLayout;
using sprocket_torque_sizing::Form1;
using sprocket_torque_sizing::state;

class SprocketTorqueWindow : public WindowFixture {
protected:
    SprocketTorqueWindow() : WindowFixture(Form1) {}

    bool shows(std::string_view text) const { return page_queries::hasText(Form1, text); }
    std::string text(std::string_view name, int index) { return ctl(name, index).text(); }
    // The default index -1 addresses a control that stands alone, such as the bar; arrays like
    // optRetu pass their own index.
    bool visible(std::string_view name, int index = -1) { return ctl(name, index).visible(); }
    // Listed rows as (strands, No., teeth, safety).
    static std::vector<std::vector<float>> listed() {
        std::vector<std::vector<float>> out;
        // Result rows count from 1 to Ri_MAX, so the list is empty when nothing has been
        // calculated.
        for (int i = 1; i <= fw::Ri_MAX; ++i) out.push_back({fw::R_(i, 1), fw::R_(i, 2), fw::R_(i, 4), fw::R_(i, 8)});
        return out;
    }
};

TEST_F(SprocketTorqueWindow, SampleListsEveryStrandCountsChain) {
    menu(2);
    // The sample both sets the option and calls Calc, so setting the option must not calculate by
    // itself.
    EXPECT_EQ(fw::nCALC, 1);
    const std::vector<std::vector<float>> want{
        {1, 100, 16, 1.88f}, {2, 80, 21, 2.17f}, {3, 60, 29, 1.98f}, {4, 50, 36, 1.96f}};
    EXPECT_EQ(listed(), want);
    for (const auto& row : listed()) EXPECT_GE(row[3], 1.8f);
    EXPECT_TRUE(shows("負荷係数 =  1 で 計算"));
    EXPECT_FALSE(shows("赤字 の 行 は 所要 ﾄﾙｸ に 足りません (安全率 1.8 未満)"));
    // Six strand buttons exist, but only those beside a listed row may show: four rows, buttons 1
    // to 4.
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(visible("optRetu", i), i <= 4) << i;
    EXPECT_EQ(guidance(1, 1)[0], "指定 列 を 指定して下さい");
    EXPECT_FALSE(visible("vscNt"));
}

// Each service condition's explanation has room to spare in its label,
// between the frame of the options and the frame line.
TEST_F(SprocketTorqueWindow, ServiceNotesHaveRoomToTheFrameLine) {
    menu(2);
    const pm::Control& frame = ctl("fraKuse");
    for (int k = 0; k <= 2; ++k) {
        const pm::Control& note = ctl("lblKuse", k);
        const double textWidth = pm::textWidth(note.text(), note.font().size);
        EXPECT_GE(note.left(), frame.left() + frame.width() + 2) << k;
        // As designed, a note starts at 58 mm and is 146 mm wide, so it ends at 204, just inside
        // the line.
        EXPECT_LE(note.left() + note.width(), 204.26) << k;
        EXPECT_GE(note.width() - textWidth, 4.5) << k << ": " << textWidth;
    }
}

TEST_F(SprocketTorqueWindow, Sample2AsksForTheServiceCondition) {
    menu(3);
    EXPECT_EQ(guidance(1, 3),
              (std::vector<std::string>{"使用条件 を 指定して下さい", "",
                                        "ﾏｳｽの矢印を 使用条件 の何れかの〇に合わせ,ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい"}));
    // The button stays hidden while no service condition is chosen, even with all three rows
    // filled.
    EXPECT_FALSE(visible("cmdCalc"));
    EXPECT_EQ(fw::Ri_MAX, 0);
    click("optKuse", 2);
    EXPECT_TRUE(visible("cmdCalc"));
    click("cmdCalc");
    EXPECT_TRUE(shows("負荷係数 =  1.3 で 計算"));
    EXPECT_EQ(fw::R_(1, 2), 120);  // Kf 1.3 needs 130 kgf*m: No. 120 for one strand
}

// Each refused or questioned value leaves the listed table and the chosen
// strand as they were.
TEST_F(SprocketTorqueWindow, BadInputKeepsTheTableAndTheChoice) {
    menu(2);
    click("optRetu", 2);
    const auto before = listed();
    struct Case {
        int row;
        std::string typed;
        bool cancel;
        std::string prompt;
    };
    // A positive but unusual value is questioned, and zero, negative or unreadable text is
    // refused; "abc" reads as 0. 1e40 is beyond the range of a float, and for it only the number
    // of boxes is checked, not the wording.
    const Case cases[] = {
        {1, "0.5", true, " 所要 ﾄﾙｸ = .5 でも  OK ?"},
        {1, "0", false, " 所要 ﾄﾙｸ = 0 です\r\r適正値を入力して下さい"},
        {1, "-1", false, " 所要 ﾄﾙｸ =  -1  です\r\r適正値を入力して下さい"},
        {1, "abc", false, " 所要 ﾄﾙｸ = 0 です\r\r適正値を入力して下さい"},
        {2, "5000", true, " Doo max = 5000 でも  OK ?"},
        {3, "-180", false, " 所要軸間距離 =  -180  です\r\r適正値を入力して下さい"},
        {3, "1e40", false, ""},
    };
    for (const Case& c : cases) {
        // The answer 2 cancels the question. It is queued before the value is entered because the
        // box appears during the entry.
        if (c.cancel) services().answers.push_back(2);
        services().boxes.clear();
        row(c.row, c.typed);
        // Stops the test here if no box came up, since the prompt check below reads the first one.
        ASSERT_EQ(services().boxes.size(), 1u) << c.typed;
        if (!c.prompt.empty()) {
            EXPECT_EQ(services().boxes[0].prompt, c.prompt);
        }
        EXPECT_EQ(listed(), before) << c.typed;
        EXPECT_EQ(state.chosen, 2) << c.typed;
        EXPECT_TRUE(visible("vscNt")) << c.typed;
    }
}

TEST_F(SprocketTorqueWindow, NoSprocketFitsInsideTenMillimetres) {
    click("optKuse", 1);
    rows({"", "10", ""});  // 10 mm is usual: no question
    click("cmdCalc");
    ASSERT_EQ(prompts(), (std::vector<std::string>{"プリントする結果がありません Ri_MAX = 0 And R_(0, 0) < 1"}));
    // With no candidate the page stays blank, without a heading or an empty table.
    EXPECT_TRUE(Form1.displayList().empty());
    EXPECT_FALSE(visible("cmdPause"));
}

TEST_F(SprocketTorqueWindow, ATorqueNoChainCarriesIsMarked) {
    click("optKuse", 1);
    // The answer 1 accepts the question about an unusual value, where 2 would cancel it.
    services().answers.push_back(1);
    rows({"100000", "400", ""});
    click("cmdCalc");
    // A torque beyond the chains' capacity still lists a row, marked as too weak, instead of
    // reporting no result.
    ASSERT_EQ(fw::Ri_MAX, 1);
    EXPECT_EQ(fw::R_(1, 2), 240);
    EXPECT_TRUE(shows("赤字 の 行 は 所要 ﾄﾙｸ に 足りません (安全率 1.8 未満)"));
}

// The chosen candidate's drive against the link computation of the chain
// module: from the outside diameters plus 3 mm, and again for a larger
// required centre distance.
TEST_F(SprocketTorqueWindow, ChosenStrandLaysOutTheDrive) {
    menu(2);
    click("optRetu", 2);  // No. 80, 21 teeth
    pm::Control& bar = ctl("vscNt");
    EXPECT_TRUE(bar.visible());
    EXPECT_EQ(bar.value(), 13);
    // The bar runs backwards: min is its top end, beside the "max 21" label. The driven count is
    // the ceiling, so the driving sprocket never has more teeth than the driven one.
    EXPECT_EQ(bar.min(), 21);
    EXPECT_EQ(bar.max(), 9);
    EXPECT_EQ(text("lblNt", 2), "max 21");
    EXPECT_EQ(guidance(1, 2)[1], "駆動側歯数の▲▼をｸﾘｯｸすると 駆動側のｽﾌﾟﾛｹｯﾄの歯数が変わります");

    // Recomputes the smallest drive independently for the bar's current teeth and compares both
    // the layout and the labels with it.
    const auto check = [&](int Nt, float requiredC) {
        const DriveLayout& d = state.layout;
        EXPECT_EQ(d.Nt, Nt);
        // The chain module works on one shared record, so it is cleared to keep values of the
        // window's own calculation out of the check.
        chain_drives::drive = {};
        chain_drives::drive.P = 25.4f;
        chain_drives::drive.z1 = static_cast<float>(Nt);
        chain_drives::drive.z2 = 21;
        // C is input and output: it goes in as the smallest distance allowed and comes back as the
        // distance of the even link count.
        chain_drives::drive.C = d.Co;
        ASSERT_TRUE(chain_drives::Chain_Links(1));
        EXPECT_EQ(d.Lmin, chain_drives::drive.L);
        EXPECT_NEAR(d.Cmin, chain_drives::drive.C, 0.0005);
        EXPECT_EQ(static_cast<int>(d.L) % 2, 0);
        EXPECT_EQ(text("lblCC", 2), "ﾘﾝｸ数 (偶数になる様にした値) " + fw::NumTextSigned(d.Lmin));
        EXPECT_EQ(text("lblRes", 9), "軸間距離          " + fw::NumTextSigned(d.C));
        EXPECT_EQ(d.fitted, requiredC > d.Cmin);
        // This label shows only when the required distance exceeds Cmin and the links were
        // computed a second time.
        EXPECT_EQ(visible("lblRes", 1), d.fitted);
        EXPECT_GE(d.C, requiredC > d.Cmin ? requiredC : d.Cmin);
    };
    // 13 teeth: Do1 118.3, Do2 183.8, Co 154.1, 30 links (161.866); the
    // required 180 mm is larger: 32 links, 187.711.
    const DriveLayout& d = state.layout;
    EXPECT_FLOAT_EQ(d.Do2, 183.8f);
    // (118.3 + 183.8) / 2 + 3 = 154.05, kept to one decimal as 154.1.
    EXPECT_FLOAT_EQ(d.Co, 154.1f);
    EXPECT_EQ(d.Lmin, 30);
    EXPECT_FLOAT_EQ(d.Cmin, 161.866f);
    EXPECT_EQ(d.L, 32);
    EXPECT_FLOAT_EQ(d.C, 187.711f);
    check(13, 180);
    // Moving the bar lays the drive out again, and d, a reference into the state, sees the new
    // values. Two 21-tooth sprockets need 183.8 + 3 = 186.8 mm, more than the required 180, so
    // this drive is not fitted: 36 links give 25.4 * 30 / 4 = 190.5 mm.
    bar.setValue(21);  // equal counts: C = P (2L - 2z) / 4
    check(21, 180);
    EXPECT_FLOAT_EQ(d.C, 25.4f * (2 * d.L - 42) / 4);

    // A new centre distance recalculates: the choice and the stage are gone.
    row(3, "500");
    EXPECT_EQ(state.chosen, 0);
    EXPECT_FALSE(visible("vscNt"));
    EXPECT_FALSE(visible("lblRes", 9));
    // The strand has to be chosen again, and the bar is back at 13 teeth rather than the 21 set
    // before.
    click("optRetu", 2);
    check(13, 500);
    // 2 * 500 / 25.4 + (13 + 21) / 2 is about 56.4 links, raised to the next even count, 58.
    EXPECT_EQ(d.L, 58);
}

// A candidate with fewer than 13 teeth starts the bar at its own count.
TEST_F(SprocketTorqueWindow, BarStartsAtTheDrivenCountWhenBelowThirteen) {
    click("optKuse", 1);
    rows({"10", "60", ""});
    click("cmdCalc");
    ASSERT_EQ(fw::Ri_MAX, 2);  // 3 strands of No. 40 (11 teeth), 4 of No. 35 (17)
    // The test means something only if row 1 has fewer than 13 teeth, so this is asserted before
    // the row is chosen.
    ASSERT_EQ(fw::R_(1, 4), 11);
    click("optRetu", 1);
    EXPECT_EQ(ctl("vscNt").value(), 11);
    EXPECT_EQ(ctl("vscNt").min(), 11);
}

TEST(DriveLayout, ClosedForms) {
    chain_drives::ChainCandidate c;
    c.No = 40;
    c.P = 12.7f;
    c.z = 27;
    c.Dp = 109.3f;
    const DriveLayout d = driveLayout(c, 13, 300);
    EXPECT_FLOAT_EQ(d.Dp1, 53.068f);  // 12.7 / sin(180 / 13)
    EXPECT_FLOAT_EQ(d.Do1, 59.1f);    // 12.7 (0.6 + 1 / tan(180 / 13))
    // The driven side uses the same form with 27 teeth: 12.7 (0.6 + 1 / tan(180 / 27)) = 116.27,
    // kept as 116.3.
    EXPECT_FLOAT_EQ(d.Do2, 116.3f);
    EXPECT_FLOAT_EQ(d.Co, 90.7f);  // (59.1 + 116.3) / 2 + 3
    EXPECT_TRUE(d.fitted);
    EXPECT_EQ(d.L, 68);  // the module's example: 300 mm gives 68 links, 303.5
    EXPECT_NEAR(d.C, 303.5, 0.05);
}

}  // namespace
