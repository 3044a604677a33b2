/*
 * Drives the drawing window as a user would, by filling boxes and raising clicks, and checks what
 * comes out: the display list, the positions in fw::D_, the message boxes and the number of waits.
 * The headless services record the boxes and waits, so no test needs a real screen or user. Form2,
 * the drawing state and the current page are globals; the fixture therefore loads a main form
 * before each test and unloads Form2 after it. A click returns when its drawing has ended or was
 * abandoned, so results are checked right after draw.
 */
#include "transfer_window/transfer_window.h"

#include <gtest/gtest.h>

#include <string>

#include "../src/transfer_state.h"
#include "fixture_page.h"
#include "fw/form2.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "loading_linkage/figures.h"
#include "pm/dump.h"
#include "svc/headless.h"

namespace {

using transfer_window::Form2;

// The cast is unchecked: the tests must run with the headless services installed.
svc::HeadlessServices& headless() { return static_cast<svc::HeadlessServices&>(svc::services()); }

transfer_window::Configuration sample() {
    const loading_linkage::Linkage k = loading_linkage::sampleLinkage();
    // Positional, so the order must follow the fields of Configuration; the last four are an
    // extent of 2600 by 1900 with zero offsets.
    return {k.Lw, k.U12, k.V12, k.R1, k.R2, k.L1, k.L2, k.L56, k.A1_S, k.A1_E, 2600, 1900, 0, 0};
}

int boxesTitled(const std::string& prompt) {
    int n = 0;
    // Compares the prompt, not the title; each match adds 1.
    for (const auto& b : headless().boxes) n += b.prompt == prompt;
    return n;
}

class TransferWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixture::Form1.load();
        // Going back from Form2 needs a main form to return to.
        fw::MainForm = &fixture::Form1;
    }
    void TearDown() override {
        // A test may already have left the window, as the one with the back menu does.
        if (Form2.loaded()) Form2.unload();
    }

    void draw(int mode) { Form2.raise(pm::Event::Click, "optDraw", mode); }
    std::string text(const char* box) { return Form2.find(box)->text(); }
};

TEST_F(TransferWindowTest, OpeningWritesTheConfigurationAndDrawsNothing) {
    transfer_window::open(sample());
    EXPECT_EQ(fw::PubObj, &Form2);
    EXPECT_EQ(text("txtU12"), "979.423");
    EXPECT_EQ(text("txtA1_STA"), "-4.5");
    EXPECT_EQ(text("txtg_Width"), "2600");
    EXPECT_TRUE(Form2.displayList().empty());
    EXPECT_EQ(Form2.find("lblSousa", 1)->text(), "表示 を 指定して下さい");
}

TEST_F(TransferWindowTest, AllStepsDrawsTwentyOnePositionsFromTheStart) {
    transfer_window::open(sample());
    draw(transfer_window::kAllSteps);
    const auto& k = transfer_window::state().link;
    // Guards the premise: only with the work ending above 90 degrees does the drawing run from the
    // start forward.
    ASSERT_GT(k.end.ph, 90);
    EXPECT_EQ(fw::D_(0, 0), 21);
    EXPECT_FLOAT_EQ(fw::D_(1, 1), k.start.P6.x);
    // Position 21 is reached by adding 20 float steps to the start angle, so it may miss the end
    // slightly; position 1 is the start itself and is compared more tightly.
    EXPECT_NEAR(fw::D_(21, 1), k.end.P6.x, 0.05);
    EXPECT_EQ(text("txtL57"), "800");
    EXPECT_FALSE(text("txtA_Link_min").empty());
    EXPECT_FLOAT_EQ(fw::Wait_Time, 0.05f);
    EXPECT_EQ(headless().waits(), 0);
    EXPECT_TRUE(headless().boxes.empty());
    EXPECT_EQ(Form2.find("lblSousa", 1)->text(), "表示 の変更がなければ 終了 か ﾒﾆｭ-ﾊﾞ- の 何れかを ｸﾘｯｸして下さい");
    // Drawn again: the same page, not a second figure over the first.
    const std::string once = pm::dump(Form2);
    // Catches a drawing that fails to clear the page first, or that carries state over from the
    // run before.
    draw(transfer_window::kAllSteps);
    EXPECT_EQ(pm::dump(Form2), once);
}

TEST_F(TransferWindowTest, AllStepsGoesBackFromTheEndWhenTheWorkEndsAtNinetyOrLess) {
    // A shorter crank and rocker: the work turns on past upright.
    transfer_window::Configuration c = sample();
    c.R1 = 400;
    c.R2 = 600;
    c.A1_END = 98.5f;
    transfer_window::open(c);
    draw(transfer_window::kAllSteps);
    const auto& s = transfer_window::state().link;
    // Confirms that the shortened lengths really lead to the backward branch before its order is
    // checked.
    ASSERT_LE(s.end.ph, 90);
    EXPECT_EQ(fw::D_(0, 0), 21);
    // The order is reversed here: row 1 holds the end position and row 21 the start.
    EXPECT_FLOAT_EQ(fw::D_(1, 1), s.end.P6.x);
    EXPECT_NEAR(fw::D_(21, 1), s.start.P6.x, 0.05);
}

TEST_F(TransferWindowTest, AnimationMakes145FramesAndStopsThreeSecondsAt180) {
    transfer_window::open(sample());
    // Differs from the window's own 0.05 on purpose, so that the check after the run shows Calc
    // has replaced it.
    fw::Wait_Time = 0.5f;  // the main window's display time
    long stopWait = 0;
    bool pauseShown = false, stopTextShown = false;
    headless().onWaitBegin = [&](long n) {
        if (n == 1) pauseShown = Form2.find("cmdPause")->visible();
        // Only the first wait with the stop text on the page is recorded; n starts at 1, so 0
        // means not seen yet.
        if (pm::dump(Form2).find(transfer_window::kStopText) != std::string::npos && !stopWait) {
            stopWait = n;
            stopTextShown = true;
        }
    };
    const double start = headless().elapsed();
    draw(transfer_window::kAnimation);
    EXPECT_EQ(headless().waits(), 145 + 1);
    // Counted from 0, frame 72 has the motor at 72 * 2.5 = 180 degrees; its own wait is number 73
    // and the 3 s hold is number 74.
    EXPECT_EQ(stopWait, 74);  // the wait after frame 73, motor at 180 degrees
    EXPECT_TRUE(stopTextShown);
    EXPECT_TRUE(pauseShown);
    // 145 * 0.05 + 3 = 10.25 s expected, with up to 0.06 s of deviation allowed for each of the
    // 146 waits.
    EXPECT_NEAR(headless().elapsed() - start, 145 * 0.05 + 3, 0.06 * 146);
    EXPECT_FLOAT_EQ(fw::Wait_Time, 0.05f);
    // The button is hidden again by the destructor of PauseShown, not by a step of the animation.
    EXPECT_FALSE(Form2.find("cmdPause")->visible());
    EXPECT_EQ(Form2.find("lblPause")->text(), ".05(sec) で変化");
    EXPECT_TRUE(headless().boxes.empty());
}

TEST_F(TransferWindowTest, BackDuringTheAnimationAbandonsIt) {
    transfer_window::open(sample());
    headless().onWaitRound = [&] {
        // Leaves during the third wait; the loaded check keeps a later round from raising the
        // click on a window already gone.
        if (headless().waits() == 3 && Form2.loaded()) Form2.raise(pm::Event::Click, "mnu_Form2", 1);
    };
    draw(transfer_window::kAnimation);
    // The count stays at 3 because the sequence ends inside that wait and no further frame is
    // drawn.
    EXPECT_EQ(headless().waits(), 3);
    EXPECT_FALSE(Form2.loaded());
    EXPECT_EQ(fw::PubObj, &fixture::Form1);
}

// Boxes that give no configuration, or lengths the solve cannot take: a
// message, nothing drawn, the program goes on.
TEST_F(TransferWindowTest, BadBoxesAreRefusedBeforeDrawing) {
    struct Case {
        const char* box;
        const char* text;
        const char* prompt;
    };
    // The sample has Lw = 1000, so L56 = 1000 makes L57 = 0 and gives the no-data message. With Lw
    // = -5, L57 is not 0, so the check for positive lengths answers instead. An empty box reads as
    // 0.
    const Case cases[] = {
        {"txtL56", "1000", transfer_window::kNoData},
        {"txtR1", "0", "R1 = 0 です\r\r適正値を入力して下さい"},
        {"txtR2", "-900", "R2 =  -900  です\r\r適正値を入力して下さい"},
        {"txtL1", "", "L1 = 0 です\r\r適正値を入力して下さい"},
        {"txtLw", "-5", "Lw =  -5  です\r\r適正値を入力して下さい"},
    };
    for (const Case& c : cases) {
        for (int mode : {transfer_window::kAnimation, transfer_window::kAllSteps}) {
            // Writes all the configuration's boxes again, which removes the bad value of the case
            // before.
            transfer_window::open(sample());
            Form2.find(c.box)->setText(c.text);
            headless().boxes.clear();
            Form2.cls();
            draw(mode);
            ASSERT_EQ(headless().boxes.size(), 1u) << c.box << " " << mode;
            EXPECT_EQ(headless().boxes[0].prompt, c.prompt) << c.box;
            EXPECT_EQ(headless().boxes[0].title, transfer_window::kCalcTitle);
            EXPECT_TRUE(Form2.displayList().empty()) << c.box << " " << mode;
            EXPECT_EQ(headless().waits(), 0);
        }
    }
}

// Numbers single precision cannot hold, typed without Enter, are refused
// as the framework refuses them wherever a box is read: the box emptied
// and focused, nothing drawn, and L57 = Lw - L56 never shown as "1.#INF".
// An L56 that would put L57 beyond single precision is refused with the
// range it may take.
TEST_F(TransferWindowTest, NumbersBeyondSinglePrecisionAreRefusedInTheirBox) {
    struct Case {
        const char* box;
        const char* text;
        const char* lw;
        std::string prompt;
    };
    // In the last case both numbers fit single precision but L57 = 3e38 + 3e38 = 6e38 does not.
    // The lowest L56 allowed is 3e38 - 3.402823E+38 = -4.028235E+37; the highest is the
    // single-precision maximum itself.
    const Case cases[] = {
        {"txtLw", "1e50", nullptr, "Lw =  1e50  です"},
        {"txtLw", "1e-45", nullptr, "Lw =  1e-45  です"},
        {"txtU12", "1e300", nullptr, "U12 =  1e300  です"},
        {"txtL56", "-1e39", nullptr, "L56 =  -1e39  です"},
        {"txtL56", "-3e38", "3e38", "L56 =  -3e38  です\r\rL56 は -4.028235E+37 〜 3.402823E+38 です"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.text);
        transfer_window::open(sample());
        // A null lw leaves the sample's Lw in its box.
        if (c.lw) Form2.find("txtLw")->setText(c.lw);
        Form2.find(c.box)->setText(c.text);
        // Taken before the drawing to show that a refused number leaves the L57 box untouched.
        const std::string l57 = text("txtL57");
        headless().boxes.clear();
        Form2.cls();
        draw(transfer_window::kAllSteps);
        ASSERT_EQ(headless().boxes.size(), 1u);
        EXPECT_EQ(headless().boxes[0].prompt, c.prompt + "\r\r適正値を入力して下さい");
        EXPECT_EQ(headless().boxes[0].title, "Sub Inp_NG");
        EXPECT_EQ(text(c.box), "");
        EXPECT_EQ(Form2.focus(), Form2.find(c.box));
        EXPECT_EQ(text("txtL57"), l57);
        EXPECT_TRUE(Form2.displayList().empty());
    }
}

TEST_F(TransferWindowTest, AnEmptyWindowHasNoData) {
    for (int mode : {transfer_window::kAnimation, transfer_window::kAllSteps}) {
        // Loaded without open, so the boxes are empty and read as 0: L57 = 0 - 0 = 0 is reported
        // before the single lengths are checked.
        Form2.load();
        headless().boxes.clear();
        draw(mode);
        ASSERT_EQ(headless().boxes.size(), 1u);
        EXPECT_EQ(headless().boxes[0].prompt, "ﾃﾞ-ﾀ なし");
        EXPECT_EQ(headless().boxes[0].title, "Form2  Private Sub Calc");
        EXPECT_TRUE(Form2.displayList().empty());
        // The next mode has to start from a freshly loaded, empty window too.
        Form2.unload();
    }
}

TEST_F(TransferWindowTest, ALinkThatCannotCloseIsToldOncePerDrawing) {
    transfer_window::Configuration c = sample();
    c.L1 = 150;  // the rocker cannot reach over part of the swing
    transfer_window::open(c);
    draw(transfer_window::kAllSteps);
    EXPECT_EQ(boxesTitled(transfer_window::kLinkAngle), 1);
    // Calc clears the told flag at its start, so a second drawing tells it once more; the recorded
    // boxes are not cleared between, hence 2.
    draw(transfer_window::kAnimation);
    EXPECT_EQ(boxesTitled(transfer_window::kLinkAngle), 2);
    // 145 frame waits and the 3 s hold: positions that cannot close do not shorten the animation.
    EXPECT_EQ(headless().waits(), 146);  // the drawing went on
}

TEST_F(TransferWindowTest, ACrankPinOnTheRockerPivotStopsTheDrawingWithAMessage) {
    transfer_window::Configuration c = sample();
    // At crank angle 0 the pin lies R1 from P1 along x, so U12 = R1 with V12 = 0 gives c23 = 0,
    // which XY refuses.
    c.U12 = c.R1;  // P3 meets P2 at the start
    c.V12 = 0;
    c.A1_STA = 0;
    transfer_window::open(c);
    draw(transfer_window::kAllSteps);
    ASSERT_EQ(headless().boxes.size(), 1u);
    EXPECT_EQ(headless().boxes[0].title, transfer_window::kXYTitle);
    // A prefix test: rfind from position 0 gives 0 only if the prompt begins with this text. The
    // values after it are not checked.
    EXPECT_EQ(headless().boxes[0].prompt.rfind("R2 = 900", 0), 0u) << headless().boxes[0].prompt;
    // Calc tries the start angle before it clears or draws anything, so the page is still empty.
    EXPECT_TRUE(Form2.displayList().empty());
}

// With no length between the points 5 and 6 they are one joint: its two
// labels go up and down from it rather than one written on the other.
TEST_F(TransferWindowTest, OneJointForFiveAndSixGetsTwoLabelsApart) {
    auto c = sample();
    c.L56 = 0;
    transfer_window::open(c);
    draw(transfer_window::kAllSteps);
    // These point into the display list and hold only while nothing more is drawn or cleared.
    const pm::Primitive* five = nullptr;
    const pm::Primitive* six = nullptr;
    for (const auto& p : Form2.displayList()) {
        if (p.kind != pm::Primitive::Kind::Text) continue;
        if (p.text == "(5)") five = &p;
        if (p.text == "(6)") six = &p;
    }
    // Must stop the test here, since both pointers are dereferenced below.
    ASSERT_TRUE(five && six);
    EXPECT_FLOAT_EQ(six->x1, five->x1);
    // Page y downward: (6) a full label height above (5).
    EXPECT_GT(five->y1 - six->y1, 3.44);
}

}  // namespace
