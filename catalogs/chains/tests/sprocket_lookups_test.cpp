/*
 * Checks the largest hub diameter, computed from pitch and tooth count, and the largest stock
 * bore, read from bands of tooth counts. Both must give 0 for input they cannot serve. Only the
 * hub test loads the chain catalog first, because the pitch comes from it while the bore bands are
 * compiled in.
 */
#include <gtest/gtest.h>

#include <limits>

#include "chains/chain_catalog.h"
#include "chains/sprocket_lookups.h"

namespace {

using chains::Spro_Bore_Max;
using chains::Spro_Boss_Max;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(SprocketBoss, FromPitchAndTeeth) {
    chains::d_Chain_RS();
    EXPECT_FLOAT_EQ(Spro_Boss_Max(40, 15), 46.29f);   // 12.7 x (4.7046 - 1) - 0.76
    EXPECT_FLOAT_EQ(Spro_Boss_Max(80, 20), 134.21f);  // 25.4 x (6.3138 - 1) - 0.76
    EXPECT_GT(Spro_Boss_Max(40, 16), Spro_Boss_Max(40, 15));
    // no such chain, too few teeth, no room for a hub
    EXPECT_EQ(Spro_Boss_Max(45, 15), 0);
    for (float z : {2.0f, 0.0f, -15.0f, kNaN}) EXPECT_EQ(Spro_Boss_Max(40, z), 0) << z;
    // 1 / tan(60°) is 0.577, so the formula is negative for any pitch.
    EXPECT_EQ(Spro_Boss_Max(11, 3), 0);
}

// Cases sit on both sides of band edges. Bores can fall as teeth increase: No. 40 gives 45 at 23
// teeth but 42 at 24.
TEST(SprocketBore, StockBoresByChainAndTeeth) {
    struct Case {
        float No, z, bore;
    };
    // clang-format off
    const Case cases[] = {
        {35, 8, 0},   {35, 9, 10},  {35, 13, 18}, {35, 14, 18}, {35, 36, 32}, {35, 37, 38}, {35, 90, 38},
        {40, 9, 15},  {40, 12, 22}, {40, 23, 45}, {40, 24, 42}, {40, 30, 42}, {40, 31, 40},
        {50, 9, 19},  {50, 11, 32}, {50, 14, 32}, {50, 16, 40}, {50, 17, 45},
        {60, 9, 24},  {60, 17, 45}, {60, 18, 55}, {60, 26, 55}, {60, 27, 50},
        {80, 9, 35},  {80, 10, 32}, {80, 11, 38}, {80, 14, 50}, {80, 15, 60},
        {100, 9, 0},  {100, 10, 42}, {100, 12, 55}, {100, 15, 60},
        {25, 20, 0},  {120, 20, 0}, {40, kNaN, 0},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(Spro_Bore_Max(c.No, c.z), c.bore) << "No. " << c.No << " z " << c.z;
}

}  // namespace
