// The chosen pair drawn to scale: load centres where the pair search takes
// them, and the bearings turned by the arrangement.
#include "tapered_pair_windows/pair_figure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bearings/tapered_roller_catalog.h"
#include "drawing/kit_state.h"
#include "fixture_page.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "page_queries.h"
#include "pm/page.h"
#include "pm/text_metrics.h"
#include "svc/headless.h"
#include "tapered_bearings/bearing_drawing.h"

namespace {

using bearings::BeaT_;
using bearings::BeaTm_;

class PairFigure : public ::testing::Test {
protected:
    void SetUp() override {
        page.load();
        page.setFontSize(10);
        fw::PubObj = &page;
        bearings::d_BeaT_Mkr();
    }

    static tapered_pair::PairBearing bearing(int row) {
        return {BeaTm_(row, 1), BeaT_(row, 2), BeaT_(row, 3), BeaT_(row, 4), BeaT_(row, 11)};
    }

    // Rounded corners of radius r (page mm) centred at page x.
    int cornersAt(double x, double r) const {
        int n = 0;
        for (const pm::Primitive& p : page_queries::drawn(page, pm::Primitive::Kind::Arc))
            if (std::abs(p.x1 - x) < 2e-3 && std::abs(p.radius - r) < 1e-4) ++n;
        return n;
    }

    svc::ScopedHeadless services;
    pm::Page page{"Form1", fixture::designMainWindow};
};

TEST_F(PairFigure, LoadCentresAndTurnsFollowTheArrangement) {
    struct Case {
        int arrangement, left, right;
    };
    // Back to back E30306DJ twice; face to face H-E32306J and E30306DJ.
    for (const Case& c : {Case{1, 24, 24}, Case{2, 25, 24}}) {
        page.cls();
        const tapered_pair::PairFigure pair{c.arrangement, 170, 70, bearing(c.left), bearing(c.right)};
        const float Ko = tapered_pair::drawPairFigure(pair);
        EXPECT_FLOAT_EQ(Ko, 3.5f);  // 3.5 * 170 over 190 - 4 * 5 page mm
        const auto &L = pair.left, &R = pair.right;
        // The distance between the load centres as the search takes it.
        const float between = c.arrangement == 1 ? 170 - L.a - R.a : 170 - L.T + L.a - R.T + R.a;
        EXPECT_TRUE(page_queries::hasText(page, fw::NumTextSigned(fw::Pround(between, 2)))) << between;
        // The outer rings' back-face corners (radius R): back to back at the
        // inner ends of the bearings, face to face at the ends of U12.
        const double X0 = 135, r = BeaT_(c.left, 8) / Ko;
        const double leftCorner = c.arrangement == 1 ? X0 + (L.T - BeaT_(c.left, 8)) / Ko : X0 + r;
        const double rightCorner =
            c.arrangement == 1 ? X0 + (170 - R.T + BeaT_(c.right, 8)) / Ko : X0 + (170 - BeaT_(c.right, 8)) / Ko;
        EXPECT_GE(cornersAt(leftCorner, r), 2) << c.arrangement;
        EXPECT_GE(cornersAt(rightCorner, BeaT_(c.right, 8) / Ko), 2) << c.arrangement;
    }
}

// Spans of eight digits shrink the figure until the distance between the
// load centres no longer fits between them: its label goes where it ends
// before the frame line, for either arrangement, as every other text does.
TEST_F(PairFigure, CentresLabelOfLongSpansEndsBeforeTheRightEdge) {
    for (int arrangement : {1, 2}) {
        page.cls();
        const tapered_pair::PairFigure pair{arrangement, 12345678, -12345678, bearing(24), bearing(24)};
        const tapered_pair::FigurePlace place{};
        tapered_pair::drawPairFigure(pair, place);
        const auto texts = page_queries::drawn(page, pm::Primitive::Kind::Text);
        ASSERT_FALSE(texts.empty());
        for (const pm::Primitive& t : texts)
            EXPECT_LT(t.x1 + pm::textWidth(t.text, t.font.size), place.rightEdge) << arrangement << " " << t.text;
    }
}

// xF and U12 keep their values where the labels fit or stand outside in
// plain digits; values of eight digits, too long for their shrunken
// dimensions, leave the names alone (the values stand in the input table)
// instead of running into the table on the left or the bearings.
TEST_F(PairFigure, DimensionsOfEightDigitsShowTheirNamesAlone) {
    struct Case {
        float U12, xFr;
        const char *xF, *U12Label;
    };
    for (const Case& c : {Case{170, -50, "xF =-50", "U12 = 170"}, Case{12345678, -12345678, "xF", "U12"}}) {
        page.cls();
        tapered_pair::drawPairFigure({1, c.U12, c.xFr, bearing(24), bearing(24)});
        EXPECT_TRUE(page_queries::hasText(page, c.xF)) << c.U12;
        EXPECT_TRUE(page_queries::hasText(page, c.U12Label)) << c.U12;
    }
}

}  // namespace
