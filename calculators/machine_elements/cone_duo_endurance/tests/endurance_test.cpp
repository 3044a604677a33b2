// The combined life of a chosen pair: the worked face-to-face sample, the
// scroll bars, a load over the right bearing and the rows that refuse.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cone_duo_endurance.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "pm/user_input.h"
#include "svc/headless.h"
#include "tapered/pair_life.h"
#include "window_fixture.h"

namespace {

using namespace cone_duo_endurance;

class Endurance : public WindowFixture {
protected:
    Endurance() : WindowFixture(Form1) {}

    std::vector<std::string> texts() const { return page_queries::texts(Form1); }
};

// The bearing farther from the load takes less: 1040 * (170 - 70) / 170 = 611.8 and 1040 * 70 /
// 170 = 428.2, which are expected rounded to three significant digits.
TEST_F(Endurance, LeverRuleOverTheSpacing) {
    const RadialLoads sample = radialLoads(1040, 70, 170);
    EXPECT_FLOAT_EQ(sample.Fr1, 612);
    EXPECT_FLOAT_EQ(sample.Fr2, 428);
    const RadialLoads overRight = radialLoads(1040, 170, 170);
    EXPECT_FLOAT_EQ(overRight.Fr1, 0);
    EXPECT_FLOAT_EQ(overRight.Fr2, 1040);
}

TEST_F(Endurance, SampleFaceToFacePair) {
    // Menu entry 2 loads the sample and calculates at once, so the tables can be read without
    // pressing a button.
    menu(2);
    EXPECT_TRUE(prompts().empty());
    EXPECT_EQ(fw::O_Txt(0, 1), "E32907J    ");
    EXPECT_EQ(fw::O_Txt(0, 2), "H-E30305DJ ");
    EXPECT_EQ(ctl("lblNo", 1).text(), "No.26");
    EXPECT_EQ(ctl("lblNo", 2).text(), "No.17");
    EXPECT_FLOAT_EQ(fw::O_(13, 1), 612);
    EXPECT_FLOAT_EQ(fw::O_(13, 2), 428);
    // Bearing 1 carries the axial load: Fa_r2 - Fa_r1 = 144 > 0.
    EXPECT_NEAR(fw::O_(16, 2) - fw::O_(16, 1), 144, 1);
    EXPECT_FLOAT_EQ(fw::O_(17, 1), 343);
    EXPECT_FLOAT_EQ(fw::O_(17, 2), 343);
    // Bearing 1 is rated at 952 against its radial 612, while bearing 2 stays at its radial load
    // of 428.
    EXPECT_FLOAT_EQ(fw::O_(18, 1), 952);
    EXPECT_FLOAT_EQ(fw::O_(18, 2), 428);
    EXPECT_FLOAT_EQ(fw::O_(21, 1), 259);
    EXPECT_FLOAT_EQ(fw::O_(21, 2), 15000);
    // The hint to raise the weaker bearing's number.
    EXPECT_EQ(guidance(3, 4),
              (std::vector<std::string>{"登録No. 変更 の▲▼ を ｸﾘｯｸしてみて下さい", "軸受の No. が 変わります"}));
}

TEST_F(Endurance, AScrollBarMoveRecalculates) {
    menu(2);
    // Setting the value raises the Change event, which updates No_1, the label and the results;
    // the sample left this bar at 26.
    ctl("vscNo", 1).setValue(27);
    EXPECT_EQ(No_1, 27);
    EXPECT_EQ(ctl("lblNo", 1).text(), "No.27");
    EXPECT_EQ(fw::O_Txt(0, 1), "E32007J    ");
    // 259 h is the life of No. 26 in the sample, so the next number must do better.
    EXPECT_GT(tapered::BeaT_Lh_1, 259);
}

TEST_F(Endurance, LoadOverTheRightBearingGivesAFinitePage) {
    menu(2);
    // With the load straight over bearing 2, bearing 1 has a radial load of 0 and any ratio to
    // that load is undefined, so the page texts are searched for traces of it.
    row(3, "170");  // xFr = U12
    EXPECT_FLOAT_EQ(fw::O_(13, 1), 0);
    EXPECT_FLOAT_EQ(fw::O_(13, 2), 1040);
    for (const std::string& t : texts()) {
        EXPECT_EQ(t.find("nan"), std::string::npos) << t;
        EXPECT_EQ(t.find("inf"), std::string::npos) << t;
        EXPECT_EQ(t.find("NaN"), std::string::npos) << t;
    }
    EXPECT_TRUE(std::isfinite(tapered::BeaT_Lh_2));
}

TEST_F(Endurance, RowsWaitForTheArrangement) {
    services().boxes.clear();
    // An empty entry takes the row's default. The guidance still asks for the arrangement, and
    // once that is clicked the focus moves to row 2, row 1 being done.
    row(1, "");
    EXPECT_EQ(guidance(1, 1)[0], "軸受 配置 を 指定して下さい");
    click("optHaiti", 1);
    EXPECT_EQ(focus(), &ctl("txtInp", 2));
}

TEST_F(Endurance, RefusedValuesLeaveThePage) {
    struct Case {
        int row;
        const char* text;
        const char* title;
    };
    // Most values break a row's limits and are refused outright; 3000 rpm exceeds the 2000 of row
    // 6 and brings up a question instead, which the queued answer 2 cancels.
    const Case cases[] = {
        {1, "10", "Sub Inp_NG"}, {2, "0", "Sub Inp_NG"},   {5, "0", "Sub Inp_NG"},
        {6, "0", "Sub Inp_NG"},  {6, "-10", "Sub Inp_NG"}, {6, "3000", "txtInp_KeyPress"},
    };
    menu(2);
    for (const Case& c : cases) {
        // Taken anew for each case, because restoring the default at the end of a round may redraw
        // the page.
        const std::vector<std::string> before = texts();
        services().boxes.clear();
        services().answers = {2};
        row(c.row, c.text);
        ASSERT_EQ(services().boxes.size(), 1u) << c.row << " " << c.text;
        EXPECT_EQ(services().boxes[0].title, c.title);
        EXPECT_EQ(texts(), before) << c.row << " " << c.text;
        // The unused answer is dropped first, so that it cannot reply to a box raised while the
        // default is restored.
        services().answers.clear();
        row(c.row, "");
    }
}

}  // namespace
