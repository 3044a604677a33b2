#include "shaft_drawings/shaft_drawings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drawing/kit_state.h"
#include "fixture_page.h"
#include "fw/state.h"
#include "page_queries.h"
#include "pm/page.h"
#include "svc/headless.h"

namespace {

using Kind = pm::Primitive::Kind;
using shaft_drawings::gShaft_Both;
using shaft_drawings::gShaft_Cant;
using shaft_drawings::gShaft_End;

class ShaftDrawings : public ::testing::Test {
protected:
    void SetUp() override {
        page.load();
        fw::PubObj = &page;
        drawing::Ko = 1;
    }

    std::vector<pm::Primitive> list() const { return page.displayList(); }

    svc::ScopedHeadless services;
    pm::Page page{"Form1", fixture::designMainWindow};
};

bool samePlace(const pm::Primitive& a, const pm::Primitive& b) {
    auto eq = [](double u, double v) { return std::fabs(u - v) < 1e-6; };
    return a.kind == b.kind && eq(a.x1, b.x1) && eq(a.y1, b.y1) && eq(a.x2, b.x2) && eq(a.y2, b.y2) &&
           eq(a.radius, b.radius) && eq(a.startAngle, b.startAngle) && eq(a.endAngle, b.endAngle);
}

bool sameDrawing(const std::vector<pm::Primitive>& a, const std::vector<pm::Primitive>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!samePlace(a[i], b[i])) return false;
    return true;
}

// The arcs drawn, one per centre: the page draws an arc that passes 0
// degrees as two pieces.
std::vector<pm::Primitive> arcsByCentre(const pm::Page& page) {
    std::vector<pm::Primitive> out;
    for (const pm::Primitive& a : page_queries::drawn(page, Kind::Arc)) {
        const bool known = std::any_of(out.begin(), out.end(), [&](const pm::Primitive& o) {
            return std::hypot(o.x1 - a.x1, o.y1 - a.y1) < 1e-6 && std::fabs(o.radius - a.radius) < 1e-6;
        });
        if (!known) out.push_back(a);
    }
    return out;
}

// A shaft end of diameter 20 at the model point (100, 50): page (100, 134).
constexpr float kX = 100, kY = 50, kD = 20;
constexpr double kPageY = 184 - kY;

TEST_F(ShaftDrawings, BreakSymbolIsThreeArcsOfTheDiameterThroughTheAxisPoint) {
    gShaft_End(0, kX, kY, 0, kD);
    const auto arcs = arcsByCentre(page);
    ASSERT_EQ(arcs.size(), 3u);
    // Centres s = sqrt(D^2 - (D/4)^2) to either side, D/4 above or below
    // the axis: each circle passes through the axis point (x, y).
    const double s = std::sqrt(kD * kD - kD * kD / 16);
    const double centres[3][2] = {{kX + s, kPageY - kD / 4}, {kX - s, kPageY - kD / 4}, {kX + s, kPageY + kD / 4}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(arcs[i].radius, kD, 1e-4);
        EXPECT_NEAR(arcs[i].x1, centres[i][0], 1e-3) << i;
        EXPECT_NEAR(arcs[i].y1, centres[i][1], 1e-3) << i;
    }
    // The stub of the axis, 4 long, ends the figure.
    EXPECT_EQ(page_queries::linesBetween(page, kX - 2, kPageY, kX + 2, kPageY).size(), 1u);
}

TEST_F(ShaftDrawings, UnknownKindsAndAnglesAreReadAsTheBreakAt0) {
    gShaft_End(0, kX, kY, 0, kD);
    const auto reference = list();
    struct Case {
        int16_t kind;
        float angle;
    };
    for (const Case c : {Case{5, 0}, Case{-1, 0}, Case{0, 45}, Case{3, 45}}) {
        page.cls();
        gShaft_End(c.kind, kX, kY, c.angle, kD);
        EXPECT_TRUE(sameDrawing(list(), reference)) << c.kind << " at " << c.angle;
    }
    page.cls();
    gShaft_End(0, kX, kY, 90, kD);
    EXPECT_TRUE(page_queries::drawn(page, Kind::Arc).empty());  // the stub only
    ASSERT_EQ(page_queries::drawn(page, Kind::Line).size(), 1u);
    EXPECT_EQ(page_queries::linesBetween(page, kX - 2, kPageY, kX + 2, kPageY).size(), 1u);
}

TEST_F(ShaftDrawings, NoDiameterGetsTheMessageAndNothingDrawn) {
    gShaft_End(1, kX, kY, 0, 0);
    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].prompt, "D = 0 ");
    EXPECT_EQ(services->boxes[0].title, "Sub gShaft_End");
    EXPECT_TRUE(list().empty());
    gShaft_End(0, kX, kY, 0, std::nanf(""));
    EXPECT_EQ(services->boxes.size(), 2u);
    EXPECT_TRUE(list().empty());
}

TEST_F(ShaftDrawings, ChamferedEndsMirrorEachOther) {
    gShaft_End(1, kX, kY, 0, kD);
    // The end face, 2 shorter than the diameter, at x - 1, and both chamfers.
    EXPECT_EQ(page_queries::linesBetween(page, kX - 1, kPageY - 9, kX - 1, kPageY + 9).size(), 1u);
    EXPECT_EQ(page_queries::linesBetween(page, kX, kPageY - 10, kX - 1, kPageY - 9).size(), 1u);
    EXPECT_EQ(page_queries::linesBetween(page, kX - 1, kPageY + 9, kX, kPageY + 10).size(), 1u);
    EXPECT_EQ(page_queries::linesBetween(page, kX, kPageY - 10, kX, kPageY + 10).size(), 1u);
    const auto left = page_queries::drawn(page, Kind::Line);
    page.cls();
    gShaft_End(2, kX, kY, 0, kD);
    const auto right = page_queries::drawn(page, Kind::Line);
    ASSERT_EQ(left.size(), right.size());
    // Every line of the right end is a line of the left end turned about x.
    for (const pm::Primitive& r : right) {
        const bool mirrored = std::any_of(left.begin(), left.end(), [&](const pm::Primitive& l) {
            auto eq = [](double u, double v) { return std::fabs(u - v) < 1e-4; };
            const bool same = eq(2 * kX - l.x1, r.x1) && eq(l.y1, r.y1) && eq(2 * kX - l.x2, r.x2) && eq(l.y2, r.y2);
            const bool swapped = eq(2 * kX - l.x1, r.x2) && eq(l.y1, r.y2) && eq(2 * kX - l.x2, r.x1) && eq(l.y2, r.y1);
            return same || swapped;
        });
        EXPECT_TRUE(mirrored) << r.x1 << "," << r.y1 << " - " << r.x2 << "," << r.y2;
    }
}

TEST_F(ShaftDrawings, SizesAddedByTheRoutinesShrinkWithTheScale) {
    drawing::Ko = 2.5;
    const float x = 250, y = 200, D1 = 40, L1 = 20, d = 20, L = 30;
    gShaft_Cant(0.0001f, x, y, 0, D1, L1, d, L);
    const double breakX = (x - L1) / 2.5;
    int breaks = 0, fillets = 0;
    for (const pm::Primitive& a : arcsByCentre(page)) {
        if (std::fabs(a.radius - 0.4) < 1e-4) {
            ++fillets;
            continue;
        }
        // A break arc: its chord on x = breakX, its bulge 1 page mm.
        ++breaks;
        EXPECT_NEAR(a.radius - std::fabs(a.x1 - breakX), 1.0, 1e-3);
    }
    EXPECT_EQ(breaks, 3);
    EXPECT_EQ(fillets, 2);
    // The ring stands 2 model mm above the pin: 0.8 on the page.
    const double axisY = 184 - y / 2.5, ringX = (x + L) / 2.5;
    EXPECT_EQ(
        page_queries::linesBetween(page, ringX, axisY - d / 2 / 2.5, ringX, axisY - (d / 2 + 2) / 2.5, 1e-3).size(),
        1u);
}

// Every line that reaches above the axis has its mirror image below it: the
// outlines are symmetric about the axis line drawn with Gi.
void expectSymmetricAbout(const pm::Page& page, double axisY, const std::string& what) {
    const auto lines = page_queries::drawn(page, Kind::Line);
    int above = 0;
    for (const pm::Primitive& l : lines) {
        if (std::min(l.y1, l.y2) >= axisY - 1e-6) continue;
        ++above;
        const double m1 = 2 * axisY - l.y1, m2 = 2 * axisY - l.y2;
        EXPECT_FALSE(page_queries::linesBetween(page, l.x1, m1, l.x2, m2, 1e-3).empty())
            << what << ": " << l.x1 << "," << l.y1 << " - " << l.x2 << "," << l.y2;
    }
    EXPECT_GT(above, 5) << what;
}

TEST_F(ShaftDrawings, PinOutlinesLieOnTheAxisAtAnyScale) {
    for (float ko : {1.0f, 2.5f, 4.0f, 0.5f}) {
        for (int piece = 0; piece < 2; ++piece) {
            page.cls();
            drawing::Ko = ko;
            const float x = 300, y = 240;
            if (piece == 0)
                gShaft_Cant(0.9001f, x, y, 0, 40, 20, 20, 30);
            else
                gShaft_Both(0.9001f, x, y, 0, 20, 40, 5, 3, 9);
            const std::string what = (piece == 0 ? "cantilever at Ko " : "both ends at Ko ") + std::to_string(ko);
            // The axis, the first thing drawn, through the model point.
            const pm::Primitive axis = list().front();
            ASSERT_EQ(axis.kind, Kind::Line) << what;
            const double axisY = 184 - y / ko;
            EXPECT_NEAR(axis.y1, axisY, 1e-4) << what;
            EXPECT_NEAR(axis.y2, axisY, 1e-4) << what;
            expectSymmetricAbout(page, axisY, what);
            // The pin's upper and lower surfaces are d/2 off the axis.
            const double pinX = (x + 10) / ko;
            auto surfaceAt = [&](double py) {
                for (const pm::Primitive& l : page_queries::drawn(page, Kind::Line))
                    if (std::fabs(l.y1 - py) < 1e-4 && std::fabs(l.y2 - py) < 1e-4 && std::min(l.x1, l.x2) <= pinX &&
                        std::max(l.x1, l.x2) >= pinX)
                        return true;
                return false;
            };
            EXPECT_TRUE(surfaceAt(axisY - 10 / ko)) << what;
            EXPECT_TRUE(surfaceAt(axisY + 10 / ko)) << what;
        }
    }
}

TEST_F(ShaftDrawings, PlatesHangBelowThePinOfBothEnds) {
    const float x = 150, y = 100, d = 20, W = 40, f = 5, g = 3, t = 9;
    gShaft_Both(0, x, y, 0, d, W, f, g, t);
    const double top = 184 - (y - d / 2), bottom = 184 - (y - d / 2 - 1.2 * t);
    for (double left : {x + W / 2 + g, x - W / 2 - g - t}) {
        EXPECT_EQ(page_queries::linesBetween(page, left, bottom, left + t, bottom).size(), 1u) << left;
        EXPECT_EQ(page_queries::linesBetween(page, left + t, top, left, top).size(), 1u) << left;
    }
    // A collar: its outer line f above the pin, its sides down to the pin.
    const double collarY = 184 - (y + d / 2 + f);
    EXPECT_EQ(page_queries::linesBetween(page, x + W / 2, collarY, x + W / 2 + g, collarY).size(), 1u);
    EXPECT_EQ(page_queries::linesBetween(page, x + W / 2, collarY, x + W / 2, 184 - (y + d / 2)).size(), 1u);
    EXPECT_EQ(page_queries::linesBetween(page, x - W / 2, collarY, x - W / 2 - g, collarY).size(), 1u);
}

}  // namespace
