// This program's strut chart: round bars from D min to D max over L min to
// L max, with the checks of its four rows.
#include <gtest/gtest.h>

#include "fw/state.h"
#include "program.h"
#include "strut_chart/strut_window.h"
#include "window_fixture.h"

namespace {

class SolidRodStruts : public WindowFixture {
protected:
    SolidRodStruts() : WindowFixture(solid_rod_struts::Form1) {}
};

TEST_F(SolidRodStruts, FourRowsWithTheirDefaultsAndChecks) {
    EXPECT_EQ(fw::Pro_Name, "solid_rod_struts");
    EXPECT_EQ(fw::nInp, 4);
    // Unusual values ask first, one row each: D above 100, L min above 1000,
    // L max below 100; Cancel keeps the row for correction.
    const struct {
        int row;
        const char* value;
    } unusual[] = {{1, "150"}, {2, "0.5"}, {3, "1500"}, {4, "50"}};
    for (const auto& c : unusual) {
        services().answers.push_back(svc::kAnswerCancel);
        const std::size_t before = services().boxes.size();
        row(c.row, c.value);
        ASSERT_EQ(services().boxes.size(), before + 1) << c.row;
        EXPECT_EQ(services().boxes.back().title, "txtInp_KeyPress") << c.row;
    }
    rows({"", "", "", ""});
    click("cmdCalc");
    EXPECT_EQ(strut_chart::curveCount(), 44);
}

}  // namespace
