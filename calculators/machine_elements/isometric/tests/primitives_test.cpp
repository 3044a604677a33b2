#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "fw/tables.h"
#include "iso_test.h"
#include "isometric/isometric.h"
#include "pm/colour.h"

namespace {

using namespace isometric;
using Iso = IsoTest;

constexpr double kC = 0.866, kCA = 0.8660254;

TEST_F(Iso, ConstantsStayWhereTheyAre) {
    EXPECT_FLOAT_EQ(kCos30Box, 0.866f);
    EXPECT_FLOAT_EQ(kCos30Arc, 0.8660254f);
}

// Corner 4 at the origin: x 0..5, y -30..0, z 0..5; three yellow faces as
// filled polygons, nine outline edges and three dashed hidden ones.
TEST_F(Iso, PaintedBoxByItsLeftCorner) {
    gBox(104.0001f, 0, 0, 0, 5, 30, 5, 990, 990, 990);
    const auto fills = drawn(Kind::FilledPolygon);
    ASSERT_EQ(fills.size(), 3u);
    for (const auto& f : fills) {
        EXPECT_EQ(f.colour, pm::rgb(255, 255, 0));
        ASSERT_EQ(f.points.size(), 4u);
    }
    // Top face 6-7-8-9 at z 5.
    const std::vector<pm::Point2> top = {at(0, -30, 5), at(5, -30, 5), at(5, 0, 5), at(0, 0, 5)};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(fills[0].points[i].x, top[i].x, 1e-4);
        EXPECT_NEAR(fills[0].points[i].y, top[i].y, 1e-4);
    }
    EXPECT_EQ(linesBetween(at(0, 0, 0), at(0, -30, 0)), 1);    // 4-1
    EXPECT_EQ(linesBetween(at(0, -30, 0), at(5, -30, 0)), 1);  // 1-2
    EXPECT_EQ(linesBetween(at(5, 0, 0), at(5, 0, 5)), 1);      // 3-8, hidden
    int dashed = 0;
    for (const auto& l : drawn(Kind::Line)) dashed += l.style != pm::LineStyle::Solid;
    EXPECT_EQ(dashed, 3);
    // The anchor and the corners in V_.
    EXPECT_NEAR(fw::V_(0, 1), 0, 1e-6);
    EXPECT_NEAR(fw::V_(1, 1), (0 + 30) * kC, 1e-4);
    EXPECT_NEAR(fw::V_(7, 2), (5 - 30) / 2.0 + 5, 1e-4);
    EXPECT_TRUE(services->boxes.empty());
}

// Page X = Xoo + x_iso / Ko, page Y = 184 - Yoo - y_iso / Ko: the offsets
// are page millimetres whatever the scale; V_ holds what Gi needs.
TEST_F(Iso, PlacementThroughOffsetsAndScale) {
    drawing::Ko = 2, drawing::Xoo = 120, drawing::Yoo = 50;
    gBox(1.0001f, 10, 4, 6, 20, 10, 8, 0, 0, 0);
    EXPECT_EQ(linesBetween(at(10, 4, 6), at(30, 4, 6)), 1);
    EXPECT_NEAR(at(10, 4, 6).x, 120 + 6 * kC / 2, 1e-9);
    EXPECT_FLOAT_EQ(drawing::Xoo, 120);
    EXPECT_FLOAT_EQ(drawing::Yoo, 50);
    EXPECT_FLOAT_EQ(drawing::Ko, 2);
    EXPECT_NEAR((drawing::Xoo + fw::V_(1, 1)) / drawing::Ko, at(10, 4, 6).x, 1e-4);
    EXPECT_NEAR(184 - (drawing::Yoo + fw::V_(1, 2)) / drawing::Ko, at(10, 4, 6).y, 1e-4);
}

TEST_F(Iso, ZeroScaleIsReadAsOneAndStays) {
    drawing::Ko = 0;
    gBox(1, 0, 0, 0, 1, 1, 1, 0, 0, 0);
    gR3D(3, 0, 0, 0, 5, 0, 90);
    EXPECT_FLOAT_EQ(drawing::Ko, 1);
}

// A bottom-centre anchor with a negative Typ: the centre line goes up H.
TEST_F(Iso, CentreLineFromBottomCentre) {
    gBox(-13.0001f, 0, 0, 0, 10, 10, 7, 0, 0, 0);
    EXPECT_EQ(linesBetween(at(0, 0, 0), at(0, 0, 7)), 1);
}

// The arc runs counter-clockwise: 315 to 45 through 0, 45 to 315 the long
// way through 180; the last point lies at the end angle.
TEST_F(Iso, ArcDirection) {
    auto angles = [] {
        std::vector<double> a;
        for (int i = 1; i <= static_cast<int>(fw::V_(0, 0)); ++i) a.push_back(fw::V_(i, 0));
        return a;
    };
    auto passes = [](const std::vector<double>& a, double deg) {
        for (double v : a)
            if (std::fabs(v - deg) < 3) return true;
        return false;
    };
    gR3D(3.0001f, 0, 0, 0, 20, 315, 45);
    auto a = angles();
    EXPECT_NEAR(a.front(), 315.01, 1e-3);
    EXPECT_NEAR(a.back(), 44.99, 1e-3);
    EXPECT_TRUE(passes(a, 0));
    EXPECT_FALSE(passes(a, 180));
    clear();
    gR3D(3.0001f, 0, 0, 0, 20, 45, 315);
    a = angles();
    EXPECT_TRUE(passes(a, 180));
    EXPECT_FALSE(passes(a, 0.5));
    // R 0.5: steps of 90 degrees (arcsine of 1).
    gR3D(1, 0, 0, 0, 0.5f, 0, 360);
    a = angles();
    ASSERT_GE(a.size(), 3u);
    EXPECT_NEAR(a[1] - a[0], 90, 1e-4);
}

// Plane angle scales: plane 1 0 deg towards -y, plane 2 towards +x, plane
// 3 towards -y with 90 towards +x; the full circle's quarter points in V_.
TEST_F(Iso, PlaneAngleScales) {
    struct Case {
        float typ;
        double x0, y0, z0, x90, y90, z90;
    };
    const Case cases[] = {{1, 0, -1, 0, 0, 0, 1}, {2, 1, 0, 0, 0, 0, 1}, {3, 0, -1, 0, 1, 0, 0}};
    for (const Case& c : cases) {
        gR3D(c.typ, 0, 0, 0, 10, 10, 20);
        const double r = 10;
        EXPECT_NEAR(fw::V_(0, 11), (c.x0 - c.y0) * r * kCA, 1e-4) << c.typ;
        EXPECT_NEAR(fw::V_(0, 12), ((c.x0 + c.y0) / 2 + c.z0) * r, 1e-4) << c.typ;
        EXPECT_NEAR(fw::V_(0, 13), (c.x90 - c.y90) * r * kCA, 1e-4) << c.typ;
        EXPECT_NEAR(fw::V_(0, 14), ((c.x90 + c.y90) / 2 + c.z90) * r, 1e-4) << c.typ;
    }
}

// A bar along -x: from x 0 to -30, the full circle at -30, sides at the
// silhouette angles 135 and 315.
TEST_F(Iso, RoundBarAlongMinusX) {
    gMaruBou(12, 0, 0, 0, 6, 30);
    const auto b = lineBounds();
    const pm::Point2 far = at(-30, 0, 0, kCA), start = at(0, 0, 0, kCA);
    EXPECT_NEAR(fw::V_(0, 1), 0, 1e-5);
    EXPECT_NEAR(fw::V_(0, 3), -30 * kCA, 1e-4);
    EXPECT_NEAR(fw::V_(0, 4), -15, 1e-4);
    // The far end is a whole circle: reaches 3 mm either side of its centre.
    EXPECT_NEAR(b.x0, far.x - 3 * kCA, 0.05);
    // Its lowest page point: a plane-1 circle reaches r * sqrt(1.25) below.
    EXPECT_NEAR(b.y1, far.y + 3 * std::sqrt(1.25), 0.05);
    EXPECT_NEAR(b.x1, start.x + 3 * kCA, 0.05);
    EXPECT_TRUE(drawn(Kind::FilledPolygon).empty());
    // The sides between the 135 and 315 degree points of both ends.
    auto p = [&](double xc, double deg) {
        const double rad = deg * 0.017453292519943295;
        return at(xc, -3 * std::cos(rad), 3 * std::sin(rad), kCA);
    };
    EXPECT_EQ(linesBetween(p(0, 315.01), p(-30, 315.01), 1e-3), 1);
    EXPECT_EQ(linesBetween(p(0, 134.99), p(-30, 134.99), 1e-3), 1);
}

// A painted bar whitens its body with one white polygon between two half
// circles 0.5 mm inside its ends, drawn before the outline.
TEST_F(Iso, PaintedBarIsOneWhitePolygon) {
    gMaruBou(121, 0, 0, 0, 10, 40);
    const auto fills = drawn(Kind::FilledPolygon);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].colour, pm::kWhite);
    EXPECT_EQ(all().front().kind, Kind::FilledPolygon);
    double ymin = 1e9, ymax = -1e9;
    for (const auto& q : fills[0].points) ymin = std::min(ymin, q.y), ymax = std::max(ymax, q.y);
    // Along +y the body runs up-left on the page from y 0.5 to 39.5; a
    // plane-2 circle reaches r * sqrt(1.25) above and below its centre.
    const double reach = 5 * std::sqrt(1.25);
    EXPECT_NEAR(ymax, at(0, 0.5, 0, kCA).y + reach, 0.1);
    EXPECT_NEAR(ymin, at(0, 39.5, 0, kCA).y - reach, 0.1);
}

// The hanging loop: a red pen of width 2, 5 mm wide, 50 below the origin in
// the x-z plane; A -90 is the same as 270.
TEST_F(Iso, LeverLoopHangs) {
    gLever3D(2.9002f, 0, 0, 0, 270, 50, 2.5f, 2.5f);
    const auto loop = all();
    for (const auto& l : drawn(Kind::Line)) {
        EXPECT_EQ(l.colour, pm::rgb(255, 0, 0));
        EXPECT_EQ(l.width, 2);
    }
    const auto b = lineBounds();
    EXPECT_NEAR(b.x0, at(-2.5, 0, 0, kCA).x, 1e-3);
    EXPECT_NEAR(b.x1, at(2.5, 0, 0, kCA).x, 1e-3);
    // Top and bottom: a plane-2 circle reaches r * sqrt(1.25) (steps of
    // asin(1 / 2.5) fall a little short).
    const double reach = 2.5 * std::sqrt(1.25);
    EXPECT_NEAR(b.y0, at(0, 0, 0, kCA).y - reach, 0.05);
    EXPECT_NEAR(b.y1, at(0, 0, -50, kCA).y + reach, 0.05);
    // Two vertical tangents of length 50.
    int vertical = 0;
    for (const auto& l : drawn(Kind::Line))
        vertical += std::fabs(l.x1 - l.x2) < 1e-6 && std::fabs(std::fabs(l.y2 - l.y1) - 50) < 0.01;
    EXPECT_EQ(vertical, 2);
    EXPECT_NEAR(fw::V_(0, 4), -50, 1e-4);
    clear();
    gLever3D(2.9002f, 0, 0, 0, -90, 50, 2.5f, 2.5f);
    ASSERT_EQ(all().size(), loop.size());
    for (std::size_t i = 0; i < loop.size(); ++i) EXPECT_NEAR(all()[i].x1, loop[i].x1, 1e-6);
}

// The geared motor towards -x: fan cover from x - 16 to x - 18 (last bar
// drawn), shaft first with its centre line; towards +y the fan cover first.
TEST_F(Iso, GearedMotorParts) {
    gRED(-1, 50, 10, 5, 10);
    EXPECT_NEAR(fw::V_(0, 1), (34 - 10) * kCA, 1e-4);
    EXPECT_NEAR(fw::V_(0, 3), (32 - 10) * kCA, 1e-4);
    EXPECT_EQ(drawn(Kind::FilledPolygon).size(), 4u);                              // four whitened round parts
    EXPECT_EQ(linesBetween(at(50 - 1, 10, 5, kCA), at(50, 10, 5, kCA), 1e-3), 1);  // the shaft's centre line
    clear();
    gRED(2.0091f, 0, 0, 0, 10);
    // Last drawn: the shaft from y 1 to y 0.
    EXPECT_NEAR(fw::V_(0, 1), -1 * kCA, 1e-4);
    EXPECT_NEAR(fw::V_(0, 3), 0, 1e-4);
    EXPECT_TRUE(services->boxes.empty());
}

// A notch with edges parallel to the box edges draws: no message (and no
// end of the program for parallel lines); the notch opens the top.
TEST_F(Iso, NotchedBoxDraws) {
    float bc = 4, hc = 3;
    for (float typ : {11.0001f, 12.0001f, 21.0001f, 22.0001f, 31.0001f, 32.0001f}) {
        clear();
        gBox_Cut(typ, 1, 0, 0, 0, 20, 10, 8, bc, hc, 990, 962, 965);
        EXPECT_FALSE(drawn(Kind::FilledPolygon).empty()) << typ;
        EXPECT_FALSE(drawn(Kind::Line).empty()) << typ;
    }
    // Notch 22 in the top of a 20 x 10 x 8 box: its floor at z 5 shows.
    clear();
    gBox_Cut(22.0001f, 1, 0, 0, 0, 20, 10, 8, bc, hc, 990, 962, 965);
    EXPECT_GE(linesBetween(at(0, 3, 5), at(0, 7, 5)), 1);
    EXPECT_TRUE(services->boxes.empty());
    // A notch through the whole depth leaves two prongs; an empty notch a box.
    float full = 8, none = 0;
    clear();
    gBox_Cut(22.0001f, 1, 0, 0, 0, 20, 10, 8, bc, full, 0, 0, 0);
    clear();
    gBox_Cut(22.0001f, 1, 0, 0, 0, 20, 10, 8, none, hc, 0, 0, 0);
    EXPECT_EQ(drawn(Kind::FilledPolygon).size(), 3u);
    EXPECT_TRUE(services->boxes.empty());
}

TEST_F(Iso, AngleHelper) {
    // b 4, c 6, d 0: r 5, 360 - 2 asin(3/5).
    EXPECT_NEAR(g3D_Angle(0, 0, 0, 0, 0, 4, 6, 0, 0), 360 - 2 * 36.8698976, 1e-3);
    EXPECT_NEAR(g3D_Angle(0, 0, 0, 0, 0, 4, 6, 5, 0), 360 - 2 * (36.8698976 + 90), 1e-3);
    EXPECT_FLOAT_EQ(g3D_Angle(0, 0, 0, 0, 0, 0, 0, 0, 0), 360);
}

// Every refused argument: its box with the routine's title, nothing drawn.
TEST_F(Iso, RefusedArguments) {
    struct Case {
        std::function<void()> call;
        std::string title, text;
    };
    float bc = 30, hc = 3, bc2 = 4, hc2 = 30;
    const std::vector<Case> cases = {
        {[] { gBox(5, 0, 0, 0, 1, 1, 1, 0, 0, 0); }, "Sub gBox", "now TYP = 5"},
        {[] { gBox(1004, 0, 0, 0, 1, 1, 1, 0, 0, 0); }, "Sub gBox", "Type のﾐｽ　　今の Type = 1004"},
        {[] { gBox(1, 0, 0, 0, 201, 1, 1, 0, 0, 0); }, "Sub gBox", "L = 201   B = 1   H = 1"},
        {[] { gBox(1, 0, 0, 0, 1, 1, 101, 0, 0, 0); }, "Sub gBox", "L = 1   B = 1   H = 101"},
        {[] { gR3D(4, 0, 0, 0, 1, 0, 90); }, "Sub gR3D", "TYPe は 1 or 2 or 3     now TYPe = 4"},
        {[] { gR3D(1, 0, 0, 0, 0, 0, 90); }, "Sub gR3D", "半径 = 0"},
        {[] { gR3D(1, 0, 0, 0, 1, 30, 30); }, "Sub gR3D", "A_Start = 30"},
        {[] { gMaruBou(13, 0, 0, 0, 1, 1); }, "Sub gMaruBou", "now Type = 13"},
        {[] { gMaruBou(11, 0, 0, 0, 0, 1); }, "Sub gMaruBou", "外形 = 0"},
        {[] { gMaruBou(1011, 0, 0, 0, 1, 1); }, "Sub gMaruBou", "Type のﾐｽ"},
        {[] { gLever3D(4, 0, 0, 0, 0, 10, 1, 1); }, "Sub gLever3D", "TYP は 1,2,3 の何れかです　　now TYP = 4"},
        {[] { gLever3D(1, 0, 0, 0, 0, 5, 5, 3); }, "Sub gLever3D", "R1 = 5\r\rR2 = 3\r\rC12 = 5"},
        {[] { gRED(3, 0, 0, 0, 10); }, "Sub gRED", "TYP = 3"},
        // Codes no number can hold are refused, not converted.
        {[] { gBox(std::nanf(""), 0, 0, 0, 1, 1, 1, 0, 0, 0); }, "Sub gBox", "Type のﾐｽ"},
        {[] { gMaruBou(1e30f, 0, 0, 0, 1, 1); }, "Sub gMaruBou", "now Type = 0"},
        {[] { gR3D(-INFINITY, 0, 0, 0, 1, 0, 90); }, "Sub gR3D", "TYPe は 1 or 2 or 3"},
        {[] { gLever3D(1e20f, 0, 0, 0, 0, 10, 1, 1); }, "Sub gLever3D", "TYP は 1,2,3"},
        {[] { gRED(std::nanf(""), 0, 0, 0, 10); }, "Sub gRED", "TYP = 0"},
        {[&] { gBox_Cut(11, 1, 0, 0, 0, 201, 10, 10, bc2, hc, 0, 0, 0); }, "Sub gBox_Cut", "L = 201"},
        {[&] { gBox_Cut(11, 1, 0, 0, 0, 20, 10, 10, bc, hc, 0, 0, 0); }, "Sub gBox_Cut", "Bc > 許容幅"},
        {[&] { gBox_Cut(11, 1, 0, 0, 0, 20, 10, 10, bc2, hc2, 0, 0, 0); }, "Sub gBox_Cut", "Hc > 許容高さ"},
        {[&] { gBox_Cut(13, 1, 0, 0, 0, 20, 10, 10, bc2, hc, 0, 0, 0); }, "Sub gBox_Cut", "いずれか  now TYP 13"},
    };
    for (const Case& c : cases) {
        clear();
        services->boxes.clear();
        c.call();
        EXPECT_TRUE(all().empty()) << c.text;
        ASSERT_EQ(services->boxes.size(), 1u) << c.text;
        EXPECT_EQ(services->boxes[0].title, c.title);
        EXPECT_NE(services->boxes[0].prompt.find(c.text), std::string::npos) << services->boxes[0].prompt;
    }
    // An unknown Mode of gBox_Cut and an integer part 11 of gRED draw nothing, silently.
    clear();
    services->boxes.clear();
    gBox_Cut(11, 9, 0, 0, 0, 20, 10, 10, bc2, hc, 0, 0, 0);
    gRED(11, 0, 0, 0, 10);
    EXPECT_TRUE(all().empty());
    EXPECT_TRUE(services->boxes.empty());
}

}  // namespace
