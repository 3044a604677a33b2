/*
 * Checks the heading sketch of a bearing pair by the lines and texts it leaves on a page. The
 * fixture loads the catalog first, because the sketch takes its bearing sizes from catalog rows.
 * Expected positions are in page mm, which are model mm divided by the scale of 5, with page y
 * growing downwards. Tests that draw more than once clear the page in between, as drawings would
 * otherwise pile up.
 */
#include "tapered_bearings/heading_sketch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "bearings/tapered_roller_catalog.h"
#include "drawing/kit_state.h"
#include "fixture_page.h"
#include "fw/state.h"
#include "page_queries.h"
#include "pm/page.h"
#include "svc/headless.h"

namespace {

using Kind = pm::Primitive::Kind;
using bearings::BeaT_;

class HeadingSketch : public ::testing::Test {
protected:
    void SetUp() override {
        page.load();
        page.setFontSize(10);
        fw::PubObj = &page;
        bearings::d_BeaT_Mkr();
    }

    // Counts the lines between two page points, within 0.002 mm.
    int lines(double x1, double y1, double x2, double y2) const {
        return static_cast<int>(page_queries::linesBetween(page, x1, y1, x2, y2, 2e-3).size());
    }

    svc::ScopedHeadless services;
    pm::Page page{"Form1", fixture::designMainWindow};
};

// The windows' call: left end of the spacing at page (20, 54), rows 70 and
// 50, spacing 140 model mm (28 page mm) at scale 1/5.
constexpr double kRx = 20, kRy = 184 - 130, kSpan = 140.0 / 5;

TEST_F(HeadingSketch, BothArrangementsSitAtTheirBearings) {
    for (int arrangement : {1, 2}) {
        page.cls();
        tapered::gMidasi_BeaT(arrangement, 20, 130, 70, 50, 140);
        EXPECT_EQ(drawing::Ko, 5) << arrangement;
        EXPECT_TRUE(services->boxes.empty());
        // The extremes start far outside the page, so the first line found replaces them.
        double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
        for (const pm::Primitive& p : page_queries::drawn(page, Kind::Line)) {
            left = std::min({left, p.x1, p.x2});
            right = std::max({right, p.x1, p.x2});
            top = std::min({top, p.y1, p.y2});
            bottom = std::max({bottom, p.y1, p.y2});
        }
        // Shaft, covers, arrows and dimensions all around the spacing.
        EXPECT_GE(left, kRx - 13) << arrangement;  // the xFr=0 leader reaches left
        EXPECT_LE(right, kRx + kSpan + 8) << arrangement;
        // With the axis at page y 54, the sketch has to stay between 29 and 79.
        EXPECT_GE(top, kRy - 25) << arrangement;
        EXPECT_LE(bottom, kRy + 25) << arrangement;
        // The axial load arrow's axis ends 1 page mm left of the spacing.
        EXPECT_EQ(page_queries::linesBetween(page, kRx - 1, kRy, kRx - 1 - 5 - 0.4, kRy, 2e-3).size(), 1u)
            << arrangement;
        EXPECT_TRUE(page_queries::hasText(page, "xFr=0"));
        EXPECT_TRUE(page_queries::hasText(page, "U12"));
        EXPECT_TRUE(page_queries::hasText(page, "xF"));
    }
}

TEST_F(HeadingSketch, ShaftEndStartsAtTheSpacingsLeftEnd) {
    // Column 2 is the bore, so dl is the bore radius of the left bearing.
    const double dl = BeaT_(70, 2) / 2;
    struct Case {
        int arrangement;
        double r1, r2;  // the shaft end's chamfer from x -25 (r1) to -22 (r2)
    };
    // The shaft end is thicker than the bore in arrangement 1 and no thicker than it in
    // arrangement 2. The chamfer is 3 by 3 model mm, which is 0.6 by 0.6 on the page.
    for (const Case& c : {Case{1, dl + 7, dl + 10}, Case{2, dl - 3, dl}}) {
        page.cls();
        tapered::gMidasi_BeaT(c.arrangement, 20, 130, 70, 50, 140);
        EXPECT_EQ(lines(kRx - 5, kRy - c.r1 / 5, kRx - 4.4, kRy - c.r2 / 5), 1) << c.arrangement;
        EXPECT_EQ(lines(kRx - 5, kRy + c.r1 / 5, kRx - 4.4, kRy + c.r2 / 5), 1) << c.arrangement;
    }
}

TEST_F(HeadingSketch, ZeroArgumentsTakeTheDefaults) {
    // Only the geometry is gathered, so a difference in text or colour would not show here.
    auto shapes = [this] {
        std::vector<std::array<double, 5>> out;
        for (const pm::Primitive& p : page.displayList()) out.push_back({p.x1, p.y1, p.x2, p.y2, p.radius});
        return out;
    };
    tapered::gMidasi_BeaT(2, 20, 140, 70, 50, 150);
    const auto given = shapes();
    page.cls();
    // The arrangement is still given; the five zeros are to become 20, 140, 70, 50 and 150.
    tapered::gMidasi_BeaT(2, 0, 0, 0, 0, 0);
    EXPECT_EQ(shapes(), given);
    page.cls();
    // Rows 400 and -3 have to fall back to 70 and 50, just as zeros do.
    tapered::gMidasi_BeaT(2, 20, 140, 400, -3, 150);  // rows outside the catalog
    EXPECT_EQ(shapes(), given);
}

}  // namespace
