// The three table kinds of a module, the load page, the graph pages and the
// speed-factor sheet, driven as a user drives the window.
#include <gtest/gtest.h>

#include <string>

#include "fw/form2.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "gears/gear_torque.h"
#include "gears/helical_gear_catalog.h"
#include "page_queries.h"
#include "pm/user_input.h"
#include "rated_torque_review.h"

namespace {

using namespace rated_torque_review;

// Row of the 48-tooth gear in the catalog grid, the one Calc_Formula lists between 900 and 1200
// rpm.
constexpr int kRow48 = 15;

class RatedTorqueTest : public ::testing::Test {
protected:
    // The tests work on the program's global Form1 and fw state, not on objects of the fixture.
    void SetUp() override { Form1.show(); }

    pm::Control& ctl(pm::Page& page, std::string_view name, int index = -1) {
        pm::Control* c = page.find(name, index);
        EXPECT_NE(c, nullptr) << name << "(" << index << ")";
        return *c;
    }
    void click(std::string_view name, int index = -1) { pm::user::click(ctl(Form1, name, index)); }
    // Clicks in the order a user follows: display type 1, the module, then the table kind (1
    // catalog, 2 formula, 3 power).
    void table(int K, int kind) {
        click("optTyp", 1);
        click("optModule", K);
        click("optCalc", kind);
    }
};

TEST_F(RatedTorqueTest, StartsAskingForTheModuleWithDebugOn) {
    EXPECT_EQ(fw::Debug_On, -1);
    EXPECT_EQ(ctl(Form1, "lblSousa", 1).text(), "ﾓｼﾞｭｰﾙ を 指定して下さい");
    // The guide already asks for the module while its frame is still hidden.
    EXPECT_FALSE(ctl(Form1, "fraModule").visible());
}

TEST_F(RatedTorqueTest, FormulaTableEqualsTheCatalogAtTheCatalogSpeeds) {
    for (int K : {1, 4}) {
        table(K, 2);
        for (int i = gears::Z_Sta(K); i <= gears::Z_End(K); ++i) {
            EXPECT_EQ(fw::R_(i, 0), gears::kToothNumbers[i]);
            // Compared exactly, not within a tolerance: at a catalog speed the interpolation has
            // to return the catalog figure itself.
            for (int J = 1; J <= 8; ++J) EXPECT_EQ(fw::R_(i, J), gears::NHG_Tor_Cat_F_(i, J, K)) << K << " " << i;
        }
    }
    EXPECT_TRUE(page_queries::hasText(Form1, "歯数 = 48 の 中間値"));
}

TEST_F(RatedTorqueTest, FortyEightToothListLiesOnTheLineBetween900And1200Rpm) {
    table(3, 2);
    // Columns 5 and 6 are the catalog speeds 900 and 1200 rpm, the two ends of the line.
    const float t900 = gears::NHG_Tor_Cat_F_(kRow48, 5, 3), t1200 = gears::NHG_Tor_Cat_F_(kRow48, 6, 3);
    for (int r = 1; r <= 21; ++r) {
        const float Ns = 900 + 15.0f * (r - 1);
        EXPECT_EQ(fw::O_(r, 1), Ns);
        // At r = 11 the speed is 1050 rpm, so the expected torque is the mean of the two ends. The
        // tolerance is 0.05 percent of the 900 rpm torque.
        EXPECT_NEAR(fw::O_(r, 2), t900 + (t1200 - t900) * (Ns - 900) / 300, 5e-4f * t900) << Ns;
    }
    // The ends must match the catalog exactly.
    EXPECT_EQ(fw::O_(1, 2), t900);
    EXPECT_EQ(fw::O_(21, 2), t1200);
}

TEST_F(RatedTorqueTest, BelowFiftyRpmTheFiftyRpmValueHolds) {
    table(3, 2);
    const float t50 = gears::NHG_Tor_Cat_F_(kRow48, 1, 3);
    EXPECT_EQ(ctl(Form1, "lblOOF", 0).text(), "歯数 48    m 2.0");
    // Rows 2 to 11 are 5 to 50 rpm, and all of them must show the torque of the first catalog
    // speed.
    for (int row = 2; row <= 11; ++row) {
        EXPECT_EQ(ctl(Form1, "lblOOF", row).text(), fw::NumTextSigned(5 * (row - 1)));
        EXPECT_EQ(ctl(Form1, "lblOOF", row + 30).text(), fw::NumText(t50)) << row;
    }
    // 55 rpm is the first listed speed above the limit, so its torque is taken from Tor_Ns. The
    // blank in front is the sign place of NumTextSigned.
    EXPECT_EQ(ctl(Form1, "lblOOF", 12).text(), " 55");
    EXPECT_EQ(ctl(Form1, "lblOOF", 42).text(), fw::NumText(gears::Tor_Ns(3, 48, 55)));
}

TEST_F(RatedTorqueTest, CatalogAndPowerTablesOfAModule) {
    table(5, 1);
    EXPECT_TRUE(ctl(Form1, "fraGraph").visible());
    // Module 3.0, 80 teeth: a row the maker lists.
    EXPECT_EQ(fw::R_(23, 8), gears::NHG_Tor_Cat_F_(23, 8, 5));
    EXPECT_EQ(ctl(Form1, "lblSousa", 1).text(), "図形 ﾀｲﾌﾟ を 指定して下さい");
    // Changing just the kind keeps module 5, and must hide the graph frame that the catalog table
    // had shown.
    click("optCalc", 3);
    EXPECT_FALSE(ctl(Form1, "fraGraph").visible());
    // 3000 rpm is the eighth catalog speed, matching column 8.
    EXPECT_EQ(fw::R_(23, 8), fw::Pround_Sig(3000 * gears::NHG_Tor_Cat_F_(23, 8, 5) / 974, 3));
    EXPECT_EQ(ctl(Form1, "lblSousa", 1).text(), "変更がなければ メニュ－バ－の何れか を ｸﾘｯｸして下さい");
}

TEST_F(RatedTorqueTest, TangentialForceOnThePitchCircle) {
    // clang-format off
    struct Case { float T, m, Z, F; };
    // The third case checks the rounding to 3 digits (333 / 11.25 = 29.6), the last that a zero
    // module gives 0.
    const Case cases[] = {{1, 1, 20, 100}, {2.5f, 2, 50, 50}, {.333f, 1.5f, 15, 29.6f}, {1, 0, 20, 0}};
    // clang-format on
    for (const Case& c : cases) EXPECT_FLOAT_EQ(tangentialForce(c.T, c.m, c.Z), c.F) << c.T << " " << c.m;
}

TEST_F(RatedTorqueTest, LoadPageStartsModuleOneAtEighteenAndEndsLargeModulesAtEighty) {
    click("optTyp", 3);
    // O_ holds the forces here, as the load page prints them after the torques. Module 1.0 has no
    // gear in rows 1 and 2, so their cells must be 0.
    EXPECT_EQ(fw::O_(1, 1), 0.0f);
    EXPECT_EQ(fw::O_(2, 1), 0.0f);
    EXPECT_GT(fw::O_(3, 1), 0.0f);
    for (int K : {4, 5}) {
        EXPECT_GT(fw::O_(23, K), 0.0f);
        // Row 23 is 80 teeth, the last row of the two largest modules.
        for (int i = 24; i <= 28; ++i) EXPECT_EQ(fw::O_(i, K), 0.0f) << K << " " << i;
    }
    EXPECT_EQ(fw::O_(23, 5), tangentialForce(gears::NHG_Tor_Cat_F_(23, 2, 5), 3, 80));
    EXPECT_TRUE(ctl(Form1, "cmdGraph").visible());
    // Drawing the force graph moves to the second window and takes its own button away.
    click("cmdGraph");
    EXPECT_EQ(fw::PubObj, &fw::Form2);
    EXPECT_FALSE(ctl(Form1, "cmdGraph").visible());
}

TEST_F(RatedTorqueTest, RecommendedCurveAndItsLegendOnlyInGuidanceMode) {
    for (const bool guidance : {false, true}) {
        // The first round runs without guidance; this menu click switches it on for the second.
        if (guidance) click("mnu_Form1", 0);
        click("optTyp", guidance ? 4 : 1);
        click("optTyp", 5);
        // The curve's label and the legend line (labels begin with a blank).
        EXPECT_EQ(page_queries::hasText(fw::Form2, " お奨め の 式 "), guidance);
        EXPECT_EQ(page_queries::hasText(fw::Form2, " お奨め の 式"), guidance);
        // Three curve labels; the legend line ends in a blank and so does not count. For AGMA,
        // label and legend have the same text, which makes two.
        EXPECT_EQ(page_queries::textCount(fw::Form2, " Barth の 式"), 3);
        EXPECT_EQ(page_queries::textCount(fw::Form2, " AGMA の 式"), 2);
        // Returns to the main window, so that the next round starts there.
        pm::user::click(ctl(fw::Form2, "mnu_Form2", 1));
    }
}

TEST_F(RatedTorqueTest, SpeedGraphOnlyForTheCatalogTable) {
    table(2, 2);
    // Called directly while the formula table is up: it must not switch to the second window.
    Graph_Tor_Ns(1);
    EXPECT_EQ(fw::PubObj, &Form1);
    click("optCalc", 1);
    click("optGraph", 2);
    EXPECT_EQ(fw::PubObj, &fw::Form2);
    EXPECT_TRUE(page_queries::hasText(fw::Form2, "m 1.5"));
    EXPECT_TRUE(Form1.displayList().empty());
}

TEST_F(RatedTorqueTest, ClearingTheMainWindowLeavesTheSecondWindowsDrawing) {
    click("optTyp", 2);
    ASSERT_EQ(fw::PubObj, &fw::Form2);
    // PubObj is the second window at this point, so the test fails if Cls_Use wipes the current
    // page instead of Form1.
    const auto kept = fw::Form2.displayList().size();
    Cls_Use();
    EXPECT_EQ(fw::Form2.displayList().size(), kept);
    EXPECT_TRUE(Form1.displayList().empty());
}

}  // namespace
