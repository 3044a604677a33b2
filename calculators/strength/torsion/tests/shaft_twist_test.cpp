// The twist the shaft windows print, against the hand values at 500 N*m.
#include <gtest/gtest.h>

#include "torsion/shaft_twist.h"

namespace {

TEST(ShaftTwist, FiveHundredNewtonMetresOnThreeDiameters) {
    struct Case {
        float d, degM;
    };
    // 7487.1797 * 500 / d^4: 4.6217, 2.4946, 1.4623
    for (const Case c : {Case{30, 4.62f}, Case{35, 2.49f}, Case{40, 1.46f}})
        EXPECT_FLOAT_EQ(torsion::shaftTwistDegM(500, c.d), c.degM) << c.d;
}

TEST(ShaftTwist, NoTorqueOrNoDiameterGivesNoTwist) {
    EXPECT_EQ(torsion::shaftTwistDegM(0, 40), 0);
    EXPECT_EQ(torsion::shaftTwistDegM(500, 0), 0);
    EXPECT_EQ(torsion::shaftTwistDegM(500, -5), 0);
}

}  // namespace
