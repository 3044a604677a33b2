#include "beam_solvers/beam_points.h"

#include <gtest/gtest.h>

#include "beam_units.h"
#include "svc/headless.h"

namespace {

class BeamPoints : public ::testing::Test {
protected:
    svc::ScopedHeadless services;
};

// Row 0 of the solver at the six points, the reactions at 2 and 4 and the
// true largest moment (3PL/16 for a load at L/4, where the named points give
// PL/8 at mid-span).
TEST_F(BeamPoints, SixPointsFromRowZero) {
    beam_test::setBeam(beam_test::kSI, 300, 2000, 400, 1000, {{1, 1000, 800, 0}, {2, 2000, 0, 2700}});
    beam_points::Beam_15_SI(1200);
    for (int i = 0; i <= 5; ++i) {
        EXPECT_EQ(beam_points::BM_Pt(i), beam_si::Moment_(0, i)) << i;
        EXPECT_EQ(beam_points::Y_Pt(i), beam_si::Defl_(0, i)) << i;
        EXPECT_EQ(beam_points::Slope_Pt(i), beam_si::Slope_(0, i)) << i;
    }
    EXPECT_EQ(beam_points::Y_Pt(2), 0.0f);
    EXPECT_EQ(beam_points::Rx_Pt(2), beam_si::React_(0, 2));
    EXPECT_EQ(beam_points::Rx_Pt(4), beam_si::React_(0, 4));
    EXPECT_NE(beam_points::Rx_Pt(4), 0.0f);

    beam_test::setBeam(beam_test::kSI, 0, 2000, 0, 1000, {{1, 1000, 500, 0}});
    beam_points::Beam_15_SI(0);
    EXPECT_EQ(beam_points::BM_Max, 375.0f);
    EXPECT_FLOAT_EQ(beam_points::BM_Pt(3), 250);
}

// A refused call shows the solver's message and leaves the six points.
TEST_F(BeamPoints, RefusalKeepsThePoints) {
    beam_test::setBeam(beam_test::kSI, 0, 2000, 0, 1000, {{1, 1000, 500, 0}});
    beam_points::Beam_15_SI(0);
    const float moment = beam_points::BM_Pt(3), largest = beam_points::BM_Max;
    beam_si::U24 = 0;
    beam_points::Beam_15_SI(0);
    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].prompt, "U24 = 0");
    EXPECT_EQ(beam_points::BM_Pt(3), moment);
    EXPECT_EQ(beam_points::BM_Max, largest);
}

}  // namespace
