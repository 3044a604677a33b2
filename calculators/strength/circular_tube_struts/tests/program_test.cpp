// This program's strut chart: the round pipes of the chosen series.
#include <gtest/gtest.h>

#include "catalogs/steel_catalog.h"
#include "fw/state.h"
#include "page_queries.h"
#include "program.h"
#include "strut_chart/strut_window.h"
#include "window_fixture.h"

namespace {

class CircularTubeStruts : public WindowFixture {
protected:
    CircularTubeStruts() : WindowFixture(circular_tube_struts::Form1) {}
};

TEST_F(CircularTubeStruts, Sch160ChartsItsOwnPipes) {
    EXPECT_EQ(fw::Pro_Name, "circular_tube_struts");
    row(1, "");
    click("optZ", 3);
    EXPECT_EQ(strut_chart::curveCount(), static_cast<int>(catalogs::Sch160_(0, 0)));
    EXPECT_EQ(strut_chart::curveLabels().front(), "15(A)");
    EXPECT_TRUE(page_queries::hasText(circular_tube_struts::Form1, "Sch 160  許容 坐屈荷重 (ton)"));
}

// The size list of every series stays left of the frame line, the widest
// wall (" 35.7" of Sch 160) included.
TEST_F(CircularTubeStruts, TheSizeListStaysLeftOfTheFrameLine) {
    row(1, "");
    const pm::Control* frameLine = circular_tube_struts::Form1.find("Line1");
    ASSERT_NE(frameLine, nullptr);
    for (int series = 1; series <= 3; ++series) {
        click("optZ", series);
        for (int i = 0; i <= 90; ++i) {
            const pm::Control* l = circular_tube_struts::Form1.find("lblOOF", i);
            ASSERT_NE(l, nullptr);
            EXPECT_LE(l->left() + l->width(), frameLine->x1() + 1e-9) << series << " " << i << " " << l->text();
        }
    }
}

}  // namespace
