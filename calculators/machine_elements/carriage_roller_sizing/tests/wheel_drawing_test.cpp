#include "wheel_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "check_fixture.h"
#include "drawing/kit_state.h"
#include "page_queries.h"

namespace {

using namespace carriage_roller_sizing;
namespace pq = page_queries;
using Kind = pm::Primitive::Kind;

class WheelDrawing : public CheckFixture {
protected:
    void SetUp() override {
        CheckFixture::SetUp();
        drawing::Ko = 1;
    }
    std::vector<pm::Primitive> drawnBy(float kind, int No = 6205) {
        page.cls();
        mWheel(kind, 100, 100, No);
        return page.displayList();
    }
};

bool sameList(const std::vector<pm::Primitive>& a, const std::vector<pm::Primitive>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].kind != b[i].kind || std::fabs(a[i].x1 - b[i].x1) > 1e-9 || std::fabs(a[i].y1 - b[i].y1) > 1e-9 ||
            std::fabs(a[i].x2 - b[i].x2) > 1e-9 || std::fabs(a[i].y2 - b[i].y2) > 1e-9)
            return false;
    return true;
}

TEST_F(WheelDrawing, KindsOutsideTheFourAndUnknownBearingsDrawNothing) {
    EXPECT_TRUE(drawnBy(5).empty());
    EXPECT_TRUE(drawnBy(0).empty());
    EXPECT_TRUE(drawnBy(-1).empty());
    EXPECT_TRUE(drawnBy(2, 1234).empty());
    EXPECT_TRUE(drawnBy(2, 6405).empty());
    EXPECT_FALSE(drawnBy(2, 6004).empty());
    EXPECT_TRUE(sameList(drawnBy(2.7f), drawnBy(2)));
}

// Bearing 6205 (d 25, D 52, B 15) at (100, 100), Ko 1: page y = 184 - model y.
TEST_F(WheelDrawing, TyreAndPlatesOf6205) {
    const auto tyre = drawnBy(kCantileverTyre);
    // The tyre's outer end stands at the radius G = 28.7 from x + 2B + 3.
    const double G = 28.7, axis = 84;
    EXPECT_FALSE(pq::linesBetween(page, 133, axis - G, 133, axis - 26, 1e-3).empty());
    // The crown rises to 29.2 at x + 30 on an arc that starts and ends at G.
    int crowns = 0;
    for (const auto& p : tyre)
        if (p.kind == Kind::Arc && std::fabs(std::hypot(130 - p.x1, axis - 29.2 - p.y1) - p.radius) < 1e-3 &&
            std::fabs(std::hypot(97 - p.x1, axis - G - p.y1) - p.radius) < 1e-3)
            ++crowns;
    EXPECT_EQ(crowns, 1);

    drawnBy(kBothEndsBare);
    // Side plates 15 / 3.5 = 4.29 thick, from x + B/2 + g (g = 2) at the pin's top.
    const double t = 15 / 3.5;
    EXPECT_FALSE(pq::linesBetween(page, 109.5, axis - 12.5, 109.5 + t, axis - 12.5, 1e-3).empty());
    EXPECT_NEAR(t, 4.29, 0.005);
    // Kind 3 has no tyre: no blue crown arcs.
    for (const auto& p : page.displayList()) EXPECT_FALSE(p.kind == Kind::Arc && p.radius > 100);
}

TEST_F(WheelDrawing, OneOrTwoBearingsByKind) {
    // The bearing's outside ring: red lines at the bearing's outer radius.
    auto redCount = [](const std::vector<pm::Primitive>& list) {
        int n = 0;
        for (const auto& p : list)
            if (p.colour == 0x0000FF) ++n;
        return n;
    };
    const int one = redCount(drawnBy(kCantileverBare));
    EXPECT_GT(one, 0);
    EXPECT_EQ(redCount(drawnBy(kCantileverTyre)), 2 * one);
    EXPECT_EQ(redCount(drawnBy(kBothEndsBare)), one);
    EXPECT_EQ(redCount(drawnBy(kBothEndsTyre)), 2 * one);
}

TEST_F(WheelDrawing, FigureGroups) {
    Draw_Wheels(0);
    EXPECT_TRUE(pq::hasText(page, "片持ち ピン"));
    EXPECT_EQ(drawing::Ko, 2.5f);
    Draw_Wheels(1);
    EXPECT_FALSE(pq::hasText(page, "片持ち ピン"));
    EXPECT_EQ(drawing::Ko, 3);
    EXPECT_FALSE(page.displayList().empty());
    Draw_Wheels(7);
    EXPECT_TRUE(page.displayList().empty());
}

}  // namespace
