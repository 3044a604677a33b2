// The window driven as a user drives it: entry, the offered types, the
// samples, deleting, and the input it refuses.
#include <cmath>
#include <string>
#include <vector>

#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "graphs/graph_pages.h"
#include "pm/text_metrics.h"
#include "window_test.h"

namespace {

using FitterWindow = WindowTest;

TEST_F(FitterWindow, PointsAreListedSortedByX) {
    typePoints({{"3", "30"}, {"1", "12"}, {"2", "19"}});
    EXPECT_EQ(fw::Ei_MAX, 3);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(fw::E_(i, 1), i);
    EXPECT_EQ(fw::E_(1, 2), 12);
    EXPECT_TRUE(ctl("optCut", 3).visible());
    EXPECT_FALSE(ctl("optCut", 4).visible());
    EXPECT_TRUE(ctl("cmdInpEnd").visible());
}

TEST_F(FitterWindow, ThreePositiveRowsOfferTwoDegreesAndTwoLogTypes) {
    typePoints({{"1", "12"}, {"2", "19"}, {"3", "30"}});
    click("cmdInpEnd");
    EXPECT_EQ(ctl("txtNo", 2).text(), "3");
    EXPECT_EQ(ctl("txtHani", 2).text(), "3");
    EXPECT_EQ(shownTypes(), (std::vector<int>{1, 2, 7, 9}));
    EXPECT_EQ(ctl("optTyp", 7).text(), "Y = a * X^b");
    EXPECT_EQ(ctl("optTyp", 9).text(), "Y = a * e~(b * X)");
}

TEST_F(FitterWindow, ARangeOfOneRowOrReversedOrOutsideIsRefused) {
    typePoints({{"1", "12"}, {"2", "19"}, {"3", "30"}});
    click("cmdInpEnd");
    for (auto [min, max] : {std::pair{"2", "2"}, {"3", "1"}, {"0", "3"}, {"1", "9"}}) {
        services().boxes.clear();
        ctl("txtNo", 1).setText(min);
        enter("txtNo", 2, max);
        ASSERT_EQ(services().boxes.size(), 1u) << min << ".." << max;
        EXPECT_EQ(services().boxes[0].title, "Typ_Show");
        EXPECT_FALSE(ctl("fraTyp").visible());
        EXPECT_FALSE(ctl("cmdCalc").visible());
        // Nothing typed is lost.
        EXPECT_EQ(ctl("txtNo", 1).text(), min);
        EXPECT_EQ(ctl("txtNo", 2).text(), max);
    }
    EXPECT_EQ(fw::Ei_MAX, 3);
}

TEST_F(FitterWindow, AFiftyFirstPointIsRefusedAndKeptInItsBoxes) {
    enter("txtM", 1, "X");
    enter("txtM", 2, "Y");
    for (int i = 1; i <= 50; ++i) {
        fw::E_(i, 1) = static_cast<float>(i);
        fw::E_(i, 2) = static_cast<float>(i);
    }
    fw::Ei_MAX = 50;
    enter("txtInp_E", 1, "51");
    enter("txtInp_E", 2, "7");
    EXPECT_EQ(fw::Ei_MAX, 50);
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(ctl("txtInp_E", 1).text(), "51");
    EXPECT_EQ(ctl("txtInp_E", 2).text(), "7");
}

// A number beyond single precision left in a box without Enter is refused
// where the window reads it, as Enter refuses it: the framework's message,
// the box emptied and focused, no point counted and no fit.
TEST_F(FitterWindow, AValueBeyondSinglePrecisionIsRefusedWhereItIsRead) {
    typePoints({{"1", "12"}, {"2", "19"}});
    pm::Control& x = ctl("txtInp_E", 1);
    pm::user::type(x, "1e50");
    enter("txtInp_E", 2, "30");
    ASSERT_EQ(prompts(), std::vector<std::string>{"X =  1e50  です\r\r適正値を入力して下さい"});
    EXPECT_EQ(fw::Ei_MAX, 2);
    EXPECT_EQ(x.text(), "");
    EXPECT_EQ(least_squares_fitter::Form1.focus(), &x);

    enter("txtInp_E", 1, "3");
    enter("txtInp_E", 2, "30");
    click("cmdInpEnd");
    pm::Control& xmax = ctl("txtHani", 2);
    xmax.setText("");
    pm::user::type(xmax, "-1e50");
    click("optTyp", 1);
    fw::R_(0, 0) = -1;
    click("cmdCalc");
    ASSERT_EQ(prompts().size(), 2u);
    // Named by its label on the page, as every value box is.
    EXPECT_EQ(prompts()[1], "X max =  -1e50  です\r\r適正値を入力して下さい");
    EXPECT_EQ(xmax.text(), "");
    EXPECT_EQ(fw::R_(0, 0), -1);
}

TEST_F(FitterWindow, DeletingARowClosesTheGapAndAsksForTheRangeAgain) {
    typePoints({{"1", "12"}, {"2", "19"}, {"3", "30"}});
    click("cmdInpEnd");
    click("optCut", 2);
    EXPECT_EQ(fw::Ei_MAX, 2);
    EXPECT_EQ(fw::E_(2, 1), 3);
    EXPECT_EQ(fw::E_(3, 1), 0);
    EXPECT_EQ(ctl("optCut", 2).value(), 0);
    EXPECT_FALSE(ctl("optCut", 3).visible());
    EXPECT_TRUE(ctl("txtNo", 1).text().empty());
    EXPECT_EQ(least_squares_fitter::Form1.focus(), &ctl("txtNo", 1));
}

TEST_F(FitterWindow, DeletingTheOnlyPointClearsTheWindow) {
    typePoints({{"4", "5"}});
    click("optCut", 1);
    EXPECT_EQ(fw::Ei_MAX, 0);
    EXPECT_FALSE(ctl("lblCut").visible());
    EXPECT_FALSE(ctl("optCut", 1).visible());
    EXPECT_TRUE(least_squares_fitter::Form1.displayList().empty());
}

// lblSousa(3) keeps its place however often the window is reset.
TEST_F(FitterWindow, TheHintLabelKeepsItsPlace) {
    const double left = ctl("lblSousa", 3).left();
    click("mnu_Form1", 1);
    click("mnu_Form1", 1);
    EXPECT_EQ(ctl("lblSousa", 3).left(), left);
}

TEST_F(FitterWindow, TheRandomSampleFollowsItsRules) {
    click("mnu_Form1", 2);
    click("optSample", 2);
    EXPECT_EQ(least_squares_fitter::Typ_No, 8);
    ASSERT_EQ(fw::Ei_MAX, 10);
    for (int i = 1; i <= 10; ++i) {
        const float X = fw::E_(i, 1);
        EXPECT_EQ(X, fw::Pround(X, 2)) << i;
        EXPECT_GE(X, 0);
        EXPECT_LT(X, 100);
        EXPECT_EQ(fw::E_(i, 2), fw::Pround_Sig(1.52 * std::pow(static_cast<double>(X), 2.13) + 25, 2)) << i;
        if (i > 1) {
            EXPECT_LE(fw::E_(i - 1, 1), X);
        }
    }
    EXPECT_EQ(ctl("lblRem").text(), "Y = 1.52 * X ^ 2.13 + 25");
    EXPECT_TRUE(ctl("cmdCalc").visible());
}

// A log type chosen while a row is not positive: a message and no fit, the
// points as they were.
TEST_F(FitterWindow, ALogTypeOnAZeroIsRefusedAtTheFit) {
    typePoints({{"0", "3"}, {"1", "5"}, {"2", "9"}, {"3", "12"}});
    click("cmdInpEnd");
    EXPECT_EQ(shownTypes(), (std::vector<int>{1, 2, 3}));
    least_squares_fitter::Typ_No = 7;
    fw::R_(1, 1) = 42;
    least_squares_fitter::Calc_Fit();
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].title, "Calc_Fit");
    EXPECT_EQ(fw::R_(1, 1), 42);
    EXPECT_EQ(fw::E_(1, 1), 0);
    EXPECT_EQ(fw::nCALC, 0);
}

// Sample 5 as a power law: the coefficients of ordinary least squares on
// the logarithms, recomputed here.
TEST_F(FitterWindow, TheBearingSampleFitsThePowerLawOfTheReadMe) {
    click("mnu_Form1", 2);
    click("cmdCalc");
    EXPECT_EQ(fw::PubObj, &graphs::Form_Grid);
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    const int n = fw::Ei_MAX;
    for (int i = 1; i <= n; ++i) {
        const double x = std::log10(fw::E_(i, 1)), y = std::log10(fw::E_(i, 2));
        sx += x, sy += y, sxx += x * x, sxy += x * y;
    }
    const double b = (n * sxy - sx * sy) / (n * sxx - sx * sx), a = std::pow(10, (sy - b * sx) / n);
    EXPECT_FLOAT_EQ(fw::R_(1, 1), .4938f);
    EXPECT_FLOAT_EQ(fw::R_(1, 2), .2247f);
    EXPECT_NEAR(a, .4938, 5e-5);
    EXPECT_NEAR(b, .2247, 5e-5);
    // The value table: heading and the eight rows.
    pm::Control* first = graphs::Form_Grid.find("lblOOF", 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(), "1");
    EXPECT_EQ(graphs::Form_Grid.find("lblOOF", 38)->text(), ".3");
    EXPECT_EQ(fw::nCALC, 1);
}

// Sample 3 as an exponential: least squares of log10 Y on X, recomputed here.
TEST_F(FitterWindow, TheThirdSampleFitsItsExponential) {
    click("mnu_Form1", 2);
    click("optSample", 3);
    click("cmdCalc");
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    const int n = fw::Ei_MAX;
    for (int i = 1; i <= n; ++i) {
        const double x = fw::E_(i, 1), y = std::log(fw::E_(i, 2));
        sx += x, sy += y, sxx += x * x, sxy += x * y;
    }
    const double b = (n * sxy - sx * sy) / (n * sxx - sx * sx), a = std::exp((sy - b * sx) / n);
    EXPECT_FLOAT_EQ(fw::R_(3, 1), 100.1f);
    EXPECT_FLOAT_EQ(fw::R_(3, 2), -.02643f);
    EXPECT_NEAR(a, 100.1, .05);
    EXPECT_NEAR(b, -.02643, 5e-6);
}

// Sample 1 with all five degrees: the labels of the curves keep their texts
// off the fourteen points (circles of 0.9 mm), and no value table (nor its heading) is shown.
TEST_F(FitterWindow, AllDegreesLabelTheirCurvesBesideThePoints) {
    click("mnu_Form1", 2);
    click("optSample", 1);
    click("optTyp", 0);
    click("cmdCalc");
    const pm::Page& page = graphs::Form_Grid;
    std::vector<pm::Point2> points;
    for (const pm::Primitive& p : page.displayList())
        if (p.kind == pm::Primitive::Kind::Circle && p.radius > 0.8) points.push_back({p.x1, p.y1});  // not the labels' dots
    ASSERT_EQ(points.size(), 14u);
    int labels = 0;
    for (const pm::Primitive& t : page.displayList()) {
        const bool label = t.text == " １次式" || t.text == " ２次式" || t.text == " ３次式" || t.text == " ４次式" ||
                           t.text == " 5次式";
        if (t.kind != pm::Primitive::Kind::Text || !label) continue;
        ++labels;
        const double right = t.x1 + page.textWidth(t.text), bottom = t.y1 + pm::textHeight(t.font.size);
        for (const pm::Point2& p : points)
            EXPECT_FALSE(t.x1 < p.x + 0.9 && p.x - 0.9 < right && t.y1 < p.y + 0.9 && p.y - 0.9 < bottom) << t.text;
    }
    EXPECT_EQ(labels, 5);
    EXPECT_EQ(graphs::Form_Grid.find("lblOOF", 0)->text(), "");
}

}  // namespace
