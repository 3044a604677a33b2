/*
 * Checks the solver by its link lengths and kept positions, and the two drawn outputs by scale,
 * points and page text. The solver tests start from the sample with P1 at the origin. The drawing
 * tests first load a page and point the global fw::PubObj at it, since the drawing goes there.
 * Several tests also expect the headless services to hold no message boxes.
 */
#include "loading_linkage/linkage.h"

#include <gtest/gtest.h>

#include "drawing/kit_state.h"
#include "fixture_page.h"
#include "fw/geometry.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "loading_linkage/figures.h"
#include "loading_linkage/result_page.h"
#include "pm/dump.h"
#include "svc/headless.h"

namespace {

using loading_linkage::Linkage;

// The cast holds only while the installed services are the headless ones.
svc::HeadlessServices& headless() { return static_cast<svc::HeadlessServices&>(svc::services()); }

Linkage placedSample() {
    Linkage k = loading_linkage::sampleLinkage();
    k.P1 = {0, 0};
    k.placeP2();
    return k;
}

}  // namespace

TEST(LoadingLinkage, SolveAtTheStartLaysTheWorkFlat) {
    Linkage k = placedSample();
    loading_linkage::Solve(k, k.A1_S);
    // refFlag is still -1, so this solve takes its own coupler direction as th0 and the turn is
    // exactly 0.
    EXPECT_EQ(k.d, 0.0f);
    EXPECT_EQ(k.P6.x, k.P5.x + k.L56);
    EXPECT_EQ(k.P6.y, k.P5.y);
    EXPECT_EQ(k.ph, 180.0f);
    EXPECT_EQ(k.start.P6.x, k.P6.x);
    EXPECT_EQ(k.start.ph, 180.0f);
    EXPECT_FLOAT_EQ(fw::Dist_2P(k.P1.x, k.P1.y, k.P3.x, k.P3.y), k.R1);
    EXPECT_NEAR(fw::Dist_2P(k.P2.x, k.P2.y, k.P4.x, k.P4.y), k.R2, 1e-3);
    EXPECT_NEAR(fw::Dist_2P(k.P3.x, k.P3.y, k.P5.x, k.P5.y), k.L2, 1e-3);

    // With the reference kept, the work turns with the coupler up to the end.
    k.refFlag = 0;
    // Passing the stored A1_E itself is what makes the solve fill k.end.
    loading_linkage::Solve(k, k.A1_E);
    EXPECT_NE(k.ph, 180.0f);
    EXPECT_EQ(k.end.ph, k.ph);
    EXPECT_NEAR(fw::Dist_2P(k.P6.x, k.P6.y, k.P7.x, k.P7.y), k.Lw, 1e-3);
}

TEST(LoadingLinkage, ACouplerThatCannotReachLiesAlongP3P2WithoutAMessage) {
    Linkage k = placedSample();
    k.L1 = 100;
    k.R2 = 100;  // c23 is far above L1 + R2
    // At 90 degrees P3 is (0, 300), about 980 from P2, against a reach of 200; the angle at P3
    // then comes out 0 and e points at P2.
    loading_linkage::Solve(k, 90);
    EXPECT_GT(k.c23, k.L1 + k.R2);
    EXPECT_FLOAT_EQ(k.e, static_cast<float>(fw::Angle_2P(k.P3.x, k.P3.y, k.P2.x, k.P2.y)));
    EXPECT_TRUE(headless().boxes.empty());
}

TEST(LoadingLinkage, HoldersFollowTheCoupler) {
    Linkage k = placedSample();
    loading_linkage::Solve(k, k.A1_S);
    loading_linkage::setHolders(k);
    const float h = k.h();
    // This still reads the point setHolders wrote directly; the checks after the next solve go
    // through the stored distance and angle.
    EXPECT_FLOAT_EQ(k.holderAt[loading_linkage::kHookP6].x, k.P6.x - 4 * h);
    loading_linkage::Solve(k, k.A1_S);  // solved again, the stored holders land where they were laid
    EXPECT_NEAR(k.holderAt[loading_linkage::kEyeP7].x, k.P7.x + 7.5f * h, 1e-3);
    EXPECT_NEAR(k.holderAt[loading_linkage::kEyeP7].y, k.P5.y + 1.5f * h, 1e-3);
    EXPECT_NEAR(k.holderAt[loading_linkage::kPlate].x, (k.P6.x + k.P7.x) / 2, 1e-3);
}

TEST(LoadingLinkage, ExplanationUsesItsScaleAndPlace) {
    pm::Page page("Form1", fixture::designMainWindow);
    page.load();
    fw::PubObj = &page;
    const Linkage k = loading_linkage::drawExplanation();
    EXPECT_FLOAT_EQ(drawing::Ko, 21.6f);
    EXPECT_FLOAT_EQ(k.P1.x, 948);
    EXPECT_FLOAT_EQ(k.P1.y, 1596);
    EXPECT_FLOAT_EQ(k.P6.y, k.P5.y);
    EXPECT_FLOAT_EQ(k.P7.x, k.P5.x - 800);
    EXPECT_FALSE(page.displayList().empty());
    EXPECT_TRUE(headless().boxes.empty());
}

TEST(LoadingLinkage, ResultPageShowsElevenColumnsUnderTheirGroupHeadings) {
    fixture::Form1.load();
    fw::PubObj = &fixture::Form1;
    // Each cell spells its row and column, so 3.009 is row 3, column 9, and 3.012 would be column
    // 12.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 15; ++j) fw::R_(i, j) = static_cast<float>(i + j / 1000.0);
    page_store::PageStore store;
    store.Page_Set(1, fw::R_, 3, 15);
    ASSERT_TRUE(store.firstPage(loading_linkage::resultPageLayout(), &fixture::Form1));
    const std::string dump = pm::dump(fixture::Form1);
    for (const char* text : {"1 /1 ﾍﾟ-ｼﾞ", "X2-X1", "垂直方向", "ｱ-ﾑ 角", "移動量", "3.009"})
        EXPECT_NE(dump.find(text), std::string::npos) << text;
    EXPECT_EQ(dump.find("3.012"), std::string::npos);  // column 12 is kept, not shown
    EXPECT_TRUE(headless().boxes.empty());
}
