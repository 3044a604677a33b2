#include "tapered_bearings/bearing_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bearings/tapered_roller_catalog.h"
#include "drawing/kit_state.h"
#include "fixture_page.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "pm/page.h"
#include "svc/headless.h"

namespace {

using Kind = pm::Primitive::Kind;
using bearings::BeaT_;

// A bearing drawn at scale 1 with its placement point at (100, 100) in the
// model, which is (100, 84) on the page.
constexpr double kX = 100, kPageY = 84;

struct Row {
    double d, D, T, B, C, R1, R, a;
};

Row rowOf(int i) {
    return {BeaT_(i, 2), BeaT_(i, 3), BeaT_(i, 4), BeaT_(i, 5), BeaT_(i, 6), BeaT_(i, 7), BeaT_(i, 8), BeaT_(i, 11)};
}

class BearingDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        page.load();
        page.setFontSize(10);
        fw::PubObj = &page;
        drawing::Ko = 1;
    }

    int lines(double x1, double y1, double x2, double y2, double tol = 2e-3) const {
        return static_cast<int>(page_queries::linesBetween(page, x1, y1, x2, y2, tol).size());
    }

    // Arcs with a radius, each as (centre x, centre y, radius).
    std::vector<pm::Primitive> roundedCorners() const {
        std::vector<pm::Primitive> out;
        for (const pm::Primitive& p : page_queries::drawn(page, Kind::Arc))
            if (p.radius > 1e-6) out.push_back(p);
        return out;
    }

    svc::ScopedHeadless services;
    pm::Page page{"Form1", fixture::designMainWindow};
};

TEST_F(BearingDrawing, FindsTheDesignationTrimmedAndCaseExact) {
    bearings::d_BeaT_Mkr();
    EXPECT_EQ(tapered::bearingRowOf(" 32203 "), 4);
    EXPECT_EQ(tapered::bearingRowOf("32203"), 4);
    EXPECT_EQ(tapered::bearingRowOf("E30203J"), 3);
    EXPECT_EQ(tapered::bearingRowOf("e30203j"), 0);

    tapered::g_Bea_T(0.0001f, kX, 100, 0, " 32203 ");
    EXPECT_TRUE(services->boxes.empty());
    EXPECT_FALSE(page.displayList().empty());
    EXPECT_EQ(fw::V_(0, 1), BeaT_(4, 4));  // T, B, C of row 4
    EXPECT_EQ(fw::V_(0, 2), BeaT_(4, 5));
    EXPECT_EQ(fw::V_(0, 3), BeaT_(4, 6));
}

TEST_F(BearingDrawing, WhatCannotBeDrawnIsReportedAndNothingDrawn) {
    struct Case {
        bool loaded;
        std::string designation;
        std::string prompt;
    };
    const Case cases[] = {
        {false, "32203", "d_BeaT_Mkr が 連結されていない"},
        {true, "", "Yobi が入っていません\r\r呼びを入れなおして下さい。"},
        {true, "e30203j", "該当する呼びのベアリングがありません。\r\r呼びを入れなおして下さい。"},
    };
    for (const Case& c : cases) {
        if (c.loaded) bearings::d_BeaT_Mkr();
        services->boxes.clear();
        tapered::g_Bea_T(0.0001f, kX, 100, 0, c.designation);
        ASSERT_EQ(services->boxes.size(), 1u) << c.designation;
        EXPECT_EQ(services->boxes[0].prompt, c.prompt);
        EXPECT_EQ(services->boxes[0].title, "Sub g_Bea_T");
        EXPECT_TRUE(page.displayList().empty()) << c.designation;
    }
}

TEST_F(BearingDrawing, SteepBearingsLoadCentreLiesBeyondTheInnerRingBackFace) {
    bearings::d_BeaT_Mkr();
    const Row r = rowOf(17);  // H-E30305DJ, a = -2.2
    ASSERT_LT(r.a, 0);
    tapered::g_Bea_T(0.9001f, kX, 100, 0, "H-E30305DJ");
    const double dm = (r.d + r.D) / 2;
    // The line of action from the load centre, left of the back face at
    // x = 100, to the roller's middle, on both sides of the axis.
    EXPECT_GE(lines(kX + r.a, kPageY, kX + r.T / 2, kPageY - dm / 2), 1);
    EXPECT_GE(lines(kX + r.a, kPageY, kX + r.T / 2, kPageY + dm / 2), 1);
    EXPECT_NEAR(fw::V_(2, 1), kX + r.a, 1e-4);  // the load centre in the model
    EXPECT_NEAR(fw::V_(2, 2), 100, 1e-4);
}

TEST_F(BearingDrawing, RacewaysSlopeByTheLoadCentre) {
    bearings::d_BeaT_Mkr();
    for (int i : {4, 17, 24, 155}) {
        page.cls();
        const Row r = rowOf(i);
        tapered::g_Bea_T(0.0001f, kX, 100, 0, bearings::BeaTm_(i, 1));
        const double slope = (r.T - 2 * r.a) / ((r.d + r.D) / 2);
        // The outer ring raceway runs from P19 at its front face to P18 at
        // its back face; the roller's outer side lies on the same line.
        const double r19 = fw::V_(19, 2), r18 = fw::V_(18, 2);
        EXPECT_NEAR((r19 - r18) / r.C, slope, 1e-5) << i;
        EXPECT_NEAR((fw::V_(11, 2) - fw::V_(12, 2)) / (r.B - fw::V_(11, 1)), slope, 1e-5) << i;
        EXPECT_GE(lines(kX + r.T - r.C, kPageY - r19, kX + r.T, kPageY - r18), 1) << i;
    }
}

TEST_F(BearingDrawing, OnlyTheBackFaceCornersAreRounded) {
    bearings::d_BeaT_Mkr();
    const Row r = rowOf(24);  // E30306DJ: R1 1.5, R 1.5
    ASSERT_GT(r.R, 0);
    ASSERT_GT(r.R1, 0);
    tapered::g_Bea_T(0.0001f, kX, 100, 0, "E30306DJ");
    struct Centre {
        double x, y, radius;
    };
    // P17 (T, D/2) rounded by R, P23 (0, d/2) by R1, on both sides.
    const Centre expected[] = {
        {kX + r.T - r.R, kPageY - (r.D / 2 - r.R), r.R},
        {kX + r.T - r.R, kPageY + (r.D / 2 - r.R), r.R},
        {kX + r.R1, kPageY - (r.d / 2 + r.R1), r.R1},
        {kX + r.R1, kPageY + (r.d / 2 + r.R1), r.R1},
    };
    const std::vector<pm::Primitive> arcs = roundedCorners();
    for (const Centre& c : expected) {
        int found = 0;
        for (const pm::Primitive& p : arcs)
            if (std::abs(p.x1 - c.x) < 1e-3 && std::abs(p.y1 - c.y) < 1e-3 && std::abs(p.radius - c.radius) < 1e-4)
                ++found;
        EXPECT_GE(found, 1) << c.x << ", " << c.y;
    }
    for (const pm::Primitive& p : arcs) {
        bool known = false;
        for (const Centre& c : expected) known = known || (std::abs(p.x1 - c.x) < 1e-3 && std::abs(p.y1 - c.y) < 1e-3);
        EXPECT_TRUE(known) << "a rounded corner at " << p.x1 << ", " << p.y1;
    }
    // A sharp corner: the outer ring's outside meets its front face at P16.
    EXPECT_EQ(lines(kX + r.T - r.C, kPageY - r.D / 2, kX + r.T - r.R, kPageY - r.D / 2), 1);
}

TEST_F(BearingDrawing, HalfTurnPutsTheOuterRingLeft) {
    bearings::d_BeaT_Mkr();
    const Row r = rowOf(24);
    tapered::g_Bea_T(0.0001f, kX, 100, 180, "E30306DJ");
    // The outer ring's outside from its front face leftwards to the rounded
    // back-face corner, left of the placement point.
    EXPECT_EQ(lines(kX - (r.T - r.C), kPageY + r.D / 2, kX - r.T + r.R, kPageY + r.D / 2), 1);
    EXPECT_EQ(lines(kX - (r.T - r.C), kPageY - r.D / 2, kX - r.T + r.R, kPageY - r.D / 2), 1);
    EXPECT_NEAR(fw::V_(7, 1), kX - r.T, 1e-4);  // outside corner at the outer ring back face
    // The rounded corners: the outer ring's back face at the far left, the
    // inner ring's back face at the placement point.
    for (const pm::Primitive& p : roundedCorners()) {
        const bool outer = std::abs(p.x1 - (kX - r.T + r.R)) < 1e-3;
        const bool inner = std::abs(p.x1 - (kX - r.R1)) < 1e-3;
        EXPECT_TRUE(outer || inner) << p.x1;
    }
}

}  // namespace
