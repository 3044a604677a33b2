// The sizing, the input rows, the graph steps and the hidden handlers,
// driven as a user drives them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "flat_lever_sizer.h"
#include "fw/number_text.h"
#include "fw/read_me.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "graphs/graph_pages.h"
#include "page_queries.h"
#include "pm/user_input.h"
#include "svc/headless.h"

namespace {

using namespace flat_lever_sizer;

// Drives the window through its controls, with the headless services recording message boxes in
// place of showing them. The helpers find a control by name and index, then click it or type into
// it, so the tests run through the same handlers as a user's actions.
class LeverTest : public ::testing::Test {
protected:
    void SetUp() override { Form1.show(); }

    // An index of -1 is used for controls that are not part of a numbered group.
    pm::Control& ctl(pm::Page& page, std::string_view name, int index = -1) {
        pm::Control* c = page.find(name, index);
        EXPECT_NE(c, nullptr) << name << "(" << index << ")";
        return *c;
    }
    void click(pm::Page& page, std::string_view name, int index = -1) { pm::user::click(ctl(page, name, index)); }
    void menuEntry(int n) { click(Form1, "mnu_Form1", n); }
    // Empties the box before typing, so the new text does not join what is already there, then
    // presses Enter to run the row's checks.
    void row(int i, const std::string& text) {
        pm::Control& box = ctl(Form1, "txtInp", i);
        box.setText("");
        pm::user::type(box, text);
        pm::user::key(box, pm::kKeyEnter);
    }
    svc::HeadlessServices& services() { return static_cast<svc::HeadlessServices&>(svc::services()); }
};

// Columns 2 and 3 of O_ hold unrounded heights, unlike column 4, so the tests round them before
// comparing.
float round1(float x) { return std::round(x * 10) / 10; }

// Tmin is Sqr(12) * 700 / 250 = 9.70, so 9 mm is skipped and 12 mm is the first of the 14
// thicknesses left. Strength asks for 111.8 mm and deflection for 105.3 mm; the larger is
// returned, and it is within 12.5 * 12 = 150 mm.
TEST_F(LeverTest, DefaultsNeedTwelveMillimetresAndListFourteenThicknesses) {
    float w = 500, l = 700, sa = 14, dr = 300, lam = 250;
    EXPECT_FLOAT_EQ(fw::Pround(requiredThickness(l, lam), 2), 9.70f);
    EXPECT_FLOAT_EQ(H_Arm_1(w, l, sa, dr, lam), 111.8f);
    ASSERT_EQ(fw::Ri_MAX, 14);
    EXPECT_FLOAT_EQ(fw::O_(1, 1), 12);
    EXPECT_FLOAT_EQ(round1(fw::O_(1, 2)), 111.8f);
    EXPECT_FLOAT_EQ(round1(fw::O_(1, 3)), 105.3f);
    EXPECT_FLOAT_EQ(fw::O_(14, 1), 90);
}

// The standard values must also come back through the reference parameters, because Calc passes
// its global inputs and the graph reads Lam afterwards.
TEST_F(LeverTest, ZeroAllowancesTakeTheirStandardValues) {
    float w = 500, l = 700, sa = 0, dr = 0, lam = 0;
    EXPECT_FLOAT_EQ(H_Arm_1(w, l, sa, dr, lam), 111.8f);
    EXPECT_EQ(sa, 14);
    EXPECT_EQ(dr, 300);
    EXPECT_EQ(lam, 250);
}

TEST_F(LeverTest, EdgesOfAcceptance) {
    // A thickness equal to Tmin is taken: Lam chosen so that Tmin is 12.
    float w = 500, l = 700, sa = 14, dr = 300, lam = static_cast<float>(std::sqrt(12.0) * 700 / 12);
    H_Arm_1(w, l, sa, dr, lam);
    EXPECT_FLOAT_EQ(fw::O_(1, 1), 12);
    // A load no plate carries within H <= 12.5 T: its message, no rows.
    float heavy = 1e9f, sa2 = 14, dr2 = 300, lam2 = 250, l2 = 700;
    // Even T 90 would need about 57,735 mm for strength, against a limit of 12.5 * 90 = 1125 mm.
    EXPECT_EQ(H_Arm_1(heavy, l2, sa2, dr2, lam2), 0);
    EXPECT_EQ(fw::Ri_MAX, 0);
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].prompt, "該当する板厚はありません。");
    EXPECT_EQ(services().boxes[0].title, "Function H_Arm_1");
}

TEST_F(LeverTest, SampleCalculatesAndTheGraphStepsEndWhereTheSlendernessAllows) {
    menuEntry(2);
    EXPECT_TRUE(page_queries::hasText(Form1, " 111.8 "));
    EXPECT_TRUE(ctl(Form1, "cmdGraph").visible());
    EXPECT_EQ(fw::nCALC, 1);
    click(Form1, "cmdGraph");
    EXPECT_EQ(fw::PubObj, &graphs::Form_Graph);
    // Each end is T * 250 / Sqr(12) rounded to a whole millimetre: 3.2 gives 230.9, so 231. The
    // label keeps the full 2021 of T 28 although its step is drawn only to the end of the length
    // axis.
    const int ends[] = {231, 325, 433, 650, 866, 1155, 1371, 1588, 1804, 2021};
    const float thicknesses[] = {3.2f, 4.5f, 6, 9, 12, 16, 19, 22, 25, 28};
    for (int k = 0; k < 10; ++k) {
        const std::string label = "T " + fw::NumTextSigned(thicknesses[k]) + "    L " + fw::NumTextSigned(ends[k]);
        EXPECT_TRUE(page_queries::hasTextContaining(graphs::Form_Graph, label)) << label;
    }
    // T 28 already reaches 2000 mm, which ends the stair, so the next thickness gets no label.
    EXPECT_FALSE(page_queries::hasTextContaining(graphs::Form_Graph, "T  32"));
    // Closing the graph page must hand PubObj back, or later drawing would go to the graph.
    click(graphs::Form_Graph, "mnu_graph_frm", 1);
    EXPECT_EQ(fw::PubObj, &Form1);
}

TEST_F(LeverTest, SampleTwoFillsAndWaitsThenEnterShowsTheCalculateGuide) {
    menuEntry(3);
    // The default is padded on the left to eight characters.
    EXPECT_EQ(ctl(Form1, "txtInp", 1).text(), "     500");
    EXPECT_TRUE(ctl(Form1, "cmdCalc").visible());
    EXPECT_EQ(fw::nCALC, 0);
    // All rows are filled but nCALC is still 0, so Enter shows the guide and does not calculate.
    row(5, "250");
    EXPECT_EQ(fw::nCALC, 0);
    EXPECT_EQ(ctl(Form1, "lblSousa", 1).text(), "変更がなければ 計算 を ｸﾘｯｸして下さい");
    click(Form1, "cmdCalc");
    EXPECT_EQ(fw::nCALC, 1);
    // Once calculated, Enter on a filled form calculates again.
    row(1, "600");
    EXPECT_EQ(fw::nCALC, 2);
    EXPECT_EQ(W, 600);
}

// The box title tells the two outcomes apart: "Sub Inp_NG" is a refusal, "txtInp_KeyPress" the
// question about an unusual value. Zero is refused for the load and the length but taken silently
// as a stress, where it stands for the standard 14.
TEST_F(LeverTest, RowsRefuseWhatNoArmHasAndAskAboutTheUnusual) {
    struct Case {
        int row;
        const char* text;
        const char* box;  // title of the box shown, "" for none
    };
    // clang-format off
    const Case cases[] = {
        {1, "0",    "Sub Inp_NG"}, {1, "-5", "Sub Inp_NG"}, {2, "0", "Sub Inp_NG"},
        {3, "-14",  "Sub Inp_NG"}, {4, "-1", "Sub Inp_NG"}, {5, "-250", "Sub Inp_NG"},
        {1, "50",   "txtInp_KeyPress"}, {2, "3000", "txtInp_KeyPress"}, {3, "20", "txtInp_KeyPress"},
        {4, "600",  "txtInp_KeyPress"}, {5, "0.5", "txtInp_KeyPress"},
        {3, "0", ""}, {1, "500", ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " " + c.text);
        // Boxes pile up across the cases, so the list is emptied for the count of one to hold per
        // case.
        services().boxes.clear();
        row(c.row, c.text);
        if (*c.box) {
            ASSERT_EQ(services().boxes.size(), 1u);
            EXPECT_EQ(services().boxes[0].title, c.box);
        } else {
            EXPECT_TRUE(services().boxes.empty());
        }
    }
}

TEST_F(LeverTest, CalculateRefusesAValueTypedWithoutEnter) {
    menuEntry(3);
    // Setting the text directly skips the Enter check, so only the loop at the start of Calc can
    // catch the negative length.
    ctl(Form1, "txtInp", 2).setText("-700");
    click(Form1, "cmdCalc");
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].title, "Sub Inp_NG");
    // The counter is raised at the end of Calc, so a refused click must leave it at 0.
    EXPECT_EQ(fw::nCALC, 0);
}

TEST_F(LeverTest, HiddenHandlersPauseDisplayTimeAndAdopt) {
    click(Form1, "mnu_Form1", 2);
    pm::Control& pause = ctl(Form1, "cmdPause");
    // Calc hides the pause button when it finishes, so the test shows it again before clicking.
    pause.setVisible(true);
    click(Form1, "cmdPause");
    EXPECT_EQ(fw::Pause_On, 1);
    EXPECT_EQ(pause.text(), "Puase 解除");
    click(Form1, "cmdPause");
    EXPECT_EQ(fw::Pause_On, 0);
    EXPECT_EQ(pause.text(), "Puase");
    ctl(Form1, "fraWait").setVisible(true);
    click(Form1, "optWait", 4);
    EXPECT_EQ(T_Wait, 3);
    EXPECT_EQ(ctl(Form1, "lblPause").text(), "表示時間  3(sec)");
    // Row 2 is T 16, whose strength height Sqr(9375) = 96.8 exceeds the 95.6 from deflection. The
    // text check confirms that the table is on the page after being printed again.
    Adopt(2);
    EXPECT_EQ(fw::I_Use, 2);
    EXPECT_TRUE(page_queries::hasText(Form1, " 96.8 "));
}

TEST_F(LeverTest, ReadMeIsThePlaceholderPage) {
    menuEntry(4);
    EXPECT_EQ(fw::PubObj, &fw::Form_Read_Me);
    EXPECT_TRUE(page_queries::hasText(fw::Form_Read_Me, "Read_Me にプログラムがない  プログラム を 記述して下さい"));
    click(fw::Form_Read_Me, "mnu_Form_Read_Me", 1);
    menuEntry(1);
    // Entry 1 clears the drawing as well as the rows, so nothing may remain in the display list.
    EXPECT_TRUE(Form1.displayList().empty());
    EXPECT_EQ(ctl(Form1, "txtInp", 1).text(), "");
    // Under the headless services, ending the program arrives as an exception the test can catch.
    EXPECT_THROW(menuEntry(6), svc::ProgramEnded);
}

}  // namespace
