/*
 * Tests the wheel calculation in three ways: fixed figures for the 6304 bearing that the sample
 * input selects, a second computation of the tyre arrangements written without the program's
 * helpers, and rules that must hold over ranges of load and life. Tests on checkWheels vary
 * sample() and read a column by row number, so they depend on the row order of the result table.
 * Tests on c_Wheel_O look at the page, the message boxes and O_ instead.
 */
#include "wheel_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "check_fixture.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "page_queries.h"

namespace {

using namespace carriage_roller_sizing;
namespace pq = page_queries;

// The window's Sample: 500 kgf, 400 mm, factor 1.0, cantilever, SS400,
// no width or diameter, 0.1 x 10^6 reciprocations.
WheelInputs sample() {
    // Dwi and Bwe of 1 act as not given: the tyre's own diameter is larger, and a width below 2
    // selects 2B.
    WheelInputs in;
    in.Typ_Pin = 1;
    in.Ef = 1;
    in.Fw = 500;
    in.Dwi = 1;
    in.Hw = 50;
    in.Hr = 5;
    in.HB_Plus = 250;
    in.Bwe = 1;
    in.Stw = 400;
    in.Life_min = 0.1f;
    return in;
}

// Row 23, the pin diameter, is stored unrounded, so tests round it here. The cast to float lets
// 18.9 compare equal to the literal 18.9f.
float round1(double x) { return static_cast<float>(std::round(x * 10) / 10); }

// ---- an independent computation of one catalog row ----

struct Independent {
    bool passes = false;
    double fs = 0, Lx = 0, dp = 0;
};

// The checks of arrangement k (2 to 4) for row j, written out from the
// formulas without the program's helpers.
Independent tyreRow(const WheelInputs& in, const catalogs::CatalogTable& t, int j) {
    const double d = t(j, 2), D = t(j, 3), B = t(j, 4), r = t(j, 5), Cr = t(j, 6), Cor = t(j, 7);
    const double P = in.Ef * std::fabs(in.Fw);
    // Cut to whole mm first, then adjusted by the last digit: 6304 with d 20 and D 52 gives 78.6,
    // hence 78, which stays.
    int Z = static_cast<int>(D + 0.8 * (D - d) + 1);
    if (Z % 10 == 1 || Z % 10 == 3 || Z % 10 == 7 || Z % 10 == 9) ++Z;
    const double Dw = std::max<double>(Z, in.Dwi);
    const double T = 2 * B + std::floor(0.007603 * std::pow(D, 1.398) + 2.421) - 2 * r;
    const double J = in.Bwe < 2 ? 2 * B : in.Bwe;
    const double Ww = std::max(T, J);
    Independent out;
    out.fs = 2 * Cor / P;
    out.Lx = std::pow(2 * Cr / P, 3) / (2 * in.Stw / (3.1416 * Dw));
    // On a cantilever pin the arm comes from the bearing width B. With both ends carried it comes
    // from the whole wheel width, and the moment is that of a centre load on a simple beam, load
    // times span over 4.
    const double M =
        in.Typ_Pin == 1 ? P * (1.2 * B + std::min(3.0, d / 10)) : P * (1.2 * Ww + std::min(6.0, d / 10)) / 4;
    out.dp = std::cbrt(32 * M / (3.1416 * 14));
    // There is no outer-ring check and the pin stress is fixed at 14, so this cannot stand in for
    // arrangement 1.
    out.passes = out.fs >= 0.5 && out.Lx >= in.Life_min && d >= out.dp;
    return out;
}

// Returns 0 when no row passes, the value an empty column holds in row 1, so one comparison covers
// both found and not found.
float firstPassing(const WheelInputs& in, const catalogs::CatalogTable& t) {
    for (int j = 1; j <= catalogs::itemCount(t); ++j)
        if (tyreRow(in, t, j).passes) return t(j, 1);
    return 0;
}

class WheelCheckTest : public CheckFixture {};

TEST_F(WheelCheckTest, HardnessContactPressureAndTyreDiameter) {
    EXPECT_EQ(wheelHardnessHB(5), 166);
    EXPECT_EQ(wheelHardnessHB(11), 186);
    EXPECT_EQ(wheelHardnessHB(50), 477);
    // The wheel counts at most 250 above the rail: 416 on SS400, 436 on a track rail.
    EXPECT_FLOAT_EQ(contactPressure(5, 50, 250), 74.5f);
    EXPECT_FLOAT_EQ(contactPressure(11, 50, 250), 80.1f);
    // clang-format off
    struct { float d, D, Z; } tyres[] = {
        {0, 50, 92},     // computed 91
        {0, 52.3f, 95},  // 95 stays
        {0, 54.5f, 100}, // computed 99
        {20, 52, 78},    // 6304
    };
    // clang-format on
    for (const auto& c : tyres) EXPECT_EQ(tyreDiameter(c.d, c.D), c.Z) << c.D;
    // The sample's bare 6304: about 510 kgf, which over the 500 kgf load gives the 1.02 expected
    // in row 19 below.
    EXPECT_FLOAT_EQ(contactLoad(13, 52, 74.5f), 13 * 52 * 74.5f * 74.5f / 7350);
}

TEST_F(WheelCheckTest, SampleRejectsTheSmallBareBearingsOnThePinAndTakes6304) {
    const catalogs::CatalogTable& t = catalogs::BeaBa63_;
    // 6300 to 6303 need a thicker pin than their bore.
    const float needed[] = {18.1f, 17.3f, 17.9f, 18.4f};
    // 6300 needs a thicker pin than 6301 although its own arm is shorter: its chamfer is below 1,
    // so only 8 kgf/mm^2 is allowed instead of 10.
    for (int j = 1; j <= 4; ++j) {
        const double B = t(j, 4), d = t(j, 2), r = t(j, 5);
        const double sigma = r < 1 ? 8 : r <= 2 ? 10 : 12;
        const double dp = std::cbrt(32 * 500 * (0.75 * B + std::min(3.0, d / 10)) / (3.1416 * sigma));
        EXPECT_EQ(round1(dp), needed[j - 1]) << t(j, 1);
        EXPECT_LT(d, dp);
    }
    // 6304 is the first to pass: arm 0.75 x 15 + 2 = 13.25, moment 6625, and a pin of 18.9 within
    // the bore of 20.
    const WheelCheck check = checkWheels(sample());
    ASSERT_EQ(check.error, WheelError::None);
    const auto& bare = check.column[1];
    ASSERT_TRUE(bare.found);
    // clang-format off
    struct { int row; float value; } expected[] = {
        {1, 6304}, {2, 1}, {3, 20}, {7, 1620}, {8, 806}, {9, 1.61f}, {10, 34.0f}, {11, 6.95f},
        {12, 52}, {14, 13}, {15, 416}, {16, 166}, {17, 74.5f}, {19, 1.02f}, {22, 10}, {24, 1679}, {28, 1.59f},
    };
    // clang-format on
    for (const auto& e : expected) EXPECT_FLOAT_EQ(bare.value[e.row], e.value) << "row " << e.row;
    EXPECT_EQ(round1(bare.value[23]), 18.9f);

    // The same series with two bearings, so the static factor doubles from 1.61 to 3.22. Rows 24
    // and 28 stay 0 because the outer-ring check belongs to the bare bearing.
    const auto& tyre = check.column[4];
    ASSERT_TRUE(tyre.found);
    // clang-format off
    struct { int row; float value; } tyreValues[] = {
        {1, 6304}, {2, 2}, {9, 3.22f}, {11, 83.3f}, {12, 78}, {13, 32}, {14, 30}, {22, 14}, {24, 0}, {28, 0},
    };
    // clang-format on
    for (const auto& e : tyreValues) EXPECT_FLOAT_EQ(tyre.value[e.row], e.value) << "row " << e.row;
    EXPECT_EQ(round1(tyre.value[23]), 19.4f);
}

// The 6000 and 6200 rows carry catalog-policy ratings: arrangements 2 and 3
// against the same formulas written out here, over loads, strokes, lives and
// both supports.
TEST_F(WheelCheckTest, TyreArrangementsAgreeWithAnIndependentComputation) {
    for (float Typ : {1.0f, 2.0f})
        for (float Fw : {50.0f, 500.0f, 1500.0f, 4000.0f})
            for (float life : {0.1f, 1.0f, 5.0f}) {
                WheelInputs in = sample();
                in.Typ_Pin = Typ;
                in.Fw = Fw;
                in.Life_min = life;
                // Three times the sample's stroke: the wheel turns three times as often per
                // reciprocation, so the life limit weighs more in the choice.
                in.Stw = 1200;
                const WheelCheck check = checkWheels(in);
                for (int k : {2, 3, 4}) {
                    const catalogs::CatalogTable& t = k == 2   ? catalogs::BeaBa60_
                                                      : k == 3 ? catalogs::BeaBa62_
                                                               : catalogs::BeaBa63_;
                    EXPECT_EQ(check.column[k].value[1], firstPassing(in, t))
                        << "k " << k << " Typ " << Typ << " Fw " << Fw << " life " << life;
                }
            }
}

TEST_F(WheelCheckTest, LargerLoadOrLongerLifeNeverPicksASmallerBearing) {
    for (int k = 1; k <= kArrangements; ++k) {
        float lastByLoad = 0, lastByLife = 0;
        for (float Fw = 100; Fw <= 3000; Fw += 100) {
            WheelInputs in = sample();
            in.Fw = Fw;
            const WheelCheck check = checkWheels(in);
            const auto& c = check.column[k];
            // An empty column has bore 0 and would read as a smaller bearing, so the walk ends at
            // the first load that no row carries.
            if (!c.found) break;
            EXPECT_GE(c.value[3], lastByLoad) << "k " << k << " Fw " << Fw;
            lastByLoad = c.value[3];
        }
        for (float life = 0.1f; life <= 20; life *= 1.5f) {
            WheelInputs in = sample();
            in.Life_min = life;
            const WheelCheck check = checkWheels(in);
            const auto& c = check.column[k];
            if (!c.found) break;
            EXPECT_GE(c.value[3], lastByLife) << "k " << k << " life " << life;
            lastByLife = c.value[3];
        }
    }
}

TEST_F(WheelCheckTest, GivenWidthAndDiameterReplaceTheComputedOnes) {
    WheelInputs in = sample();
    in.Bwe = 50;
    in.Dwi = 120;
    // Neither value can reject 6304 here: a larger wheel turns less per stroke, and the cantilever
    // arm uses the bearing width, not the wheel width.
    const WheelCheck check = checkWheels(in);
    const auto& tyre = check.column[4];
    ASSERT_TRUE(tyre.found);
    EXPECT_EQ(tyre.value[12], 120);  // diameter given above the tyre's 78
    EXPECT_EQ(tyre.value[14], 50);   // width given
    EXPECT_EQ(tyre.value[13], 50);   // wider than the tyre's own 32
}

// A load no row carries: every walk ends at its series' last row, and the
// bare bearings from 6321 up (no break load) fail instead of dividing by 0.
TEST_F(WheelCheckTest, NoPassingRowLeavesTheColumnEmptyWithANote) {
    WheelInputs in = sample();
    in.Fw = 20000;
    const WheelCheck check = checkWheels(in);
    // A load too large for the series is not a refused input: the error stays None and only the
    // empty column tells of it.
    ASSERT_EQ(check.error, WheelError::None);
    EXPECT_FALSE(check.column[1].found);
    for (float v : check.column[1].value) EXPECT_EQ(v, 0);

    c_Wheel_O(1, 1, 20000, 1, 50, 5, 250, 1, 400, 0.1f);
    EXPECT_TRUE(pq::hasText(page, "1 (ﾀｲﾔ 無し 6300 系) は 条件を満たす ﾍﾞｱﾘﾝｸﾞ が ありません"));
    EXPECT_EQ(fw::O_(1, 1), 0);
}

TEST_F(WheelCheckTest, BareBearingsWithoutBreakLoadNeverPass) {
    // Up to loads that only the rows without a break load could carry.
    for (float Fw = 500; Fw <= 20000; Fw *= 1.25f) {
        WheelInputs in = sample();
        in.Fw = Fw;
        const WheelCheck check = checkWheels(in);
        const auto& bare = check.column[1];
        // At loads where nothing passes there is no row to look at; the test does not demand that
        // a bearing be found.
        if (bare.found) {
            EXPECT_LE(bare.value[1], 6320) << Fw;
            EXPECT_GT(bare.value[24], 0) << Fw;
        }
    }
}

TEST_F(WheelCheckTest, RefusedInputsShowTheirMessageAndPrintNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // clang-format off
    struct { float Typ, Ef, Fw, Stw, life; const char* message; } cases[] = {
        {3,   1,    500, 400, 0.1f, "Typ_Pin = 3"},
        {0,   1,    500, 400, 0.1f, "Typ_Pin = 0"},
        {1,   0.9f, 500, 400, 0.1f, "Ef .9"},  // the single form of a value below 1
        {1,   nan,  500, 400, 0.1f, "Ef NaN"},
        {1,   1,    0,   400, 0.1f, "Fw 0"},
        {1,   1,    500, 0,   0.1f, "Stw 0"},
        {1,   1,    500, 400, 0,    "Life_min 0"},
    };
    // clang-format on
    fw::O_(1, 1) = 1234;
    // O_(1, 1) holds 1234 throughout, so a written result would show. Clearing the boxes makes
    // each case count only its own message.
    for (const auto& c : cases) {
        headless().boxes.clear();
        c_Wheel_O(c.Typ, c.Ef, c.Fw, 1, 50, 5, 250, 1, c.Stw, c.life);
        ASSERT_EQ(headless().boxes.size(), 1u) << c.message;
        EXPECT_EQ(headless().boxes[0].title, "Sub c_Wheel_O");
        if (std::string(c.message) != "Ef NaN") {
            EXPECT_EQ(headless().boxes[0].prompt, c.message);
        }
        EXPECT_TRUE(page.displayList().empty()) << c.message;
        EXPECT_EQ(fw::O_(1, 1), 1234) << c.message;
    }
}

TEST_F(WheelCheckTest, HardRailWarnsOnceAndComputes) {
    // Hardness enters only the contact rows, which do not decide whether a bearing passes, so 6304
    // is chosen as in the sample.
    c_Wheel_O(1, 1, 500, 1, 50, 12, 250, 1, 400, 0.1f);
    ASSERT_EQ(headless().boxes.size(), 1u);
    EXPECT_EQ(headless().boxes[0].prompt, "指定硬度 が高すぎませんか\r\r軌道用ﾚ-ﾙでも 11 (HRC) です");
    EXPECT_EQ(fw::O_(1, 1), 6304);
    EXPECT_EQ(fw::O_(16, 1), wheelHardnessHB(12));
    EXPECT_TRUE(pq::hasText(page, "ﾍﾞｱﾘﾝｸﾞ 形番"));
}

}  // namespace
