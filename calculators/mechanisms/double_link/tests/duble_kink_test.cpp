/*
 * Checks the construction, the motion study and the ratio search against worked figures and closed
 * forms. Tests of Duble_Kink read its outcome from the global DL record and from the boxes caught
 * by the headless services, while tests of construct look at the returned value. A failing call
 * leaves the former design in DL, so the fixture empties that shared state before each test. The
 * construction's coordinates have the follower pivot (2) at the origin.
 */
#include "double_link/duble_kink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "double_link/motion.h"
#include "double_link/ratio_search.h"
#include "fw/geometry.h"
#include "svc/headless.h"

namespace {

using namespace double_link;

// The cast is unchecked, so the installed services must be the headless ones.
svc::HeadlessServices& headless() { return static_cast<svc::HeadlessServices&>(svc::services()); }

class DoubleLink : public ::testing::Test {
protected:
    void SetUp() override {
        resetRecord();
        headless().boxes.clear();
    }
};

// R2 300, A1 90, A2 180, Lc/R2 1.2, link angle 30: the worked design.
TEST_F(DoubleLink, WorkedDesign) {
    Duble_Kink(300, 90, 180, 1.2f, 30);
    ASSERT_EQ(DL.OK, 1);
    EXPECT_TRUE(headless().boxes.empty());
    EXPECT_NEAR(DL.Lc, 360, 1e-3);
    EXPECT_NEAR(DL.R1, 494.773, 1e-3);
    EXPECT_NEAR(DL.L12, 327.7, 0.05);
    EXPECT_NEAR(DL.A213, 9.676, 1e-3);
    EXPECT_EQ(DL.R2, 300);
    EXPECT_EQ(DL.A1, 90);
    EXPECT_EQ(DL.A2, 180);
    EXPECT_FLOAT_EQ(DL.Lc_R2, 1.2f);

    // The same design again from construct, which also gives the points. (1) at (-131.8, -300)
    // lies 327.7 from the origin, which is the L12 checked above.
    const Construction k = construct(300, 90, 180, 1.2f, 30);
    const struct {
        int i;
        float x, y;
    } points[] = {{1, -131.8f, -300.0f}, {3, -11.8f, 180.0f}, {5, -611.8f, -180.0f}};
    for (const auto& p : points) {
        EXPECT_NEAR(k.x[p.i], p.x, 0.05) << p.i;
        EXPECT_NEAR(k.y[p.i], p.y, 0.05) << p.i;
    }
    EXPECT_NEAR(k.F, 30.5, 0.05);
    EXPECT_NEAR(k.E, 149.5, 0.05);
    EXPECT_NEAR(k.G, 75.7, 0.05);
    EXPECT_NEAR(k.E, 180 - k.F, 1e-3);
}

// The construction against its closed forms: the rod at g at the start and
// 180 - g at the end, the arms at their radii, R1 = (c/2)/cos(90 - A1/2).
TEST_F(DoubleLink, ConstructionMeetsItsClosedForms) {
    const struct {
        float R2, A1, A2, r, g;
    } cases[] = {{300, 90, 180, 1.2f, 30}, {15, 60, 200, 1.4f, 45}, {100, 120, 120, 0.8f, 30}, {50, 75, 160, 1.0f, 38}};
    for (const auto& c : cases) {
        const Construction k = construct(c.R2, c.A1, c.A2, c.r, c.g);
        const float* x = k.x;
        const float* y = k.y;
        const float Lc = c.R2 * c.r;
        // Distance between two construction points, named by their numbers.
        auto dist = [&](int i, int j) { return std::hypot(x[i] - x[j], y[i] - y[j]); };
        auto dir = [&](int i, int j) { return std::atan2(y[j] - y[i], x[j] - x[i]) * 180 / M_PI; };
        // At (4) of the worked design the arm points to 180 and the rod to 150, which gives 30.
        // Directions from atan2 can differ by more than 180, so a difference of 350 is read as 10.
        auto linkAngle = [&](int tip, int rod) {  // at the follower tip, arm (towards (2)) to rod
            const double arm = std::atan2(-y[tip], -x[tip]) * 180 / M_PI;
            double a = std::fabs(dir(tip, rod) - arm);
            return a > 180 ? 360 - a : a;
        };
        EXPECT_NEAR(linkAngle(4, 3), c.g, 1e-3);
        EXPECT_NEAR(linkAngle(6, 5), 180 - c.g, 1e-3);
        EXPECT_NEAR(dist(3, 4), Lc, 1e-3 * Lc);
        EXPECT_NEAR(dist(5, 6), Lc, 1e-3 * Lc);
        EXPECT_NEAR(std::hypot(x[6], y[6]), c.R2, 1e-3 * c.R2);
        EXPECT_NEAR(dist(1, 3), k.R1, 1e-3 * k.R1);
        EXPECT_NEAR(dist(1, 5), k.R1, 1e-3 * k.R1);
        // In the worked design (3) and (5) are 699.71 apart, and 349.86 / cos(45) gives the R1 of
        // 494.77.
        EXPECT_NEAR(k.R1, (dist(3, 5) / 2) / std::cos((90 - c.A1 / 2) * M_PI / 180), 1e-3 * k.R1);
        // The drive arm turns counterclockwise by A1 from (3) to (5).
        double turn = dir(1, 5) - dir(1, 3);
        // atan2 jumps from 180 to -180, so an arm going from 150 to -120 shows -270 and needs 360
        // added to read 90.
        if (turn < 0) turn += 360;
        EXPECT_NEAR(turn, c.A1, 1e-2);
    }
}

// The motion check over the rod ratio, and the size independence.
TEST_F(DoubleLink, MotionCheckDecidesTheRatio) {
    // The limit for these inputs lies between the two ratios: at 0.9 the angle F drops under 30
    // and the design is refused, at 0.95 it passes.
    EXPECT_FALSE(construct(300, 90, 180, 0.9f, 30).valid);
    EXPECT_LT(construct(300, 90, 180, 0.9f, 30).F, 30);
    EXPECT_TRUE(construct(300, 90, 180, 0.95f, 30).valid);

    const Construction big = construct(300, 90, 180, 1.2f, 30);
    const Construction small = construct(15, 90, 180, 1.2f, 30);
    EXPECT_NEAR(small.A213, big.A213, 1e-3);
    EXPECT_NEAR(small.F, big.F, 1e-3);
    EXPECT_NEAR(small.E, big.E, 1e-3);
    EXPECT_NEAR(small.G, big.G, 1e-3);
    // 300 / 15 is 20, so lengths must scale by 20 while the angles above stay the same.
    EXPECT_NEAR(small.R1 * 20, big.R1, 1e-3 * big.R1);
    EXPECT_NEAR(small.L12 * 20, big.L12, 1e-3 * big.L12);
}

// Range messages in their order; the limits themselves pass.
TEST_F(DoubleLink, RangeChecksInOrder) {
    // The first row breaks the A1, A2 and g limits together and the second breaks A2 and g, so the
    // expected message shows which check comes first.
    const struct {
        float A1, A2, g;
        const char* message;  // nullptr: passes
    } cases[] = {
        {121, 250, 20, "駆動側 ｱ-ﾑ 揺動角は 最大でも 120 (deg)　です"},
        {90, 201, 20, "従動側  ｱ-ﾑ 揺動角は  最大でも 200(deg) です"},
        {90, 119, 30, "ﾀﾞﾌﾞﾙ ﾘﾝｸ にする必要はありません"},
        {90, 180, 29, "ﾘﾝｸ 角 min が 30(deg) 以下では ﾉｯｷﾝｸﾞを起こす恐れがあります"},
        {90, 180, 46, "ﾘﾝｸ 角 min が 45(deg) 以上では 装置が大きくなるだけで ﾒﾘｯﾄ がありません"},
        {120, 200, 45, nullptr},
        {120, 120, 30, nullptr},
    };
    for (const auto& c : cases) {
        // The rows share one test, so the previous row's box has to go before the next call.
        headless().boxes.clear();
        Duble_Kink(300, c.A1, c.A2, 1.2f, c.g);
        if (c.message) {
            // Exactly one box means that checking stops at the first limit broken.
            ASSERT_EQ(headless().boxes.size(), 1u) << c.message;
            EXPECT_EQ(headless().boxes[0].prompt, c.message);
            EXPECT_EQ(headless().boxes[0].title, "Sub Duble_Kink");
            EXPECT_EQ(DL.OK, 0);
        } else {
            // Just the silence is asserted here, not DL.OK, because these rows test the limits and
            // not the design.
            EXPECT_TRUE(headless().boxes.empty()) << c.A1 << " " << c.A2 << " " << c.g;
        }
    }
}

// A failing call keeps the earlier design but clears OK; bad numbers never crash.
TEST_F(DoubleLink, FailingCallKeepsTheRecord) {
    Duble_Kink(300, 90, 180, 1.2f, 30);
    ASSERT_EQ(DL.OK, 1);
    const float R1 = DL.R1;
    // Besides one range error and one ratio that is too small, these are zeros, negatives, NAN and
    // infinity. In the row with -5 and -1 the signs cancel to a positive Lc, so looking at Lc
    // alone would not reveal it.
    const struct {
        float R2, A1, A2, r, g;
    } failing[] = {{300, 121, 180, 1.2f, 30}, {300, 90, 180, 0.9f, 30},    {0, 90, 180, 1.2f, 30},
                   {300, 0, 180, 1.2f, 30},   {300, 90, 180, 0, 30},       {-5, 90, 180, -1, 30},
                   {NAN, 90, 180, 1.2f, 30},  {300, 90, 180, INFINITY, 30}};
    for (const auto& c : failing) {
        Duble_Kink(c.R2, c.A1, c.A2, c.r, c.g);
        EXPECT_EQ(DL.OK, 0);
        // Compared exactly, since a refused call must not write the field at all.
        EXPECT_EQ(DL.R1, R1);
        EXPECT_FLOAT_EQ(DL.Lc_R2, 1.2f);
    }
}

// Extreme sizes and ratios: a design whose lengths are finite, or none.
TEST_F(DoubleLink, ExtremeNumbersGiveFiniteDesignsOrNone) {
    const struct {
        float R2, A1, r;
    } cases[] = {{1e30f, 90, 1.2f}, {1e-30f, 90, 1.2f}, {300, 1e-30f, 1.2f}, {300, 90, 1e30f}, {300, 90, 1e-30f}};
    for (const auto& c : cases) {
        // Without this a refused row would still show the R1 of the row before, and the check for
        // 0 below would fail.
        resetRecord();
        Duble_Kink(c.R2, c.A1, 180, c.r, 30);
        if (DL.OK == 1) {
            EXPECT_TRUE(std::isfinite(DL.R1) && std::isfinite(DL.L12) && std::isfinite(DL.A213)) << c.R2 << " " << c.A1;
        } else {
            EXPECT_EQ(DL.R1, 0) << c.R2 << " " << c.A1 << " " << c.r;
        }
    }
}

// The motion study of the worked design: swing, A178, A289, A287.
TEST_F(DoubleLink, MotionStudyTable) {
    Duble_Kink(300, 90, 180, 1.2f, 30);
    ASSERT_EQ(DL.OK, 1);
    const auto rows = motionStudy(DL, place(DL, 0, 0, 180));
    ASSERT_EQ(rows.size(), 20u);
    // Rows count from 1, so row 7 is six steps of 90 / 19, or 28.4 degrees. A289 and A287 are
    // neighbours on the straight line through the rod and add up to 180, as 124.6 and 55.4 do.
    const struct {
        int row;
        float s, A178, A289, A287;
    } worked[] = {{1, 0.0f, 74.0f, 150.0f, 30.0f}, {7, 28.4f, 92.9f, 124.6f, 55.4f}, {20, 90.0f, 44.0f, 30.0f, 150.0f}};
    for (const auto& w : worked) {
        const Position& p = rows[w.row - 1];
        EXPECT_NEAR(p.s, w.s, 0.05) << w.row;
        EXPECT_NEAR(p.A178, w.A178, 0.05) << w.row;
        EXPECT_NEAR(p.A289, w.A289, 0.05) << w.row;
        EXPECT_NEAR(p.A287, w.A287, 0.05) << w.row;
    }
    EXPECT_NEAR(rows[1].s, 4.7, 0.05);
    EXPECT_NEAR(rows[2].s, 9.5, 0.05);
    // A178 climbs to a single highest row and A287 grows from row to row. The index found is from
    // 0, hence the + 1 when it is compared with row 6.
    int peak = 0;
    for (int i = 0; i < 20; ++i) {
        if (rows[i].A178 > rows[peak].A178) peak = i;
        if (i > 0) {
            EXPECT_GT(rows[i].A287, rows[i - 1].A287) << i;
        }
    }
    EXPECT_EQ(peak + 1, 6);
    EXPECT_NEAR(rows[peak].A178, 93, 0.5);

    // The table does not depend on where and which way the linkage is drawn.
    for (float dir : {0.0f, 90.0f, 217.0f}) {
        // The angles come from side lengths, so moving and turning the linkage changes them by
        // rounding alone.
        const auto turned = motionStudy(DL, place(DL, 140, 50, dir));
        for (int i = 0; i < 20; ++i) {
            EXPECT_NEAR(turned[i].A178, rows[i].A178, 1e-2);
            EXPECT_NEAR(turned[i].A287, rows[i].A287, 1e-2);
            EXPECT_NEAR(turned[i].A289, rows[i].A289, 1e-2);
        }
    }
    // The placed study starts and ends at the construction's end points.
    const Construction k = construct(300, 90, 180, 1.2f, 30);
    // The direction from (2) to (1) lines the study up with the construction's own axes. Here it
    // is about 246.3, so the drive arm starts at 246.3 - 180 + 9.676 = 75.96, the direction from
    // (1) to (3).
    const Placement at = place(DL, 0, 0, fw::Angle_2P(0, 0, k.x[1], k.y[1]));
    const Position start = positionAt(DL, at, 0), end = positionAt(DL, at, 90);
    EXPECT_NEAR(start.Pd.x, k.x[3], 0.05);
    EXPECT_NEAR(start.T.x, k.x[4], 0.05);
    EXPECT_NEAR(end.Pd.y, k.y[5], 0.05);
    EXPECT_NEAR(end.T.y, k.y[6], 0.05);
}

// The sweep: 15 ratios; which of them pass for each follower swing.
TEST_F(DoubleLink, SweepOfTheRodRatio) {
    const auto all = sweepRatios();
    // From 0.8 to 1.5 there are 14 steps of 0.05, and both ends count.
    ASSERT_EQ(all.size(), 15u);
    EXPECT_NEAR(all.back(), 1.5, 1e-4);
    const struct {
        float A2;
        std::size_t drawn;
        float first;
    } cases[] = {{180, 12, 0.95f}, {170, 13, 0.9f}, {200, 7, 1.2f}, {120, 15, 0.8f}};
    for (const auto& c : cases) {
        const auto passing = passingRatios(300, 90, c.A2, 30);
        // Count and first ratio together show an unbroken run up to 1.5: from 0.95 it takes 12
        // ratios to get there, from 1.2 it takes 7.
        ASSERT_EQ(passing.size(), c.drawn) << c.A2;
        EXPECT_NEAR(passing.front(), c.first, 1e-4) << c.A2;
    }
}

// The smallest ratio: near 0.857, 0.948, 1.171, and 0.8 at the first trial.
TEST_F(DoubleLink, SmallestRatio) {
    const struct { float A2, ratio; } cases[] = {{170, 0.857f}, {180, 0.948f}, {200, 1.171f}, {120, 0.8f}};
    for (const auto& c : cases) {
        const auto r = smallestRatio(300, 90, c.A2, 30);
        ASSERT_TRUE(r.has_value()) << c.A2;
        // Allows for the three-decimal figures (0.0005) plus one search step (0.0001).
        EXPECT_NEAR(*r, c.ratio, 0.0006) << c.A2;
        EXPECT_TRUE(construct(300, 90, c.A2, *r, 30).valid);
        // One step below the answer must fail. With A2 120 the answer is the start of the search,
        // so nothing below it was tried.
        if (c.A2 != 120) {
            EXPECT_FALSE(construct(300, 90, c.A2, *r - 0.0001f, 30).valid);
        }
    }
    // Large link angles with a short drive swing find none up to 1.4.
    EXPECT_FALSE(smallestRatio(300, 30, 200, 45).has_value());
}

}  // namespace
