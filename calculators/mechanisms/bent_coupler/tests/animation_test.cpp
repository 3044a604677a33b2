#include "bent_coupler/animation.h"

#include <gtest/gtest.h>

#include "bent_coupler/ratio_search.h"
#include "svc/headless.h"

namespace {

using namespace bent_coupler;

TEST(BentAnimation, CarrierSizesOfAThousandMillimetreWork) {
    const CarrierSizes c = carrierSizes(1000);
    EXPECT_FLOAT_EQ(c.a, 15);
    EXPECT_FLOAT_EQ(c.e, 190);
    EXPECT_FLOAT_EQ(c.S, 30);
    EXPECT_FLOAT_EQ(c.t, 9);
    EXPECT_FLOAT_EQ(c.U, 19);
    EXPECT_FLOAT_EQ(c.w, 250);
    EXPECT_FLOAT_EQ(c.dW, 64);
}

TEST(BentAnimation, BoxesADrawingCannotBeMadeFromAreNamed) {
    struct Case {
        float AnimationInput::*box;
        float value;
        const char* message;
    };
    const Case cases[] = {
        {&AnimationInput::Lw, 0, "ﾜ-ｸ 長さ を 正の数に 訂正して下さい"},
        {&AnimationInput::R1, -340, "R1 を 正の数に 訂正して下さい"},
        {&AnimationInput::R2R1, 0, "R2/R1 を 正の数に 訂正して下さい"},
        {&AnimationInput::L1R1, 0, "L1/R1 を 正の数に 訂正して下さい"},
        {&AnimationInput::L2L1, -1, "L2/L1 を 正の数に 訂正して下さい"},
    };
    AnimationInput good{1000, 340, 3.5f, 1.4f, 1.2f, -15};
    EXPECT_EQ(animationInputFault(good), "");
    for (const Case& c : cases) {
        AnimationInput in = good;
        in.*c.box = c.value;
        EXPECT_EQ(animationInputFault(in), c.message);
    }
}

TEST(BentAnimation, StepAnglesCountTheirPositions) {
    const auto all = stepAngles(5.35f, 182.06f, 20);
    ASSERT_EQ(all.size(), 21u);
    EXPECT_EQ(all.front(), 5.35f);
    EXPECT_NEAR(all.back(), 182.06f, 0.001f);
    EXPECT_EQ(stepAngles(5.35f, 182.06f, 50).size(), 51u);
    EXPECT_EQ(stepAngles(10, 10, 20).size(), 1u);  // one position, no endless loop
    EXPECT_TRUE(stepAngles(10, 5, 20).empty());
    // A span whose 21st sum lands further past its end than a stopping
    // tolerance of 0.0001 still gives its 21 positions.
    EXPECT_EQ(stepAngles(5.3f, 356.1f, 20).size(), 21u);
}
// The adopted first row of the defaults, placed on the page: the work's
// left end at the left stroke end stands 15 mm from the page's left edge
// and the lower stroke end 30 mm above the bottom line, and the stroke
// between the start and end positions is the searched one.
TEST(BentAnimation, AdoptedRowPlacesTheStrokeOnThePage) {
    svc::ScopedHeadless services;
    SearchInput search;
    search.okMax = 1;
    const Row r = searchRatios(search).rows.at(0);
    AnimationInput in{1000,       r[kColR1],    r[kColR2R1], r[kColL1R1],  r[kColL2L1],   r[kColBend], r[kColX21],
                      r[kColY21], r[kColStart], r[kColEnd],  r[kColWidth], r[kColHeight], r[kColX1],   r[kColY1]};
    const float Ko = animationScale(in);
    EXPECT_GT(Ko, 0);
    Linkage k = animationLinkage(in, Ko);
    XY_Bend(k, in.start);
    XY_Bend(k, in.end);
    EXPECT_NEAR(k.workStart.x - k.workEnd.x, search.stroke, 0.5f);
    EXPECT_NEAR(k.workEnd.x - in.Lw / 2, 15 * Ko, 0.1f * Ko);
    EXPECT_NEAR(std::min(k.workStart.y, k.workEnd.y), 30 * Ko, 0.1f * Ko);
}

}  // namespace
