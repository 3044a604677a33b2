/*
 * Checks the ring-life formulas directly and then the pages that show them. The table tests
 * compare the first and last rows with fixed figures and look for the same digits on the start
 * page. The example test does this for the two load cases, and the read-me test looks for the
 * bearing data rows. Most comparisons are exact, which works because the functions round their
 * results to a few digits.
 */
#include <string>

#include "ball_bearings/data_6300.h"
#include "fw/read_me.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "wheel_rim_fatigue.h"
#include "window_fixture.h"

namespace {

using wheel_rim_fatigue::Form1;

class RimFatigueWindow : public WindowFixture {
protected:
    RimFatigueWindow() : WindowFixture(Form1) {}
    // The read-me form is a global shared by the tests, so it is unloaded after each one.
    void TearDown() override { fw::Form_Read_Me.unload(); }
};

// The first and last rows of the table, as the sheet prints them.
TEST_F(RimFatigueWindow, LifeTableRows) {
    struct Case {
        int row;
        float K, stress, ns, safeLife, N10, L10, ratio;
    };
    const Case cases[] = {
        {1, .10f, 245, 9.361778f, 2.30e9f, 12.918050f, 8.28e12f, 3600},
        {21, .50f, 1230, 3.822198f, 6640, 4.286410f, 19300, 2.9f},
    };
    for (const Case& c : cases) {
        const wheel_rim_fatigue::RimLife r = wheel_rim_fatigue::rimLife(c.row);
        // K and the two exponents are stored without decimal rounding, so they are rounded here
        // before the exact comparison.
        EXPECT_EQ(fw::Pround(r.K, 2), c.K) << c.row;
        EXPECT_EQ(r.stress, c.stress) << c.row;
        EXPECT_EQ(fw::Pround(r.ns, 6), c.ns) << c.row;
        EXPECT_EQ(r.safeLife, c.safeLife) << c.row;
        EXPECT_EQ(fw::Pround(r.N10, 6), c.N10) << c.row;
        EXPECT_EQ(r.L10, c.L10) << c.row;
        EXPECT_EQ(r.ratio, c.ratio) << c.row;
    }
    // The table on the page at start: 21 rows, K from .1 to .5.
    EXPECT_EQ(fw::O_(21, 1), .5f);
    EXPECT_EQ(fw::O_(1, 1), .1f);
    EXPECT_TRUE(page_queries::hasTextContaining(Form1, "3.822198"));
    EXPECT_TRUE(page_queries::hasTextContaining(Form1, "12.91805"));
    // K = .52 would be a 22nd row.
    EXPECT_FALSE(page_queries::hasTextContaining(Form1, ".52"));
    EXPECT_EQ(fw::nCALC, 1);
}

TEST_F(RimFatigueWindow, WorkedExample) {
    EXPECT_EQ(wheel_rim_fatigue::circumference(), 148);
    EXPECT_EQ(wheel_rim_fatigue::revolutionsPerCycle(), 5.41f);
    struct Case {
        float F1, F2;
        float F, K, S, N10, L10, cycles;
    };
    // With equal forces the cubic mean is the force itself, 482. In the first case it is the cube
    // root of the mean cube, 405.6, rounded to 406.
    const Case cases[] = {
        {278, 482, 406, .236f, 59, 6.885f, 7674000, 1420000},
        {482, 482, 482, .2802f, 70.05f, 6.133f, 1358000, 251000},
    };
    for (const Case& c : cases) {
        const wheel_rim_fatigue::StrokeLife s = wheel_rim_fatigue::strokeLife(c.F1, c.F2);
        EXPECT_EQ(s.F, c.F) << c.F1;
        EXPECT_EQ(s.K, c.K) << c.F1;
        // S is 250 times the rounded K without a rounding of its own, hence the tolerant
        // comparison.
        EXPECT_FLOAT_EQ(s.S, c.S) << c.F1;
        EXPECT_EQ(s.N10, c.N10) << c.F1;
        EXPECT_EQ(s.L10, c.L10) << c.F1;
        EXPECT_EQ(s.cycles, c.cycles) << c.F1;
    }
    menu(2);
    for (const char* line :
         {"K = F / P1 = .236      S = 250 * K = 59", "N10 = 190 * S ^ (-0.873) + 1.48 = 6.885   (10^n の n)",
          "累積破損確率 10% の 寿命 =  L10 / Nbea_St = 1420000(サイクル)",
          "K = F / P1 = .2802      S = 250 * K = 70.05", "L10 =  10 ^ N10                 = 1358000 (回転)"})
        EXPECT_TRUE(page_queries::hasText(Form1, line)) << line;
    // The example replaces the table.
    EXPECT_FALSE(page_queries::hasTextContaining(Form1, "3.822198"));
}

TEST_F(RimFatigueWindow, ReadMeShowsThe6300DataRows) {
    menu(1);
    // The menu command has to make the read-me form the current page.
    ASSERT_EQ(fw::PubObj, &fw::Form_Read_Me);
    const auto rows = ball::data6300Rows();
    ASSERT_EQ(rows.size(), 21u);
    for (std::string_view row : rows) EXPECT_TRUE(page_queries::hasText(fw::Form_Read_Me, row)) << row;
    EXPECT_TRUE(page_queries::hasText(fw::Form_Read_Me, "n = 190 * S ^ (-0.873) + 1.48"));
}

}  // namespace
