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
#include "fw/root_finders.h"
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
    EXPECT_NEAR(r.lines.front().Sa, 78.75f, 1e-4);
}

// Each line ends where the wire's stress reaches its Smax. Closed forms
// (St 100, D 30, G 8000, SWPA): the force at the stroke with N turns
// F = G d^4 St / (8 D^3 N) = K0 / N; the stress tau = kW 8 D F / (pi d^3),
// kW = (4C - 1) / (4C - 4) + 0.615 / C, C = D / d; so the line's upper end
// is at Fs = Smax pi d^3 / (8 kW D), N = K0 / Fs, unless the pitch (Nmin =
// St / (0.72 D - d)) or Fmax ends it first.
struct StressEndCase {
    const char* name;
    ChartInputs in;
    float d;
    bool listed;
    float nUp, fUp, nLow, fLow;
    const char* before;  // the line shown when only the pitch and Fmax ended it
};

std::ostream& operator<<(std::ostream& os, const StressEndCase& c) { return os << c.name; }

class StressEnd : public ::testing::TestWithParam<StressEndCase> {};

TEST_P(StressEnd, LineEndsWhereTheStressReachesSmax) {
    springs::d_SWP();
    const StressEndCase& c = GetParam();
    const ChartResult r = chartLines(c.in);
    const ChartLine* l = lineOf(r, c.d);
    ASSERT_EQ(l != nullptr, c.listed) << "before: " << c.before;
    if (!l) return;
    EXPECT_FLOAT_EQ(l->nUp, c.nUp) << "before: " << c.before;
    EXPECT_FLOAT_EQ(l->fUp, c.fUp) << "before: " << c.before;
    EXPECT_FLOAT_EQ(l->nLow, c.nLow);
    EXPECT_FLOAT_EQ(l->fLow, c.fLow);
}

constexpr ChartInputs kForcesFrom10{.St = 100, .D = 30, .Fmin = 10, .Fmax = 100, .Nmax = 40, .grade = 1};

// clang-format off
INSTANTIATE_TEST_SUITE_P(CoilSpringChart, StressEnd, ::testing::Values(
    //             name            inputs         d     listed nUp    fUp     nLow  fLow     before
    // kW 1.0276, Fs 0.217 > Fup 0.101: the pitch ends the line.
    StressEndCase{"Sample_d06",    kSample,       0.6f, true,  4.76f, 0.101f, 4.8f, 0.1f,   "4.76 / 0.101"},
    // kW 1.0558, Fs 1.537 (Smax 71.75): N 5.00 where the pitch allows 4.9.
    StressEndCase{"Sample_d12",    kSample,       1.2f, true,  5,     1.54f,  40,   0.192f, "4.9 / 1.57"},
    // kW 1.1094, Fs 9.044 (Smax 63); at the old end tau was 139.
    StressEndCase{"Sample_d23",    kSample,       2.3f, true,  11.5f, 9.04f,  40,   2.59f,  "5.18 / 20"},
    // kW 1.1708, Fs 28.52 (Smax 59.5), K0 555.8: N 19.5; at the old end
    // (5.56 turns, 100 kgf) tau was 208.6 = 3.5 Smax.
    StressEndCase{"Sample_d35",    kSample,       3.5f, true,  19.5f, 28.5f,  40,   13.9f,  "5.56 / 100"},
    // kW 1.2811, Fs 95.20 (Smax 56), K0 3389: N 35.6.
    StressEndCase{"Sample_d55",    kSample,       5.5f, true,  35.6f, 95.2f,  40,   84.7f,  "33.9 / 100"},
    // Fs 9.044 below Fmin 10: no part of the line is usable.
    StressEndCase{"Fmin10_d23",    kForcesFrom10, 2.3f, false, 0,     0,      0,    0,      "5.18 / 20 to 10.4 / 10"},
    // Fs 12.89 (kW 1.1245, Smax 63) above Fmin 10: from 13.1 turns to 16.9.
    StressEndCase{"Fmin10_d26",    kForcesFrom10, 2.6f, true,  13.1f, 12.9f,  16.9f, 10,    "5.26 / 32.2 to 16.9 / 10"}),
    [](const ::testing::TestParamInfo<StressEndCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(CoilSpringChart, NoLinePassesItsWiresSmax) {
    springs::d_SWP();
    const ChartInputs inputs[] = {kSample, kForcesFrom10,
                                  {.St = 40, .D = 12, .Fmin = 0.5f, .Fmax = 50, .Nmax = 60, .grade = 3},
                                  {.St = 250, .D = 80, .Fmin = 1, .Fmax = 500, .Nmax = 30, .grade = 2}};
    for (const ChartInputs& in : inputs) {
        const ChartResult r = chartLines(in);
        ASSERT_FALSE(r.lines.empty()) << in.St;
        for (const ChartLine& l : r.lines) {
            const double C = in.D / l.d;
            const double kW = (4 * C - 1) / (4 * C - 4) + 0.615 / C;
            const double tau = kW * 8 * in.D * l.fUp / (3.1416 * l.d * l.d * l.d);
            // The ends are listed to three significant digits.
            EXPECT_LE(tau, l.Sa * 1.005) << "St " << in.St << " d " << l.d;
            const double F = 8000.0 * l.d * l.d * l.d * l.d * in.St / (8.0 * in.D * in.D * in.D * l.nUp);
            EXPECT_NEAR(F, l.fUp, l.fUp * 0.006) << "St " << in.St << " d " << l.d;
        }
    }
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

// A largest turn count below the pitch's least (St / (0.72 D - d): 4.76
// turns for 0.6 mm on a 30 mm coil) leaves no spring of that wire: no line,
// none running backwards left of the turns axis; Nlow still sets the axis.
TEST(CoilSpringChart, WiresNeedingMoreTurnsThanAllowedGetNoLine) {
    springs::d_SWP();
    ChartInputs in = kSample;
    in.Nmax = 3;
    const ChartResult r = chartLines(in);
    EXPECT_TRUE(r.lines.empty());
    EXPECT_FLOAT_EQ(r.Nlow, 4.65f);
    in.Nmax = 5;
    for (const ChartLine& l : chartLines(in).lines) EXPECT_LE(l.nUp, l.nLow) << l.d;
    EXPECT_NE(lineOf(chartLines(in), 0.6f), nullptr);  // 4.76 turns < 5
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
