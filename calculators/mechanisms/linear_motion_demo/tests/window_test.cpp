// The window driven as a user drives it: the samples, the worked stroke and
// height, the corrected L1/R1 minimum, refused inputs, printing, the
// read-me page and the one-position drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "drawing/kit_state.h"
#include "fw/number_text.h"
#include "fw/read_me.h"
#include "fw/state.h"
#include "linear_motion_demo.h"
#include "page_queries.h"
#include "svc/headless.h"
#include "window_fixture.h"

namespace {

using namespace linear_motion_demo;
using Kind = page_queries::Kind;
constexpr pm::Colour kRed = 0xFF;

class DemoWindowTest : public WindowFixture {
protected:
    DemoWindowTest() : WindowFixture(Form1) {}
    std::string result(std::string_view name) { return ctl(name).text(); }
    int primitives() { return static_cast<int>(Form1.displayList().size()); }
};

TEST_F(DemoWindowTest, SampleDrawsEightyFourFiguresAndSample2TheSame) {
    menu(2);
    // Four L1/R1 values (1.15 to 1.3 by 0.05) times 21 Retio_L2 values (0.5 to 1.5 by 0.05) make
    // 84. The result boxes keep the last pair, 1.3 and 1.5.
    EXPECT_EQ(Figure_Count, 84);
    EXPECT_EQ(result("txtN"), "84");
    EXPECT_EQ(result("txtL1_R1"), "1.3");
    EXPECT_EQ(result("txtRetio_L2"), "1.5");
    const std::string lastFigure = page_queries::textsJoined(Form1);
    for (const char* name : {"txtL1_R1", "txtH_St", "cmdPause", "fraWait"}) EXPECT_TRUE(ctl(name).visible()) << name;
    EXPECT_FALSE(ctl("cmdCalc").visible());

    menu(3);
    EXPECT_EQ(Figure_Count, 84);
    EXPECT_EQ(page_queries::textsJoined(Form1), lastFigure);
    // Compared as numbers, because the second sample writes the same values of boxes 6 and 7 in
    // another text form.
    EXPECT_EQ(fw::Val(ctl("txtInp", 6).text()), 1.5);
    EXPECT_EQ(fw::Val(ctl("txtInp", 7).text()), 0.05);
}

TEST_F(DemoWindowTest, StraightLineRatioGivesTheClosedFormStrokeAndHeight) {
    // Values go in box order: R1, then Min, Max and Step of L1/R1 and of Retio_L2. Min equals Max
    // in both ranges, so a single figure results.
    rows({"1000", "1.15", "1.15", "0.05", "1", "1", "0.05"});
    EXPECT_TRUE(ctl("cmdCalc").visible());
    click("cmdCalc");
    EXPECT_EQ(Figure_Count, 1);
    // With R1 = 1000, L1 = 1150 and L2 = 1322.5, the tracer is 322.5 below the pivot at 90 degrees
    // and about 653.1 below at 0. H is then about 330.6, and divided by the stroke 2 x 1000 x (1 +
    // 1.15) = 4300 it gives .0769.
    EXPECT_EQ(result("txtH_St"), ".0769");
    EXPECT_TRUE(page_queries::hasText(Form1, "St = 4300"));
}

TEST_F(DemoWindowTest, AnL1R1MinimumBelowTheLeastRunsOneAndAHalfOnly) {
    rows({"1000", "1.1", "1.3", "0.05", "1", "1", "0.05"});
    click("cmdCalc");
    EXPECT_EQ(Figure_Count, 1);
    // Min 1.1 is below the least accepted, and both Min and Max are rewritten to 1.5, so the range
    // typed as 1.1 to 1.3 shrinks to one figure.
    EXPECT_EQ(fw::Val(ctl("txtInp", 2).text()), 1.5);
    EXPECT_EQ(fw::Val(ctl("txtInp", 3).text()), 1.5);
    EXPECT_EQ(result("txtL1_R1"), "1.5");
}

TEST_F(DemoWindowTest, InputsTheStudyCannotTakeAreRefusedAndTheFigureStays) {
    struct Case {
        int row;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {1, "0", "R1 が 0 以下 です  訂正して下さい"},
        {1, "-100", "R1 が 0 以下 です  訂正して下さい"},
        {4, "0", "Step が 0 です  訂正して下さい"},
        {7, "0", "Step が 0 です  訂正して下さい"},
        {5, "0", "Retio_L2 の Min が 0 以下 です  訂正して下さい"},
        {5, "-0.5", "Retio_L2 の Min が 0 以下 です  訂正して下さい"},
        {1, "1E+30", "この数値では 計算できません  数値を 見直して下さい"},
    };
    // Puts one good figure on the window first, so each refusal can be checked against its count
    // and texts.
    rows({"1000", "1.15", "1.15", "0.05", "1", "1", "0.05"});
    click("cmdCalc");
    const std::string figure = page_queries::textsJoined(Form1);
    // The empty first entry lets the box number, which starts at 1, serve as the index.
    const std::string good[] = {"", "1000", "1.15", "1.15", "0.05", "1", "1", "0.05"};
    for (const Case& c : cases) {
        services().boxes.clear();
        row(c.row, c.typed);
        ASSERT_EQ(prompts().size(), 1u) << c.row << " " << c.typed;
        EXPECT_EQ(prompts()[0], c.message);
        EXPECT_EQ(focus(), &ctl("txtInp", c.row));
        EXPECT_EQ(Figure_Count, 1);
        EXPECT_EQ(page_queries::textsJoined(Form1), figure);
        // Entering the good value again must add no prompt, so the count is still the single
        // refusal.
        row(c.row, good[c.row]);
        EXPECT_EQ(prompts().size(), 1u);
    }
}

TEST_F(DemoWindowTest, PrintingLeavesTheResultBoxesOffThePageOnly) {
    menu(2);
    // Emptied so that entry 0 is the print made by the next menu call.
    services().printed.clear();
    menu(5);
    ASSERT_EQ(services().printed.size(), 1u);
    const std::string& dump = services().printed[0].dump;
    for (const char* name : {"txtL1_R1", "txtRetio_L2", "txtH_St", "txmR1_Lw", "txmR2_R1", "txmH_St"}) {
        // The spaces around the name match it as a whole word in the dump. The visibility check
        // after it shows that printing put the box back on the window.
        EXPECT_EQ(dump.find(std::string(" ") + name + " "), std::string::npos) << name;
        EXPECT_TRUE(ctl(name).visible()) << name;
    }
    EXPECT_NE(dump.find(" txtN "), std::string::npos);
}

TEST_F(DemoWindowTest, ReadMeDrawsTheThreeSampleLinkagesAtScaleOne) {
    // The study runs first and sets its own drawing scale, so the check for 1 shows that the
    // read-me page sets the scale itself.
    menu(2);
    menu(4);
    pm::Page& page = fw::Form_Read_Me;
    EXPECT_EQ(drawing::Ko, 1);
    // A small red circle at every tracer position: 11 + 11 + 21.
    auto isTracerMark = [](const pm::Primitive& p) { return std::fabs(p.radius - 0.5) < 1e-6 && p.colour == kRed; };
    // Marks are counted among arcs and circles alike, so the total holds whichever kind a full
    // turn is recorded as.
    int tracerMarks = 0;
    for (const auto& p : page_queries::drawn(page, Kind::Arc)) tracerMarks += isTracerMark(p);
    for (const auto& p : page_queries::drawn(page, Kind::Circle)) tracerMarks += isTracerMark(p);
    EXPECT_EQ(tracerMarks, 43);
    EXPECT_EQ(page_queries::textCount(page, "Velkandro の 近似直線運動機構"), 2);
    EXPECT_TRUE(page_queries::hasText(page, "この奇跡を利用して、移積装置が出来ます"));
    // The exact form: every tracer mark on the horizontal through its pivot
    // (page y 184 - 115 = 69).
    for (const auto& p : page_queries::drawn(page, Kind::Arc))
        if (isTracerMark(p) && p.x1 < 100) {
            // With R1 = L1 = L2 the tracer lies as far below the crank pin as the pin is above the
            // pivot, so the heights cancel. The limit of 100 separates this sample, reaching x =
            // 98.6 at most, from the others, which start at 105.
            EXPECT_NEAR(p.y1, 69, 1e-3);
        }
    click(page, "mnu_Form_Read_Me", 1);
}

TEST_F(DemoWindowTest, OnePositionDrawsTheCrankAndTheCoupler) {
    Form1.cls();
    drawing::Ko = 1;
    drawing::Xoo = drawing::Yoo = drawing::Aoo = 0;
    const slider_line_study::Linkage link{.R1 = 20, .L1 = 20, .L2 = 20, .pivot = {60, 115}};
    // Page y is 184 minus the drawing's y: the pivot at 115 lands on 69, the crank pin at 135 on
    // 49 and the slider at 155 on 29.
    Slider_Draw(link, 90);
    // Crank straight up from the pivot, coupler from the slider 40 above
    // the pivot down through the crank pin to the pivot's height.
    EXPECT_EQ(page_queries::linesBetween(Form1, 60, 69, 60, 49).size(), 1u);
    EXPECT_EQ(page_queries::linesBetween(Form1, 60, 29, 60, 69, 1e-2).size(), 1u);
}

TEST_F(DemoWindowTest, PDDoesNothingAndReInputEmptiesTheWindow) {
    menu(2);
    // Counted after a study, so an entry that cleared or drew anything would normally change the
    // number.
    const int drawnBefore = primitives();
    menu(8);
    EXPECT_EQ(primitives(), drawnBefore);
    menu(1);
    EXPECT_EQ(primitives(), 0);
    EXPECT_EQ(ctl("txtInp", 3).text(), "");
    EXPECT_FALSE(ctl("txtH_St").visible());
    EXPECT_EQ(focus(), &ctl("txtInp", 1));
}

}  // namespace
