#include <cmath>
#include <string>
#include <vector>

#include "fw/state.h"
#include "fw/tables.h"
#include "graphs/graph_pages.h"
#include "pm/user_input.h"
#include "window_test.h"

namespace {

using Fit = WindowTest;

// Y = a X^b by ordinary least squares on the common logarithms.
struct PowerLaw {
    double a, b;
};
PowerLaw leastSquaresOnLogs(const std::vector<std::pair<double, double>>& points) {
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    const double n = static_cast<double>(points.size());
    for (const auto& [x, y] : points) {
        const double lx = std::log10(x), ly = std::log10(y);
        sx += lx, sy += ly, sxx += lx * lx, sxy += lx * ly;
    }
    const double b = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    return {std::pow(10.0, (sy - b * sx) / n), b};
}

TEST_F(Fit, TheSampleGivesThePowerLawOfTheChainRatings) {
    menu(2);
    EXPECT_TRUE(ctl("optTyp", 7).value() != 0);
    click("cmdCalc");
    EXPECT_EQ(fw::PubObj, &graphs::Form_Grid);
    const PowerLaw ols = leastSquaresOnLogs(
        {{10, .64}, {25, 1.46}, {50, 2.73}, {100, 5.09}, {200, 9.51}, {400, 17.7}, {600, 25.9}, {700, 29.4}});
    EXPECT_NEAR(ols.a, .08012, 5e-6);
    EXPECT_NEAR(ols.b, .9018, 5e-5);
    EXPECT_FLOAT_EQ(fw::R_(1, 1), .08012f);
    EXPECT_FLOAT_EQ(fw::R_(1, 2), .9018f);
    EXPECT_FLOAT_EQ(fw::R_(0, 0), 21);
    // The graph's X range is the list's, the titles the captions.
    EXPECT_FLOAT_EQ(fw::R_(0, 5), 10);
    EXPECT_FLOAT_EQ(fw::R_(0, 6), 700);
    EXPECT_EQ(fw::R_Txt(0, 1), "小 ｽﾌﾟﾛｹｯﾄ 回転速度 (rpm)");
    EXPECT_EQ(fw::R_Txt(0, 2), "RS80  歯数 = 14 の 時の 伝導能力 kW (1列チェーン)");
    EXPECT_TRUE(services().boxes.empty());
}

TEST_F(Fit, ALogTypeOnDataWithAZeroIsRefusedAndNothingIsFitted) {
    menu(2);
    menu(3);
    enter("txtM", 3, "21");
    for (int i = 1; i <= 8; ++i) enter("txtINPy", i, i == 4 ? "0" : std::to_string(i));
    fw::R_(0, 0) = -1;
    click("cmdCalc");
    ASSERT_EQ(titles(), std::vector<std::string>{"ｸﾞﾗﾌ"});
    EXPECT_FLOAT_EQ(fw::R_(0, 0), -1);
    EXPECT_EQ(fw::PubObj, &multi_series_fitter::Form1);
    // Every value is kept for a polynomial instead.
    EXPECT_FLOAT_EQ(fw::E_(4, 2), 0);
    click("optTyp", 1);
    click("cmdCalc");
    EXPECT_FLOAT_EQ(fw::R_(0, 0), 11);
}

TEST_F(Fit, TheSecondSeriesCarriesItsValueInTheTitle) {
    menu(2);
    click("cmdCalc");
    graphs::Form_Grid.unload();
    fw::PubObj = &multi_series_fitter::Form1;
    menu(3);
    enter("txtM", 3, "21");
    for (int i = 1; i <= 8; ++i) enter("txtINPy", i, std::to_string(i));
    click("cmdCalc");
    EXPECT_EQ(fw::R_Txt(0, 2), "RS80  歯数 = 21 の 時の 伝導能力 kW (1列チェーン)");
    EXPECT_FLOAT_EQ(fw::R_(0, 4), 8);
}

// A list cell holding a number beyond single precision, typed without
// Enter, is refused at the fit as any box refuses it: the framework's
// message, the cell emptied and focused, no fit (1e50 used to reach the
// graph as infinity). The list's re-sort refuses it too.
TEST_F(Fit, AListValueBeyondSinglePrecisionIsRefused) {
    struct Case {
        const char* box;
        int row, menuEntry;  // 0: the graph button
    };
    for (const Case c : {Case{"txtINPy", 3, 0}, Case{"txtINPx", 5, 0}, Case{"txtINPx", 2, 3}}) {
        menu(2);
        services().boxes.clear();
        fw::R_(0, 0) = -1;
        pm::Control& cell = ctl(c.box, c.row);
        cell.setText("");
        pm::user::type(cell, "1e50");
        if (c.menuEntry)
            menu(c.menuEntry);
        else
            click("cmdCalc");
        ASSERT_EQ(titles(), std::vector<std::string>{"Sub Inp_NG"}) << c.box << c.row;
        EXPECT_EQ(services().boxes[0].prompt, "1e50  です\r\r適正値を入力して下さい");
        EXPECT_EQ(cell.text(), "");
        EXPECT_EQ(multi_series_fitter::Form1.focus(), &cell);
        EXPECT_FLOAT_EQ(fw::R_(0, 0), -1);
        EXPECT_EQ(fw::PubObj, &multi_series_fitter::Form1);
        for (int i = 1; i <= 8; ++i) EXPECT_TRUE(std::isfinite(fw::E_(i, 1)) && std::isfinite(fw::E_(i, 2))) << i;
    }
}

TEST_F(Fit, EqualXValuesGiveNoGraphRange) {
    captions();
    pair("5", "1");
    pair("5", "2");
    click("optTyp", 1);
    click("cmdCalc");
    ASSERT_EQ(titles(), std::vector<std::string>{"ｸﾞﾗﾌ"});
    EXPECT_EQ(fw::PubObj, &multi_series_fitter::Form1);
}

}  // namespace
