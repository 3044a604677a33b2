// The controls a viewer adds to the frame: the display-time bar and the
// pause button.
#include <gtest/gtest.h>

#include "catalog_viewer/viewer.h"
#include "catalog_viewer/viewer_controls.h"
#include "fw/state.h"
#include "pm/user_input.h"
#include "svc/headless.h"

namespace {

pm::Page page("ControlsPage", [](pm::Page& p) {
    catalog_viewer::addDisplayTimeBar(p, {.left = 214, .top = 30});
    catalog_viewer::addPauseButton(p, {.left = 214, .top = 70, .visible = true});
});

class ViewerControlsTest : public ::testing::Test {
protected:
    // The page has to be current as well as loaded, since takeDisplayTime is called without naming
    // a page.
    void SetUp() override {
        page.load();
        fw::PubObj = &page;
    }

    // The default index -1 is for a control outside an array. The result is dereferenced at once,
    // so the name must exist.
    pm::Control& ctl(const char* name, int index = -1) { return *page.find(name, index); }

    svc::ScopedHeadless services;
};

// The bar counts tenths of a second, so its starting value 30 means 3 seconds. Label 0 keeps its
// design text until the time is first taken; labels 1 and 2 show the limits.
TEST_F(ViewerControlsTest, BarTakesTenthsOfASecondAndShowsThem) {
    EXPECT_EQ(ctl("lblT_Wait", 0).text(), "数値");
    EXPECT_EQ(ctl("lblT_Wait", 2).text(), "5");
    EXPECT_EQ(ctl("lblT_Wait", 1).text(), "0");
    EXPECT_EQ(ctl("vscT_Wait").value(), 30);
    catalog_viewer::takeDisplayTime();
    EXPECT_FLOAT_EQ(catalog_viewer::Disp_Sec, 3);
    EXPECT_EQ(ctl("lblT_Wait", 0).text(), "3");

    struct Case {
        int value;
        float seconds;
        const char* shown;
    };
    const Case cases[] = {{5, .5f, "0.5"}, {1, .1f, "0.1"}, {15, 1.5f, "1.5"}, {50, 5, "5"}, {0, 0, "0"},
                          {60, 5, "5"}};  // clamped at the top
    // Scrolling alone must update both the time and the label. A value of 60 stops at 50, which
    // gives 5 seconds.
    for (const Case& c : cases) {
        pm::user::scrollTo(ctl("vscT_Wait"), c.value);
        EXPECT_FLOAT_EQ(catalog_viewer::Disp_Sec, c.seconds) << c.value;
        EXPECT_EQ(ctl("lblT_Wait", 0).text(), c.shown) << c.value;
    }
}

// The caption does not return to its first text: a click writes 中止解除, the next one 中止. The label
// hidden at the start is visible after the release.
TEST_F(ViewerControlsTest, PauseButtonTogglesThePause) {
    EXPECT_EQ(ctl("cmdPause").text(), "Pause");
    EXPECT_TRUE(ctl("cmdPause").visible());
    EXPECT_FALSE(ctl("lblPause").visible());
    pm::user::click(ctl("cmdPause"));
    EXPECT_EQ(fw::Pause_On, 1);
    EXPECT_EQ(ctl("cmdPause").text(), "中止解除");
    pm::user::click(ctl("cmdPause"));
    EXPECT_EQ(fw::Pause_On, 0);
    EXPECT_EQ(ctl("cmdPause").text(), "中止");
    EXPECT_TRUE(ctl("lblPause").visible());
}

}  // namespace
