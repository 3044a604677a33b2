#include "fw/window_handlers.h"

#include <gtest/gtest.h>

#include "fw/control_names.h"
#include "fw/state.h"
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
    for (int i = 1; i <= 5; ++i) {
        auto& o = p.add(pm::ControlKind::OptionButton, fw::names::optWait, i);
        o.setText(captions[i - 1]);
        o.setContainer(fw::names::fraWait);
    }
}

class WindowHandlersTest : public ::testing::Test {
protected:
    svc::ScopedHeadless services;

    pm::Page window{"Form1", designWaitWindow};
};

TEST_F(WindowHandlersTest, PauseButtonTogglesFlagCaptionAndColourButNotTheLabel) {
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
    const Case cases[] = {{1, .1f, "表示時間  .1(sec)"}, {3, 2, "表示時間  2(sec)"}, {5, 10, "表示時間  10(sec)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        window.find(fw::names::optWait, c.option)->setValue(1);
        float seconds = -1;
        EXPECT_TRUE(fw::optWait_Click(window, seconds));
        EXPECT_FLOAT_EQ(seconds, c.seconds);
        EXPECT_EQ(window.find(fw::names::lblPause)->text(), c.label);
    }
}

TEST_F(WindowHandlersTest, NoOptionSetChangesNothing) {
    float seconds = 3;
    EXPECT_FALSE(fw::optWait_Click(window, seconds));
    EXPECT_EQ(seconds, 3);
    EXPECT_EQ(window.find(fw::names::lblPause)->text(), "lblPause");
}

}  // namespace
