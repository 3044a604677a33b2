// This program's strut chart: every square pipe of the catalog, L max with
// its checks, the window's caption.
#include <gtest/gtest.h>

#include "catalogs/steel_catalog.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "program.h"
#include "strut_chart/strut_window.h"
#include "window_fixture.h"

namespace {

class HollowBoxStruts : public WindowFixture {
protected:
    HollowBoxStruts() : WindowFixture(hollow_box_struts::Form1) {}
};

TEST_F(HollowBoxStruts, ChartsEverySquarePipeUpToLMax) {
    EXPECT_EQ(fw::Pro_Name, "hollow_box_struts");
    EXPECT_NE(hollow_box_struts::Form1.caption().find("ｵﾒｶﾞ法による坐屈計算(鋼材)     ( 重力 単位 )"),
              std::string::npos);
    row(1, "");
    click("cmdCalc");
    EXPECT_EQ(strut_chart::curveCount(), static_cast<int>(catalogs::PipeS_(0, 0)));
    EXPECT_EQ(fw::D_(static_cast<int>(fw::D_(0, 23)), 0), 6000);
    // Beyond 10000 asks first.
    row(1, "12000");
    EXPECT_EQ(services().boxes.back().title, "txtInp_KeyPress");
}

}  // namespace
