// The calculator template's routine the viewers share: a clean page before
// a display.
#include "catalog_viewer/viewer_guidance.h"

#include <gtest/gtest.h>

#include "catalog_viewer/viewer.h"
#include "fw/control_names.h"
#include "fw/pause_button.h"
#include "fw/state.h"
#include "fw/window_handlers.h"
#include "pm/page.h"
#include "svc/headless.h"

namespace {

// Dirties a loaded page with a line, a pressed pause button and ten visible guide labels, then
// checks that one call to Cls_Sousa_Hide undoes all three. The call takes no page argument, so
// SetUp publishes the fixture's page through fw::PubObj first.
class ViewerGuidance : public ::testing::Test {
protected:
    void SetUp() override {
        page.load();
        page.setFontSize(10);
        fw::PubObj = &page;
    }

    svc::ScopedHeadless services;
    pm::Page page{"GuidancePage", [](pm::Page& p) {
                      catalog_viewer::designFrame(p, {});
                      fw::addPauseButton(p, {.visible = true});
                  }};
};

TEST_F(ViewerGuidance, ClsSousaHideClearsThePageReleasesThePauseAndHidesTheGuide) {
    page.line(1, 1, 50, 50, pm::kBlack);
    // The click has to leave Pause_On at 1, or the later check for 0 would pass without any
    // release; hence the assertion that stops the test.
    fw::cmdPause_Click(page);
    ASSERT_EQ(fw::Pause_On, 1);
    // Shown first, so that finding them hidden afterwards proves the call did it.
    for (int i = 0; i <= 9; ++i) page.find(fw::names::lblSousa, i)->setVisible(true);

    catalog_viewer::Cls_Sousa_Hide();

    EXPECT_TRUE(page.displayList().empty());
    EXPECT_EQ(fw::Pause_On, 0);
    EXPECT_EQ(page.find(fw::names::cmdPause)->text(), "Puase");
    EXPECT_EQ(page.find(fw::names::cmdPause)->backColor(), pm::Colour{0xC0FFC0});
    EXPECT_TRUE(page.find(fw::names::cmdPause)->visible()) << "the button keeps its visibility";
    for (int i = 0; i <= 9; ++i) EXPECT_FALSE(page.find(fw::names::lblSousa, i)->visible()) << i;
}

}  // namespace
