// The window pieces of long sequences: the pause button with its running
// label, the display-time options and the display-time bar.
#include <gtest/gtest.h>

#include "fw/control_names.h"
#include "fw/display_time_bar.h"
#include "fw/display_time_options.h"
#include "fw/form2.h"
#include "fw/pause_button.h"
#include "fw/state.h"
#include "pm/user_input.h"
#include "svc/headless.h"

namespace {

// Target of the bar and option pages below that are given its address; SetUp sets it back to 0 so
// that no test sees the time another one chose.
float displayTime = 0;

pm::Page barPage("BarPage", [](pm::Page& p) {
    // No range or start is given, so the defaults apply: the tests expect a top of 50 tenths (5 s)
    // and a start of 30 tenths (3 s).
    fw::addDisplayTimeBar(p, {.left = 214, .top = 30, .displayTime = &displayTime});
    fw::addPauseButton(p, {.left = 214, .top = 70, .visible = true});
    fw::addPauseLabel(p, {.left = 214, .top = 78});
});

// Options that only take the time, and options that also show it in the
// running label.
pm::Page optionsPage("OptionsPage", [](pm::Page& p) {
    // The preset is a control index, not a time. Numbering starts at 1 here, so preset 3 selects
    // the caption " 2", and taking the chosen time gives 2 s.
    fw::addDisplayTimeOptions(p, {.left = 210,
                                  .top = 15,
                                  .captions = {" 0.1", " 1", " 2", " 5", "10"},
                                  .preset = 3,
                                  .displayTime = &displayTime});
    fw::addPauseLabel(p, {.caption = "lblPause"});
});
pm::Page labelledPage("LabelledPage", [](pm::Page& p) {
    fw::addDisplayTimeOptions(p, {.captions = {" 0.1", " 0.5", " 1", " 3", " 5"},
                                  .preset = 4,
                                  .visible = true,
                                  .displayTime = &displayTime,
                                  .showsTimeInPauseLabel = true});
    fw::addPauseLabel(p, {});
});

// Six options numbered from 0.
pm::Page sixOptionsPage("SixOptionsPage", [](pm::Page& p) {
    // With numbering from 0, the same preset 3 selects the fourth caption, " 1", so the starting
    // time is 1 s.
    fw::addDisplayTimeOptions(p, {.captions = {" 0", " 0.1", " 0.5", " 1", " 5", "10"},
                                  .firstIndex = 0,
                                  .preset = 3,
                                  .visible = true,
                                  .displayTime = &displayTime,
                                  .showsTimeInPauseLabel = false});
});

class WaitControlsTest : public ::testing::Test {
protected:
    // The pause toggle works on the page in PubObj, so barPage must be loaded and made current
    // before a test clicks its button.
    void SetUp() override {
        displayTime = 0;
        barPage.load();
        fw::PubObj = &barPage;
    }
    // The control must exist, since find returns null for a missing one and the result is
    // dereferenced at once. Index -1 stands for a control that is not part of an array.
    pm::Control& ctl(std::string_view name, int index = -1) { return *barPage.find(name, index); }

    svc::ScopedHeadless services;
};

// Until takeDisplayTime runs, label 0 still holds its placeholder caption, although the bar
// already stands at its start value. Labels 1 and 2 show the two ends of the range.
TEST_F(WaitControlsTest, BarTakesTenthsOfASecondAndShowsThem) {
    EXPECT_EQ(ctl(fw::names::lblT_Wait, 0).text(), "数値");
    EXPECT_EQ(ctl(fw::names::lblT_Wait, 2).text(), "5");
    EXPECT_EQ(ctl(fw::names::lblT_Wait, 1).text(), "0");
    EXPECT_EQ(ctl("vscT_Wait").value(), 30);
    fw::takeDisplayTime(displayTime);
    EXPECT_FLOAT_EQ(displayTime, 3);
    EXPECT_EQ(ctl(fw::names::lblT_Wait, 0).text(), "3");

    struct Case {
        int value;
        float seconds;
        const char* shown;
    };
    // Bar values are tenths of a second, so 15 gives 1.5 s. The 0 between 50 and 60 matters:
    // without it, the 5 s expected for the clamped 60 could simply be left over from the case of
    // 50.
    const Case cases[] = {{5, .5f, "0.5"}, {1, .1f, "0.1"}, {15, 1.5f, "1.5"},
                          {50, 5, "5"},    {0, 0, "0"},     {60, 5, "5"}};  // clamped at the top
    for (const Case& c : cases) {
        pm::user::scrollTo(ctl("vscT_Wait"), c.value);
        EXPECT_FLOAT_EQ(displayTime, c.seconds) << c.value;
        EXPECT_EQ(ctl(fw::names::lblT_Wait, 0).text(), c.shown) << c.value;
    }
}

// A zero goes before a time's point only: 0 shows "0", never "00".
TEST(DisplayTimeText, ZeroOnlyBeforeThePoint) {
    EXPECT_EQ(fw::displayTimeText(0, fw::TimeLabel::Plain), "0");
    EXPECT_EQ(fw::displayTimeText(.5f, fw::TimeLabel::Plain), "0.5");
    EXPECT_EQ(fw::displayTimeText(1.5f, fw::TimeLabel::Plain), "1.5");
    EXPECT_EQ(fw::displayTimeText(5, fw::TimeLabel::Plain), "5");
}

TEST_F(WaitControlsTest, PauseButtonTogglesThePause) {
    // The caption the button is built with differs from the one it gets when a pause is released,
    // so "Pause" does not come back after the first toggle.
    EXPECT_EQ(ctl(fw::names::cmdPause).text(), "Pause");
    EXPECT_EQ(ctl(fw::names::cmdPause).backColor(), fw::kPauseRunningBack);
    EXPECT_TRUE(ctl(fw::names::cmdPause).visible());
    EXPECT_FALSE(ctl(fw::names::lblPause).visible());
    pm::user::click(ctl(fw::names::cmdPause));
    EXPECT_EQ(fw::Pause_On, 1);
    EXPECT_EQ(ctl(fw::names::cmdPause).text(), "中止解除");
    EXPECT_EQ(ctl(fw::names::cmdPause).backColor(), fw::kPauseHeldBack);
    pm::user::click(ctl(fw::names::cmdPause));
    EXPECT_EQ(fw::Pause_On, 0);
    EXPECT_EQ(ctl(fw::names::cmdPause).text(), "中止");
    // The running label starts hidden on this page; releasing the pause is what shows it.
    EXPECT_TRUE(ctl(fw::names::lblPause).visible());
}

// A button given its own click runs that instead of the framework's toggle.
TEST_F(WaitControlsTest, PauseButtonRunsItsOwnClick) {
    // The handler stored in the page refers to this counter, so the counter is declared first and
    // outlives the page.
    int clicks = 0;
    pm::Page own("OwnClick", [&clicks](pm::Page& p) {
        fw::addPauseButton(p, {.visible = true, .click = [&clicks] { ++clicks; }});
    });
    own.load();
    pm::user::click(*own.find(fw::names::cmdPause));
    EXPECT_EQ(clicks, 1);
    // A flag still at 0 shows that the framework's toggle did not run alongside the button's own
    // handler.
    EXPECT_EQ(fw::Pause_On, 0);
    own.unload();
}

TEST_F(WaitControlsTest, OptionsFrameHoldsTheFiveTimesWithThePresetSet) {
    pm::Control* frame = optionsPage.find(fw::names::fraWait);
    EXPECT_EQ(frame->text(), "表示時間");
    EXPECT_FALSE(frame->visible());
    EXPECT_EQ(optionsPage.find(fw::names::lblWait)->text(), "(単位 秒)");
    EXPECT_EQ(optionsPage.find(fw::names::lblWait)->container(), "fraWait");
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(optionsPage.find(fw::names::optWait, i)->container(), "fraWait") << i;
        // Exactly one option, the preset, may be set; the time is later read from whichever option
        // holds 1.
        EXPECT_EQ(optionsPage.find(fw::names::optWait, i)->value(), i == 3 ? 1 : 0) << i;
    }
    EXPECT_TRUE(labelledPage.find(fw::names::fraWait)->visible());
}

TEST_F(WaitControlsTest, ChosenTimeComesFromTheSetOptionAndStaysWhenNoneIs) {
    // The preset counts as a choice, so a time is available before the user has clicked anything.
    EXPECT_TRUE(fw::takeChosenDisplayTime(optionsPage, displayTime));
    EXPECT_FLOAT_EQ(displayTime, 2);
    // optionsPage builds its frame hidden, so the frame is shown before the user's click is
    // simulated.
    optionsPage.find(fw::names::fraWait)->setVisible(true);
    pm::user::click(*optionsPage.find(fw::names::optWait, 1));
    EXPECT_FLOAT_EQ(displayTime, .1f);
    EXPECT_EQ(optionsPage.find(fw::names::lblPause)->text(), "lblPause");
    // Clearing the chosen option leaves none set. The call then returns false and keeps the
    // earlier 0.1 s instead of writing 0.
    optionsPage.find(fw::names::optWait, 1)->setValue(0);
    EXPECT_FALSE(fw::takeChosenDisplayTime(optionsPage, displayTime));
    EXPECT_FLOAT_EQ(displayTime, .1f);
}

TEST_F(WaitControlsTest, SixOptionsFromIndexZero) {
    EXPECT_EQ(sixOptionsPage.find(fw::names::optWait, 0)->text(), " 0");
    EXPECT_EQ(sixOptionsPage.find(fw::names::optWait, 5)->text(), "10");
    // Six captions from index 0 end at index 5; an index past the last option finds no control.
    EXPECT_EQ(sixOptionsPage.find(fw::names::optWait, 6), nullptr);
    EXPECT_TRUE(fw::takeChosenDisplayTime(sixOptionsPage, displayTime));
    EXPECT_FLOAT_EQ(displayTime, 1);
    pm::user::click(*sixOptionsPage.find(fw::names::optWait, 0));
    EXPECT_FLOAT_EQ(displayTime, 0);
    pm::user::click(*sixOptionsPage.find(fw::names::optWait, 5));
    EXPECT_FLOAT_EQ(displayTime, 10);
}

TEST_F(WaitControlsTest, OptionsThatShowTheirTimeWriteItIntoThePauseLabel) {
    // The click has two effects on this page: it stores the time and rewrites the running label,
    // because showsTimeInPauseLabel is set.
    pm::user::click(*labelledPage.find(fw::names::optWait, 5));
    EXPECT_FLOAT_EQ(displayTime, 5);
    EXPECT_EQ(labelledPage.find(fw::names::lblPause)->text(), "表示時間  5(sec)");
}

// The display-time controls of a main window that sets the shared display
// time: the bar (5 s at the top, 0 at the bottom, 1.5 s at start) showing
// the number text, and the options that leave the running label alone.
pm::Page sharedTimePage("SharedTimePage", [](pm::Page& p) {
    // The bar and the options both write fw::Wait_Time, so the control used last decides the time.
    fw::addDisplayTimeBar(p, {.left = 214,
                              .top = 30,
                              .slowest = 50,
                              .start = 15,
                              .displayTime = &fw::Wait_Time,
                              .label = fw::TimeLabel::NumberText});
    fw::addDisplayTimeOptions(p, {.left = 240,
                                  .top = 30,
                                  .captions = {" 0.1", " 0.5", " 1", " 3", " 5"},
                                  .visible = true,
                                  .displayTime = &fw::Wait_Time});
    fw::addPauseLabel(p, {.caption = "running"});
});

TEST_F(WaitControlsTest, SharedDisplayTimeFromTheBarInNumberText) {
    sharedTimePage.load();
    pm::Control& bar = *sharedTimePage.find("vscT_Wait");
    pm::Control& shown = *sharedTimePage.find(fw::names::lblT_Wait, 0);
    EXPECT_EQ(bar.value(), 15);
    EXPECT_EQ(sharedTimePage.find(fw::names::lblT_Wait, 1)->text(), "0");
    EXPECT_EQ(sharedTimePage.find(fw::names::lblT_Wait, 2)->text(), "5");
    struct Case {
        int value;
        float seconds;
        const char* shown;
    };
    // NumberText puts a space before the number and no zero before the point, so 0.5 s reads " .5"
    // where the plain label reads "0.5". The start value 15 comes after other values, so reaching
    // it is a real move of the bar.
    const Case cases[] = {{30, 3, " 3"}, {50, 5, " 5"}, {0, 0, " 0"}, {15, 1.5f, " 1.5"}, {5, .5f, " .5"}};
    for (const Case& c : cases) {
        pm::user::scrollTo(bar, c.value);
        EXPECT_FLOAT_EQ(fw::Wait_Time, c.seconds) << c.value;
        EXPECT_EQ(shown.text(), c.shown) << c.value;
    }
}

TEST_F(WaitControlsTest, SharedDisplayTimeFromTheOptionsLeavesThePauseLabel) {
    sharedTimePage.load();
    // Each pair is an option index and its time: index 4 is the fourth caption, " 3", and so gives
    // 3 s.
    const std::pair<int, float> cases[] = {{4, 3}, {1, .1f}, {2, .5f}};
    for (const auto& [option, seconds] : cases) {
        pm::user::click(*sharedTimePage.find(fw::names::optWait, option));
        EXPECT_FLOAT_EQ(fw::Wait_Time, seconds) << option;
    }
    // These options were built without showsTimeInPauseLabel, so the caption given to the label
    // must survive the clicks.
    EXPECT_EQ(sharedTimePage.find(fw::names::lblPause)->text(), "running");
}

}  // namespace
