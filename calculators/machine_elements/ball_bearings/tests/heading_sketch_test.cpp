#include "ball_bearings/heading_sketch.h"

#include <cmath>

#include "ball_test_support.h"
#include "drawing/kit_state.h"
#include "page_queries.h"

namespace {

class HeadingSketch : public BallFixture {};

// The shaft outline sits on the seats of the 6305 and the 6204 drawn at
// the gap; the sketch leaves the scale at 1.
TEST_F(HeadingSketch, OutlineOnTheBearingSeats) {
    for (const float gap : {75.0f, 60.0f}) {
        page.cls();
        ball::gMidasi_BeaBa({.axisY = 310, .gap = gap, .radialLoad = gap == 75});
        EXPECT_EQ(drawing::Ko, 1);
        // The seats, on the bores: 6305 d 25, B 17 and 6204 d 20, B 14 (page
        // = model / 2, the axis at page y 29).
        EXPECT_GE(page_queries::linesBetween(page, 25.75, 35.25, 34.25, 35.25).size(), 1u) << gap;
        EXPECT_GE(page_queries::linesBetween(page, (53 + gap) / 2, 34, (67 + gap) / 2, 34).size(), 1u) << gap;
        // The bearings' balls at page x 30 and (60 + gap) / 2.
        int left = 0, right = 0;
        for (const pm::Primitive& p : page_queries::drawn(page, pm::Primitive::Kind::Circle)) {
            left += std::abs(p.x1 - 30) < 1e-3;
            right += std::abs(p.x1 - (60 + gap) / 2) < 1e-3;
        }
        EXPECT_EQ(left, 2) << gap;
        EXPECT_EQ(right, 2) << gap;
        EXPECT_TRUE(page_queries::hasText(page, "Fa"));
        EXPECT_EQ(page_queries::hasText(page, "Fr"), gap == 75) << gap;
        EXPECT_EQ(page_queries::hasTextContaining(page, "L_Set"), gap == 75) << gap;
    }
}

}  // namespace
