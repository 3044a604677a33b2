// The coaxial body window, driven as a user drives it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "coaxial_disc_stack.h"
#include "fw/read_me.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "pm/text_metrics.h"
#include "svc/headless.h"
#include "swivel_inertia/materials.h"
#include "window_fixture.h"

namespace {

using namespace coaxial_disc_stack;

class CoaxialTest : public WindowFixture {
protected:
    CoaxialTest() : WindowFixture(Form1) {}

    // One part typed into the four rows emptied first (the material chosen
    // before): the rows keep the last part's values, and an Enter with all
    // four filled appends.
    void part(const std::string& x, const std::string& D, const std::string& d, const std::string& L) {
        for (int i = 1; i <= 4; ++i) ctl("txtInp_E", i).setText("");
        enter("txtInp_E", 1, x);
        enter("txtInp_E", 2, D);
        enter("txtInp_E", 3, d);
        enter("txtInp_E", 4, L);
    }
    const pm::Primitive* cell(const std::string& text) { return page_queries::textNamed(Form1, " " + text + " "); }
};

// The second example: the masses and J of its four parts, the GD^2 total of
// the worked answer beside it, and row 2 (the largest J) in red.
TEST_F(CoaxialTest, Sample2ReproducesTheWorkedAnswers) {
    menu(3);
    ASSERT_EQ(Parts, 4);
    const float masses[] = {.116f, 3.39f, .275f, .74f};
    const float inertias[] = {9.03e-6f, .00106f, 6.95e-5f, .000163f};
    float gd2 = 0;
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FLOAT_EQ(fw::E_(i, 6), masses[i - 1]) << i;
        EXPECT_FLOAT_EQ(fw::E_(i, 7), inertias[i - 1]) << i;
        gd2 += 4 * fw::E_(i, 7);
    }
    EXPECT_NEAR(gd2, .00521, 5e-6);
    EXPECT_NEAR(fw::O_(5, 8), .00521, 5e-6);
    const pm::Primitive* red = cell("3.39");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->colour, fw::table_print::codeColour(1));
    EXPECT_EQ(cell(".116")->colour, fw::table_print::codeColour(0));
    EXPECT_TRUE(page_queries::hasText(Form1, "軸全体              　GD^2 = 0.00521 "));
}

// The first example: the tube has the largest J and is red; the plate at
// 540 with L -10 counts with L 10 and is drawn from 530 to 540.
TEST_F(CoaxialTest, SampleMarksTheTubeAndDrawsThePlateLeftOfItsX) {
    menu(2);
    ASSERT_EQ(Parts, 6);
    EXPECT_FLOAT_EQ(fw::E_(4, 7), .0133f);
    for (int i = 1; i <= 6; ++i) EXPECT_LE(fw::E_(i, 7), fw::E_(4, 7)) << i;
    EXPECT_EQ(cell(".0133")->colour, fw::table_print::codeColour(1));
    EXPECT_EQ(fw::E_(6, 6), fw::E_(5, 6));
    EXPECT_TRUE(page_queries::hasText(Form1, "Scale = 1/7.24"));
    // X = 0 at page x 60: the plate's walls span 530 to 540 at 1/7.24.
    const double left = 60 + 530 / 7.24, right = 60 + 540 / 7.24;
    EXPECT_FALSE(page_queries::linesBetween(Form1, left, 136.93, right, 136.93, .01).empty());
    EXPECT_FALSE(page_queries::linesBetween(Form1, left, 132.78, left, 136.93, .01).empty());
}

// Every part against the closed form J = m (D^2 + d^2) / 8, metres.
TEST_F(CoaxialTest, InertiaAgreesWithTheClosedForm) {
    menu(2);
    for (int i = 1; i <= Parts; ++i) {
        const double D = fw::E_(i, 2) / 1000, d = fw::E_(i, 3) / 1000, L = std::fabs(fw::E_(i, 4)) / 1000;
        const double m = 7850 * 3.14159265358979 / 4 * (D * D - d * d) * L;
        EXPECT_NEAR(fw::E_(i, 6), m, m * 5e-3) << i;
        EXPECT_NEAR(fw::E_(i, 7), m * (D * D + d * d) / 8, m * (D * D + d * d) / 8 * 5e-3) << i;
    }
}

// GD^2 = 4 J rounded once from J as computed, and the totals summed from
// the computed values: a tube D 100 / d 90 / L 500 has J = .013252 (shown
// .0133), so four times the shown J would read .0532 for .0530.
TEST_F(CoaxialTest, GdSquaredAndTotalsComeFromTheComputedJ) {
    click("optZ", 1);
    part("0", "100", "90", "500");
    part("500", "60", "0", "80");
    click("cmdCalc");
    ASSERT_EQ(Parts, 2);
    const double pi = 3.14159265358979;
    const double m1 = 7850 * pi / 4 * (.1 * .1 - .09 * .09) * .5, J1 = m1 * (.1 * .1 + .09 * .09) / 8;
    const double m2 = 7850 * pi / 4 * (.06 * .06) * .08, J2 = m2 * (.06 * .06) / 8;
    EXPECT_FLOAT_EQ(fw::E_(1, 7), .0133f);
    EXPECT_FLOAT_EQ(fw::O_(1, 8), .053f);
    EXPECT_FLOAT_EQ(fw::O_(2, 8), fw::Pround_Sig(4 * J2, 3));
    EXPECT_NEAR(fw::O_(3, 6), m1 + m2, (m1 + m2) * 1e-6);
    EXPECT_NEAR(fw::O_(3, 7), J1 + J2, (J1 + J2) * 1e-6);
    EXPECT_NEAR(fw::O_(3, 8), 4 * (J1 + J2), 4 * (J1 + J2) * 1e-6);
}

TEST_F(CoaxialTest, TypedPartsAreListedAndDeletedOnes) {
    click("optZ", 1);
    part("0", "100", "0", "20");
    ASSERT_EQ(Parts, 1);
    EXPECT_TRUE(ctl("cmdCalc").visible());
    // Deleting before any calculation: the guidance of a completed entry.
    part("20", "50", "10", "-30");
    ASSERT_EQ(Parts, 2);
    cutPart(1);
    ASSERT_EQ(Parts, 1);
    EXPECT_EQ(fw::E_(1, 1), 20);
    EXPECT_EQ(fw::E_(1, 4), -30);
    EXPECT_TRUE(ctl("cmdCalc").visible());
    EXPECT_EQ(guidance(1, 2), (std::vector<std::string>{" X 左端位置 を 入力して下さい",
                                                        "変更,削除,追加 がなければ 計算 を ｸﾘｯｸして下さい"}));
    // After a calculation a deletion calculates again.
    part("0", "100", "0", "20");
    click("cmdCalc");
    EXPECT_EQ(fw::nCALC, 1);
    click("optCut", 1);
    EXPECT_EQ(fw::nCALC, 2);
    ASSERT_EQ(Parts, 1);
    EXPECT_FLOAT_EQ(fw::E_(1, 6), 1.23f);
    // The only part deleted: the window starts afresh.
    click("optCut", 1);
    EXPECT_EQ(Parts, 0);
    EXPECT_EQ(fw::nCALC, 0);
    EXPECT_EQ(Gravity, -2);
    EXPECT_FALSE(ctl("cmdCalc").visible());
}

// Bad values are refused with a message and nothing is appended.
TEST_F(CoaxialTest, BadValuesAreRefused) {
    struct Case {
        int row;
        const char* text;
        const char* prompt;
    };
    // clang-format off
    const Case cases[] = {
        {2, "0",   " D 外径 = 0 です\r\r適正値を入力して下さい"},
        {2, "-5",  " D 外径 =  -5  です\r\r適正値を入力して下さい"},
        {3, "-1",  " d 内径 =  -1  です\r\r適正値を入力して下さい"},
        {3, "60",  " d 内径 は D 外径 より 小さくして下さい\r\r適正値を入力して下さい"},
        {3, "50",  " d 内径 は D 外径 より 小さくして下さい\r\r適正値を入力して下さい"},
        {4, "0",   " 長さ or 板厚 = 0 です\r\r適正値を入力して下さい"},
    };
    // clang-format on
    click("optZ", 1);
    for (const Case& c : cases) {
        services().boxes.clear();
        for (int i = 1; i <= 4; ++i) ctl("txtInp_E", i).setText("");
        enter("txtInp_E", 1, "0");
        if (c.row > 2) enter("txtInp_E", 2, "50");
        if (c.row > 3) enter("txtInp_E", 3, "0");
        enter("txtInp_E", c.row, c.text);
        ASSERT_EQ(services().boxes.size(), 1u) << c.text;
        EXPECT_EQ(services().boxes[0].prompt, c.prompt);
        EXPECT_EQ(services().boxes[0].title, "Sub Inp_NG");
        EXPECT_EQ(focus(), &ctl("txtInp_E", c.row));
        EXPECT_EQ(Parts, 0) << c.text;
    }
    // A row entered before any material is emptied, with the message.
    click("mnu_Form1", 1);
    services().boxes.clear();
    enter("txtInp_E", 1, "10");
    EXPECT_EQ(prompts(), std::vector<std::string>{"部品 材質  を 指定して下さい"});
    EXPECT_EQ(ctl("txtInp_E", 1).text(), "");
}

// Every value a row takes shows whole in its box: 8 digits and a sign at
// the box's own size, E notation written smaller; an emptied box takes the
// next value at its own size again.
TEST_F(CoaxialTest, LongValuesShowWholeInTheirBoxes) {
    struct Case {
        const char* typed;
        const char* shown;
        bool ownSize;
    };
    const Case cases[] = {
        {"-9999999", "-9999999", true},
        {"12345678", " 1.234568E+07", false},
        {"99999999", " 1E+08", true},
        {"0.001", "       0.001", true},
    };
    click("optZ", 1);
    const double ownSize = ctl("txtInp_E", 1).font().size;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ctl("txtInp_E", 1).setText("");
        enter("txtInp_E", 1, c.typed);
        const pm::Control& box = ctl("txtInp_E", 1);
        ASSERT_EQ(box.text(), c.shown);
        const std::string digits = box.text().substr(box.text().find_first_not_of(' '));
        EXPECT_LE(pm::textWidth(digits, box.font().size), box.width() - 1.5);
        EXPECT_EQ(box.font().size == ownSize, c.ownSize);
    }
    click("mnu_Form1", 1);
    EXPECT_EQ(ctl("txtInp_E", 1).font().size, ownSize);
}

TEST_F(CoaxialTest, TheFiftyFirstPartIsRefused) {
    click("optZ", 1);
    for (int k = 1; k <= swivel_inertia::kMaxParts; ++k) part(std::to_string(k), "20", "0", "5");
    ASSERT_EQ(Parts, swivel_inertia::kMaxParts);
    services().boxes.clear();
    part("60", "20", "0", "5");
    EXPECT_EQ(Parts, swivel_inertia::kMaxParts);
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].prompt, "部品 は 50 個 まで です\r\r追加できません");
    // The table in pages of 8: the delete mark of the last part on the last.
    click("cmdCalc");
    EXPECT_TRUE(ctl("optCut", 1).visible());
    EXPECT_FALSE(ctl("optCut", 50).visible());
    EXPECT_EQ(ctl("fraPrint").text(), "結果表示  1 /7 ﾍﾟ-ｼﾞ");
    for (int page = 2; page <= 7; ++page) click("optPrint", 2);
    EXPECT_EQ(ctl("fraPrint").text(), "結果表示  7 /7 ﾍﾟ-ｼﾞ");
    EXPECT_FALSE(ctl("optPrint", 2).visible());
    EXPECT_TRUE(ctl("optCut", 50).visible());
    EXPECT_FALSE(ctl("optCut", 1).visible());
}

TEST_F(CoaxialTest, TypedSpecificGravityIsAskedAboutOutsideItsRange) {
    click("optZ", 14);
    EXPECT_EQ(focus(), &ctl("txtEw"));
    services().answers.push_back(svc::kAnswerCancel);
    enter("txtEw", -1, "12");
    EXPECT_EQ(prompts(), std::vector<std::string>{"比重 = 12 でも  OK ?"});
    EXPECT_EQ(focus(), &ctl("txtEw"));
    enter("txtEw", -1, "0");
    EXPECT_EQ(services().boxes.back().prompt, "比重 = 0");
    enter("txtEw", -1, "2.5");
    EXPECT_EQ(Gravity, 2.5f);
    EXPECT_EQ(focus(), &ctl("txtInp_E", 1));
    part("0", "40", "20", "10");
    EXPECT_EQ(fw::E_(1, 5), 2.5f);
}

// The read-me page: its seven parts drawn without a calculation, the
// leaders to parts (1) to (6) and the GD^2 rule.
TEST_F(CoaxialTest, ReadMeDrawsItsOwnListUncalculated) {
    menu(4);
    ASSERT_EQ(fw::PubObj, &fw::Form_Read_Me);
    EXPECT_EQ(Parts, 7);
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(fw::E_(i, 6), 0) << i;
    EXPECT_EQ(fw::E_(4, 2), 150);
    EXPECT_TRUE(page_queries::hasText(fw::Form_Read_Me, "coaxial_disc_stack の 計算。"));
    EXPECT_TRUE(page_queries::hasText(fw::Form_Read_Me, "GD^2 = 4 * J"));
    for (const char* leader : {"(1)", "(2)", "(3)", "(4)", "(5)", "(6)"})
        EXPECT_TRUE(page_queries::hasText(fw::Form_Read_Me, leader)) << leader;
    EXPECT_TRUE(page_queries::hasText(fw::Form_Read_Me, "Scale = 1/9.05"));
}

TEST_F(CoaxialTest, UnknownGuideKeyIsReported) {
    Sousa("Z_15");
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].prompt, "Z_15 の 文字が ない");
    EXPECT_EQ(services().boxes[0].title, "Sub Sousa");
}

}  // namespace
