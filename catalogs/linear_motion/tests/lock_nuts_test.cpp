/*
 * Checks a table of lock nuts and the routine that draws a nut, its washer and the shaft end from
 * it. The table is compared cell by cell with a second copy kept here. The drawing is checked by
 * the outline points that gNut_Bea leaves in fw::V_ and by the lines that reach the page set in
 * fw::PubObj. The table must be loaded before drawing, which the fixture does, and the headless
 * services collect the message boxes so that the tests can read them back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "drawing/kit_state.h"
#include "fixture_page.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "linear_motion/lock_nut_drawing.h"
#include "linear_motion/lock_nut_table.h"
#include "page_queries.h"
#include "pm/page.h"
#include "resets/registry.h"
#include "svc/headless.h"

namespace {

using linear_motion::Nut_Bea_;

// The members stand in the order of table columns 1 to 8; column 0 is expected to hold 0. no
// counts from 0, so nut 8 sits in table row 9.
struct Nut {
    float no, M, pitch, outside, shoulder, width, washerT, washerD;
};

// The nut maker's table, every row.
// clang-format off
constexpr Nut kNuts[] = {
    {0, 10, 0.75f, 18, 13, 4, 1, 21},     {1, 12, 1, 22, 17, 4, 1, 25},         {2, 15, 1, 25, 21, 5, 1, 28},
    {3, 17, 1, 28, 24, 5, 1, 32},         {4, 20, 1, 32, 26, 6, 1, 36},         {5, 25, 1.5f, 38, 32, 7, 1.2f, 42},
    {6, 30, 1.5f, 45, 38, 7, 1.2f, 49},   {7, 35, 1.5f, 52, 44, 8, 1.2f, 57},   {8, 40, 1.5f, 58, 50, 9, 1.2f, 62},
    {9, 45, 1.5f, 65, 56, 10, 1.2f, 69},  {10, 50, 1.5f, 70, 61, 11, 1.2f, 74}, {11, 55, 2, 75, 67, 11, 1.2f, 81},
    {12, 60, 2, 80, 73, 11, 1.5f, 86},    {13, 65, 2, 85, 79, 12, 1.5f, 92},    {14, 70, 2, 92, 85, 12, 1.5f, 98},
    {15, 75, 2, 98, 90, 13, 1.5f, 104},   {16, 80, 2, 105, 95, 15, 1.8f, 112},  {17, 85, 2, 110, 102, 16, 1.8f, 119},
    {18, 90, 2, 120, 108, 16, 1.8f, 126}, {19, 95, 2, 125, 113, 17, 1.8f, 133}, {20, 100, 2, 130, 120, 18, 1.8f, 142},
};
// clang-format on

void expectFullTable() {
    // Row 0 holds the row count and the highest column index. A failed ASSERT leaves this helper
    // only, so the calling test still goes on.
    ASSERT_EQ(Nut_Bea_(0, 0), 21);
    EXPECT_EQ(Nut_Bea_(0, 1), 8);
    for (int i = 1; i <= 21; ++i) {
        const Nut& n = kNuts[i - 1];
        const float want[] = {0, n.no, n.M, n.pitch, n.outside, n.shoulder, n.width, n.washerT, n.washerD};
        for (int j = 0; j <= 8; ++j) EXPECT_EQ(Nut_Bea_(i, j), want[j]) << "row " << i << " column " << j;
    }
}

TEST(LockNutTable, EveryRowAsTheMakerListsIt) {
    Nut_Bea_.clear();
    linear_motion::d_Nut_Bea();
    expectFullTable();
    for (int j = 2; j <= 8; ++j)
        for (int i = 2; i <= 21; ++i) EXPECT_GE(Nut_Bea_(i, j), Nut_Bea_(i - 1, j)) << "row " << i << " column " << j;
    // Loading again rebuilds the same table.
    Nut_Bea_(3, 4) = 999;
    // Row 3 column 4 has to come back from 999 to the listed 25.
    linear_motion::d_Nut_Bea();
    expectFullTable();
}

// services is declared before page, so the headless services are in place when the page is built
// and are released after it.
class LockNutDrawing : public ::testing::Test {
protected:
    using Kind = pm::Primitive::Kind;

    void SetUp() override {
        page.load();
        page.setFontSize(10);
        // Points at this fixture's own page, which lives no longer than its test, so it has to be
        // set again for each one.
        fw::PubObj = &page;
        linear_motion::d_Nut_Bea();
    }

    int lines() const { return static_cast<int>(page_queries::drawn(page, Kind::Line).size()); }
    // Lines between two page points, either way round.
    int linesBetween(double x1, double y1, double x2, double y2) const {
        return static_cast<int>(page_queries::linesBetween(page, x1, y1, x2, y2).size());
    }

    svc::ScopedHeadless services;
    pm::Page page{"NutPage", fixture::designMainWindow};
};

// M 38 takes nut 8 (M40): washer 1.2 x 62, nut 58 wide 9; the thread runs
// on e = 4 past the nut and ends in a chamfer t = 2 + 3 x 10 / 70.
TEST_F(LockNutDrawing, NextNutUpWithItsWasherAndShaftEnd) {
    linear_motion::gNut_Bea(50, 100, 0, 38);
    const float t = 2.4285714f;
    const float want[][2] = {{0, 0},     {0, 25.6f},  {3, 31},     {4.2f, 30.4f}, {1.2f, 25},         {1.2f, 0},
                             {3.8f, 29}, {10.2f, 29}, {10.2f, 20}, {14.2f, 20},   {14.2f + t, 20 - t}};
    // The points are relative to the insertion point (50, 100). Along the axis, washer 1.2, nut
    // width 9 and e = 4 add up to 14.2 at point 10. Across it, point 9 lies at 20, half of the
    // nut's M40 and not of the 38 asked for.
    for (int i = 1; i <= 11; ++i) {
        EXPECT_NEAR(fw::V_(i, 1), want[i - 1][0], 1e-5) << "point " << i;
        EXPECT_NEAR(fw::V_(i, 2), want[i - 1][1], 1e-5) << "point " << i;
    }
    // Ko 1, no offsets: page x = model x, page y = 184 - model y.
    EXPECT_EQ(linesBetween(53.8, 55, 60.2, 55), 1);                   // nut, outside edge
    // 29 is half the outside diameter 58, so model y 129 and 71 become page y 55 and 113.
    EXPECT_EQ(linesBetween(53.8, 55, 53.8, 113), 1);                  // nut, washer-side face
    EXPECT_EQ(linesBetween(64.2 + t, 64 + t, 64.2 + t, 104 - t), 1);  // shaft end face
}

TEST_F(LockNutDrawing, ProportionsFromTheThreadAlsoBelowM30) {
    linear_motion::gNut_Bea(0, 0, 0, 10);
    // Nut 0 (M10 x 0.75): e = 1, t = 2 - 3 x 20 / 70.
    EXPECT_NEAR(fw::V_(10, 1) - fw::V_(9, 1), 1, 1e-5);
    // The difference between the points takes out washer, nut and e, leaving t = 2 - 60 / 70 =
    // 1.142857.
    EXPECT_NEAR(fw::V_(11, 1) - fw::V_(10, 1), 1.1428571, 1e-5);
    // 100 is the largest thread in the table and must still find its nut.
    linear_motion::gNut_Bea(0, 0, 0, 100);
    EXPECT_NEAR(fw::V_(9, 2), 50, 1e-6);  // nut 20
}

TEST_F(LockNutDrawing, ThreadAboveTheTableDrawsNothing) {
    // 101 is just past the largest thread. Unlike an empty table, this gives a message and returns
    // to the caller.
    linear_motion::gNut_Bea(50, 100, 0, 101);
    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].title, "Sub gNut_Bea");
    EXPECT_EQ(services->boxes[0].prompt, "ねじ M = 101");
    EXPECT_EQ(lines(), 0);
    // Comparisons with NaN are false, so it needs the same way out as a thread that is too large.
    // The first box is still in the list, hence 2.
    linear_motion::gNut_Bea(50, 100, 0, std::nanf(""));
    EXPECT_EQ(services->boxes.size(), 2u);
    EXPECT_EQ(lines(), 0);
}

TEST_F(LockNutDrawing, EmptyTableEndsTheProgram) {
    Nut_Bea_.clear();
    // The end of the program arrives here as an exception, and the message shown before it can
    // still be read afterwards.
    EXPECT_THROW(linear_motion::gNut_Bea(50, 100, 0, 20), svc::ProgramEnded);
    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].prompt, "d_Nut_Bea が連結してない。 Private Sub Form_Load に d_Nut_Bea 追記");
}

}  // namespace

// The registry of state resets empties the table, as before every test.
TEST(LockNutReset, RegistryEmptiesTheTable) {
    // Without this load the count would be 0 already and the check would prove nothing.
    linear_motion::d_Nut_Bea();
    resets::runAll();
    EXPECT_EQ(linear_motion::Nut_Bea_(0, 0), 0);
}
