/*
 * Checks the curve fit on its own and then the whole window, driven as a user would by menu
 * commands, clicks and typed rows. The window tests read their results from the shared tables, the
 * list of drawn texts and the recorded message boxes. Order matters within a test: a series is
 * chosen before the rows are entered, because the choice can change the defaults that blank rows
 * take.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "anchor_pair_sizing.h"
#include "fw/form2.h"
#include "fw/read_me.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "window_fixture.h"

namespace {

using namespace anchor_pair_sizing;

TEST(AnchorCurves, DefaultsGiveTheCoefficientsToThreeDigits) {
    const Curves3 c = anchorCurves(40, 2, 200, 5);
    // (2 - 5) / (40 - 200) = .01875 rounds up in double.
    EXPECT_FLOAT_EQ(c[0].a, 0.0188f);
    // From the rounded slope: 2 - 0.0188 * 40 = 1.248, which gives 1.25. The unrounded 0.01875
    // would lead to 1.25 as well.
    EXPECT_FLOAT_EQ(c[0].b, 1.25f);
    // With b already rounded to 0.569: 10^(0.30103 - 0.569 * 1.60206) = 0.2452.
    EXPECT_FLOAT_EQ(c[1].a, 0.245f);
    EXPECT_FLOAT_EQ(c[1].b, 0.569f);
    // With b rounded to 0.00573: 2 / e^(0.00573 * 40) = 1.590.
    EXPECT_FLOAT_EQ(c[2].a, 1.59f);
    EXPECT_FLOAT_EQ(c[2].b, 0.00573f);
}

// The cases include a falling pair, (20, 8) to (250, 3), and a steep one whose Y grows 200 times.
TEST(AnchorCurves, EveryCurvePassesThroughBothPoints) {
    // clang-format off
    const struct { float X1, Y1, X2, Y2; } cases[] = {
        {40, 2, 200, 5}, {30, 2, 360, 5}, {20, 8, 250, 3}, {1.5f, 0.2f, 9, 40},
    };
    // clang-format on
    for (const auto& p : cases) {
        const Curves3 c = anchorCurves(p.X1, p.Y1, p.X2, p.Y2);
        for (int k = 1; k <= 3; ++k) {
            // Three digits of a and b: within half a unit of their third
            // digit, carried through the formula.
            auto tolerance = [&](float X, float Y) {
                const Curve& v = c[static_cast<std::size_t>(k - 1)];
                // The line's two terms may nearly cancel, so its tolerance follows their sizes and
                // not Y. At (1.5, 0.2) a * X is 7.965 and b about -7.77, and rounding b alone
                // shifts the small sum by more than 2 percent.
                return k == 1 ? 0.005 * (std::fabs(v.a * X) + std::fabs(v.b)) : 0.02 * Y;
            };
            EXPECT_NEAR(curveValue(c, k, p.X1), p.Y1, tolerance(p.X1, p.Y1)) << k << " " << p.X1;
            EXPECT_NEAR(curveValue(c, k, p.X2), p.Y2, tolerance(p.X2, p.Y2)) << k << " " << p.X2;
        }
    }
}

class AnchorWindow : public WindowFixture {
protected:
    AnchorWindow() : WindowFixture(Form1) {}
};

TEST_F(AnchorWindow, SampleMarksBothPointsAndCoversEveryValue) {
    menu(2);
    ASSERT_EQ(fw::Ei_MAX, 24);
    EXPECT_FLOAT_EQ(fw::O_(1, 1), 0.0188f);
    EXPECT_TRUE(ctl("cmdDraw").visible());
    float lo = 1e30f, hi = -1e30f;
    for (int j = 1; j <= 24; ++j)
        for (int k = 1; k <= 3; ++k) {
            lo = std::min(lo, fw::O_(10 + j, k));
            hi = std::max(hi, fw::O_(10 + j, k));
        }
    // Exact equality is right here, since both sides are picked from the same stored single
    // precision cells.
    EXPECT_EQ(Ymin, lo);
    EXPECT_EQ(Ymax, hi);
}

TEST_F(AnchorWindow, SeriesTwoMakesTheDefaultsItsEnds) {
    click("optBN", 2);
    // Rows 1 and 3 are X1 and X2, so the two ends of the series land there; the sample then fills
    // them in, padded to eight characters.
    EXPECT_EQ(fw::Inp_Def(1), 30);
    EXPECT_EQ(fw::Inp_Def(3), 360);
    menu(2);
    EXPECT_EQ(ctl("txtInp", 1).text(), "      30");
    EXPECT_EQ(ctl("txtInp", 3).text(), "     360");
}

TEST_F(AnchorWindow, EqualPointsAreRefusedAndFallingCurvesCalculated) {
    click("optBN", 5);
    // Blank rows take their defaults, so Y at X1 is 2; that is why typing 2 in row 4 below brings
    // up the second prompt.
    rows({"40", "", "", "", ""});
    row(3, "40");
    ASSERT_FALSE(prompts().empty());
    EXPECT_EQ(prompts().back(), "現在 指定 X1 = 指定 X2 です");
    row(3, "200");
    row(4, "2");
    EXPECT_EQ(prompts().back(), "現在 指定 X1 の 時 の Y  =  指定 X2 の 時 の Y です");
    row(4, "1");
    click("cmdCalc");
    // The slope is (2 - 1) / (40 - 200) = -0.00625.
    EXPECT_LT(fw::O_(1, 1), 0);
    // The values fall: the axes run from the last to the first.
    EXPECT_EQ(Ymax, std::max({fw::O_(11, 1), fw::O_(11, 2), fw::O_(11, 3)}));
}

// A single size still counts as a calculation, but graphDrawable wants two values, so the button
// for the full page stays hidden.
TEST_F(AnchorWindow, OneValueLeavesOutTheGraphs) {
    click("optBN", 7);
    enter("txtInp_E", 1, "100");
    rows({"", "", "", "", ""});
    click("cmdCalc");
    EXPECT_EQ(fw::nCALC, 1);
    EXPECT_FALSE(ctl("cmdDraw").visible());
}

// Counts the texts that contain the part anywhere, so a 0 shows that the wording is absent from
// the page.
int textsOn(const pm::Page& page, const std::string& part) {
    int n = 0;
    for (const pm::Primitive& p : page.displayList())
        if (p.kind == pm::Primitive::Kind::Text && p.text.find(part) != std::string::npos) ++n;
    return n;
}

TEST_F(AnchorWindow, SampleTwoPreviewsR20ThenListsItsRange) {
    click("optBN", 6);
    click("optRN", 3);
    // The R 20 numbers from 1 to 10 shown at once.
    EXPECT_EQ(fw::Ei_MAX, 21);
    EXPECT_EQ(focus(), &ctl("txtRN", 1));
    menu(3);
    // R 20 has 20 steps to a decade, and 20 to 250 spans 22 of them, hence 23 values with both
    // ends.
    ASSERT_EQ(fw::Ei_MAX, 23);
    EXPECT_EQ(fw::E_(1, 1), 20);
    EXPECT_FLOAT_EQ(fw::E_(2, 1), 22.4f);
    EXPECT_EQ(fw::E_(23, 1), 250);
    EXPECT_EQ(fw::nCALC, 1);
}

// Compares whole legend lines, so the blanks, the dropped zero before the decimal point and the
// three digits are all held fixed. The menu click at the end has to bring the output back to
// Form1.
TEST_F(AnchorWindow, FullPageGraphWithItsCoefficients) {
    menu(2);
    click("cmdDraw");
    EXPECT_EQ(fw::PubObj, &fw::Form2);
    EXPECT_EQ(textsOn(fw::Form2, "黒線 Y = a * X + b         a = .0188    b = 1.25"), 1);
    EXPECT_EQ(textsOn(fw::Form2, "赤線 Y = a * X^b           a = .245    b = .569"), 1);
    EXPECT_EQ(textsOn(fw::Form2, "青線 Y = a * e^(b * X)     a = 1.59    b = .00573"), 1);
    click(fw::Form2, "mnu_Form2", 1);
    EXPECT_EQ(fw::PubObj, &Form1);
}

TEST_F(AnchorWindow, ReadMeOfTheTwoPointWindow) {
    menu(4);
    EXPECT_EQ(textsOn(fw::Form_Read_Me, "寸法 X が X1,X2 以外の時の寸法を求めるプログラムです。"), 1);
    EXPECT_EQ(textsOn(fw::Form_Read_Me, "「anchor_pair_sizing」"), 0);
    click(fw::Form_Read_Me, "mnu_Form_Read_Me", 1);
}

// Anchors (0.0001, 0.0001) and (99999999, 99999999): b of the exponential
// is 2.76E-07, which its column's 5 decimals would print as 0.
TEST_F(AnchorWindow, ATinyCoefficientShowsItsDigits) {
    click("optBN", 6);
    click("optRN", 4);
    enter("txtRN", 1, "1");
    enter("txtRN", 2, "95000");
    rows({"0.0001", "0.0001", "99999999", "99999999", "8"});
    click("cmdCalc");
    ASSERT_EQ(fw::nCALC, 1);
    const float b = fw::O_(2, 3);
    // ln(99999999 / 0.0001) is about 27.63, and divided by an X distance of about 1E+08 it gives
    // 2.76E-07.
    EXPECT_NEAR(b, 2.76e-7f, 0.005e-7f);
    // The blanks on either side make sure the number stands whole in its column and is not part of
    // a longer one.
    EXPECT_EQ(textsOn(Form1, " 2.76E-07 "), 1);
    // The value itself stays whole for the graphs.
    EXPECT_EQ(fw::O_(2, 3), Curves[2].b);
}

TEST_F(AnchorWindow, LongListPrintsWholeWithFiftyDeleteMarks) {
    click("optBN", 6);
    click("optRN", 4);
    enter("txtRN", 1, "1");
    enter("txtRN", 2, "100");
    // R 40 has 40 steps to a decade, so the two decades from 1 to 100 give 80 steps and 81 values.
    ASSERT_EQ(fw::Ei_MAX, 81);
    // Every value printed, in three columns of at most 33 under their
    // headings, inside the window's printed area; marks beside the first 50.
    int printed = 0, headings = 0;
    double lowest = 0;
    for (const pm::Primitive& p : Form1.displayList()) {
        // Looks only at the list on the left; texts beyond x 120 belong to other parts of the
        // window.
        if (p.kind != pm::Primitive::Kind::Text || p.x1 > 120) continue;
        ++printed;
        headings += p.text == "数値";
        lowest = std::max(lowest, p.y1);
    }
    // Three headings and 81 values: at 33 to a column, 81 values fill two columns and part of a
    // third.
    EXPECT_EQ(printed, 3 + 81);
    EXPECT_EQ(headings, 3);
    EXPECT_LT(lowest, 186);
    EXPECT_TRUE(ctl("optCut", 50).visible());
    // The last mark deletes value 50: 1.00 .. 9.50 are values 1..40, 10 is
    // value 41, so value 50 is 17 and 18 takes its place.
    EXPECT_EQ(fw::E_(50, 1), 17);
    click("optCut", 50);
    // One value fewer, and those after it move up one place.
    EXPECT_EQ(fw::Ei_MAX, 80);
    EXPECT_EQ(fw::E_(50, 1), 18);
}

TEST_F(AnchorWindow, ValuesBeyondSinglePrecisionAreRefused) {
    click("optBN", 7);
    // The same entry box takes one value after another, and cmdRNend then closes the list.
    for (const char* v : {"1", "2", "5000"}) enter("txtInp_E", 1, v);
    click("cmdRNend");
    // The exponential through (1, 1) and (2, 1E+06) reaches e^69000 at 5000.
    rows({"1", "1", "2", "1000000", ""});
    click("cmdCalc");
    ASSERT_FALSE(services().boxes.empty());
    EXPECT_EQ(services().boxes.back().prompt,
              "計算値 が 大きすぎて 表 に できません\r\rX1, Y1, X2, Y2 を 見直して下さい");
    // The refusal comes before the count is raised, so no graph may be offered either.
    EXPECT_EQ(fw::nCALC, 0);
    EXPECT_FALSE(ctl("cmdDraw").visible());
}

}  // namespace
