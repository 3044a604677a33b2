/*
 * Drives the window handlers through in-memory pages and checks the flags, captions, colours and
 * return values they leave. Two fixtures each build a fresh page per test from a design function:
 * one with the pause and display-time controls, one with an input box, an escape box and a
 * calculate button. For the second, the handlers get callbacks that append to a list, so both the
 * calls and their order can be compared. Pause_On, nCALC and the row marks live outside the
 * fixtures, in fw, so a test that depends on a starting value has to set it or rely on its being
 * in place.
 */
#include "fw/window_handlers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fw/control_names.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "pm/page.h"
#include "svc/headless.h"

namespace {

// A window with the pause button, the running label and the five
// display-time options of the viewers' design.
void designWaitWindow(pm::Page& p) {
    auto& pause = p.add(pm::ControlKind::CommandButton, fw::names::cmdPause);
    pause.setText("Pause");
    pause.setBackColor(0xC0FFC0);
    auto& running = p.add(pm::ControlKind::Label, fw::names::lblPause);
    running.setText("lblPause");
    running.setVisible(false);
    p.add(pm::ControlKind::Frame, fw::names::fraWait);
    const char* captions[] = {" 0.1", " 1", " 2", " 5", "10"};
    // Control indexes run from 1 while the array starts at 0, so option 3 takes captions[2], " 2".
    for (int i = 1; i <= 5; ++i) {
        auto& o = p.add(pm::ControlKind::OptionButton, fw::names::optWait, i);
        o.setText(captions[i - 1]);
        o.setContainer(fw::names::fraWait);
    }
}

class WindowHandlersTest : public ::testing::Test {
protected:
    // Declared before the window, so it is constructed first and destroyed last, and covers the
    // page's whole life.
    svc::ScopedHeadless services;

    pm::Page window{"Form1", designWaitWindow};
};

TEST_F(WindowHandlersTest, PauseButtonTogglesFlagCaptionAndColourButNotTheLabel) {
    // The expected 1 needs Pause_On to be 0 on entry, since the handler toggles the flag.
    fw::cmdPause_Click(window);
    EXPECT_EQ(fw::Pause_On, 1);
    EXPECT_EQ(window.find(fw::names::cmdPause)->text(), "Puase 解除");
    EXPECT_EQ(window.find(fw::names::cmdPause)->backColor(), 0xFFFFC0u);
    fw::cmdPause_Click(window);
    EXPECT_EQ(fw::Pause_On, 0);
    EXPECT_EQ(window.find(fw::names::cmdPause)->text(), "Puase");
    EXPECT_EQ(window.find(fw::names::cmdPause)->backColor(), 0xC0FFC0u);
    EXPECT_FALSE(window.find(fw::names::lblPause)->visible());
    EXPECT_EQ(window.find(fw::names::lblPause)->text(), "lblPause");

    // On a page without the controls the flag must still flip, here from 0 back to 1.
    pm::Page bare("Bare", [](pm::Page&) {});
    fw::cmdPause_Click(bare);
    EXPECT_EQ(fw::Pause_On, 1);
}

TEST_F(WindowHandlersTest, DisplayTimeComesFromTheSetOptionsCaption) {
    struct Case {
        int option;
        float seconds;
        const char* label;
    };
    // The time is read from the caption, not the index: option 3 reads " 2" and gives 2 seconds. A
    // fraction loses its leading zero in the label, so " 0.1" shows as .1.
    const Case cases[] = {{1, .1f, "表示時間  .1(sec)"}, {3, 2, "表示時間  2(sec)"}, {5, 10, "表示時間  10(sec)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        window.find(fw::names::optWait, c.option)->setValue(1);
        // Starts at a value no caption yields, so a handler that left it unwritten would fail the
        // check.
        float seconds = -1;
        EXPECT_TRUE(fw::optWait_Click(window, seconds));
        EXPECT_FLOAT_EQ(seconds, c.seconds);
        EXPECT_EQ(window.find(fw::names::lblPause)->text(), c.label);
    }
}

// The strut windows' captions: " 0.5" is set at start.
TEST_F(WindowHandlersTest, HalfASecondOptionSetsTheDisplayTimeAndItsLabel) {
    window.find(fw::names::optWait, 2)->setText(" 0.5");
    window.find(fw::names::optWait, 2)->setValue(1);
    float seconds = 0;
    EXPECT_TRUE(fw::optWait_Click(window, seconds));
    EXPECT_FLOAT_EQ(seconds, 0.5f);
    EXPECT_EQ(window.find(fw::names::lblPause)->text(), "表示時間  .5(sec)");
}

TEST_F(WindowHandlersTest, NoOptionSetChangesNothing) {
    // A non-zero start shows that the false return also leaves the caller's value alone.
    float seconds = 3;
    EXPECT_FALSE(fw::optWait_Click(window, seconds));
    EXPECT_EQ(seconds, 3);
    EXPECT_EQ(window.find(fw::names::lblPause)->text(), "lblPause");
}

// A main window with its escape box and calculate button, and a record of
// which of its routines the handlers called.
class WindowRoutinesTest : public ::testing::Test {
protected:
    static void design(pm::Page& p) {
        p.add(pm::ControlKind::TextBox, fw::names::txtInp, 1);
        p.add(pm::ControlKind::TextBox, fw::names::txtEsc);
        p.add(pm::ControlKind::CommandButton, fw::names::cmdCalc).setVisible(false);
    }

    fw::WindowRoutines routines() {
        // The callbacks capture this and write to calls, so the returned struct must not outlive
        // the fixture.
        return {.sousa = [this](const std::string& key) { calls.push_back("Sousa " + key); },
                .calc = [this] { calls.push_back("Calc"); },
                .lister = [this](int a,
                                 int b) { calls.push_back("Print_R " + std::to_string(a) + " " + std::to_string(b)); }};
    }

    svc::ScopedHeadless services;
    pm::Page window{"Form1", design};
    std::vector<std::string> calls;
};

TEST_F(WindowRoutinesTest, ReCalcCalculatesOnlyOnceACalculationHasRun) {
    window.show();
    fw::nCALC = 0;
    fw::Re_Calc(window, routines());
    EXPECT_EQ(calls, std::vector<std::string>{"Sousa End_Inp"});
    EXPECT_TRUE(window.find(fw::names::cmdCalc)->visible());

    window.find(fw::names::cmdCalc)->setVisible(false);
    calls.clear();
    // Any non-zero count must lead to Calc, including the negative one, and the hidden button
    // stays hidden.
    for (int16_t n : {1, 7, -1}) {
        fw::nCALC = n;
        fw::Re_Calc(window, routines());
    }
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(calls, (std::vector<std::string>{"Calc", "Calc", "Calc"}));
    EXPECT_FALSE(window.find(fw::names::cmdCalc)->visible());
}

TEST_F(WindowRoutinesTest, AdoptMarksTheRowForTheNextPrintAndListsAgain) {
    window.show();
    // Focus starts on another box, so finding it on txtEsc afterwards proves that the handler
    // moved it.
    window.setFocus(*window.find(fw::names::txtInp, 1));
    int16_t useNo = 0;
    fw::optUse_Click(window, 7, useNo, routines());
    EXPECT_EQ(useNo, 7);
    EXPECT_EQ(window.focus(), window.find(fw::names::txtEsc));
    EXPECT_EQ(calls, (std::vector<std::string>{"Sousa End", "Print_R 1 1"}));
    // The marks go in at the row number plus 100: row 7 sets entry 107, and entry 7 stays 0.
    EXPECT_EQ(fw::Row_Under(107), 1);
    EXPECT_EQ(fw::Row_Color(107), 1);
    EXPECT_EQ(fw::Row_Under(7), 0);

    // A window whose lister takes no arguments is not listed again.
    calls.clear();
    fw::WindowRoutines noLister = routines();
    noLister.lister = {};
    fw::optUse_Click(window, 50, useNo, noLister);
    EXPECT_EQ(useNo, 50);
    EXPECT_EQ(calls, std::vector<std::string>{"Sousa End"});
    EXPECT_EQ(fw::Row_Under(150), 1);
}

}  // namespace
