// The catalog tables, the fits of one module and of all modules, and the
// ratio page, driven as a user drives the window.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "drawing/leaders.h"
#include "fw/form2.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "gears/helical_gear_catalog.h"
#include "graphs/axes_state.h"
#include "graphs/graph_pages.h"
#include "page_queries.h"
#include "pinion_capacity_fit.h"
#include "pm/text_metrics.h"
#include "pm/user_input.h"

namespace {

using namespace pinion_capacity_fit;

// Catalog row of 30 teeth (a row the maker lists for module 1.0).
constexpr int kTeeth30 = 9;

// Drives the program by clicking controls on Form1 by name and index. Results are read straight
// from the program's global choices and the fw tables, so the order of the clicks within a test
// decides what those tables hold.
class PinionTest : public ::testing::Test {
protected:
    void SetUp() override { Form1.show(); }

    pm::Control& ctl(pm::Page& page, std::string_view name, int index = -1) {
        pm::Control* c = page.find(name, index);
        EXPECT_NE(c, nullptr) << name << "(" << index << ")";
        return *c;
    }
    void click(std::string_view name, int index = -1) { pm::user::click(ctl(Form1, name, index)); }
    // The axis has to be clicked first, since choosing an axis sets the tooth choice back to 0.
    // The argument is a catalog row, not a number of teeth: row 9 means 30 teeth.
    void speedAxis(int teeth) {
        click("optXjiku", 1);
        click("optHasuu", teeth);
    }
};

TEST_F(PinionTest, StartsAskingForTheAxis) {
    EXPECT_EQ(ctl(Form1, "lblSousa", 1).text(), "X軸 を 指定して下さい");
    // The left edge works out at 204 - 2.6 * 41 = 97.4.
    EXPECT_DOUBLE_EQ(ctl(Form1, "lblSousa", 3).left(), 204 - 2.6 * (2 + 39));
    EXPECT_FALSE(ctl(Form1, "fraHyouji").visible());
}

TEST_F(PinionTest, SpeedAxisRatioRowOfHundredRpmIsOneInEveryModule) {
    speedAxis(kTeeth30);
    EXPECT_EQ(Row_Count, 8);
    EXPECT_EQ(Hasuu_Txt, "歯数 = 30 の 時");
    for (int K = 1; K <= 5; ++K) {
        // An exact comparison holds here: a torque divided by itself is 1, and rounding to three
        // digits leaves it at 1.
        EXPECT_EQ(fw::E_(2, K), 1.0f) << K;
        for (int J = 1; J <= 8; ++J) {
            const float torque = gears::NHG_Tor_Cat_F_(kTeeth30, J, K);
            // The expected value repeats the table's own steps, dividing first and rounding to
            // three digits after, so that it can be compared without a tolerance.
            EXPECT_EQ(fw::E_(J, K), fw::Pround_Sig(torque / gears::NHG_Tor_Cat_F_(kTeeth30, 2, K), 3));
        }
    }
    EXPECT_EQ(fw::E_(8, 0), 3000.0f);
    EXPECT_TRUE(page_queries::hasText(Form1, "100(rpm) 時 を 1 とした時の"));
    EXPECT_TRUE(ctl(Form1, "fraHyouji").visible());
    // The ratio page is not offered on the speed axis; the teeth axis test below expects the same
    // option to be visible.
    EXPECT_FALSE(ctl(Form1, "optHyouji", 3).visible());
}

TEST_F(PinionTest, TeethAxisTakesTheHundredRpmTorqueAndEachModulesRows) {
    click("optXjiku", 2);
    EXPECT_EQ(Row_Count, 28);
    EXPECT_EQ(fw::E_(28, 0), 120.0f);
    // On this axis E_ keeps the catalog torque itself, taken at speed index 2 (100 rpm), with no
    // division by a base.
    EXPECT_EQ(fw::E_(kTeeth30, 1), gears::NHG_Tor_Cat_F_(kTeeth30, 2, 1));
    EXPECT_FALSE(ctl(Form1, "fraHasuu").visible());
    EXPECT_TRUE(ctl(Form1, "optHyouji", 3).visible());
    // Module 1.0 starts at 18 teeth, modules 2.5 and 3.0 end at 80.
    EXPECT_EQ(firstRow(1), 3);
    // Row 28 is 120 teeth and row 23 is 80 teeth, so the last rows differ between the modules
    // although they share one table.
    EXPECT_EQ(lastRow(1), 28);
    EXPECT_EQ(lastRow(4), 23);
    EXPECT_EQ(lastRow(5), 23);
    // Row 1 lies before module 1.0's first row 3, so the table shows 0 there. A fit must start at
    // firstRow to leave such zeros out.
    EXPECT_EQ(fw::E_(1, 1), 0.0f);
}

TEST_F(PinionTest, SpeedFactorIsOneHundredToTheMinusBToThreeDigits) {
    struct Case {
        float b, factor;
    };
    // Worked values: 100^.05 = 1.2589 gives 1.26, 100^.0123 = 1.0583 gives 1.06, and 100^-.1 =
    // .63096 gives .631. An exponent of 0 gives exactly 1.
    for (const Case c : {Case{-.05f, 1.26f}, Case{-.0123f, 1.06f}, Case{0, 1}, Case{.1f, .631f}})
        EXPECT_FLOAT_EQ(speedFactor(c.b), c.factor) << c.b;
}

TEST_F(PinionTest, PowerLawFitOfOneModuleWritesItsSpeedFactor) {
    speedAxis(kTeeth30);
    click("optHyouji", 1);
    EXPECT_EQ(ctl(Form1, "lblSousa", 1).text(), "ﾓｼﾞｭｰﾙ を 指定して下さい");
    click("optUse", 1);
    EXPECT_TRUE(ctl(Form1, "fraTyp").visible());
    click("optTyp", 7);
    // Row 0 of R_ describes the fit. Type 7 is stored as 21 here, while the tests below find 12
    // for type 2 and 23 for type 9. Columns 3 and 4 hold the first and last table row used.
    EXPECT_EQ(fw::R_(0, 0), 21.0f);
    EXPECT_EQ(fw::R_(0, 3), 1.0f);
    EXPECT_EQ(fw::R_(0, 4), 8.0f);
    // Least squares on the logarithms of the eight ratios, recomputed here.
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (int J = 1; J <= 8; ++J) {
        const double x = std::log10(fw::E_(J, 0)), y = std::log10(fw::E_(J, 1));
        sx += x, sy += y, sxx += x * x, sxy += x * y;
    }
    // Slope of the least-squares line through (log N, log ratio), which is the exponent b of Y = a
    // N^b; 8 is the number of speeds.
    const double b = (8 * sxy - sx * sy) / (8 * sxx - sx * sx);
    // The tolerance is relative because b is small. A ratio falling from 1 at 100 rpm to .965 at
    // 3000 rpm means b is about log .965 / log 30 = -.0105.
    EXPECT_NEAR(fw::R_(1, 2), b, std::abs(b) * 1e-3);
    const float bb = fw::R_(1, 2);
    // The expected text is built from the stored b, not the one recomputed above, because the two
    // may differ in their last digits and the text must match exactly.
    EXPECT_TRUE(page_queries::hasText(
        graphs::Form_Grid, "速度係数 = " + fw::NumTextSigned(speedFactor(bb)) + " * N^" + fw::NumTextSigned(bb)));
    EXPECT_TRUE(page_queries::hasText(graphs::Form_Grid, "b = " + fw::NumTextSigned(bb)));
    // The choices are cleared: a new module offers the types again.
    EXPECT_FALSE(ctl(Form1, "fraTyp").visible());
    EXPECT_EQ(ctl(Form1, "optUse", 1).value(), 0);
}

TEST_F(PinionTest, TeethAxisFitOfModuleOneUsesRowsThreeToTwentyEight) {
    click("optXjiku", 2);
    click("optHyouji", 1);
    click("optUse", 1);
    click("optTyp", 2);
    EXPECT_EQ(fw::R_(0, 0), 12.0f);
    // Columns 3 and 4 give the row range 3 to 28, columns 5 and 6 the X values at its ends, 18 and
    // 120 teeth.
    EXPECT_EQ(fw::R_(0, 3), 3.0f);
    EXPECT_EQ(fw::R_(0, 4), 28.0f);
    EXPECT_EQ(fw::R_(0, 5), 18.0f);
    EXPECT_EQ(fw::R_(0, 6), 120.0f);
}

TEST_F(PinionTest, AllModulesGraphKeepsItsNotesInsideTheFrame) {
    click("optXjiku", 2);
    click("optHyouji", 2);
    click("optTyp", 1);
    const pm::Page& g = graphs::Form_Grid;
    for (int K = 1; K <= 5; ++K) {
        // Labels begin with a blank.
        const std::string line = " " + gears::NHG_Label(0, K) + " の 時  a =" + fw::NumTextSigned(fw::D_(5, K)) +
                                 "  b =" + fw::NumTextSigned(fw::D_(6, K));
        // The coefficients of module K are read back from rows 5 and 6 of D_, column K, and
        // formatted as on the page, so the line is found only if every digit agrees.
        const pm::Primitive* t = page_queries::textNamed(g, line);
        ASSERT_NE(t, nullptr) << line;
        EXPECT_GT(t->x1, graphs::Waku_X1);
        EXPECT_LT(t->x1, graphs::Waku_X2);
        // Page y grows downwards: Waku_Y2 is the upper edge of the frame and Waku_Y1 the lower
        // one.
        EXPECT_GT(t->y1, graphs::Waku_Y2);
        EXPECT_LT(t->y1, graphs::Waku_Y1);
    }
    EXPECT_FALSE(ctl(graphs::Form_Grid, "txtInp", 1).visible());
    // Another type redraws the graph.
    EXPECT_TRUE(ctl(Form1, "fraTyp").visible());
    // The option is cleared but its frame stays visible, unlike after a fit of one module, where
    // the frame disappears as well.
    EXPECT_EQ(ctl(Form1, "optTyp", 1).value(), 0);
}

TEST_F(PinionTest, AllModulesExponentialFitsEachModuleOverItsOwnTeethRows) {
    click("optXjiku", 2);
    click("optHyouji", 2);
    click("optTyp", 9);
    // Module 1.0 from 18 teeth (26 rows), modules 2.5 and 3.0 up to 80 teeth.
    EXPECT_EQ(fw::V_(0, 1), 26.0f);
    EXPECT_EQ(fw::V_(0, 2), 28.0f);
    EXPECT_EQ(fw::V_(0, 3), 26.0f);
    EXPECT_EQ(fw::V_(0, 4), 23.0f);
    EXPECT_EQ(fw::V_(0, 5), 23.0f);
    // Row 23 of the X column is 80 teeth, the same tooth number as catalog row 23.
    EXPECT_EQ(fw::V_(23, 0), 80.0f);
    // R_ is left describing a fit over rows 1 to 23, the range shared by modules 2.5 and 3.0.
    EXPECT_EQ(fw::R_(0, 0), 23.0f);
    EXPECT_EQ(fw::R_(0, 3), 1.0f);
    EXPECT_EQ(fw::R_(0, 4), 23.0f);
    EXPECT_EQ(page_queries::textCount(graphs::Form_Grid, " m 3.0"), 1);
}

// Checks the glyph box of each module label against the curves of all five modules, 25 pairs per
// case. The curves are rebuilt as straight strokes between the points in V_ and converted to page
// positions with the scale of the axes just drawn.
TEST_F(PinionTest, AllModulesLabelsKeepOffEveryModulesCurve) {
    using namespace graphs;
    struct Case {
        int teeth, type;
        bool logX, logY;
    };
    // The most teeth bring the five curves closest; linear, power + c on
    // log-log and exponential + c on semi-log axes.
    for (const Case c : {Case{23, 1, false, false}, Case{23, 2, false, false}, Case{9, 2, false, false},
                         Case{23, 8, true, true}, Case{23, 10, false, true}}) {
        // Without the reset, a case would start from the axis, tooth number and display left by
        // the case before it.
        Start_Reset();
        speedAxis(c.teeth);
        click("optHyouji", 2);
        click("optTyp", c.type);
        const pm::Page& g = Form_Grid;
        // Converts a data point to page coordinates. A log axis measures log10 of the value from
        // the axis start GLx0 or GLy0, whereas a linear axis multiplies the value directly. The
        // flags in the case must therefore match the axes drawn for its type.
        auto page = [&](float X, float Y) {
            const double x = c.logX ? Gx0 + GkLx * (std::log10(X) - GLx0) : Gx0 + Gkx * X;
            const double y = c.logY ? Gy0 + GkLy * (std::log10(Y) - GLy0) : Gy0 + Gky * Y;
            return std::pair{x, y};
        };
        for (int L = 1; L <= 5; ++L) {
            const pm::Primitive* t = page_queries::textNamed(g, " " + gears::NHG_Label(0, L));
            ASSERT_NE(t, nullptr) << c.type << " " << L;
            // The box begins after the leading blank, which has no ink, and ends 0.5 short of the
            // full text height. A curve may pass through those margins without failing the test.
            const drawing::PageRect glyphs{t->x1 + pm::textWidth(" ", t->font.size), t->y1,
                                           t->x1 + pm::textWidth(t->text, t->font.size),
                                           t->y1 + pm::textHeight(t->font.size) - 0.5};
            // The speed axis: every module's series over the same X rows.
            for (int K = 1; K <= 5; ++K)
                for (int n = 1; n < static_cast<int>(fw::V_(0, K)); ++n) {
                    // Neighbouring points form one stroke, so n stops one before the count: 8
                    // speeds make 7 strokes.
                    const auto [x1, y1] = page(fw::V_(n, 0), fw::V_(n, K));
                    const auto [x2, y2] = page(fw::V_(n + 1, 0), fw::V_(n + 1, K));
                    EXPECT_FALSE(drawing::strokeThrough(glyphs, x1, y1, x2, y2))
                        << "type " << c.type << ", teeth row " << c.teeth << ": curve " << K << " through " << t->text;
                }
        }
    }
}

TEST_F(PinionTest, RatioPageLinesThroughTheHundredAndThreeThousandRpmRatios) {
    // clang-format off
    struct Case { int K; float Y2, a, b; };
    // The line passes through (100, 1) and (3000, Y2). For module 1, a = (.965 - 1) / 2900 =
    // -1.207e-5, rounded to -1.21e-5, and b = 1 - 100 a = 1.0012.
    const Case cases[] = {
        {1, .965f, -1.21e-5f, 1.0012f},
        {3, .95f,  -1.72e-5f, 1.0017f},
        {5, .93f,  -2.41e-5f, 1.0024f},
    };
    // clang-format on
    for (const Case& c : cases) {
        const RatioLine r = ratioLine(c.K);
        EXPECT_FLOAT_EQ(r.Y2, c.Y2) << c.K;
        EXPECT_FLOAT_EQ(r.a, c.a) << c.K;
        EXPECT_FLOAT_EQ(r.b, c.b) << c.K;
    }
    click("optXjiku", 2);
    click("optHyouji", 3);
    EXPECT_EQ(fw::PubObj, &fw::Form2);
    // The label index is a column offset plus the module index. For module 3, label 3 is its name,
    // 63 its a and 93 its b.
    EXPECT_EQ(ctl(fw::Form2, "lblOOF", 3).text(), "m 2.0");
    EXPECT_EQ(ctl(fw::Form2, "lblOOF", 63).text(), fw::NumTextSigned(-1.72e-5f));
    EXPECT_EQ(ctl(fw::Form2, "lblOOF", 93).text(), " 1.0017");
    EXPECT_TRUE(page_queries::hasText(fw::Form2, " a = " + fw::NumTextSigned(-1.72e-5f)));
    // The ratio of a quoted catalog row: module 3.0, 80 teeth.
    EXPECT_EQ(fw::E_(23, 5), fw::Pround_Sig(gears::NHG_Tor_Cat_F_(23, 8, 5) / gears::NHG_Tor_Cat_F_(23, 2, 5), 3));
}

TEST_F(PinionTest, SampleResetsLikeReenter) {
    speedAxis(kTeeth30);
    // This menu item has to clear the axis and hide the choices that follow from it, so that the
    // user is asked for the axis again.
    click("mnu_Form1", 2);
    EXPECT_EQ(Xjiku, 0);
    EXPECT_EQ(ctl(Form1, "optXjiku", 1).value(), 0);
    EXPECT_FALSE(ctl(Form1, "fraHasuu").visible());
    EXPECT_EQ(ctl(Form1, "lblSousa", 1).text(), "X軸 を 指定して下さい");
}

TEST_F(PinionTest, AnotherAxisClearsTheLaterChoices) {
    speedAxis(kTeeth30);
    click("optHyouji", 1);
    click("optXjiku", 2);
    // The tooth number and the display go back to 0 with a new axis, because the rows of the point
    // table then mean something else.
    EXPECT_EQ(Hasuu, 0);
    EXPECT_EQ(Hyouji, 0);
    EXPECT_EQ(ctl(Form1, "optHyouji", 1).value(), 0);
    EXPECT_FALSE(ctl(Form1, "optUse", 1).visible());
    // The teeth text of the speed table stays for the titles.
    EXPECT_EQ(Hasuu_Txt, "歯数 = 30 の 時");
}

}  // namespace
