// This program's strut chart: the flat bars of one thickness up to
// slenderness 500, without input rows.
#include <gtest/gtest.h>

#include "fw/state.h"
#include "fw/tables.h"
#include "program.h"
#include "strut_chart/strut_window.h"
#include "window_fixture.h"

namespace {

class PlateStripStruts : public WindowFixture {
protected:
    PlateStripStruts() : WindowFixture(plate_strip_struts::Form1) {}
};

// 9 mm pinned at both ends: k = 9 / sqrt(12), so slenderness 500 is passed
// after 1299 mm; 1263.75 is the last length kept.
TEST_F(PlateStripStruts, NineMillimetreBarsRunToSlenderness500) {
    EXPECT_EQ(fw::Pro_Name, "plate_strip_struts");
    EXPECT_EQ(fw::nInp, 0);
    click("optT", 3);
    ASSERT_GT(strut_chart::curveCount(), 0);
    EXPECT_EQ(fw::D_(static_cast<int>(fw::D_(0, 1)), 0), 1263.75f);
    EXPECT_EQ(strut_chart::curveLabels().front(), "H = 16");
}

}  // namespace
