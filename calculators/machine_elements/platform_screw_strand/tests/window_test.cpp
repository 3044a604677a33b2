/*
 * Takes the lift actuator window, on this program's own parameters, from the sample to the support
 * bearings; the clicks must keep their order, since each stage works on the choice made before it.
 */
#include <gtest/gtest.h>

#include <string>

#include "fw/state.h"
#include "page_queries.h"
#include "platform_screw_window/platform_window.h"
#include "program.h"
#include "window_fixture.h"

namespace {

using platform_screw_strand::Form1;
using platform_screw_window::stages;

class StrandWindow : public WindowFixture {
protected:
    StrandWindow() : WindowFixture(Form1) {}
    bool has(const std::string& text) { return page_queries::hasText(Form1, text); }
};

// The second build's sample: 7100 kgf = 69.58 kN, 167 h, the page mark
// with the screw list; its strand buttons stand in their frame.
TEST_F(StrandWindow, SampleAndFramedStrandButtons) {
    menu(2);
    EXPECT_FLOAT_EQ(stages().screws.W, 69.58f);
    // 2 x 30 s x 10000 / 3600 = 166.7 h, rounded to 3 significant digits.
    EXPECT_FLOAT_EQ(stages().screws.Lh_req, 167);
    EXPECT_EQ(ctl("lblT1", 5).text(), "所要寿命 167 h");
    EXPECT_TRUE(has("1/3"));
    EXPECT_TRUE(has("呼び"));
    // This program's group captions replace the default list, which holds this text, rather than
    // add to it.
    EXPECT_FALSE(has("ﾎﾞｰﾙねじ"));
    // The design hides only the frame, not each button in it.
    EXPECT_FALSE(ctl("fraSitei").visible());

    click("optUse", 4);
    EXPECT_TRUE(ctl("fraSitei").visible());
    EXPECT_TRUE(ctl("optSitei", 1).visible());
    click("optSitei", 1);
    EXPECT_EQ(guidance(1, 1)[0], "変更がなければ 軸受 を ｸﾘｯｸして下さい");
    click("cmdBea");
    ASSERT_TRUE(stages().bearingsFound);
    EXPECT_GE(stages().bearing1.Lh, 167);
    EXPECT_GE(stages().bearing2.Lh, 167);
    EXPECT_FALSE(ctl("fraSitei").visible());
    EXPECT_TRUE(has("2/3"));
    EXPECT_TRUE(ctl("cmdDraw").visible());
}

}  // namespace
