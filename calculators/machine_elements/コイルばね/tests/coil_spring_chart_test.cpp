// The chart calculation on the wire table, the refused inputs, and the
// window driven as a user drives it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "coil_spring_chart.h"
#include "fw/convert.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "root_finders/root_finders.h"
#include "springs/spring_wire_table.h"
#include "svc/headless.h"
#include "window_fixture.h"

namespace {

using namespace coil_spring_chart;

constexpr ChartInputs kSample{.St = 100, .D = 30, .Fmin = 0.1f, .Fmax = 100, .Nmax = 40, .grade = 1};

const ChartLine* lineOf(const ChartResult& r, float d) {
    for (const ChartLine& l : r.lines)
        if (l.d == d) return &l;
    return nullptr;
}

TEST(CoilSpringChart, SampleAcceptsTwentyWiresWithTheirClippedLines) {
    springs::d_SWP();
    const ChartResult r = chartLines(kSample);
    ASSERT_EQ(r.lines.size(), 20u);
    EXPECT_FLOAT_EQ(r.lines.front().d, 0.6f);
    EXPECT_FLOAT_EQ(r.lines.back().d, 5.5f);
    EXPECT_FLOAT_EQ(r.Nlow, 4.65f);
    EXPECT_FLOAT_EQ(turnsAxisEnd(r.Nlow, kSample.Nmax), 40);
    struct Case {
        float d, nUp, fUp, nLow, fLow;
    };
    const Case cases[] = {
        {0.6f, 4.76f, 0.101f, 4.8f, 0.1f}, {3.5f, 5.56f, 100, 40, 13.9f}, {5.5f, 33.9f, 100, 40, 84.7f}};
    for (const Case& c : cases) {
        const ChartLine* l = lineOf(r, c.d);
        ASSERT_NE(l, nullptr) << c.d;
        EXPECT_FLOAT_EQ(l->nUp, c.nUp) << c.d;
        EXPECT_FLOAT_EQ(l->fUp, c.fUp) << c.d;
        EXPECT_FLOAT_EQ(l->nLow, c.nLow) << c.d;
        EXPECT_FLOAT_EQ(l->fLow, c.fLow) << c.d;
    }
    EXPECT_NEAR(r.lines.front().Sa, 78.75f, 1e-4);
}

TEST(CoilSpringChart, WiresTooThickForTheCoilStayOutOfTheLeastTurnCount) {
    springs::d_SWP();
    // 0.72 x 10 = 7.2 mm: every thicker wire is left out, and Nlow stays
    // positive (the thinnest wire: 100 / (7.2 - 0.08) = 14.04).
    ChartInputs in = kSample;
    in.D = 10;
    const ChartResult r = chartLines(in);
    EXPECT_FLOAT_EQ(r.Nlow, 14.04f);
    for (const ChartLine& l : r.lines) EXPECT_LT(l.d, 7.2f);
    // A coil no wire fits on.
    in.D = 0.1f;
    EXPECT_TRUE(chartLines(in).lines.empty());
    EXPECT_EQ(chartLines(in).Nlow, kNoWire);
}

TEST(CoilSpringChart, RangesTheLogChartCannotTakeAreRefused) {
    springs::d_SWP();
    struct Case {
        ChartInputs in;
        ChartRefusal expected;
    };
    const Case cases[] = {
        {kSample, ChartRefusal::Ok},
        {{.St = 100, .D = 30, .Fmin = 100, .Fmax = 100, .Nmax = 40}, ChartRefusal::ForceRange},
        {{.St = 100, .D = 30, .Fmin = 200, .Fmax = 100, .Nmax = 40}, ChartRefusal::ForceRange},
        {{.St = 0.01f, .D = 30, .Fmin = 0.1f, .Fmax = 100, .Nmax = 40}, ChartRefusal::StrokeTooSmall},
    };
    for (const Case& c : cases) EXPECT_EQ(refusal(c.in, chartLines(c.in)), c.expected) << c.in.St << " " << c.in.Fmin;
    EXPECT_FLOAT_EQ(turnsAxisEnd(45, 40), 55);
}

TEST(CoilSpringChart, CarriedRootFinderSolvesItsTestFunction) {
    // e^x = 3x between 0 and 1: x = 0.6190613.
    const double x = Saguri_Check(0, 1, 1e-6);
    EXPECT_NEAR(x, 0.6190613, 1e-5);
    EXPECT_LT(std::abs(SAGURI_Func(x)), 1e-6);
}

class CoilSpringWindow : public WindowFixture {
protected:
    CoilSpringWindow() : WindowFixture(Form1) {}
    std::vector<std::string> titles() {
        std::vector<std::string> out;
        for (const svc::ShownBox& b : services().boxes) out.push_back(b.title);
        return out;
    }
};

TEST_F(CoilSpringWindow, SampleChartsTheTwentyWiresWithSwpa) {
    menu(2);
    EXPECT_EQ(jZAI, 2);
    EXPECT_EQ(fw::Ri_MAX, 20);
    EXPECT_FLOAT_EQ(fw::R_(1, 1), 0.6f);
    EXPECT_FLOAT_EQ(fw::R_(1, 2), 78.75f);
    EXPECT_GT(fw::nCALC, 0);
    EXPECT_EQ(guidance(1, 1)[0], "数値の変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか を ｸﾘｯｸして下さい");
}

TEST_F(CoilSpringWindow, BadInputGetsItsMessageAndKeepsTheChart) {
    menu(2);
    struct Case {
        int row;
        std::string text;
        std::string title;
    };
    const Case cases[] = {
        {1, "0", "Sub Inp_NG"},         {2, "-3", "Sub Inp_NG"},          {5, "0", "Sub Inp_NG"},
        {3, "200", "Private Sub Calc"}, {1, "0.001", "Private Sub Calc"},
    };
    for (const Case& c : cases) {
        menu(2);
        services().boxes.clear();
        const int runs = fw::nCALC;
        row(c.row, c.text);
        ASSERT_FALSE(services().boxes.empty()) << c.row << " " << c.text;
        EXPECT_EQ(services().boxes.back().title, c.title) << c.row << " " << c.text;
        EXPECT_EQ(fw::Ri_MAX, 20) << c.row << " " << c.text;
        EXPECT_EQ(fw::nCALC, runs) << c.row << " " << c.text;
        // The value to correct has the focus.
        EXPECT_EQ(focus(), &ctl("txtInp", c.row)) << c.row << " " << c.text;
    }
}

TEST_F(CoilSpringWindow, ARefusedValueLeftInItsBoxIsAskedForAgainNotCalculated) {
    // After a calculation, a grade click or the calculate button recalculates;
    // a box left holding a value the chart cannot take (the refused 0 or
    // 1e-50, which is 0 in single precision; 1e50, beyond it) sends the user
    // back to that row once, instead of the next-step routine and the
    // calculation calling each other without end.
    for (const char* typed : {"0", "1e-50", "1e50", "-2"}) {
        menu(3);
        click("cmdCalc");
        const int runs = fw::nCALC;
        ASSERT_GT(runs, 0) << typed;
        services().boxes.clear();
        row(2, typed);
        ASSERT_EQ(titles(), std::vector<std::string>{"Sub Inp_NG"}) << typed;
        EXPECT_FALSE(usableValue(fw::CSng(fw::Val(ctl("txtInp", 2).text()))))
            << typed << ": the box reads as what was refused";
        services().boxes.clear();
        click("optZAI", 2);
        EXPECT_EQ(jZAI, 4) << typed;
        EXPECT_TRUE(services().boxes.empty()) << typed;
        EXPECT_EQ(focus(), &ctl("txtInp", 2)) << typed;
        // The calculate button refuses the row as Enter did.
        ctl("cmdCalc").setVisible(true);
        click("cmdCalc");
        EXPECT_EQ(titles(), std::vector<std::string>{"Sub Inp_NG"}) << typed;
        EXPECT_EQ(focus(), &ctl("txtInp", 2)) << typed;
        EXPECT_EQ(fw::nCALC, runs) << typed << ": nothing calculated";
    }
}

TEST_F(CoilSpringWindow, GradeBeforeTheValuesOnlyGuidesAndResetKeepsIt) {
    click("optZAI", 3);
    EXPECT_EQ(jZAI, 6);
    EXPECT_EQ(fw::nCALC, 0);
    EXPECT_EQ(focus(), &ctl("txtInp", 1));
    menu(2);
    menu(1);
    EXPECT_EQ(ctl("txtInp", 1).text(), "");
    EXPECT_EQ(focus(), &ctl("txtInp", 1));
    EXPECT_EQ(ctl("optZAI", 1).value(), 1);
    EXPECT_EQ(jZAI, 2);
}

}  // namespace
