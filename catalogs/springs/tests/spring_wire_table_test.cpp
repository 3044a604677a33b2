/*
 * Checks the wire table that d_SWP builds from its text rows. Diameters and listed strengths are
 * compared with a separate typed-in list, while the derived stresses and section properties are
 * compared with fixed numbers at chosen diameters and with rules such as growth from row to row.
 * SWP_ is a shared global, so the fixture loads it before each of its tests; the reset test at the
 * end loads it for itself.
 */
#include "springs/spring_wire_table.h"

#include <gtest/gtest.h>

#include <string>

#include "resets/registry.h"
#include "springs/spring_rows.h"
#include "svc/headless.h"

namespace {

using springs::SWP_;

class SpringWireTable : public ::testing::Test {
protected:
    void SetUp() override { springs::d_SWP(); }
    svc::ScopedHeadless services;
};

// Diameter and the listed strengths of SWP-A, SWP-B, SUS A, SUS B.
// clang-format off
const float kListed[46][5] = {
    {0.08f, 295, 325, 0, 0},   {0.09f, 290, 320, 165, 220}, {0.1f, 285, 315, 0, 0},     {0.12f, 280, 310, 165, 220},
    {0.14f, 275, 305, 165, 220}, {0.16f, 270, 300, 0, 0},   {0.18f, 265, 295, 165, 220}, {0.2f, 265, 290, 0, 0},
    {0.23f, 260, 285, 160, 210}, {0.26f, 255, 280, 160, 210}, {0.29f, 250, 275, 0, 210}, {0.32f, 245, 270, 0, 210},
    {0.35f, 245, 270, 0, 210}, {0.4f, 240, 265, 160, 210},  {0.45f, 235, 260, 0, 200},   {0.5f, 235, 260, 0, 0},
    {0.55f, 230, 255, 160, 200}, {0.6f, 225, 250, 0, 0},    {0.65f, 225, 250, 160, 200}, {0.7f, 220, 245, 160, 200},
    {0.8f, 215, 240, 150, 190}, {0.9f, 215, 235, 150, 190}, {1, 210, 230, 150, 190},     {1.2f, 205, 225, 140, 180},
    {1.4f, 200, 220, 140, 180}, {1.6f, 195, 215, 135, 170}, {1.8f, 190, 210, 135, 170},  {2, 185, 205, 135, 170},
    {2.3f, 180, 200, 130, 160}, {2.6f, 180, 200, 130, 160}, {2.9f, 175, 195, 120, 150},  {3.2f, 170, 190, 120, 150},
    {3.5f, 170, 185, 120, 150}, {4, 170, 185, 120, 150},    {4.5f, 165, 180, 110, 150},  {5, 165, 180, 110, 140},
    {5.5f, 160, 175, 110, 140}, {6, 155, 170, 110, 140},    {6.5f, 0, 0, 100, 0},        {7, 0, 0, 100, 0},
    {8, 150, 140, 100, 0},      {9, 145, 140, 0, 0},        {10, 145, 140, 0, 0},        {12, 140, 140, 0, 0},
    {16, 140, 140, 0, 0},       {20, 140, 140, 0, 0},
};
// clang-format on

TEST_F(SpringWireTable, RowsAsCompiledInAndTheListedStrengths) {
    const auto rows = springs::springWireRows();
    ASSERT_EQ(rows.size(), 46u);
    // The loader cuts the strengths at characters 7, 11, 15 and 19, so the padding is part of the
    // data.
    for (std::string_view row : rows) EXPECT_EQ(row.size(), 21u) << row;
    EXPECT_EQ(rows.front(), " 0.08 295 325   0   0");
    // Index 22 is table row 23, as the span counts from 0 and the table from 1.
    EXPECT_EQ(rows[22], " 1    210 230 150 190");
    EXPECT_EQ(rows.back(), " 20   140 140   0   0");

    EXPECT_EQ(SWP_(0, 0), 46);
    EXPECT_EQ(SWP_(0, 1), 11);
    for (int r = 1; r <= 46; ++r) {
        SCOPED_TRACE(r);
        // The loader writes nothing to column 0 of a data row.
        EXPECT_EQ(SWP_(r, 0), 0);
        EXPECT_EQ(SWP_(r, 1), kListed[r - 1][0]);
        // Row 1 is left out because the cell above its diameter is the header's 11, not a smaller
        // diameter.
        if (r > 1) {
            EXPECT_GT(SWP_(r, 1), SWP_(r - 1, 1));
        }
        for (int grade = 1; grade <= 4; ++grade) {
            EXPECT_EQ(SWP_(r, 2 * grade), kListed[r - 1][grade]);
            // A grade not made has no allowable stress either; a made one has
            // one below its tensile strength.
            if (SWP_(r, 2 * grade) == 0) {
                EXPECT_EQ(SWP_(r, 2 * grade + 1), 0);
            } else {
                EXPECT_GT(SWP_(r, 2 * grade + 1), 0);
                EXPECT_LT(SWP_(r, 2 * grade + 1), SWP_(r, 2 * grade));
            }
        }
    }
}

TEST_F(SpringWireTable, FittedStressesAndSectionPropertiesAtTheCheckDiameters) {
    // Row 23 is d = 1, where the powers drop out: SWP-A gives 1 / (0.001373 + 0.00456) = 168.5, so
    // 169, and SUS A 105.52, so 106. Rows 38 and 41 are 6 and 8 mm, on either side of the change
    // between the two SWP-A fits.
    struct Check {
        int row;
        float swpA, swpB, susA, susB;
    };
    // clang-format off
    const Check checks[] = {
        {1, 200, 220, 0, 0}, {23, 169, 184, 106, 133}, {38, 131, 136, 81, 97}, {41, 122, 127, 77, 0},
        {46, 99, 99, 0, 0},  {39, 0, 0, 80, 0},        {40, 0, 0, 78, 0},
    };
    // clang-format on
    for (const Check& c : checks) {
        SCOPED_TRACE(SWP_(c.row, 1));
        EXPECT_EQ(SWP_(c.row, 3), c.swpA);
        EXPECT_EQ(SWP_(c.row, 5), c.swpB);
        EXPECT_EQ(SWP_(c.row, 7), c.susA);
        EXPECT_EQ(SWP_(c.row, 9), c.susB);
    }
    // Both formulas meet at d = 2: 16 / 64 and 8 / 32 are each a quarter of 3.1416.
    EXPECT_EQ(SWP_(28, 10), .7854f);  // d = 2
    EXPECT_EQ(SWP_(28, 11), .7854f);
    // 20^4 / 64 = 2500 and 20^3 / 32 = 250, each times 3.1416.
    EXPECT_EQ(SWP_(46, 10), 7854);  // d = 20
    EXPECT_EQ(SWP_(46, 11), 785.4f);
    // Growth is strict: rounding to four significant digits must not make neighbouring diameters
    // equal.
    for (int r = 2; r <= 46; ++r) {
        EXPECT_GT(SWP_(r, 10), SWP_(r - 1, 10));
        EXPECT_GT(SWP_(r, 11), SWP_(r - 1, 11));
    }
}

TEST_F(SpringWireTable, NoWireOfAGradeWhereItIsNotMade) {
    // SUS B stops at 6 mm; SWP-A and SWP-B have nothing between 6 and 8 mm.
    for (int r = 39; r <= 46; ++r) EXPECT_EQ(SWP_(r, 8), 0) << r;
    // Rows 39 and 40 are 6.5 and 7 mm; columns 2 to 5 hold the strength and stress of both SWP
    // grades.
    for (int r : {39, 40}) {
        for (int j = 2; j <= 5; ++j) EXPECT_EQ(SWP_(r, j), 0) << r << ", " << j;
    }
}

TEST_F(SpringWireTable, ASecondLoadRestoresTheTable) {
    // Taken from the first load, so the test asks only that both loads agree, whatever the fit
    // gives.
    const float fitted = SWP_(5, 3);
    SWP_(5, 3) = 1;
    // The loader counts the rows afresh, so a wrong count does not shorten the second load.
    SWP_(0, 0) = 3;
    springs::d_SWP();
    EXPECT_EQ(SWP_(0, 0), 46);
    EXPECT_EQ(SWP_(5, 3), fitted);
    EXPECT_EQ(SWP_(46, 1), 20);
}

}  // namespace

// The registry of state resets empties the table, as before every test.
TEST(SpringWireReset, RegistryEmptiesTheTable) {
    // Without this load the count could be 0 before the reset and the check would prove nothing.
    springs::d_SWP();
    resets::runAll();
    EXPECT_EQ(springs::SWP_(0, 0), 0);
}
