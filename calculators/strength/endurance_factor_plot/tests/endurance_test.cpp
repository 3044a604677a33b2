// The life factors, the value list and graph of a calculation, the reset
// and the menu, driven as a user drives them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "endurance_factor_plot.h"
#include "fw/read_me.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "window_fixture.h"

namespace {

using namespace endurance_factor_plot;
using page_queries::Kind;

class EnduranceTest : public WindowFixture {
protected:
    EnduranceTest() : WindowFixture(Form1) {}

    // Text of one list label: 0 is the heading, 1 to 7 the lives, 31 to 37 the factors.
    std::string label(int i) { return ctl("lblOOF", i).text(); }
};

TEST_F(EnduranceTest, SampleListsAndPlotsTheSevenPointsAndASecondSampleTheSame) {
    const std::vector<std::string> lives = {"100", "1000", "10000", "100000", "1000000", "1E+07", "1E+08"};
    const std::vector<std::string> factors = {"1.01", "1.12", "1.24", "1.38", "1.54", "1.71", "1.9"};
    std::vector<pm::Primitive> firstPoints;
    // The second run starts on a filled window, so it shows that a sample replaces the earlier
    // list and graph instead of adding to them.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        menu(2);
        EXPECT_EQ(fw::Ei_MAX, 0);
        EXPECT_FLOAT_EQ(fw::E_(0, 0), 7);
        EXPECT_EQ(label(0), "所要寿命  寿命係数");
        for (int i = 1; i <= kPoints; ++i) {
            EXPECT_EQ(label(i), lives[i - 1]);
            EXPECT_EQ(label(i + 30), factors[i - 1]);
            EXPECT_FLOAT_EQ(fw::E_(i, 1), lifeOf(i));
            // The table holds the factor as rounded for the list: life 100 gives 0.815 * 100^0.046
            // = 1.007, kept as 1.01.
            EXPECT_FLOAT_EQ(fw::E_(i, 2), std::stof(factors[i - 1]));
        }
        EXPECT_TRUE(page_queries::hasText(Form1, "Ef (寿命係数) = 0.815 * Life ^ 0.046"));
        EXPECT_EQ(guidance(1, 1)[0], "変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか を ｸﾘｯｸして下さい");
        EXPECT_FALSE(ctl("cmdCalc").visible());
        const auto points = page_queries::drawn(Form1, Kind::Point);
        ASSERT_FALSE(points.empty());
        // The first run only records its points; the second must draw equally many, since
        // leftovers would raise the count.
        if (run == 0)
            firstPoints = points;
        else
            EXPECT_EQ(points.size(), firstPoints.size());
    }
    // One, not two, after both runs, because menu entry 2 resets the count before it calculates.
    EXPECT_EQ(fw::nCALC, 1);
}

TEST_F(EnduranceTest, ReInputClearsTheListTheGraphAndTheResultControls) {
    menu(2);
    // Set by hand so that the reset has a pause to undo.
    fw::Pause_On = 1;
    menu(1);
    EXPECT_TRUE(Form1.displayList().empty());
    EXPECT_EQ(label(0), "");
    // The factor of the last point, 7 + 30.
    EXPECT_EQ(label(37), "");
    EXPECT_EQ(fw::nCALC, 0);
    EXPECT_EQ(fw::Pause_On, 0);
    EXPECT_EQ(ctl("cmdPause").text(), "Puase");
    EXPECT_FALSE(ctl("cmdPause").visible());
    EXPECT_FALSE(ctl("optUse", 1).visible());
    // With 30 labels to a column, 61 is the first of the third column, whose left edge is 200.
    EXPECT_EQ(ctl("lblOOF", 61).left(), 200);
}

TEST_F(EnduranceTest, SampleTwoWaitsForTheCalculateButton) {
    menu(3);
    EXPECT_TRUE(ctl("cmdCalc").visible());
    EXPECT_EQ(guidance(1, 1)[0], "変更がなければ 計算 を ｸﾘｯｸして下さい");
    // Entry 3 only prepares the window, so the list stays empty until the button is clicked.
    EXPECT_EQ(label(1), "");
    click("cmdCalc");
    EXPECT_EQ(label(7), "1E+08");
    EXPECT_EQ(fw::nCALC, 1);
}

TEST_F(EnduranceTest, BothReadMeEntriesShowThePlaceholderPage) {
    for (int entry : {4, 5}) {
        SCOPED_TRACE(entry);
        menu(entry);
        // The current page switches to the read-me while it is shown, and its menu entry 1 must
        // hand it back to the main window.
        EXPECT_EQ(fw::PubObj, &fw::Form_Read_Me);
        EXPECT_TRUE(page_queries::hasText(fw::Form_Read_Me, "*** の プログラムです。"));
        EXPECT_TRUE(page_queries::hasText(fw::Form_Read_Me, "(ex) AAAAA。"));
        click(fw::Form_Read_Me, "mnu_Form_Read_Me", 1);
        EXPECT_EQ(fw::PubObj, &Form1);
    }
}

TEST_F(EnduranceTest, GuidanceStepsAndAnUnknownStep) {
    Sousa("optUse");
    EXPECT_EQ(guidance(1, 1)[0], "文字訂正");
    // This step has no lines of its own, so it must also remove the line that optUse left.
    Sousa("Start");
    EXPECT_EQ(guidance(1, 1)[0], "");
    // No entry of the guide table has this key, so a single message box names it, under the
    // table's title.
    Sousa("Calc");
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].prompt, "Calc の 文字が ない");
    EXPECT_EQ(services().boxes[0].title, "Private Sub Sousa");
}

}  // namespace
