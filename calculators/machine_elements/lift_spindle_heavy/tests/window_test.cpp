#include <algorithm>
#include <string>
#include <vector>

#include "fw/number_text.h"
#include "fw/read_me.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "lift_spindle_heavy.h"
#include "page_queries.h"
#include "pm/user_input.h"
#include "window_fixture.h"

namespace {

using lift_spindle_heavy::Form1;
using lift_spindle_heavy::state;

class LiftWindow : public WindowFixture {
protected:
    LiftWindow() : WindowFixture(Form1) {}

    // F, S and N typed (unusual values confirmed), then the load factor
    // option and 計算.
    void worked(int factorOption = 2, const std::vector<std::string>& inputs = {"80", "200", "10000"}) {
        rows(inputs);
        click("optKf", factorOption);
        click("cmdCalc");
    }
    void strokeTime(int seconds) { pm::user::scrollTo(ctl("vscT1"), seconds); }
    std::vector<int> adoptButtonsShown() {
        std::vector<int> out;
        for (int i = 1; i <= 50; ++i)
            if (ctl("optUse", i).visible()) out.push_back(i);
        return out;
    }
    bool has(const std::string& text) { return page_queries::hasText(Form1, text); }
};

// The worked example through the window: five rows, the lives, the
// motor rating above the table, an adopt button per row.
TEST_F(LiftWindow, WorkedExampleListsFiveScrews) {
    worked();
    EXPECT_EQ(fw::Ri_MAX, 5);
    for (const char* shown : {"BLK 5050-3.6", "WTF 50100-3", "BLK 4040-7.2", "BTK 5016-5.3", "BLK 5050-7.2", " 177 ",
                              " 225 ", " 251 ", " 622 ", " 1050 ", " 933000 ", " 14.9 ", " 37300 ", " 214 "})
        EXPECT_TRUE(has(shown)) << shown;
    EXPECT_TRUE(has("所要 ﾓｰﾀ定格出力 =  .561 (kW)"));
    EXPECT_EQ(adoptButtonsShown(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(ctl("cmdBea").visible());
    EXPECT_FALSE(ctl("cmdPause").visible());
    EXPECT_FALSE(ctl("lblPause").visible());
    EXPECT_EQ(guidance(1, 4),
              (std::vector<std::string>{"変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか を ｸﾘｯｸして下さい", "",
                                        "片道時間 変更 の▲▼ を ｸﾘｯｸしてみて下さい", "所要 ﾓｰﾀ定格出力 が 変わります"}));
    // Only the default 10000 was asked (1 .. 100 is usual).
    EXPECT_EQ(prompts(), (std::vector<std::string>{" 所要往復回数 = 10000 でも  OK ?"}));
}

// The speed class V = S / T / 1000 picks the frame the factor is chosen
// in, its upper bound included.
TEST_F(LiftWindow, SpeedClassPicksTheLoadFactorFrame) {
    struct Case {
        const char* stroke;
        int frame;
    };
    for (const Case& c : {Case{"7500", 0}, Case{"7530", 1}, Case{"30000", 1}, Case{"60000", 2}, Case{"60030", 3}}) {
        menu(1);
        rows({"80", c.stroke, "10"});
        for (int k = 0; k <= 3; ++k) EXPECT_EQ(ctl("fraKf", k).visible(), k == c.frame) << c.stroke << " frame " << k;
        EXPECT_EQ(guidance(1, 1)[0], "荷重係数 を 指定して下さい");
        for (int k = 0; k <= 3; ++k) {
            EXPECT_EQ(ctl("fraKf", k).left(), 80);
            EXPECT_EQ(ctl("fraKf", k).top(), 8);
        }
    }
    // The factor of the option clicked.
    click("optKf", 16);
    EXPECT_EQ(state.Kf, 3.5f);
    EXPECT_TRUE(ctl("cmdCalc").visible());
}

// A load above every static rating: Coa_max, nothing listed, the pause
// button and its label hidden again. No screw reaching the reciprocations
// says that instead.
TEST_F(LiftWindow, NoScrewIsReportedAndNothingListed) {
    worked();
    row(1, "316");
    EXPECT_EQ(prompts().back(), "Coa_max = 315.2\r\r負荷 (kN) = 316");
    EXPECT_EQ(services().boxes.back().title, "Sub Calc");
    EXPECT_EQ(fw::Ri_MAX, 0);
    EXPECT_TRUE(adoptButtonsShown().empty());
    EXPECT_FALSE(has("BTK 5016-5.3"));
    EXPECT_FALSE(ctl("cmdPause").visible());
    EXPECT_FALSE(ctl("lblPause").visible());

    row(1, "80");
    row(3, "70000");
    EXPECT_EQ(prompts().back(), "所要往復回数 = 70000\r\r往復回数 max = 62800");
    EXPECT_EQ(fw::Ri_MAX, 0);
    EXPECT_FALSE(has("BLK 5050-7.2"));
}

// A light load passes most of the catalog: the list runs a page of 25
// rows at a time and the last page stays, its buttons beside its own rows;
// a row adopted there keeps its bearing lines on the page.
TEST_F(LiftWindow, LongListRunsInPages) {
    worked(2, {"10", "200", "10"});
    const int passing = static_cast<int>(
        lift_spindle_heavy::liftCandidates({.F = 10, .S = 200, .T = 30, .Kf = 1.2f, .N = 10}).rows.size());
    ASSERT_GT(passing, 25);
    EXPECT_EQ(fw::Ri_MAX, passing);
    const int pages = (passing + 24) / 25, lastRows = passing - 25 * (pages - 1);
    EXPECT_EQ(state.page, pages);
    EXPECT_TRUE(page_queries::hasTextContaining(Form1, std::to_string(pages) + " / " + std::to_string(pages) +
                                                           " ﾍﾟ-ｼﾞ   (全 " + std::to_string(passing) + " 件"));
    EXPECT_TRUE(ctl("optUse", lastRows).visible());
    EXPECT_FALSE(ctl("optUse", lastRows + 1).visible());
    click("optUse", lastRows);
    EXPECT_EQ(state.adopted, passing);
    EXPECT_EQ(state.page, pages);
    click("cmdBea");
    for (const pm::Primitive& p : page_queries::drawn(Form1, page_queries::Kind::Text)) EXPECT_LE(p.y1, 184) << p.text;
    EXPECT_TRUE(page_queries::hasTextContaining(Form1, "L_min ="));
}

// Adopt row 2, find its bearings, adopt row 4: row 4's screw is read (its
// speed and life), not the earlier one's nor the bearing table's.
TEST_F(LiftWindow, AdoptingAnotherRowReadsThatRow) {
    worked();
    click("optUse", 2);
    EXPECT_TRUE(ctl("cmdBea").visible());
    click("cmdBea");
    EXPECT_FALSE(ctl("cmdBea").visible());
    EXPECT_TRUE(ctl("cmdDraw").visible());
    EXPECT_TRUE(has("Fa = 8163 kgf   n = 4 rpm   L_min = 225 h"));

    click("optUse", 4);
    EXPECT_EQ(state.adopted, 4);
    EXPECT_FALSE(state.bearings.found);
    EXPECT_FALSE(ctl("cmdDraw").visible());
    EXPECT_TRUE(has("BTK 5016-5.3"));
    EXPECT_FALSE(has("Fa = 8163 kgf   n = 4 rpm   L_min = 225 h"));
    click("cmdBea");
    EXPECT_TRUE(has("Fa = 8163 kgf   n = 25 rpm   L_min = 622 h"));
    const lift_spindle_heavy::SupportPair expected = lift_spindle_heavy::selectSupportBearings(8163, 25, 622);
    EXPECT_EQ(state.bearings.bearing1.No, expected.bearing1.No);
    EXPECT_EQ(state.bearings.bearing2.No, expected.bearing2.No);
    // The table is the window's own: the search left it as listed.
    EXPECT_EQ(state.list.rows[3].designation, "BTK 5016-5.3");
    EXPECT_EQ(state.list.rows[3].n, 25);
}

// The stroke time moved after an adoption recalculates: the adoption, 軸受
// and 作図 are gone until a row is adopted again.
TEST_F(LiftWindow, RecalculationClearsTheAdoption) {
    worked();
    click("optUse", 1);
    click("cmdBea");
    ASSERT_TRUE(ctl("cmdDraw").visible());
    strokeTime(40);
    EXPECT_EQ(ctl("lblT1", 1).text(), "40 sec");
    EXPECT_EQ(state.adopted, 0);
    EXPECT_FALSE(state.bearings.found);
    EXPECT_FALSE(ctl("cmdBea").visible());
    EXPECT_FALSE(ctl("cmdDraw").visible());
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(ctl("optUse", i).value(), 0);
    // BTK 5016-5.3 now turns 200 / (16 x 40) x 60 = 18.75 rpm.
    EXPECT_EQ(state.list.rows[3].n, 18.8f);
    EXPECT_EQ(fw::nCALC, 2);
}

// Bad input: the row's message, the focus back in the row, the list and
// the adoption as they were.
TEST_F(LiftWindow, BadInputKeepsPageAndAdoption) {
    struct Case {
        int row;
        const char* typed;
        int answer;  // to an OK/Cancel question (1 OK, 2 Cancel)
        const char* prompt;
    };
    const Case cases[] = {
        {1, "0", 1, " 荷重 = 0 です\r\r適正値を入力して下さい"},
        {2, "-200", 1, " ｽﾄﾛｰｸ =  -200  です\r\r適正値を入力して下さい"},
        {3, "abc", 1, " 所要往復回数 = 0 です\r\r適正値を入力して下さい"},
        {1, "2000", 2, " 荷重 = 2000 でも  OK ?"},
        {2, "5", 2, " ｽﾄﾛｰｸ = 5 でも  OK ?"},
    };
    worked();
    click("optUse", 3);
    const std::size_t drawnBefore = Form1.displayList().size();
    for (const Case& c : cases) {
        services().answers.push_back(c.answer);
        row(c.row, c.typed);
        EXPECT_EQ(prompts().back(), c.prompt) << c.typed;
        EXPECT_EQ(focus(), &ctl("txtInp", c.row)) << c.typed;
        EXPECT_EQ(state.adopted, 3) << c.typed;
        EXPECT_EQ(ctl("optUse", 3).value(), 1) << c.typed;
        EXPECT_TRUE(ctl("cmdBea").visible()) << c.typed;
        EXPECT_EQ(fw::nCALC, 1) << c.typed;
        EXPECT_EQ(Form1.displayList().size(), drawnBefore) << c.typed;
    }
    // The bearings are still searched for the load listed, not the 2000
    // left in the box.
    click("cmdBea");
    EXPECT_EQ(state.bearings.Fa, 8163);
}

// 計算 with a box emptied and not confirmed: the values named, the focus
// in that box, nothing cleared or listed.
TEST_F(LiftWindow, CalculateWithAnEmptiedBox) {
    menu(3);
    ctl("txtInp", 2).setText("");
    const std::size_t drawnBefore = Form1.displayList().size();
    click("cmdCalc");
    EXPECT_EQ(prompts().back(), "F = 80\r\rS = 0\r\rN = 10000");
    EXPECT_EQ(focus(), &ctl("txtInp", 2));
    EXPECT_EQ(fw::Ri_MAX, 0);
    EXPECT_TRUE(ctl("cmdCalc").visible());
    EXPECT_EQ(Form1.displayList().size(), drawnBefore);
}

// 作図: the shaft end of the adopted screw with its bearings, lock nut and
// the list of both bearings, all inside the page area. The outline runs
// 60 + 0.6 d + 50 + nut L + 100 + 2 mm from the nut end, which stands at
// x 65: at 1:2 the longer nuts reached past the frame line (BTK 5016-5.3,
// 387 mm, to x 258.5), so the figure takes the first of 1:2, 1:2.5, 1:3,
// 1:4 whose far end stays left of x 200.
TEST_F(LiftWindow, DrawingStaysOnThePage) {
    struct Case {
        const char* screw;
        float length;          // closed form: the outline's length
        float scale, larger;   // the scale it takes, and the next larger one that does not fit
    };
    // clang-format off
    const Case cases[] = {
        {"BLK 5050-3.6", 60 + 30 + 50 + 106 + 102, 3,    2.5f},  // 348 mm: ends at 181.0, at 1:2.5 at 204.2
        {"WTF 50100-3",  60 + 30 + 50 + 198 + 102, 4,    3},     // 440 mm: 175.0, at 1:3 211.7
        {"BLK 4040-7.2", 60 + 24 + 50 + 85 + 102,  2.5f, 2},     // 321 mm: 193.4, at 1:2 225.5
        {"BTK 5016-5.3", 60 + 30 + 50 + 145 + 102, 3,    2.5f},  // 387 mm: 194.0, at 1:2 258.5
        {"BLK 5050-7.2", 60 + 30 + 50 + 106 + 102, 3,    2.5f},
    };
    // clang-format on
    worked();
    for (int r = 1; r <= 5; ++r) {
        const Case& c = cases[r - 1];
        strokeTime(30);
        click("optUse", r);
        click("cmdBea");
        click("cmdDraw");
        EXPECT_FALSE(ctl("cmdDraw").visible());
        const auto& screw = state.list.rows[static_cast<std::size_t>(r - 1)];
        EXPECT_EQ(screw.designation.rfind(c.screw, 0), 0u) << r;
        EXPECT_TRUE(has(screw.designation)) << r;
        EXPECT_EQ(lift_spindle_heavy::shaftEndScale(screw), c.scale) << c.screw;
        EXPECT_GT(65 + c.length / c.larger, 200) << c.screw;
        EXPECT_LE(65 + c.length / c.scale, 200) << c.screw;
        EXPECT_TRUE(has("Scale = 1 /" + fw::NumTextSigned(c.scale))) << r;
        EXPECT_TRUE(page_queries::hasTextContaining(Form1, "軸受 1 : " + state.bearings.bearing1.designation));
        // The screw's far end (the chamfer's tip) at x 65 + length / scale.
        double right = 0;
        for (const pm::Primitive& p : page_queries::drawn(Form1, page_queries::Kind::Line)) {
            EXPECT_TRUE(p.x1 >= 0 && p.x2 >= 0 && p.x1 <= 204.26 && p.x2 <= 204.26) << r;
            EXPECT_TRUE(p.y1 >= 40 && p.y2 >= 40 && p.y1 <= 184 && p.y2 <= 184) << r;
            right = std::max({right, p.x1, p.x2});
        }
        EXPECT_NEAR(right, 65 + c.length / c.scale, 0.01) << c.screw;
        strokeTime(31);
    }
}

// Re-input leaves no factor chosen, so Sample chooses 1 afresh; Sample 2
// waits for 計算.
TEST_F(LiftWindow, SamplesAfterReInput) {
    menu(2);
    EXPECT_EQ(state.Kf, 1);
    const int listed = fw::Ri_MAX;
    EXPECT_EQ(listed, 8);
    menu(1);
    EXPECT_EQ(state.Kf, 0);
    for (int i = 0; i < 17; ++i) EXPECT_EQ(ctl("optKf", i).value(), 0) << i;
    EXPECT_TRUE(ctl("fraKf", 0).visible());
    menu(3);
    EXPECT_EQ(fw::Ri_MAX, 0);
    EXPECT_TRUE(ctl("cmdCalc").visible());
    EXPECT_EQ(guidance(1, 1)[0], "変更がなければ 計算 を ｸﾘｯｸして下さい");
    click("cmdCalc");
    EXPECT_EQ(fw::Ri_MAX, listed);
}

TEST_F(LiftWindow, ReadMePage) {
    menu(4);
    EXPECT_EQ(fw::PubObj, &fw::Form_Read_Me);
    for (const char* line :
         {"高荷重,低ストローク時のボールねじの選定用です。", "例えば シザー リフトに電動シリンダを使う時に使用します。",
          "シザー リフトの時は、収縮時のテーブル高さが重要項目です。", "片道時間 を変更して、試して下さい。"})
        EXPECT_TRUE(page_queries::hasText(fw::Form_Read_Me, line)) << line;
}

}  // namespace
