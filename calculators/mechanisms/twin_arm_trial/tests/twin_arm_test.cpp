// twin_arm_trial: the arm table against the closed forms, the rows and
// their checks, the animation and its wait bar, the adopt click.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/form2.h"
#include "fw/read_me.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/trig.h"
#include "fw/waiting.h"
#include "page_queries.h"
#include "twin_arm_trial.h"
#include "window_fixture.h"

namespace {

namespace names = fw::names;
namespace twin = twin_arm_trial;
using Kind = pm::Primitive::Kind;

// cmdDraw_Click steps from 0 to 72 inclusive at 2.5 degrees, so the last frame is at 180 degrees.
constexpr int kAnimationFrames = 73;

// Drives the real Form1 through its controls; the table tests above the window tests need no
// window and use plain TEST.
class TwinArmWindow : public WindowFixture {
protected:
    TwinArmWindow() : WindowFixture(twin::Form1) {}

    // The padding blanks are kept, so comparisons also check how the numbers are aligned.
    std::vector<std::string> rowTexts() {
        std::vector<std::string> out;
        for (int i = 1; i <= twin::kRows; ++i) out.push_back(ctl(names::txtInp, i).text());
        return out;
    }
    // Runs the action when the n-th wait from now begins. Waits are counted from this call, so set
    // it after any earlier animation. The hook stays in place until onWaitBegin is replaced or
    // cleared.
    void atWait(long n, std::function<void()> action) {
        const long from = services().waits();
        services().onWaitBegin = [n, from, action = std::move(action)](long w) {
            if (w - from == n) action();
        };
    }
};

TEST(TwinArmTable, SampleAgainstTheClosedForms) {
    // Load 10 kg, stroke 100 mm, 5 s: Lr 25 mm, 36 deg/s.
    const float w = twin::armTable(10, 100, 5);
    // 180 degrees in 5 s.
    EXPECT_FLOAT_EQ(w, 36);
    // Angles 0 to 180 in steps of 10 give 19 rows; armTable also stores that count in R_(0, 0).
    ASSERT_EQ(fw::Ri_MAX, 19);
    EXPECT_EQ(fw::R_(0, 0), 19);
    // Far end x = 2 Lr cos a: speed -2 Lr w sin a, acceleration -2 Lr w^2 cos a.
    const double Lr = 25, omega = 36 * M_PI / 180;
    const auto speed = [&](double a) { return -2 * Lr * omega * fw::SinD(a) / 1000; };
    const auto acceleration = [&](double a) { return -2 * Lr * omega * omega * fw::CosD(a) / 1000 / 9.8; };
    // 50 mm * 0.6283^2 = 19.74 mm/s^2, which is 0.002014 g and rounds to 0.00201 at three figures;
    // times 10 kg it gives the load 0.0201.
    EXPECT_FLOAT_EQ(fw::R_(1, 2), -0.00201f);
    EXPECT_FLOAT_EQ(fw::R_(1, 3), -0.0201f);
    EXPECT_NEAR(fw::R_(1, 2), acceleration(0), 0.00001);
    // The samples here are at 0, 0.5 and 1 degree, so the mean speed belongs to 0.5 degrees: about
    // -0.00027 m/s, just inside the tolerance.
    EXPECT_NEAR(fw::R_(1, 1), 0, 0.0003) << "one-sided at 0 degrees";
    EXPECT_FLOAT_EQ(fw::R_(10, 0), 90);
    EXPECT_FLOAT_EQ(fw::R_(10, 1), -0.0314f);
    EXPECT_NEAR(fw::R_(10, 1), speed(90), 0.0001);
    EXPECT_NEAR(fw::R_(10, 2), 0, 1e-6);
    // Every row inside the ends against the closed forms.
    for (int k = 2; k <= 18; ++k) {
        const double a = 10.0 * (k - 1);
        EXPECT_NEAR(fw::R_(k, 1), speed(a), 0.0001) << a;
        EXPECT_NEAR(fw::R_(k, 2), acceleration(a), 0.00002) << a;
        // Load and acceleration are rounded separately to three figures, so ten times the rounded
        // acceleration may miss the rounded load by a little.
        EXPECT_NEAR(fw::R_(k, 3), 10 * fw::R_(k, 2), 0.0002) << a;
    }
    // The torque: about 0 at 0, 90 and 180 degrees, largest near 45 and 135.
    for (int k : {1, 10, 19}) EXPECT_NEAR(fw::R_(k, 4), 0, 1e-6) << k;
    // Row 5 is 40 degrees: load -0.0154 kgf * sin 40 * 0.05 m = -0.0005. Row 15, at 140 degrees,
    // has the opposite sign, hence the absolute values.
    EXPECT_NEAR(std::fabs(fw::R_(5, 4)), 0.0005, 0.00002);
    EXPECT_NEAR(std::fabs(fw::R_(15, 4)), 0.0005, 0.00002);
}

TEST(TwinArmTable, ArmPointsIntoE) {
    const twin::Arms arms{115, 148, 25};
    const twin::ArmPoints p = twin::Arm_XY(arms, 60, 2);
    EXPECT_NEAR(p.jx, 127.5, 1e-9);
    EXPECT_NEAR(p.ex, 140, 1e-9);
    // An exact comparison holds because the far end's y is copied from y0 without arithmetic.
    EXPECT_DOUBLE_EQ(p.ey, 148);
    const float expected[] = {60, -60, 127.5f, 148 + 25 * std::sqrt(3.0f) / 2, 140, 148};
    for (int j = 1; j <= 6; ++j) EXPECT_NEAR(fw::E_(2, j), expected[j - 1], 1e-4) << j;
    // Column 9 is the x of the second arm's midpoint.
    EXPECT_NEAR(fw::E_(2, 9), (127.5 + 140) / 2, 1e-4);
}

TEST_F(TwinArmWindow, StartsEmptyWithTheCaptionOfFourBlanks) {
    EXPECT_EQ(twin::Form1.caption(), "    R.Kasumi    twin_arm_trial の Form1    ﾃｽﾄ ﾌﾟﾛｸﾞﾗﾑ    (重力 単位)");
    EXPECT_EQ(fw::Pro_Date, "");
    EXPECT_EQ(focus(), &ctl(names::txtInp, 1));
    EXPECT_FALSE(ctl(names::cmdCalc).visible());
    EXPECT_FALSE(ctl("vscT_Wait").visible());
    // Form_Reset writes the bar's max() / 10 into label 1 and min() / 10 into label 2, so the bar
    // runs from 10 at its minimum end to 0 at its maximum.
    EXPECT_EQ(ctl(names::lblT_Wait, 1).text(), "0");
    EXPECT_EQ(ctl(names::lblT_Wait, 2).text(), "1");
    EXPECT_EQ(guidance(1, 3)[0], "負荷 を 入力して下さい");
}

TEST_F(TwinArmWindow, RowChecksRefuseAskOrTake) {
    struct Case {
        int row;
        std::string text;
        int boxes;     // message boxes shown
        bool movesOn;  // the focus leaves the row
        std::string kept;
    };
    // Refused values keep the focus in the row; questioned ones move on because no Cancel is
    // queued. The text "abc" reads as 0 and is refused like it. Kept texts have three leading
    // blanks dropped, so 1500 becomes " 1500".
    const Case cases[] = {
        {1, "0", 1, false, "    0"},   {1, "-3", 1, false, "   -3"},   {1, "0.5", 1, true, "    0.5"},
        {2, "1500", 1, true, " 1500"}, {3, "20000", 1, true, "20000"}, {4, "101", 1, true, "  101"},
        {5, "50", 0, true, "   50"},   {2, "250", 0, true, "  250"},   {1, "abc", 1, false, "    0"},
    };
    for (const Case& c : cases) {
        // The reset empties the rows and sets nCALC to 0, so no case inherits a value or
        // recalculates.
        menu(1);
        services().boxes.clear();
        row(c.row, c.text);
        EXPECT_EQ(static_cast<int>(services().boxes.size()), c.boxes) << c.row << " " << c.text;
        EXPECT_EQ(ctl(names::txtInp, c.row).text(), c.kept) << c.row << " " << c.text;
        EXPECT_EQ(focus() != &ctl(names::txtInp, c.row), c.movesOn) << c.row << " " << c.text;
    }
    // Cancel keeps the focus in the row.
    menu(1);
    // The answer is queued first because the question is asked inside row().
    services().answers.push_back(svc::kAnswerCancel);
    row(1, "0.5");
    EXPECT_EQ(focus(), &ctl(names::txtInp, 1));
    EXPECT_EQ(prompts().back(), " 負荷 = .5 でも  OK ?");
}

TEST_F(TwinArmWindow, EnterOnEmptyRowsTakesTheDefaultsThenOffersCalc) {
    // After the fifth Enter no row is empty, and with nCALC still 0 Inp_Chk_Next offers the button
    // instead of calculating.
    rows({"", "", "", "", ""});
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"   10", "  100", "    5", "    5", "    5"}));
    EXPECT_TRUE(ctl(names::cmdCalc).visible());
    click(names::cmdCalc);
    EXPECT_EQ(fw::Ri_MAX, 19);
    EXPECT_TRUE(ctl(names::cmdDraw).visible());
    EXPECT_FALSE(ctl(names::cmdCalc).visible());
    // After a calculation a confirmed row recalculates at once.
    row(2, "200");
    // Twice the stroke doubles Lr from 25 to 50, and with it the speed at 90 degrees, from 0.0314
    // to 0.0628.
    EXPECT_FLOAT_EQ(fw::R_(10, 1), -0.0628f);
    EXPECT_TRUE(page_queries::hasText(twin::Form1, "ｽﾄﾛｰｸ = 200"));
}

// The load graph's tick labels of negative loads ("-.01" .. "-.03") begin
// right of the result table's right rule (x 79.45), not on it.
TEST_F(TwinArmWindow, LoadGraphLabelsStandClearOfTheTable) {
    menu(2);
    // Read after the sample has run, since the columns are fitted to the printed numbers.
    const double rule = fw::Col_X(5);
    int negatives = 0;
    for (const pm::Primitive& p : twin::Form1.displayList())
        if (p.kind == Kind::Text && p.font.size == 9 && p.text.rfind("-.0", 0) == 0 && p.x1 < 100) {
            ++negatives;
            EXPECT_GT(p.x1, rule) << p.text;
        }
    // The count keeps the loop from passing when no label matches the filter.
    EXPECT_EQ(negatives, 3);
}

TEST_F(TwinArmWindow, SampleDrawsSpeedsFigureTableAndGraphs) {
    menu(2);
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"   10", "  100", "    5", "    5", "    5"}));
    EXPECT_TRUE(page_queries::hasText(twin::Form1, "角速度_12 =  36 (deg/sec)"));
    EXPECT_TRUE(page_queries::hasText(twin::Form1, "角速度_23 = -36 (deg/sec)"));
    EXPECT_TRUE(page_queries::hasText(twin::Form1, "ｽﾄﾛｰｸ = 100"));
    EXPECT_TRUE(page_queries::hasText(twin::Form1, "ﾜｰｸ 負荷 (kgf)"));
    EXPECT_TRUE(page_queries::hasText(twin::Form1, "ｱｰﾑ ﾄﾙｸ (kgf*m)"));
    EXPECT_TRUE(page_queries::hasText(twin::Form1, "-.0201 "));
    EXPECT_TRUE(page_queries::hasText(twin::Form1, "-.0314 "));
    EXPECT_EQ(fw::O_(19, 0), 180);
    EXPECT_EQ(guidance(1, 1)[0], "変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか を ｸﾘｯｸして下さい");
    EXPECT_EQ(fw::nCALC, 1);
    // Sample 2 fills the rows and waits for 計算.
    menu(3);
    EXPECT_EQ(rowTexts()[0], "   10");
    // Sample 2 goes through Form_Reset, which zeroes the count and clears the earlier results from
    // the page.
    EXPECT_EQ(fw::nCALC, 0);
    EXPECT_TRUE(ctl(names::cmdCalc).visible());
    EXPECT_FALSE(page_queries::hasText(twin::Form1, "-.0201 "));
}

TEST_F(TwinArmWindow, AValueChangedWithoutEnterIsRefusedByCalc) {
    menu(3);
    // Set without Enter, so the row's own check has not seen the 0 and Calc has to catch it.
    ctl(names::txtInp, 3).setText("0");
    services().boxes.clear();
    click(names::cmdCalc);
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].title, "Sub Inp_NG");
    // Calc clears the page before it checks the rows, so a refusal leaves no older result
    // standing.
    EXPECT_TRUE(page_queries::drawn(twin::Form1, Kind::Text).empty()) << "no result shown";
    EXPECT_FALSE(ctl(names::cmdDraw).visible());
}

TEST_F(TwinArmWindow, AnOverflowingTimeIsReportedNotDrawn) {
    menu(3);
    // 180 / 1.2e-38 is about 1.5e40, beyond the single-precision limit of about 3.4e38, so the
    // angular speed is not finite.
    ctl(names::txtInp, 3).setText("1.2e-38");
    ctl(names::txtInp, 2).setText("1e30");
    services().boxes.clear();
    click(names::cmdCalc);
    ASSERT_FALSE(services().boxes.empty());
    EXPECT_EQ(services().boxes.back().title, "Sub Calc");
    // Calc drops the rows already filled, so the failed table cannot be listed.
    EXPECT_EQ(fw::Ri_MAX, 0);
    EXPECT_FALSE(ctl(names::cmdDraw).visible());
}

TEST_F(TwinArmWindow, AnimationWaitsTheBarsTimeAndZeroRunsWithoutPauses) {
    menu(2);
    EXPECT_FALSE(ctl("vscT_Wait").visible()) << "shown with the animation";
    click(names::cmdDraw);
    EXPECT_FLOAT_EQ(twin::T_Wait, 0.1f) << "the bar's design value";
    pm::user::scrollTo(ctl("vscT_Wait"), 5);
    EXPECT_FLOAT_EQ(twin::T_Wait, 0.5f);
    EXPECT_EQ(ctl(names::lblT_Wait, 0).text(), "0.5");
    const double start = services().elapsed();
    click(names::cmdDraw);
    EXPECT_EQ(twin::animationFrames(), kAnimationFrames);
    // 73 waits of 0.5 s make 36.5 s.
    EXPECT_NEAR(services().elapsed() - start, kAnimationFrames * 0.5, 1);
    EXPECT_TRUE(ctl("vscT_Wait").visible());
    EXPECT_EQ(fw::PubObj, &fw::Form2);

    pm::user::scrollTo(ctl("vscT_Wait"), 0);
    EXPECT_EQ(ctl(names::lblT_Wait, 0).text(), "0");
    const double again = services().elapsed();
    // Taken before the run to show that a zero wait adds no wait rounds, as well as no elapsed
    // time.
    const long waitRounds = services().waitRounds();
    click(names::cmdDraw);
    EXPECT_EQ(twin::animationFrames(), kAnimationFrames);
    EXPECT_DOUBLE_EQ(services().elapsed(), again);
    EXPECT_EQ(services().waitRounds(), waitRounds);
    // The last frame and the seven positions stay on Form2.
    EXPECT_FALSE(page_queries::drawn(fw::Form2, Kind::Line).empty());
}

TEST_F(TwinArmWindow, ABarChangeActsFromTheNextWaitAndACommandEndsTheAnimation) {
    menu(2);
    click(names::cmdDraw);
    pm::user::scrollTo(ctl("vscT_Wait"), 10);
    std::vector<double> began;
    services().onWaitBegin = [&began](long w) {
        began.push_back(services().elapsed());
        // The bar moves during the third wait, so the new 0.2 s is measured between the fourth and
        // fifth waits, clear of the change.
        if (began.size() == 3) pm::user::scrollTo(WindowFixture::ctl(twin::Form1, "vscT_Wait"), 2);
        if (began.size() == 6) pm::user::click(WindowFixture::ctl(twin::Form1, names::mnu_Form1, 2));
        (void)w;
    };
    click(names::cmdDraw);
    // The hook holds a reference to the local vector began, so it is removed before that goes out
    // of scope.
    services().onWaitBegin = nullptr;
    ASSERT_GE(began.size(), 6u);
    EXPECT_NEAR(began[1] - began[0], 1.0, 0.06);
    EXPECT_NEAR(began[4] - began[3], 0.2, 0.06);
    // A frame is counted before its wait, so ending at the sixth wait leaves six.
    EXPECT_EQ(twin::animationFrames(), 6) << "abandoned at its 6th wait";
    // Sample ran after it on Form1.
    EXPECT_EQ(fw::PubObj, &twin::Form1);
    // Sample resets the count to 0 and then calculates once.
    EXPECT_EQ(fw::nCALC, 1);
    EXPECT_TRUE(page_queries::hasText(twin::Form1, "-.0314 "));
}

TEST_F(TwinArmWindow, ACommandDuringAWaitEndsTheAnimationAndRuns) {
    struct Case {
        const char* what;
        std::function<void()> command;
        pm::Page* current;  // the page current afterwards
    };
    const Case cases[] = {
        {"a confirmed row recalculates",
         [] {
             pm::Control& box = WindowFixture::ctl(twin::Form1, names::txtInp, 3);
             box.setText("10");
             pm::user::key(box, pm::kKeyEnter);
         },
         &twin::Form1},
        {"Sample", [] { pm::user::click(WindowFixture::ctl(twin::Form1, names::mnu_Form1, 2)); }, &twin::Form1},
        {"Read Me", [] { pm::user::click(WindowFixture::ctl(twin::Form1, names::mnu_Form1, 4)); }, &fw::Form_Read_Me},
        {"back from Form2", [] { pm::user::click(WindowFixture::ctl(fw::Form2, names::mnu_Form2, 1)); }, &twin::Form1},
    };
    for (const Case& c : cases) {
        // The sample leaves nCALC at 1, which makes the confirmed row in the first case
        // recalculate at once.
        menu(2);
        // A full run comes first because the wait bar appears with the animation; atWait then
        // counts from after it.
        click(names::cmdDraw);
        pm::user::scrollTo(ctl("vscT_Wait"), 3);
        atWait(4, c.command);
        click(names::cmdDraw);
        services().onWaitBegin = nullptr;
        EXPECT_EQ(twin::animationFrames(), 4) << c.what;
        EXPECT_EQ(fw::PubObj, c.current) << c.what;
        EXPECT_FALSE(fw::Sequence_Running()) << c.what;
        // Windows left open by a case are closed, so the next one starts from Form1.
        if (fw::Form2.loaded()) click(fw::Form2, names::mnu_Form2, 1);
        if (fw::Form_Read_Me.loaded()) click(fw::Form_Read_Me, "mnu_Form_Read_Me", 1);
    }
}

TEST_F(TwinArmWindow, AdoptClickUnderlinesAndColoursTheRowAndListsTheButtons) {
    menu(2);
    // Called directly, without the command wrapper that a click on the button goes through.
    twin::optUse_Click(4);
    EXPECT_EQ(twin::adoptedRow(), 4);
    EXPECT_TRUE(ctl(names::lblUse).visible());
    for (int k = 1; k <= 19; ++k) EXPECT_TRUE(ctl(names::optUse, k).visible()) << k;
    EXPECT_FALSE(ctl(names::optUse, 20).visible());
    EXPECT_EQ(guidance(1, 1)[0], "文字訂正");
    // Row 4 (30 degrees) listed again underlined in red.
    int red = 0;
    // The speed at 150 degrees is also -.0157, so the text alone would not identify row 4;
    // underline and colour do.
    for (const pm::Primitive& t : page_queries::drawn(twin::Form1, Kind::Text))
        if (t.text == "-.0157 " && t.font.underline && t.colour == fw::Color_N(1)) ++red;
    EXPECT_EQ(red, 1);
    // Nothing listed: the no-result message.
    menu(1);
    services().boxes.clear();
    // The reset sets Ri_MAX and R_(0, 0) to 0, so there is no table to print and the call returns
    // false.
    EXPECT_FALSE(twin::Print_R(0));
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].title, "Private Sub Print_R");
}

TEST_F(TwinArmWindow, ReadMePages) {
    menu(4);
    EXPECT_TRUE(page_queries::hasText(fw::Form_Read_Me, "Private Sub Read_Me の プログラムです。"));
    EXPECT_TRUE(page_queries::hasTextContaining(fw::Form_Read_Me, "e = 0.494 * (Fr / Cor)^0.225"));
    menu(5);
    EXPECT_TRUE(page_queries::hasText(fw::Form_Read_Me, "Private Sub Read_Me_2 の プログラムです。"));
    // Read_Me_2 clears the page before writing, so the first page's heading must be gone.
    EXPECT_FALSE(page_queries::hasText(fw::Form_Read_Me, "Private Sub Read_Me の プログラムです。"));
}

}  // namespace
