// The torsion-spring window driven as a user drives it: the Sample, the
// order, adoption, refused input and the read-me page.
#include <gtest/gtest.h>

#include <string>

#include "fw/state.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "program.h"
#include "svc/headless.h"
#include "window_fixture.h"

namespace {

using namespace twist_helix_legs;

class TwistHelixLegsWindow : public WindowFixture {
protected:
    TwistHelixLegsWindow() : WindowFixture(Form1) {}
};

// The Sample selects order 2, by spring length. Order 3 sorts by column 1, the moment M2, which
// brings the 69.7 row to the top although it is 91.77 long.
TEST_F(TwistHelixLegsWindow, SampleListsTwentyRowsAndAnOrderChangeOnlyResorts) {
    EXPECT_EQ(guidance(1, 1)[0], "腕の長さ を 指定して下さい");
    menu(2);
    ASSERT_EQ(fw::Ri_MAX, 20);
    EXPECT_EQ(fw::nCALC, 11);
    // By spring length: the first row is the shortest body.
    for (int i = 2; i <= fw::Ri_MAX; ++i) EXPECT_LE(fw::R_(i - 1, 13), fw::R_(i, 13));
    click("optNarabi", 3);
    EXPECT_EQ(fw::nCALC, 11);
    EXPECT_FLOAT_EQ(fw::R_(1, 1), 69.7f);
    EXPECT_FLOAT_EQ(fw::R_(1, 7), 29.92f);
    EXPECT_FLOAT_EQ(fw::R_(1, 13), 91.77f);
    // The twentieth button belongs to the last row of the table.
    EXPECT_TRUE(ctl("optUse", 20).visible());
}

TEST_F(TwistHelixLegsWindow, ZeroAndNegativeInputsAreRefusedAndTheTableStays) {
    menu(2);
    struct Case {
        int row;
        std::string text;
    };
    // Rows 1 to 4 are the ones the window declares as NotPositive; the length limit and the arms
    // are not among them.
    const Case cases[] = {{1, "0"}, {2, "0"}, {1, "-5"}, {3, "0"}, {4, "0"}};
    for (const Case& c : cases) {
        services().boxes.clear();
        row(c.row, c.text);
        ASSERT_EQ(services().boxes.size(), 1u) << c.row << " " << c.text;
        EXPECT_EQ(services().boxes[0].title, "Sub Inp_NG") << c.row << " " << c.text;
        // The focus has to be back on the refused field so that the user can correct it.
        EXPECT_EQ(focus(), &ctl("txtInp", c.row)) << c.row;
        EXPECT_EQ(fw::Ri_MAX, 20) << c.row;
    }
    // Cancel on an unusual value leaves it without going on.
    services().boxes.clear();
    // The answer is queued before the input, because the box opens while row() is still running.
    // 2000 degrees lies above the 1000 in that row's check.
    services().answers.push_back(svc::kAnswerCancel);
    row(2, "2000");
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(fw::Ri_MAX, 20);
}

TEST_F(TwistHelixLegsWindow, ReadMeChecksTheWorkedSpring) {
    menu(4);
    // Fetched after the menu command, which makes the read-me page the current one.
    pm::Page& page = *fw::PubObj;
    // Values below one appear without a leading zero, as in .87.
    for (const char* text : {"C  ばね指数 =  4.85", "K  ばね定数 =  1.72 (kgf*mm/deg)", "A1  =  29.1 (deg)",
                             "A2  =  79.1 (deg)", "Sp 応力     =  56.8 (kgf/mm^2)", "線間隙間    =  .87 (mm)",
                             "Ls ばね長さ =  63.1 (mm)", "D_def  内径の減少量 =  .193 (mm)"})
        EXPECT_TRUE(page_queries::hasText(page, text)) << text;
}

}  // namespace
