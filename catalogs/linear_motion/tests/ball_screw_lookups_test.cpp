/*
 * Checks the ball screw lookups against hand-worked figures, at their limits and on input they
 * must turn down, such as NaN, zero or negative values. The lookup by lead also writes to the
 * shared table Lead_Dia_, so its tests read that table after the call, and the last test checks
 * that a registry reset empties it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "linear_motion/ball_screw_lookups.h"
#include "resets/registry.h"
#include "svc/headless.h"

namespace {

using namespace linear_motion;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The graded figure is x = 3e5 * e / L, so 0.02 over 1000 gives 6. It is rounded to single before
// the comparison, which lets 0.0065f over 300 meet the 6.5 bound exactly and stay in C0.
TEST(BallScrewGrade, ErrorPer300mmPicksTheGrade) {
    struct Case {
        float L, e;
        const char* grade;
    };
    // clang-format off
    const Case cases[] = {
        {1000, 0.02f, "C0"},  // x = 6
        {300, 0.0065f, "C0"}, {300, 0.0085f, "C1"}, {300, 0.0125f, "C2"}, {300, 0.0245f, "C3"},
        {300, 0.05f, "C5"},   // x = 50: the upper bound belongs to the grade
        {300, 0.051f, "C7"},  {300, 0.1f, "C7"},   {300, 0.21f, "C8"},   {300, 0.3f, "C10"},
        {500, 0, "C0"},
        // no travel or no accuracy to grade
        {0, 0.02f, ""},       {-300, 0.02f, ""},   {300, -0.01f, ""},    {kNaN, 0.02f, ""},
        {300, kNaN, ""},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(BSc_Grade(c.L, c.e), c.grade) << "L " << c.L << " e " << c.e;
}

// The return value is the number of diameters, which stand in the row numbered by the lead, from
// column 1 on.
TEST(BallScrewDiametersByLead, ListsTheOfferedShafts) {
    EXPECT_EQ(BSc_Dia_By_Lead(40), 2);
    EXPECT_EQ(Lead_Dia_(40, 1), 20);
    EXPECT_EQ(Lead_Dia_(40, 2), 40);
    EXPECT_EQ(BSc_Dia_By_Lead(10), 6);
    const float lead10[] = {15, 20, 25, 32, 36, 40};
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(Lead_Dia_(10, k), lead10[k - 1]);
    EXPECT_EQ(BSc_Dia_By_Lead(100), 1);
    EXPECT_EQ(Lead_Dia_(100, 1), 50);

    // Emptied first, so that the scan below proves that a lead without an entry writes nothing,
    // rather than finding diameters left by the calls above.
    Lead_Dia_.clear();
    for (float lead : {3.0f, 2.5f, 0.0f, -2.0f, 101.0f, kNaN}) EXPECT_EQ(BSc_Dia_By_Lead(lead), 0) << lead;
    for (int r = 0; r <= Lead_Dia_.lastRow(); ++r)
        for (int k = 0; k <= Lead_Dia_.lastCol(); ++k) ASSERT_EQ(Lead_Dia_(r, k), 0);
}

TEST(BallScrewBuckling, ByMountingMethod) {
    // d1^4 * eta / L^2: 10^4 * 10000 / 1000^2 = 100. Mount 1 has eta 1300 and gives 13.
    EXPECT_FLOAT_EQ(BSc_Buckling(2, 10, 1000), 100);
    EXPECT_FLOAT_EQ(BSc_Buckling(1, 10, 1000), 13);
    EXPECT_FLOAT_EQ(BSc_Buckling(3, 20, 2000), 800);
    EXPECT_EQ(BSc_Buckling(4, 20, 1000), 0);
    EXPECT_EQ(BSc_Buckling(0, 20, 1000), 0);
    EXPECT_EQ(BSc_Buckling(2, 20, 0), 0);
    EXPECT_EQ(BSc_Buckling(2, 20, -5), 0);
    // The fourth power, 1e120, still fits a double but not the single returned, so the result
    // becomes 0 instead of infinity.
    EXPECT_EQ(BSc_Buckling(2, 1e30f, 1), 0);
    EXPECT_EQ(BSc_Buckling(2, kNaN, 1000), 0);
}

TEST(BallScrewAxialLoad, GrowsWithTheRootSquared) {
    EXPECT_EQ(BSc_Axial_Max(10), 11600);
    EXPECT_FLOAT_EQ(BSc_Axial_Max(35.2f), 116 * 35.2f * 35.2f);
    EXPECT_EQ(BSc_Axial_Max(1e30f), 0);
    EXPECT_EQ(BSc_Axial_Max(kNaN), 0);
}

TEST(BallScrewRootDiameter, ByShaftAndLead) {
    svc::ScopedHeadless headless;
    struct Case {
        float d, Ph, root;
    };
    // clang-format off
    const Case cases[] = {
        {6, 1, 5.3f},     {8, 2, 6.6f},     {10, 6, 7.8f},    {10, 2, 8.6f},    {10, 5, 0},
        {12, 8, 9.7f},    {12, 2, 10.6f},   {12, 5, 5.3f},    {14, 5, 11.2f},   {14, 4, 11.5f},
        {14, 10, 0},      {15, 20, 12.5f},  {16, 5, 13.5f},   {18, 8, 14.4f},   {20, 2, 17.2f},
        {20, 6, 16.4f},   {20, 20, 17.5f},  {20, 40, 17.5f},  {20, 5, 0},       {25, 2, 22.2f},
        {25, 6, 20.2f},   {25, 25, 22},     {25, 50, 21.9f},  {25, 10, 0},      {28, 6, 25.2f},
        {30, 60, 26.4f},  {32, 32, 28.9f},  {32, 10, 27.2f},  {36, 36, 31.7f},  {36, 24, 30.7f},
        {36, 20, 31.2f},  {36, 10, 30.5f},  {40, 40, 35.2f},  {45, 12, 39.2f},  {50, 16, 42.9f},
        // the catalog's root of the 50 mm shafts of long lead, below the shaft diameter
        {50, 50, 44.1f},  {50, 100, 44.1f},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(BSc_Root_Dia(c.d, c.Ph), c.root) << "d " << c.d << " lead " << c.Ph;
    // The zero roots above, such as shaft 20 with lead 5, come from rules that list 0, so they
    // return without a message.
    EXPECT_TRUE(headless->boxes.empty());

    // No rule has shaft 22, so the lookup falls through to the message box and then returns 0.
    EXPECT_EQ(BSc_Root_Dia(22, 5), 0);
    ASSERT_EQ(headless->boxes.size(), 1u);
    EXPECT_EQ(headless->boxes[0].prompt, "該当するねじ径がありません   D =22  Lead =  5");
    EXPECT_EQ(headless->boxes[0].title, "");
}

}  // namespace

// The registry of state resets empties the diameters listed, as before
// every test.
TEST(LeadDiameterReset, RegistryEmptiesTheList) {
    // Makes sure the row is filled beforehand; otherwise the zero check after the reset would pass
    // on a table that was never written.
    ASSERT_GT(linear_motion::BSc_Dia_By_Lead(5), 0);
    resets::runAll();
    EXPECT_EQ(linear_motion::Lead_Dia_(5, 1), 0);
}
