#include "fw/typed_compare.h"

#include <gtest/gtest.h>

namespace {

// Quantities typed to be equal, summed in single precision as the
// calculators sum them, compare equal; a real difference of the last typed
// digit does not.
TEST(TypedCompare, SumsOfTypedDecimalsThatAreEqualCompareEqual) {
    const float v = 3000, t = 0.15f;
    // Two ramps of 3000 mm/s for 0.15 s each: 225 mm + 225 mm, held as
    // 450.00003 against a stroke of 450.
    const float ramp = static_cast<float>(v * static_cast<double>(t) / 2);
    ASSERT_GT(static_cast<double>(ramp) + ramp, 450.0);
    // Two ramps of 0.4 s against the half cycle at 37.5 trips a minute.
    const double cycle = 60 / (2 * 37.5), trip = static_cast<double>(0.4f) + 0.4f;
    ASSERT_GT(trip, cycle);
    const struct {
        double a, b;
        bool equal, atMost;
        // clang-format off
    } cases[] = {
        {static_cast<double>(ramp) + ramp, 450,  true,  true},   // a triangle profile
        {trip,                             cycle, true, true},   // no stop time
        {0.4f + 0.3f,                      0.7f, true,  true},
        {450.1,                            450,  false, false},  // a ramp longer by 0.1 mm
        {449.9,                            450,  false, true},
        {0.81f,                            0.8f, false, false},
        {0,                                0,    true,  true},
        {-1e-30,                           0,    false, true},
        {1e-30,                            0,    false, false},
        {-5,                               -5.000001f, true, true},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
        EXPECT_EQ(fw::typedEqual(c.a, c.b), c.equal);
        EXPECT_EQ(fw::typedEqual(c.b, c.a), c.equal);
        EXPECT_EQ(fw::typedAtMost(c.a, c.b), c.atMost);
    }
}

}  // namespace
