// The sprocket-shaft pair: the radial load from torque and pitch circle,
// the static safeties of the sample pair and the rows that refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bearings/tapered_roller_catalog.h"
#include "cone_sprocket_shaft.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "svc/headless.h"
#include "tapered/pair_life.h"
#include "tapered_bearings/bearing_drawing.h"
#include "window_fixture.h"

namespace {

using namespace cone_sprocket_shaft;
using bearings::BeaT_;

class SprocketShaft : public WindowFixture {
protected:
    SprocketShaft() : WindowFixture(Form1) {}

    std::vector<std::string> texts() const { return page_queries::texts(Form1); }
};

TEST_F(SprocketShaft, SampleTakesItsRadialLoadFromTheTorque) {
    menu(2);
    EXPECT_TRUE(prompts().empty());
    // 1000 * 16.9 kgf*m / (100 mm / 2) = 338 kgf.
    const tapered_pair::PairInputs in = window().readInputs();
    EXPECT_FLOAT_EQ(in.Fr, 338);
    EXPECT_TRUE(page_queries::hasText(Form1, "Fr = " + std::string(" 338") + " (kgf)"));
    // The load lies left of both load centres: the left bearing takes more
    // than the whole load, the right one the difference.
    EXPECT_NEAR(fw::O_(13, 1) - fw::O_(13, 2), 338, 1);
    // Static safety against P0 = max(Fr, 0.5 Fr + Y0 Fa) with each
    // bearing's own axial load, preload included.
    for (int k = 1; k <= 2; ++k) {
        const int row = tapered::bearingRowOf(fw::O_Txt(0, k));
        ASSERT_GT(row, 0);
        const double Fr = fw::O_(13, k), Fa = fw::O_(17, k);
        const double P0 = std::max(Fr, 0.5 * Fr + BeaT_(row, 14) * Fa);
        EXPECT_FLOAT_EQ(fw::O_(22, k), fw::Pround_Sig(static_cast<float>(P0), 3)) << k;
        EXPECT_FLOAT_EQ(fw::O_(23, k), fw::Pround_Sig(static_cast<float>(BeaT_(row, 10) / P0), 3)) << k;
    }
    // The axial load 6300 with the preload 50 on the left bearing.
    EXPECT_FLOAT_EQ(fw::O_(17, 1), 6370);
    EXPECT_FLOAT_EQ(fw::O_(23, 1), 2.05f);
    EXPECT_FLOAT_EQ(fw::O_(23, 2), 14.9f);
    EXPECT_TRUE(page_queries::hasTextContaining(Form1, "Scale = 1 / "));
}

TEST_F(SprocketShaft, RefusedValuesLeaveThePage) {
    struct Case {
        int row;
        const char* text;
        const char* title;
    };
    const Case cases[] = {
        {2, "0", "Sub Inp_NG"},   {5, "-1", "Sub Inp_NG"},     {6, "40", "Sub Inp_NG"},
        {7, "250", "Sub Inp_NG"}, {7, "0", "Sub Inp_NG"},      {7, "-3", "Sub Inp_NG"},
        {8, "0", "Sub Inp_NG"},   {5, "5", "txtInp_KeyPress"}, {1, "20", "Sub Inp_NG"},
    };
    menu(2);
    for (const Case& c : cases) {
        const std::vector<std::string> before = texts();
        services().boxes.clear();
        services().answers = {2};
        row(c.row, c.text);
        ASSERT_EQ(services().boxes.size(), 1u) << c.row << " " << c.text;
        EXPECT_EQ(services().boxes[0].title, c.title);
        EXPECT_EQ(texts(), before) << c.row << " " << c.text;
        services().answers.clear();
        row(c.row, "");
    }
}

}  // namespace
