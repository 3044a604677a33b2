#include <gtest/gtest.h>

#include <cmath>

#include "drawing/kit_state.h"
#include "drawing/line_type.h"
#include "fixture_page.h"
#include "fw/geometry.h"
#include "fw/state.h"
#include "loading_linkage/figures.h"
#include "loading_linkage/linkage.h"
#include "page_queries.h"
#include "pm/page.h"
#include "svc/headless.h"

namespace {

using namespace loading_linkage;

class LinkageTest : public ::testing::Test {
protected:
    void SetUp() override {
        page.load();
        fw::PubObj = &page;
        drawing::Ko = 1;
        drawing::gPen_Reset();
    }
    svc::ScopedHeadless services;
    pm::Page page{"LinkagePage", fixture::designMainWindow};
};

TEST_F(LinkageTest, ExplanatoryFigureScaleAndCrankPivot) {
    EXPECT_FLOAT_EQ(explanatoryScale(), 21.6f);
    Linkage k = sampleLinkage();
    drawExplanatory(k, 30, 60);
    EXPECT_FLOAT_EQ(drawing::Ko, 21.6f);
    EXPECT_NEAR(k.P1.x, 948, 1e-3);
    EXPECT_NEAR(k.P1.y, 1596, 1e-3);
    EXPECT_NEAR(k.P2.x - k.P1.x, 979.423, 1e-3);
    // The work lies horizontal, Lw long, L56 to the right of P5.
    EXPECT_FLOAT_EQ(k.P6.y, k.P5.y);
    EXPECT_FLOAT_EQ(k.P6.x - k.P7.x, 1000);
    EXPECT_FALSE(page.displayList().empty());
    EXPECT_TRUE(services->boxes.empty());
}

// At the start angle with th0 taken anew the work lies as at the start:
// no turn, P6 L56 to the right of P5, direction 180; the start values kept.
TEST_F(LinkageTest, SolveAtStartLaysTheWorkHorizontal) {
    Linkage k = sampleLinkage();
    k.refFlag = -1;
    ASSERT_TRUE(Solve(k, k.A1_S));
    EXPECT_NEAR(k.d, 0, 1e-4);
    EXPECT_NEAR(k.P6.x - k.P5.x, k.L56, 1e-3);
    EXPECT_NEAR(k.P6.y, k.P5.y, 1e-3);
    EXPECT_NEAR(k.ph, 180, 1e-4);
    EXPECT_FLOAT_EQ(k.P6_S.x, k.P6.x);
    EXPECT_FLOAT_EQ(k.P7_S.y, k.P7.y);
    // Chain closes: the coupler and rocker meet at P4.
    EXPECT_NEAR(fw::Dist_2P(k.P2.x, k.P2.y, k.P4.x, k.P4.y), k.R2, 1e-2);
    // With th0 kept the work turns with the coupler towards the end.
    k.refFlag = 0;
    ASSERT_TRUE(Solve(k, k.A1_E));
    EXPECT_NEAR(k.d, k.e - k.th0, 1e-6);
    EXPECT_FLOAT_EQ(k.ph_E, k.ph);
    EXPECT_LT(k.ph, 180);
}

// A chain too short to close lies along P3-P2 without a message; a crank
// that puts P3 on the rocker pivot has no position (instead of ending the
// program in the triangle routine).
TEST_F(LinkageTest, ChainThatCannotClose) {
    Linkage k = sampleLinkage();
    k.L1 = 100;
    k.R2 = 100;
    ASSERT_TRUE(Solve(k, 0));
    EXPECT_GT(k.c23, k.L1 + k.R2);
    EXPECT_NEAR(k.e, fw::Angle_2P(k.P3.x, k.P3.y, k.P2.x, k.P2.y), 1e-4);
    EXPECT_TRUE(services->boxes.empty());

    Linkage on = sampleLinkage();
    on.P2 = {on.R1, 0};
    const Point before = on.P3;
    EXPECT_FALSE(Solve(on, 0));
    EXPECT_EQ(on.P3.x, before.x);
    on = sampleLinkage();
    on.L1 = 0;
    EXPECT_FALSE(Solve(on, 0));
    EXPECT_TRUE(services->boxes.empty());
}

// The holder stays fixed to the coupler: built at the start, its points
// turn with e.
TEST_F(LinkageTest, HolderPointsFollowTheCoupler) {
    Linkage k = sampleLinkage();
    ASSERT_TRUE(Solve(k, k.A1_S));
    buildHolders(k);
    const float h = bossRadius(k.Lw);
    EXPECT_NEAR(k.holder[HookP6].x, k.P6.x - 4 * h, 1e-3);
    ASSERT_TRUE(Solve(k, k.A1_S));
    EXPECT_NEAR(k.holder[HookP6].x, k.P6.x - 4 * h, 1e-2);
    EXPECT_NEAR(k.holder[EyeP7].y, k.P5.y + 1.5f * h, 1e-2);
    k.refFlag = 0;
    ASSERT_TRUE(Solve(k, 90));
    const float dist = fw::Dist_2P(k.P3.x, k.P3.y, k.holder[PlateCentre].x, k.holder[PlateCentre].y);
    EXPECT_NEAR(dist, k.holderRel[PlateCentre].dist, 1e-2);
    drawing::Ko = 10;
    EXPECT_TRUE(drawPosition(k, k.A1_E));
    EXPECT_FALSE(page.displayList().empty());
}

}  // namespace
