/*
 * Drives the extension spring window through its menu, option buttons and input rows, then checks
 * the shared tables the program fills. A calculation leaves its rows in R_, the printed copy in O_
 * and the row count in Ri_MAX, and the tests read these globals straight after each action.
 * Message boxes are collected by the headless services, so a test clears them before the step it
 * examines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "coil_springs/search.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "program.h"
#include "svc/headless.h"
#include "window_fixture.h"

namespace {

using hook_pull_helix::Form1;

class PullWindow : public WindowFixture {
protected:
    PullWindow() : WindowFixture(Form1) {}

    // Reads rows 1..Ri_MAX as they stand at the call, so a changed row count shows up in a
    // comparison as well as a changed value.
    std::vector<float> column(const fw::Table2<float>& t, int j) {
        std::vector<float> out;
        for (int i = 1; i <= fw::Ri_MAX; ++i) out.push_back(t(i, j));
        return out;
    }
};

// Sorted by fitted length on the printed copy: R_ keeps calculation order.
TEST_F(PullWindow, SampleSortsTheCopyAndKeepsTheCalculationOrder) {
    menu(2);
    EXPECT_EQ(fw::Ri_MAX, 30);
    const std::vector<float> printed = column(fw::O_, 15);
    EXPECT_TRUE(std::is_sorted(printed.begin(), printed.end()));
    const std::vector<float> calculated = column(fw::R_, 15);
    // The sample must come out unsorted here, or the test could not tell the two orders apart.
    EXPECT_FALSE(std::is_sorted(calculated.begin(), calculated.end()));
    std::vector<float> scanned;
    for (const coil_springs::SpringRow& r : coil_springs::searchExtension({10, 80, 60, 1000, 1, 1}).rows)
        scanned.push_back(r[15]);
    EXPECT_EQ(calculated, scanned);
    EXPECT_EQ(guidance(1, 1)[0], "採用 を 指定して下さい");
}

TEST_F(PullWindow, HooksAt90DegreesRecalculateWithHalfTurns) {
    menu(2);
    click("optFook", 2);
    // With no rows the loop below would pass without checking anything.
    ASSERT_GT(fw::Ri_MAX, 0);
    for (int i = 1; i <= fw::Ri_MAX; ++i) EXPECT_FLOAT_EQ(fw::R_(i, 10) - std::floor(fw::R_(i, 10)), 0.5f);
}

TEST_F(PullWindow, ResetKeepsTheValuesAndClearsTheOptions) {
    menu(2);
    menu(1);
    EXPECT_EQ(ctl("txtInp", 1).text(), "      10");
    for (const char* name : {"optZAI", "optFook", "optNarabi"})
        for (int i = 1; i <= 2; ++i) EXPECT_EQ(ctl(name, i).value(), 0) << name << i;
    EXPECT_EQ(guidance(1, 1)[0], "線材 材質 を 指定して下さい");
}

TEST_F(PullWindow, FreeLengthBelowEveryCandidateSaysThereIsNothing) {
    menu(2);
    services().boxes.clear();
    row(4, "1");
    EXPECT_EQ(fw::Ri_MAX, 0);
    EXPECT_EQ(prompts(), std::vector<std::string>{"プリントする結果がありません"});
    // Row 3 is expected to end at 60 raised by half ten times: 60 x 57.665, about 3459.9.
    EXPECT_EQ(ctl("txtInp", 3).text(), fw::Str_Keta8(60 * std::pow(1.5f, 10)));
}

TEST_F(PullWindow, BadInputKeepsTheTable) {
    struct Case {
        int row;
        std::string text;
        int answer;
        std::string title;
    };
    const Case cases[] = {
        {1, "0", svc::kAnswerOk, "Sub Inp_NG"},
        {2, "0", svc::kAnswerOk, "Sub Inp_NG"},
        {4, "0", svc::kAnswerOk, "Sub Inp_NG"},
        {1, "0.005", svc::kAnswerCancel, "txtInp_KeyPress"},
        {2, "2000", svc::kAnswerCancel, "txtInp_KeyPress"},
    };
    for (const Case& c : cases) {
        // Reloading the sample gives each case the same starting table, whatever the case before
        // it typed.
        menu(2);
        const std::vector<float> before = column(fw::R_, 15);
        services().boxes.clear();
        services().answers.push_back(c.answer);
        row(c.row, c.text);
        ASSERT_EQ(services().boxes.size(), 1u) << c.text;
        EXPECT_EQ(services().boxes[0].title, c.title) << c.text;
        EXPECT_EQ(column(fw::R_, 15), before) << c.text;
        // An answer left unused would otherwise reply to a box in the next case.
        services().answers.clear();
    }
    // 0.01 kgf is taken without question.
    menu(2);
    services().boxes.clear();
    row(1, "0.01");
    // Only the question about an unusual value is ruled out; other messages may still appear for
    // so small a load.
    for (const svc::ShownBox& b : services().boxes) EXPECT_NE(b.title, "txtInp_KeyPress");
}

TEST_F(PullWindow, NoGradeGivesTheMessageAndNothingElse) {
    menu(3);  // Sample 2: SWP A chosen
    click("optNarabi", 1);
    // Sample 2 arrives with a grade, so it is taken away on the control itself just before
    // calculating.
    ctl("optZAI", 1).setValue(0);
    services().boxes.clear();
    click("cmdCalc");
    EXPECT_EQ(prompts(), std::vector<std::string>{"線材 材質 が 指定されていない"});
    EXPECT_EQ(fw::Ri_MAX, 0);
}

}  // namespace
