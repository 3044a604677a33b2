#include <cmath>
#include <functional>
#include <vector>

#include "drawing/lever_arm.h"
#include "lever_drawings/lever_drawings.h"
#include "lever_test.h"

namespace {

using Arms = LeverTest;
using namespace lever_drawings;

constexpr double kDeg = 0.017453292519943295;

struct E {
    float x, y, r;
};

// The kit's arm sections as a lever of these eyes must be drawn: each eye
// with the one listed after it, the last with the first.
void armsInTurn(float code, float Ro, const std::vector<E>& eyes) {
    for (std::size_t k = 0; k < eyes.size(); ++k) {
        const E& a = eyes[k];
        const E& b = eyes[(k + 1) % eyes.size()];
        drawing::gLever_Arm(code, 0, 0, Ro, a.x, a.y, a.r, b.x, b.y, b.r);
    }
}

void drawLever(float Lin, float Ro, const std::vector<E>& e) {
    switch (e.size()) {
        case 2: gLever20(Lin, 0, 0, Ro, e[0].x, e[0].y, e[0].r, e[1].x, e[1].y, e[1].r); break;
        case 3: gLever30(Lin, 0, 0, Ro, e[0].x, e[0].y, e[0].r, e[1].x, e[1].y, e[1].r, e[2].x, e[2].y, e[2].r); break;
        default:
            gLever40(Lin, 0, 0, Ro, e[0].x, e[0].y, e[0].r, e[1].x, e[1].y, e[1].r, e[2].x, e[2].y, e[2].r, e[3].x,
                     e[3].y, e[3].r);
    }
}

// A bell crank, a three-arm lever and a four-arm lever, eyes listed
// counter-clockwise and (for four) out of turn: the outline is the arm
// sections of neighbours in the listing order, in the line code's colour.
TEST_F(Arms, EachArmJoinsTheNextListed) {
    const std::vector<std::vector<E>> levers = {
        {{100, 0, 10}, {0, 80, 12}},
        {{100, 0, 10}, {-40, 70, 8}, {-50, -60, 10}},
        {{100, 0, 10}, {0, 90, 10}, {0, -90, 10}, {-80, 0, 12}},
    };
    for (const auto& eyes : levers) {
        clear();
        drawLever(0.0091f, 20, eyes);
        const auto lever = all();
        ASSERT_FALSE(lever.empty());
        clear();
        armsInTurn(0.0091f, 20, eyes);
        EXPECT_TRUE(sameDrawing(lever, all())) << eyes.size() << " arms";
        EXPECT_EQ(drawing::Lever_NG, 0);
    }
    EXPECT_TRUE(services->boxes.empty());
}

// Eye radii of 0 are half the hub's, as in the one-arm lever.
TEST_F(Arms, EyeRadiusZeroIsHalfTheHubs) {
    gLever30(0.0001f, 0, 0, 20, 100, 0, 0, -40, 70, 0, -50, -60, 8);
    const auto zero = all();
    clear();
    armsInTurn(0.0001f, 20, {{100, 0, 10}, {-40, 70, 10}, {-50, -60, 8}});
    EXPECT_TRUE(sameDrawing(zero, all()));
}

// A negative Lin draws the hub and eye holes, centre lines from the hub
// running 1 past each eye's boss and crosses at the eyes (none at the hub),
// then the same outline.
TEST_F(Arms, NegativeLinAddsTheConstruction) {
    gLever20(0.0091f, 0, 0, 20, 100, 0, 10, 0, 80, 0);
    const auto outline = all();
    clear();
    gLever20(-0.0091f, 0, 0, 20, 100, 0, 10, 0, 80, 0);
    const auto& both = all();
    ASSERT_GT(both.size(), outline.size());
    const std::vector<pm::Primitive> tail(both.end() - static_cast<long>(outline.size()), both.end());
    EXPECT_TRUE(sameDrawing(tail, outline));

    const auto holes = drawn(Kind::Circle);
    ASSERT_EQ(holes.size(), 3u);
    EXPECT_NEAR(holes[0].radius, 10, 1e-6);
    EXPECT_NEAR(holes[1].radius, 5, 1e-6);
    EXPECT_NEAR(holes[2].radius, 5, 1e-6);  // the eye of radius 0 is 10
    EXPECT_EQ(linesBetween(0, 0, 111, 0), 1);
    EXPECT_EQ(linesBetween(0, 0, 0, 91), 1);
    EXPECT_EQ(linesBetween(100, 0, 106, 0), 1);  // eye crosses: 10 / 2 + 1
    EXPECT_EQ(linesBetween(0, 80, 0, 86), 1);
    EXPECT_EQ(linesBetween(0, 0, 11, 0), 0);  // no cross at the hub
}

// Two arms within 0.1 degree of each other: the kit draws nothing, so the
// lever is drawn as two one-arm levers, construction and all.
TEST_F(Arms, TwoArmsTheSameWayBecomeTwoOneArmLevers) {
    const float x2 = static_cast<float>(60 * std::cos(0.05 * kDeg)),
                y2 = static_cast<float>(60 * std::sin(0.05 * kDeg));
    gLever20(-0.0001f, 0, 0, 20, 100, 0, 10, x2, y2, 8);
    EXPECT_EQ(drawing::Lever_NG, 1);
    EXPECT_TRUE(services->boxes.empty());
    // Hub hole of the two-arm construction, then one more per one-arm lever.
    int hubHoles = 0;
    for (const auto& c : drawn(Kind::Circle))
        if (std::fabs(c.x1) < 1e-6 && std::fabs(c.y1 - 184) < 1e-6 && std::fabs(c.radius - 10) < 1e-6) ++hubHoles;
    EXPECT_EQ(hubHoles, 3);
    // Each eye has its one-arm outline.
    const double th1 = std::acos(10.0 / 100) / kDeg, th2 = std::acos(12.0 / 60) / kDeg;
    const auto eye1 = roundsAbout(100, 0), eye2 = roundsAbout(x2, y2);
    ASSERT_FALSE(eye1.empty());
    ASSERT_FALSE(eye2.empty());
    EXPECT_NEAR(eye1.back().r, 10, 1e-6);
    EXPECT_NEAR(eye1.back().sweep, 2 * th1, 1e-3);
    EXPECT_NEAR(eye2.back().r, 8, 1e-6);
    EXPECT_NEAR(eye2.back().sweep, 2 * th2, 1e-3);
}

// With three arms such a pair is simply left out: the other two sections
// are drawn and nothing else.
TEST_F(Arms, ThreeArmsLeaveTheSameWayPairOut) {
    const std::vector<E> eyes = {{100, 0, 10}, {60, 0, 8}, {-50, 80, 10}};
    drawLever(0.0001f, 20, eyes);
    const auto lever = all();
    clear();
    armsInTurn(0.0001f, 20, eyes);
    EXPECT_TRUE(sameDrawing(lever, all()));
    // Eye 2 only ends the section from eye 1, which is missing; it starts the
    // section to eye 3.
    EXPECT_EQ(roundsAbout(60, 0).size(), 1u);
    EXPECT_EQ(roundsAbout(100, 0).size(), 1u);
}

// The forms by direction and length draw what the plain forms draw with the
// eyes at Lk (cos Ak, sin Ak) from the hub.
TEST_F(Arms, ByDirectionAndLength) {
    auto eye = [](float A, float L) {
        return E{static_cast<float>(5 + L * std::cos(A * kDeg)), static_cast<float>(-3 + L * std::sin(A * kDeg)), 0};
    };
    const E a = eye(20, 100), b = eye(110, 80), c = eye(200, 90), d = eye(290, 70);
    const struct {
        std::function<void()> byAngle, byPoint;
    } cases[] = {
        {[] { gLever10_A(-0.0901f, 5, -3, 15, 20, 100, 8); }, [&] { gLever10(-0.0901f, 5, -3, 15, a.x, a.y, 8); }},
        {[] { gLever20_A(-0.0901f, 5, -3, 15, 20, 100, 8, 110, 80, 6); },
         [&] { gLever20(-0.0901f, 5, -3, 15, a.x, a.y, 8, b.x, b.y, 6); }},
        {[] { gLever30_A(-0.0901f, 5, -3, 15, 20, 100, 8, 110, 80, 6, 200, 90, 7); },
         [&] { gLever30(-0.0901f, 5, -3, 15, a.x, a.y, 8, b.x, b.y, 6, c.x, c.y, 7); }},
        {[] { gLever40_A(-0.0901f, 5, -3, 15, 20, 100, 8, 110, 80, 6, 200, 90, 7, 290, 70, 0); },
         [&] { gLever40(-0.0901f, 5, -3, 15, a.x, a.y, 8, b.x, b.y, 6, c.x, c.y, 7, d.x, d.y, 0); }},
    };
    for (const auto& k : cases) {
        clear();
        k.byAngle();
        const auto byAngle = all();
        ASSERT_FALSE(byAngle.empty());
        clear();
        k.byPoint();
        EXPECT_TRUE(sameDrawing(byAngle, all()));
    }
    EXPECT_TRUE(services->boxes.empty());
}

}  // namespace
