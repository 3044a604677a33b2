#include <cmath>
#include <vector>

#include "fw/rounding.h"
#include "fw/tables.h"
#include "lever_drawings/lever_drawings.h"
#include "lever_test.h"
#include "svc/services.h"

// Its own namespace: the binary compiles its test files together.
namespace plate_test {
namespace {

using Plate = LeverTest;
using namespace lever_drawings;
using fw::V_;

constexpr double kDeg = 0.017453292519943295;

struct Circle {
    float x, y, r;
};

void chain(const std::vector<Circle>& circles) {
    for (std::size_t i = 0; i < circles.size(); ++i) {
        V_(static_cast<int>(i + 1), 1) = circles[i].x;
        V_(static_cast<int>(i + 1), 2) = circles[i].y;
        V_(static_cast<int>(i + 1), 3) = circles[i].r;
    }
}

// An L of three holes of radius 10: (0, 0), (100, 0), (100, 80). Out along
// the bottom and up the right side, round the top hole and back: the way
// back turns right at the middle hole, a hollow corner where x = 90 meets
// y = 10, rounded by 10 about (80, 20).
TEST_F(Plate, LShapedPlate) {
    chain({{0, 0, 10}, {100, 0, 10}, {100, 80, 10}});
    gLever_Plate(0.0001f, 0, 0, 0, 3);
    EXPECT_TRUE(services->boxes.empty());

    EXPECT_EQ(V_(0, 0), 5);
    const float path[][4] = {{1, 0, 0, 10}, {1, 100, 0, 10}, {1, 100, 80, 10}, {0, 90, 10, 10}, {1, 0, 0, 10}};
    for (int i = 1; i <= 5; ++i) {
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(V_(i, c), path[i - 1][c], 1e-4) << "row " << i << " column " << c;
    }
    // The kit draws half-circles 0.01 degree short and starts no arc at 0.
    EXPECT_EQ(linesBetween(0, -10, 100, -10, 0.01), 1);
    EXPECT_EQ(linesBetween(110, 0, 110, 80, 0.01), 1);
    EXPECT_EQ(linesBetween(90, 80, 90, 20, 0.01), 1);
    EXPECT_EQ(linesBetween(80, 10, 0, 10, 0.01), 1);
    const struct {
        double x, y, from, sweep;
    } wraps[] = {{100, 0, 270, 90}, {100, 80, 0, 180}, {80, 20, 270, 90}, {0, 0, 90, 180}};
    for (const auto& w : wraps) {
        const auto r = roundsAbout(w.x, w.y);
        ASSERT_EQ(r.size(), 1u) << w.x << " " << w.y;
        EXPECT_NEAR(r[0].r, 10, 1e-4);
        EXPECT_NEAR(r[0].from, w.from, 0.02);
        EXPECT_NEAR(r[0].sweep, w.sweep, 0.02);
    }
}

// A chain of three holes bending by b degrees at the middle one. Where
// the outline turns right it meets a hollow corner; one bending less than
// half a degree (straight included, where the two sides never meet) is
// passed straight, touching the hole half-way between the two touch points
// with no rounding; a bend of 1 degree is rounded at the sides' meeting
// point, 10 / cos 0.5 from the centre.
TEST_F(Plate, NearlyStraightHollowCornerIsPassedStraight) {
    for (const double b : {0.0, 0.3, -0.3, -1.0, 1.0}) {
        clear();
        chain({{0, 0, 10}, {100, 0, 10}, {float(100 + 100 * std::cos(b * kDeg)), float(100 * std::sin(b * kDeg)), 10}});
        gLever_Plate(0.0001f, 0, 0, 0, 3);
        EXPECT_TRUE(services->boxes.empty()) << b;
        // Out along the bottom the turn is b, back along the top -b.
        for (const int row : {2, 4}) {
            const double bend = row == 2 ? b : -b, mid = (row == 2 ? -90 : 90 + b) + bend / 2;
            if (bend > 0) {
                EXPECT_EQ(V_(row, 0), 1) << b;
                continue;
            }
            const bool straight = bend > -0.5;
            const double reach = straight ? 10 : 10 / std::cos(bend / 2 * kDeg);
            EXPECT_EQ(V_(row, 0), 0) << b;
            EXPECT_NEAR(V_(row, 1), 100 + reach * std::cos(mid * kDeg), 1e-4) << b;
            EXPECT_NEAR(V_(row, 2), reach * std::sin(mid * kDeg), 1e-4) << b;
            EXPECT_EQ(V_(row, 3), straight ? 0 : 10) << b;
            if (!straight) continue;
            // The two sides meet on the hole.
            const double tx = V_(row, 1), ty = V_(row, 2);
            const double in = row == 2 ? -90 : 90 + b, out = row == 2 ? b - 90 : 90;
            const double fx = row == 2 ? 10 * std::cos(in * kDeg) : V_(3, 1) + 10 * std::cos(in * kDeg);
            const double fy = row == 2 ? 10 * std::sin(in * kDeg) : V_(3, 2) + 10 * std::sin(in * kDeg);
            const double nx = row == 2 ? V_(3, 1) + 10 * std::cos(out * kDeg) : 10 * std::cos(out * kDeg);
            const double ny = row == 2 ? V_(3, 2) + 10 * std::sin(out * kDeg) : 10 * std::sin(out * kDeg);
            EXPECT_EQ(linesBetween(fx, fy, tx, ty, 0.01), 1) << b << " row " << row;
            EXPECT_EQ(linesBetween(tx, ty, nx, ny, 0.01), 1) << b << " row " << row;
        }
    }
}

// One hole makes a disc; the plate goes where it is placed, turned.
TEST_F(Plate, PlacedAndTurned) {
    chain({{5, 0, 10}});
    V_(0, 0) = 7;
    gLever_Plate(0.0001f, 30, 40, 90, 1);
    EXPECT_TRUE(services->boxes.empty());
    EXPECT_EQ(V_(0, 0), 7);  // no way back to count
    const auto disc = roundsAbout(30, 45);
    ASSERT_EQ(disc.size(), 1u);
    EXPECT_NEAR(disc[0].r, 10, 1e-4);
    EXPECT_NEAR(disc[0].sweep, 360, 1e-9);

    clear();
    chain({{0, 0, 10}, {100, 0, 10}, {100, 80, 10}});
    gLever_Plate(0.0001f, 200, 50, 90, 3);
    EXPECT_EQ(linesBetween(210, 50, 210, 150, 0.01), 1);   // the bottom side, now on the right
    EXPECT_EQ(roundsAbout(200 - 20, 50 + 80).size(), 1u);  // the hollow corner's rounding
}

// No circle at all: the outline routine's message, nothing drawn.
TEST_F(Plate, NoCircles) {
    gLever_Plate(0.0001f, 0, 0, 0, 0);
    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].title, "Sub Draw_R");
    EXPECT_TRUE(all().empty());
}

// With Debug_On at -1 the construction shows: the holes and the lines
// between their centres (green), the four touch points of each hollow
// corner (red, 0.8) and the sides' meeting point (blue, 0.5).
TEST_F(Plate, ConstructionWhenDebugging) {
    fw::Debug_On = -1;
    chain({{0, 0, 10}, {100, 0, 10}, {100, 80, 10}});
    gLever_Plate(0.0001f, 0, 0, 0, 3);
    int holes = 0, touches = 0, meets = 0;
    for (const auto& c : drawn(Kind::Circle)) {
        if (c.colour == pm::rgb(0, 255, 0) && std::fabs(c.radius - 10) < 1e-4) ++holes;
        if (c.colour == pm::rgb(255, 0, 0) && std::fabs(c.radius - 0.8) < 1e-4) ++touches;
        if (c.colour == pm::rgb(0, 0, 255) && std::fabs(c.radius - 0.5) < 1e-4) ++meets;
    }
    EXPECT_EQ(holes, 3);
    EXPECT_EQ(touches, 4);
    EXPECT_EQ(meets, 1);
    EXPECT_EQ(linesBetween(100, 0, 100, 80), 2);  // out and back
    EXPECT_EQ(linesBetween(0, 0, 100, 0), 2);
}

}  // namespace
}  // namespace plate_test
