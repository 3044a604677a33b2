#include "torsion/formula_page.h"

#include <gtest/gtest.h>

#include <string>

#include "fixture_page.h"
#include "fw/state.h"
#include "page_queries.h"
#include "pm/page.h"
#include "svc/headless.h"

namespace {

using page_queries::Kind;

class FormulaPage : public ::testing::Test {
protected:
    void SetUp() override {
        page.load();
        fw::PubObj = &page;
    }
    // The foot of a text drawn (its top is 2.2 mm above it at size 10).
    double footOf(const std::string& text) const {
        const pm::Primitive* t = page_queries::textNamed(page, text);
        return t ? t->y1 + 2.2 : -1;
    }
    double leftOf(const std::string& text) const {
        const pm::Primitive* t = page_queries::textNamed(page, text);
        return t ? t->x1 : -1;
    }

    svc::ScopedHeadless services;
    pm::Page page{"FormulaPage", fixture::designMainWindow};
};

// The tie-member page: Moji_Down_1 lines from y 6 (the title's gap raised
// to 1) at x 25, the blocks at x 45 from y 21, 51, 81, 121; the flat bar's lines as
// the program computes them (K2 floored at 3 once, G in the twist).
TEST_F(FormulaPage, TieMemberLayout) {
    torsion::Formula_Page(torsion::kTieMemberFormulas);
    EXPECT_FLOAT_EQ(footOf("ねじれ角と ねじれ応力 の 式。"), 6 + 3.75f + 1);
    EXPECT_FLOAT_EQ(footOf("Tor = トルク     G = 横弾性係数"), 6 + 4.75f + 5.75f);
    EXPECT_FLOAT_EQ(leftOf("丸棒"), 45);
    EXPECT_FLOAT_EQ(footOf("丸棒"), 21 + 5.75f);
    EXPECT_FLOAT_EQ(footOf("丸 パイプ"), 51 + 5.75f);
    EXPECT_FLOAT_EQ(footOf("矩形 パイプ"), 81 + 5.75f);
    EXPECT_FLOAT_EQ(footOf("Se =  2 * (H + B) - (16 - 3 * π) * T"), 81 + 5.75f * 3 + 4.75f);
    EXPECT_FLOAT_EQ(footOf("K2 = Max(3, 4.022 / (H / T) ^ 1.568 + 3.09)"), 121 + 5.75f * 3 + 4.75f);
    EXPECT_TRUE(page_queries::hasTextContaining(page, "ねじれ角   = Tor * K2 / (G * H * T ^ 3)"));
    EXPECT_FALSE(page_queries::hasTextContaining(page, "Eg"));
    const pm::Primitive* title = page_queries::textNamed(page, "丸棒");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->font.underline);
    // Sketches at x 25: the bar's circle 160 above the base line (page y
    // 24), the pipe's two circles.
    const auto arcs = page_queries::drawn(page, Kind::Circle);
    ASSERT_EQ(arcs.size(), 3u);
    EXPECT_EQ(arcs[0].radius, 5);
    EXPECT_EQ(arcs[2].radius, 4);
    EXPECT_NEAR(arcs[0].x1, 25, 1e-3);
    EXPECT_NEAR(arcs[0].y1, 184 - 160, 1e-3);
}

// The charts' page: the same lines through Moji_Down_Pub4 (4 mm left and
// up, the title's gap kept at 0), the blocks 5 mm lower.
TEST_F(FormulaPage, ChartLayoutIsTheSameLines) {
    torsion::Formula_Page(torsion::kTieMemberFormulas);
    const auto tieTexts = page_queries::texts(page);
    page.cls();
    torsion::Formula_Page(torsion::kChartFormulas);
    EXPECT_EQ(page_queries::texts(page), tieTexts);
    EXPECT_FLOAT_EQ(footOf("ねじれ角と ねじれ応力 の 式。"), 12 + 3.75f - 4);
    EXPECT_FLOAT_EQ(leftOf("丸棒"), 41);
    EXPECT_FLOAT_EQ(footOf("丸棒"), 26 + 5.75f - 4);
    EXPECT_NEAR(page_queries::drawn(page, Kind::Circle)[0].y1, 184 - 155, 1e-3);
}

}  // namespace
