#include "ball_bearings/bearing_section.h"

#include <cmath>

#include "ball_test_support.h"
#include "drawing/kit_state.h"
#include "page_queries.h"

namespace {

using Kind = pm::Primitive::Kind;

class BearingSection : public BallFixture {
protected:
    void SetUp() override {
        BallFixture::SetUp();
        drawing::Ko = 1;
    }
};

// 6305 at model (100, 100), page (100, 84): d 25, D 62, B 17, R 1; balls of
// radius 37/6 at the pitch radius 21.75 on both sides of the axis.
TEST_F(BearingSection, DimensionsAndBalls) {
    drawing::Aoo = 5;
    ball::gBeaBa(0.9001f, 100, 100, 0, 6305);
    EXPECT_EQ(drawing::Aoo, 5);
    EXPECT_EQ(ball::gBea_d, 25);
    EXPECT_EQ(ball::gBea_Do, 62);
    EXPECT_EQ(ball::gBea_B, 17);
    EXPECT_EQ(ball::gBea_R, 1);
    int balls = 0;
    for (const pm::Primitive& p : page_queries::drawn(page, Kind::Circle)) {
        if (std::abs(p.radius - 37.0 / 6) > 1e-3) continue;
        ++balls;
        EXPECT_NEAR(p.x1, 100, 1e-3);
        EXPECT_NEAR(std::abs(p.y1 - 84), 21.75, 1e-3);
    }
    EXPECT_EQ(balls, 2);
    // The raceway line from the ring face to the ball, above the first ball.
    const double s = 37.0 / 12, c = 37.0 / 6 * std::sqrt(3.0) / 2;
    EXPECT_EQ(page_queries::linesBetween(page, 100 - 8.5, 84 + 21.75 - s, 100 - c, 84 + 21.75 - s, 2e-3).size(), 1u);
}

// Designations outside series 60, 62 and 63, or not in them: nothing drawn,
// the outputs 0.
TEST_F(BearingSection, OtherDesignationsDrawNothing) {
    for (int No : {6905, 6800, 6700, 6299, 620, 0, -6204}) {
        ball::gBeaBa(0.9001f, 100, 100, 0, 6305);
        page.cls();
        ball::gBeaBa(0.9001f, 100, 100, 0, No);
        EXPECT_TRUE(page.displayList().empty()) << No;
        EXPECT_EQ(ball::gBea_d + ball::gBea_Do + ball::gBea_B + ball::gBea_R, 0) << No;
    }
}

}  // namespace
