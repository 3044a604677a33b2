// The wheel-on-rail rating without its window: the hardness fit, the
// sample, the stress table and the load lines of the graph.
#include <gtest/gtest.h>

#include <cmath>

#include "fw/table_printer.h"
#include "fw/tables.h"
#include "rail_rating.h"

namespace {

using namespace rail_tread_capacity;

TEST(RailHardnessFit, ConvertsToThreeFigures) {
    struct Case {
        float HRC, HB;
    };
    // HRC 0 leaves 48.05 + 134.2 = 182.25, so even a zero hardness rates as 182 HB.
    for (const Case c : {Case{10, 206}, Case{40, 369}, Case{50, 482}, Case{60, 652}, Case{0, 182}})
        EXPECT_EQ(HB_HRC(c.HRC), c.HB) << c.HRC;
}

TEST(RailRating, SampleCountsTheWheelAt250AboveTheRail) {
    // HRC 50 alone is 482 HB; the cap brings it down to 206 + 250 = 456, and HRC 60 ends at the
    // same figure.
    const RailRating r = Calc_Rail(10, 50, 100, 20);
    EXPECT_EQ(r.Hr, 206);
    EXPECT_EQ(r.Hw, 456);
    EXPECT_FLOAT_EQ(r.Sc, 85.7f);
    EXPECT_EQ(r.F, 2000);
    // Before rounding the load is 2001.2, so three figures need this margin of 2 kgf.
    EXPECT_NEAR(r.F, 100 * 20 * r.Sc * r.Sc / 7340, 0.001 * r.F);
    EXPECT_EQ(Calc_Rail(10, 60, 100, 20).Hw, 456);
}

TEST(RailRating, SofterWheelIsNotCappedAndEmptyRowsGiveZeroLoad) {
    const RailRating soft = Calc_Rail(50, 10, 200, 30);
    EXPECT_EQ(soft.Hr, 482);
    EXPECT_EQ(soft.Hw, 206);
    EXPECT_NEAR(soft.Sc, 0.14f * (482 + 206) - 7, 0.05f);
    EXPECT_NEAR(soft.F, 200 * 30 * soft.Sc * soft.Sc / 7340, 0.001 * soft.F);
    // The stress is 0.14 (182 + 182) - 7 = 43.96, rounded to 44; the zero diameter and width alone
    // make the load 0.
    const RailRating none = Calc_Rail(0, 0, 0, 0);
    EXPECT_EQ(none.Hr, 182);
    EXPECT_EQ(none.Sc, 44);
    EXPECT_EQ(none.F, 0);
}

TEST(StressTable, CellsWithinTheWheelLeadOnly) {
    Fill_Stress_Table();
    EXPECT_EQ(fw::Ri_MAX, 13);
    EXPECT_EQ(fw::R_(1, 0), 100);
    EXPECT_EQ(fw::R_(13, 0), 700);
    // The leading blank is the sign's place in the header text.
    EXPECT_EQ(fw::Head_Txt(1, 1), " 100");
    EXPECT_EQ(fw::Head_Txt(1, 13), " 700");
    // Rows are the rail (r), columns the wheel (t).
    EXPECT_FLOAT_EQ(fw::R_(1, 6), 56);  // r 100, t 350
    EXPECT_EQ(fw::R_(1, 7), 0);         // r 100, t 400
    EXPECT_EQ(fw::R_(7, 5), 0);         // r 400, t 300
    // The wheel leads by exactly 250 here, and the limit itself still counts: the cell is 140, not
    // 0.
    EXPECT_FLOAT_EQ(fw::R_(7, 12), 0.14f * (400 + 650) - 7);
}

TEST(LoadLines, ClippedToTheGraph) {
    struct Case {
        float D, Sc1, L1, Sc2, L2;
    };
    // D 20 is clipped at 0.1 t and D 500 at 10 t, while D 100 reaches neither limit.
    for (const Case c :
         {Case{20, 60.6f, 0.1f, 200, 1.09f}, Case{500, 30, 0.613f, 121, 10}, Case{100, 30, 0.123f, 200, 5.45f}}) {
        const LoadLine l = loadLine(c.D);
        EXPECT_FLOAT_EQ(l.Sc1, c.Sc1) << c.D;
        EXPECT_FLOAT_EQ(l.L1, c.L1) << c.D;
        EXPECT_FLOAT_EQ(l.Sc2, c.Sc2) << c.D;
        EXPECT_FLOAT_EQ(l.L2, c.L2) << c.D;
    }
}

}  // namespace
