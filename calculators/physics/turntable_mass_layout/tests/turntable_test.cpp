// The turntable window, driven as a user drives it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing/kit_state.h"
#include "fw/form2.h"
#include "fw/read_me.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "svc/headless.h"
#include "swivel_inertia/materials.h"
#include "turntable_mass_layout.h"
#include "window_fixture.h"

namespace {

using namespace turntable_mass_layout;
using page_queries::Kind;

class TurntableTest : public WindowFixture {
protected:
    TurntableTest() : WindowFixture(Form1) {}

    // Rows 1..8 emptied, then typed in order (an empty text skips the row).
    void rowsOf(const std::vector<std::string>& texts) {
        for (int i = 1; i <= 8; ++i) ctl("txtInp_E", i).setText("");
        for (std::size_t k = 0; k < texts.size(); ++k)
            if (!texts[k].empty()) enter("txtInp_E", static_cast<int>(k) + 1, texts[k]);
    }
    void choose(int material, int section, int axis) {
        click("optZAI", material);
        click("optSection", section);
        click("optJiku", axis);
    }
};

// The example: the totals, the pads and the plate, and the list grouped by
// section (round bars, the rectangle, the pipes) with half a row between.
TEST_F(TurntableTest, SampleGivesTheTotalsAndGroupsTheRows) {
    menu(2);
    ASSERT_EQ(Parts, 15);
    EXPECT_NEAR(fw::O_(16, 11), 86.1, .05);
    EXPECT_NEAR(fw::O_(16, 13), 89.8, .05);
    EXPECT_NEAR(fw::O_(16, 14), 359, .5);
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(fw::E_(i, 0), 1) << i;
        EXPECT_FLOAT_EQ(fw::E_(i, 2), 4.42f) << i;
        EXPECT_FLOAT_EQ(fw::E_(i, 11), 2.5f) << i;
        EXPECT_EQ(fw::E_Txt(i, 0), "丸") << i;
    }
    // Within a group the input order stays: X changing slowest.
    EXPECT_EQ(fw::E_(1, 4), 250);
    EXPECT_EQ(fw::E_(3, 5), 1100);
    EXPECT_EQ(fw::E_(7, 4), 1150);
    EXPECT_EQ(fw::E_(10, 0), 3);
    EXPECT_FLOAT_EQ(fw::E_(10, 11), 14.6f);
    EXPECT_FLOAT_EQ(fw::E_(10, 12), 2.96f);
    EXPECT_FLOAT_EQ(fw::E_(10, 13), 17.3f);
    for (int i = 11; i <= 15; ++i) EXPECT_EQ(fw::E_(i, 0), 4) << i;
    EXPECT_EQ(fw::E_(14, 6), 90);
    const float pitch = fw::Row_Y(9) - fw::Row_Y(8);
    EXPECT_NEAR(fw::Row_Y(10) - fw::Row_Y(9), 1.5 * pitch, .01);
    EXPECT_NEAR(fw::Row_Y(11) - fw::Row_Y(10), 1.5 * pitch, .01);
    EXPECT_NEAR(fw::Row_Y(12) - fw::Row_Y(11), pitch, .01);
    EXPECT_TRUE(page_queries::hasText(Form1, "合計"));
    EXPECT_TRUE(ctl("cmdDraw").visible());
    EXPECT_TRUE(ctl("optCut", 15).visible());
    EXPECT_FALSE(ctl("optCut", 16).visible());
}

// The plan: the pipe of row 14 (drawing angle 90) stands upright, the
// titles give the total J and GD^2.
TEST_F(TurntableTest, PlanDrawsTheUprightPipeAndTheTotals) {
    menu(2);
    click("cmdDraw");
    EXPECT_EQ(fw::PubObj, &fw::Form2);
    EXPECT_TRUE(page_queries::hasText(fw::Form2, "J = 89.81 (kg*m^2)"));
    EXPECT_TRUE(page_queries::hasText(fw::Form2, "旋回軸換算 GD^2     = 359.24 (kgf*m^2)"));
    // 900 mm along the page's vertical at the scale of the plan.
    int upright = 0;
    for (const pm::Primitive& l : page_queries::drawn(fw::Form2, Kind::Line))
        if (std::fabs(l.x1 - l.x2) < 1e-3 && std::fabs(std::fabs(l.y1 - l.y2) - 900 / drawing::Ko) < .05) ++upright;
    EXPECT_EQ(upright, 2);
}

// One part alone: no totals row, the plan's title is its J.
TEST_F(TurntableTest, OnePartHasNoTotalsRow) {
    choose(1, 1, 3);
    rowsOf({"100", "", "", "200", "300", "400", "0", "2"});
    ASSERT_EQ(Parts, 1);
    click("cmdCalc");
    EXPECT_FALSE(page_queries::hasText(Form1, "合計"));
    EXPECT_FLOAT_EQ(fw::E_(1, 11), 24.7f);
    EXPECT_FLOAT_EQ(fw::E_(1, 13), 6.2f);
    click("cmdDraw");
    EXPECT_TRUE(page_queries::hasText(fw::Form2, "J = 6.2 (kg*m^2)"));
}

// A list longer than a page of the table: the plan's J and GD^2 are those
// of the whole list on whichever page the table shows. Twenty pairs of
// upright steel bars (d 100, L 200: m = 2 * 7850 * pi / 4 * 0.1^2 * 0.2 =
// 24.66 kg) at X = 100 k mm: J = sum m (d^2 / 8 + X^2) = m (20 * 0.00125 +
// 0.01 * 2870) = 708.4 kg*m^2, GD^2 = 4 J.
TEST_F(TurntableTest, PlanOfAPagedListGivesTheWholeTotal) {
    choose(1, 1, 3);
    rowsOf({"100", "", "", "200", "100", "0", "0", "2"});
    for (int k = 2; k <= 20; ++k) {
        ctl("txtInp_E", 5).setText("");
        enter("txtInp_E", 5, std::to_string(100 * k));
    }
    ASSERT_EQ(Parts, 20);
    click("cmdCalc");
    const double m = 2 * 7850 * M_PI / 4 * .1 * .1 * .2;
    const double J = m * (20 * .00125 + .01 * 2870);
    EXPECT_NEAR(swivelInertiaTotal(), J, J * 2e-3);
    // The number after a title's "= " on the plan.
    const auto shown = [](std::string_view title) {
        for (const std::string& t : page_queries::texts(fw::Form2))
            if (t.rfind(title, 0) == 0) return std::stod(t.substr(title.size()));
        return -1.0;
    };
    for (const int page : {1, 2}) {
        SCOPED_TRACE(page);
        if (page == 2) click("optPrint", 2);
        click("cmdDraw");
        EXPECT_NEAR(shown("J = "), J, J * 2e-3);
        EXPECT_NEAR(shown("旋回軸換算 GD^2     = "), 4 * J, 4 * J * 2e-3);
    }
}

// A deletion renumbers and sums again without a calculation; the last one
// gone, the table keeps its totals row alone, and the plan its centre.
TEST_F(TurntableTest, DeletionSumsAgainAndAnEmptyPlanDrawsTheCentre) {
    menu(2);
    click("optCut", 1);
    EXPECT_EQ(Parts, 14);
    EXPECT_EQ(fw::nCALC, 1);
    EXPECT_NEAR(fw::O_(15, 11), 83.6, .05);
    EXPECT_EQ(fw::E_(1, 5), 700);
    for (int k = 14; k >= 1; --k) click("optCut", k);
    EXPECT_EQ(Parts, 0);
    EXPECT_TRUE(page_queries::hasText(Form1, "合計"));
    click("cmdDraw");
    EXPECT_EQ(page_queries::drawn(fw::Form2, Kind::Circle).size() + page_queries::drawn(fw::Form2, Kind::Arc).size(),
              1u);
    EXPECT_FALSE(page_queries::hasTextContaining(fw::Form2, "J ="));
}

TEST_F(TurntableTest, PrintingBeforeTheCalculationIsRefused) {
    choose(1, 3, 1);
    rowsOf({"100", "50", "", "300", "0", "0", "0", "1"});
    ASSERT_EQ(Parts, 1);
    menu(4);
    EXPECT_EQ(prompts(), std::vector<std::string>{"計算が実行されていません\r\r計算を実行して下さい"});
    EXPECT_EQ(services().boxes.back().title, "未計算");
    EXPECT_TRUE(services().printed.empty());
    click("cmdCalc");
    menu(4);
    ASSERT_EQ(services().printed.size(), 1u);
    EXPECT_EQ(services().printed[0].dump.find("control Line linPic"), std::string::npos);
}

// A piece of unknown material: its mass typed, the density derived.
TEST_F(TurntableTest, UnknownMaterialTakesTheMassOfOnePiece) {
    click("optZAI", 15);
    EXPECT_EQ(focus(), &ctl("txtW"));
    enter("txtW", -1, "");
    EXPECT_EQ(prompts(), std::vector<std::string>{"単重を入力してください"});
    EXPECT_EQ(focus(), &ctl("txtW"));
    enter("txtW", -1, "2.5");
    click("optSection", 1);
    click("optJiku", 3);
    rowsOf({"120", "", "", "50", "250", "300", "0", "1"});
    click("cmdCalc");
    EXPECT_FLOAT_EQ(fw::E_(1, 2), 4.42f);
    EXPECT_FLOAT_EQ(fw::E_(1, 12), .0045f);
    EXPECT_FLOAT_EQ(fw::E_(1, 13), .386f);
}

// Bad values get their message, the focus back, and nothing is appended.
TEST_F(TurntableTest, BadValuesAreRefused) {
    struct Case {
        int section;
        std::vector<std::string> rows;
        int row;
        const char* prompt;
    };
    const std::string again = "\r\r適正値を入力して下さい";
    // clang-format off
    const Case cases[] = {
        {2, {"200", "100"},                      2, "板厚 が 外径 の 1/2 以上 です"},
        {4, {"100", "40", "20"},                 3, "板厚 が Ｈ 又は Ｂ の 1/2 以上 です"},
        {4, {"100", "40", "-2"},                 3, " 板厚 =  -2  です"},
        {1, {"0"},                               1, " 外径 = 0 です"},
        {3, {"100", "50", "", "-300"},           4, " 部品長さ =  -300  です"},
        {3, {"100", "50", "", "300", "-10"},     5, " X方向 旋回中心～部品重心 =  -10  です"},
        {3, {"100", "50", "", "300", "0", "0", "0", "-1"}, 8, " 部品  個数  =  -1  です"},
    };
    // clang-format on
    for (const Case& c : cases) {
        services().boxes.clear();
        choose(1, c.section, 3);
        rowsOf(c.rows);
        ASSERT_FALSE(services().boxes.empty()) << c.prompt;
        EXPECT_EQ(services().boxes.back().prompt, c.prompt + again);
        EXPECT_EQ(focus(), &ctl("txtInp_E", c.row)) << c.prompt;
        EXPECT_EQ(Parts, 0) << c.prompt;
    }
    // A wall made too thick by a smaller height typed after it.
    services().boxes.clear();
    choose(1, 4, 3);
    rowsOf({"100", "40", "10", "300", "0", "0", "0", "1"});
    ASSERT_EQ(Parts, 1);
    enter("txtInp_E", 2, "20");
    EXPECT_EQ(Parts, 1);
    EXPECT_EQ(services().boxes.back().prompt, "板厚 が Ｈ 又は Ｂ の 1/2 以上 です" + again);
}

TEST_F(TurntableTest, TheFiftyFirstPartIsRefused) {
    choose(1, 1, 3);
    rowsOf({"100", "", "", "200", "0", "0", "0", "1"});
    ASSERT_EQ(Parts, 1);
    // The rows keep their values: each Enter appends the part again.
    for (int k = 2; k <= swivel_inertia::kMaxParts; ++k) enter("txtInp_E", 8, "1");
    ASSERT_EQ(Parts, swivel_inertia::kMaxParts);
    services().boxes.clear();
    enter("txtInp_E", 8, "1");
    EXPECT_EQ(Parts, swivel_inertia::kMaxParts);
    EXPECT_EQ(prompts(), std::vector<std::string>{"部品 は 50 個 まで です\r\r追加できません"});
}

TEST_F(TurntableTest, ReadMeComputesTheHeavierPadsAndDrawsTheExample) {
    menu(3);
    EXPECT_EQ(fw::PubObj, &fw::Form_Read_Me);
    EXPECT_FLOAT_EQ(fw::E_(1, 11), 8.5f);
    EXPECT_TRUE(page_queries::hasText(fw::Form_Read_Me, "旋回軸に換算したワ－クの慣性ﾓ-ﾒﾝﾄは全体の10.9％です。"));
    // The example figure stands on the read-me page, left of the text that
    // describes it; the main window keeps the example's result table.
    EXPECT_FALSE(page_queries::drawn(fw::Form_Read_Me, Kind::Arc).empty());
    EXPECT_TRUE(page_queries::drawn(Form1, Kind::Arc).empty());
    EXPECT_TRUE(ctl("optCut", 1).visible());
}

// The guidance of the steps, and an unknown key reported as such.
TEST_F(TurntableTest, GuidanceFollowsTheSteps) {
    EXPECT_EQ(guidance(1, 1), std::vector<std::string>{"部品の材質 を 指定して下さい"});
    EXPECT_TRUE(ctl("fraRef").visible());
    click("optZAI", 3);
    EXPECT_EQ(ctl("txtEw").text(), " 2.7");
    EXPECT_EQ(guidance(1, 1), std::vector<std::string>{"断面 形状 を 指定して下さい"});
    click("optSection", 4);
    EXPECT_EQ(guidance(1, 1), std::vector<std::string>{"部品の軸 を 指定して下さい"});
    EXPECT_EQ(ctl("txmInp_E", 3).text(), " 板厚");
    click("optJiku", 2);
    EXPECT_EQ(focus(), &ctl("txtInp_E", 1));
    EXPECT_EQ(guidance(1, 1), std::vector<std::string>{"矩形ﾊﾟｲﾌﾟ Ｈ 高さ (mm) を 入力して下さい"});
    services().boxes.clear();
    Sousa("Cut");
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].prompt, "Cut の 文字が ない");
    EXPECT_EQ(services().boxes[0].title, "Sub Sousa");
}

}  // namespace
