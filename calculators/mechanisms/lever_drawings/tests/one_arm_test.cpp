#include <cmath>
#include <functional>
#include <string>

#include "fw/tables.h"
#include "lever_drawings/lever_drawings.h"
#include "lever_test.h"

// Its own namespace: the binary compiles its test files together.
namespace one_arm_test {
namespace {

using OneArm = LeverTest;
using namespace lever_drawings;

constexpr double kDeg = 0.017453292519943295;
double turn(double a) { return std::fmod(std::fmod(a, 360) + 360, 360); }
double px(double r, double a) { return r * std::cos(a * kDeg); }
double py(double r, double a) { return r * std::sin(a * kDeg); }

// Hub 20 at the origin, eye 10 at (60, 80): arm 100 long at 53.13 degrees,
// the tangents 84.26 degrees either side of it (cos = (20 - 10) / 100).
TEST_F(OneArm, HubEyeAndTheirTangents) {
    gLever10(0.0001f, 0, 0, 20, 60, 80, 10);
    const double t = std::atan2(80.0, 60.0) / kDeg, th = std::acos(0.1) / kDeg;

    const auto hub = roundsAbout(0, 0);
    ASSERT_EQ(hub.size(), 2u);
    EXPECT_NEAR(hub[0].r, 20, 1e-6);
    EXPECT_NEAR(hub[0].from, turn(t + 180), 1e-3);
    EXPECT_NEAR(hub[0].sweep, 180 - th, 1e-3);
    EXPECT_NEAR(hub[1].from, turn(t + th), 1e-3);
    EXPECT_NEAR(hub[1].sweep, 360 - 2 * th, 1e-3);
    const auto eye = roundsAbout(60, 80);
    ASSERT_EQ(eye.size(), 1u);
    EXPECT_NEAR(eye[0].r, 10, 1e-6);
    EXPECT_NEAR(eye[0].from, turn(t - th), 1e-3);
    EXPECT_NEAR(eye[0].sweep, 2 * th, 1e-3);
    // The joins are the two tangents, each from the hub to the eye at the
    // same angle.
    for (double a : {t - th, t + th})
        EXPECT_EQ(linesBetween(px(20, a), py(20, a), 60 + px(10, a), 80 + py(10, a)), 1) << a;
    EXPECT_EQ(drawn(Kind::Line).size(), 2u);
    EXPECT_TRUE(services->boxes.empty());
}

TEST_F(OneArm, EyeRadiusZeroIsHalfTheHubs) {
    gLever10(0.0001f, 0, 0, 20, 100, 0, 0);
    const auto zero = all();
    clear();
    gLever10(0.0001f, 0, 0, 20, 100, 0, 10);
    EXPECT_TRUE(sameDrawing(zero, all()));
}

// R1 = Ro gives tangents parallel to the arm: the eye is drawn 0.0001 larger
// and the tangents lean out by the matching hair.
TEST_F(OneArm, EyeAsLargeAsTheHub) {
    gLever10(0.0001f, 0, 0, 20, 100, 0, 20);
    const auto eye = roundsAbout(100, 0);
    ASSERT_EQ(eye.size(), 1u);
    EXPECT_FLOAT_EQ(static_cast<float>(eye[0].r), 20.0001f);
    EXPECT_NEAR(eye[0].sweep, 2 * std::acos(-0.0001 / 100) / kDeg, 1e-3);
    EXPECT_TRUE(services->boxes.empty());
}

// An eye 2 from the hub centre with Ro = 10 and R1 = 3 lies inside the hub:
// it grows to 8, touching the hub from inside, and the tangents close up
// (half-angle 0): the hub is a whole circle and the eye hole is 4.
TEST_F(OneArm, EyeInsideTheHubIsWidened) {
    gLever10(-0.0001f, 0, 0, 10, 2, 0, 3);
    const auto eye = roundsAbout(2, 0);
    ASSERT_EQ(eye.size(), 2u);  // the hole, then the eye's outline
    EXPECT_NEAR(eye[0].r, 4, 1e-6);
    EXPECT_NEAR(eye[1].r, 8, 1e-6);
    EXPECT_NEAR(eye[1].sweep, 0, 1e-9);
    const auto hub = roundsAbout(0, 0);
    ASSERT_EQ(hub.size(), 3u);  // hole, and the hub from the arm's back and round
    EXPECT_NEAR(hub[2].r, 10, 1e-6);
    EXPECT_NEAR(hub[2].sweep, 360, 1e-9);
    EXPECT_TRUE(services->boxes.empty());
}

// The sign of Lin only adds the construction, drawn before the outline:
// holes of half the boss radii, the centre line of the arm, and the
// centre crosses at hub and eye turned to the arm, reaching 1 past the hole.
TEST_F(OneArm, NegativeLinAddsTheConstruction) {
    gLever10(0.5f, 0, 0, 20, 0, 100, 12);
    const auto outline = all();
    EXPECT_TRUE(drawn(Kind::Circle).empty());
    clear();
    gLever10(-0.5f, 0, 0, 20, 0, 100, 12);
    const auto& both = all();
    ASSERT_GT(both.size(), outline.size());
    const std::vector<pm::Primitive> tail(both.end() - static_cast<long>(outline.size()), both.end());
    EXPECT_TRUE(sameDrawing(tail, outline));

    const auto holes = drawn(Kind::Circle);
    ASSERT_EQ(holes.size(), 2u);
    EXPECT_NEAR(holes[0].radius, 10, 1e-6);
    EXPECT_NEAR(holes[1].radius, 6, 1e-6);
    EXPECT_EQ(linesBetween(0, 0, 0, 100), 1);     // centre line
    EXPECT_EQ(linesBetween(0, 0, 11, 0), 1);      // hub cross, 20 / 2 + 1
    EXPECT_EQ(linesBetween(0, 100, 0, 107), 1);   // eye cross, 12 / 2 + 1, along the arm
    EXPECT_EQ(linesBetween(0, 100, -7, 100), 1);  // and across it
}

// gLever10_A: arm 50 long at 90 degrees from the origin leaves the eye
// centre (0, 50) for the next part.
TEST_F(OneArm, ByDirectionAndLengthKeepsTheEye) {
    gLever10_A(0.0001f, 0, 0, 20, 90, 50, 10);
    EXPECT_NEAR(fw::V_(0, 11), 0, 1e-6);
    EXPECT_FLOAT_EQ(fw::V_(0, 12), 50);
    const auto drawnByAngle = all();
    clear();
    gLever10(0.0001f, 0, 0, 20, fw::V_(0, 11), 50, 10);
    EXPECT_TRUE(sameDrawing(drawnByAngle, all()));

    gLever10_A(0.0001f, 10, 20, 20, 210, 100, 10);
    EXPECT_NEAR(fw::V_(0, 11), 10 + px(100, 210), 1e-4);
    EXPECT_NEAR(fw::V_(0, 12), 20 + py(100, 210), 1e-4);
}

// Refused input: the message under the routine's name, nothing drawn.
TEST_F(OneArm, RefusedInputDrawsNothing) {
    const struct {
        std::function<void()> draw;
        const char* prompt;
        const char* title;
    } cases[] = {
        {[] { gLever10(1, 0, 0, 20, 100, 0, 10); }, "Lin の ｲﾝﾌﾟｯﾄ ﾐｽ  Abs(Lin) <1   Lin = 1", "Sub gLever10"},
        {[] { gLever10(-1.5f, 0, 0, 20, 100, 0, 10); }, "Lin の ｲﾝﾌﾟｯﾄ ﾐｽ  Abs(Lin) <1   Lin = -1.5", "Sub gLever10"},
        {[] { gLever10(0.0001f, 3, 4, 20, 3, 4, 10); }, "Xo - X1 = 0   Yo - Y1 = 0", "Sub gLever10"},
        {[] { gLever10(0.0001f, 0, 0, 0, 100, 0, 10); }, "Ro =0", "Sub gLever10"},
        {[] { gLever10_A(-0.0001f, 0, 0, -2.5f, 0, 100, 10); }, "Ro =-2.5", "Sub gLever10"},
        {[] { gLever20(0.0001f, 0, 0, 0, 100, 0, 10, -100, 0, 10); }, "Ro =0", "Sub gLever20"},
        {[] { gLever30(-0.0001f, 0, 0, 0, 100, 0, 10, 0, 100, 10, -100, 0, 10); }, "Ro =0", "Sub gLever30"},
        {[] { gLever40_A(0.0001f, 0, 0, 0, 0, 100, 10, 90, 100, 10, 180, 100, 10, 270, 100, 10); }, "Ro =0",
         "Sub gLever40"},
    };
    for (const auto& c : cases) {
        clear();
        services->boxes.clear();
        c.draw();
        ASSERT_EQ(services->boxes.size(), 1u) << c.prompt;
        EXPECT_EQ(services->boxes[0].prompt, c.prompt);
        EXPECT_EQ(services->boxes[0].title, c.title);
        EXPECT_TRUE(all().empty()) << c.prompt;
    }
}

}  // namespace
}  // namespace one_arm_test
