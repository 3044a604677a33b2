/*
 * Drives the pen, line, box and circle routines and checks what they leave on the page. The
 * routines draw on the current page, fw::PubObj, and the tests read back either the page's pen
 * settings or the recorded primitives, which drawn() picks out by kind. A pen code is one number:
 * its decimals carry colour, width and style, while the figure routines also use the whole part
 * and the sign to choose a shape. Recorded primitives accumulate, so tests that loop over cases
 * clear the page before each one. The last tests select framework variants whose pen behaves
 * differently, or take the current page away.
 */
#include "fw/pen.h"

#include <cmath>

#include "fw/state.h"
#include "fw/variant.h"
#include "main_window_support.h"

namespace {

using Kind = pm::Primitive::Kind;
using Pen = MainWindowTest;

// Radians per degree, cut to the digits shown. The arc tests compare angles to within a few units
// in the last place, so a factor with more digits of pi would make them fail.
constexpr double kDeg = .017453292519943;

// The first three decimals are red, green and blue, each scaled by 255 / 9 and rounded: .123 gives
// 28, 57 and 85. The fourth is the width, with 0 counting as 1. The whole part and the sign do not
// affect the pen, so 7 is black and -.9 is red.
TEST_F(Pen, CodesGiveColourWidthAndStyle) {
    struct Case {
        float code;
        int r, g, b, width;
    };
    // clang-format off
    const Case cases[] = {
        {0, 0, 0, 0, 1},        {7, 0, 0, 0, 1},           {.9f, 255, 0, 0, 1},       {.09f, 0, 255, 0, 1},
        {.009f, 0, 0, 255, 1},  {.999f, 255, 255, 255, 1}, {.066f, 0, 170, 170, 1},   {.9002f, 255, 0, 0, 2},
        {.123f, 28, 57, 85, 1}, {.456f, 113, 142, 170, 1}, {.789f, 198, 227, 255, 1}, {-.9f, 255, 0, 0, 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        fw::Pen_Set(c.code);
        EXPECT_EQ(fw::gRed, c.r) << c.code;
        EXPECT_EQ(fw::gGreen, c.g) << c.code;
        EXPECT_EQ(fw::gBlue, c.b) << c.code;
        EXPECT_EQ(page.drawWidth(), c.width) << c.code;
        EXPECT_EQ(page.foreColor(), pm::rgb(c.r, c.g, c.b)) << c.code;
    }
}

TEST_F(Pen, StyleDigitZeroKeepsTheStyleAndAZeroCodeResetsIt) {
    // The fifth decimal selects the style: 1 is Dash and 4 is DashDotDot. A 0 there, as in .9002,
    // changes the width and leaves the style alone.
    fw::Pen_Set(.90001f);
    EXPECT_EQ(page.drawStyle(), pm::LineStyle::Dash);
    fw::Pen_Set(.9002f);
    EXPECT_EQ(page.drawStyle(), pm::LineStyle::Dash);
    EXPECT_EQ(page.drawWidth(), 2);
    fw::Pen_Set(.90004f);
    EXPECT_EQ(page.drawStyle(), pm::LineStyle::DashDotDot);
    fw::Pen_Set(.90009f);  // no such style: kept
    EXPECT_EQ(page.drawStyle(), pm::LineStyle::DashDotDot);
    // A whole number has no decimals and so acts as a zero code, the one way in this test to get
    // back to Solid.
    fw::Pen_Set(7);
    EXPECT_EQ(page.drawStyle(), pm::LineStyle::Solid);
    EXPECT_EQ(page.drawWidth(), 1);
}

// The reset covers more than the pen: bold and underline of the page font are switched off as
// well.
TEST_F(Pen, ResetGivesTheDefaultPen) {
    fw::Pen_Set(.90032f);
    page.setFontBold(true);
    page.setFontUnderline(true);
    fw::Pen_Reset();
    EXPECT_EQ(page.foreColor(), pm::kBlack);
    EXPECT_FALSE(page.font().bold);
    EXPECT_FALSE(page.font().underline);
    EXPECT_EQ(page.drawWidth(), 1);
    EXPECT_EQ(page.drawStyle(), pm::LineStyle::Solid);
}

TEST(ColorPen, PaletteIndexToPenCode) {
    struct Case {
        float index, code;
    };
    // The index loses its sign and fraction before the lookup, so -3.7 is read as 3; rounding
    // would have given the code for 4. Indices without an entry, NaN and values far out of range
    // all give 0, which is the black pen.
    const Case cases[] = {{1, .9f},       {2, .07f}, {3, .009f}, {4, .099f}, {8, .909f}, {10, .99f}, {11, .555f},
                          {-3.7f, .009f}, {0, 0},    {5, 0},     {9, 0},     {12, 0},    {NAN, 0},   {1e30f, 0}};
    for (const Case& c : cases) EXPECT_EQ(fw::Color_Pen(c.index), c.code) << c.index;
}

// LineX takes one y and two x values, LineY one x and two y values. Both draw in the given code
// and then restore the default pen, so width 3 must not remain on the page.
TEST_F(Pen, LineXAndLineYDrawInThePenAndResetIt) {
    fw::LineX(.9003f, 10, 20, 50);
    fw::LineY(.009f, 60, 5, 25);
    auto lines = drawn(Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    // Red occupies the low byte of a colour, so pure red is 0xFF and pure blue is 0xFF0000.
    EXPECT_EQ(lines[0].colour, 0xFFu);
    EXPECT_EQ(lines[0].width, 3);
    EXPECT_FLOAT_EQ(lines[0].x1, 10);
    EXPECT_FLOAT_EQ(lines[0].y1, 20);
    EXPECT_FLOAT_EQ(lines[0].x2, 50);
    EXPECT_FLOAT_EQ(lines[0].y2, 20);
    EXPECT_EQ(lines[1].colour, 0xFF0000u);
    EXPECT_FLOAT_EQ(lines[1].x2, 60);
    EXPECT_FLOAT_EQ(lines[1].y2, 25);
    // LastX1 and LastY1 hold the start of the newest line, LastX and LastY its end; the earlier
    // LineX call has been overwritten.
    EXPECT_EQ(fw::LastX1, 60.0f);
    EXPECT_EQ(fw::LastY1, 5.0f);
    EXPECT_EQ(fw::LastX, 60.0f);
    EXPECT_EQ(fw::LastY, 25.0f);
    EXPECT_EQ(page.drawWidth(), 1);
    EXPECT_EQ(page.foreColor(), pm::kBlack);
}

// Three calls draw four lines: 11 opens the figure, a code without a whole part continues it, and
// 22 draws its own segment and then the closing one. One point is recorded for each segment, the
// last of them at the figure's start.
TEST_F(Pen, LinePClosedFigure) {
    fw::Line_P(11.9f, 10, 10, 30, 10);
    fw::Line_P(.9f, 30, 10, 30, 30);
    fw::Line_P(22.9f, 30, 30, 10, 30);
    auto lines = drawn(Kind::Line);
    auto dots = drawn(Kind::Point);
    ASSERT_EQ(lines.size(), 4u);
    ASSERT_EQ(dots.size(), 4u);
    // The closing segment returns to the figure's start.
    EXPECT_FLOAT_EQ(lines[3].x1, 10);
    EXPECT_FLOAT_EQ(lines[3].y1, 30);
    EXPECT_FLOAT_EQ(lines[3].x2, 10);
    EXPECT_FLOAT_EQ(lines[3].y2, 10);
    EXPECT_FLOAT_EQ(dots[3].x1, 10);
    EXPECT_FLOAT_EQ(dots[3].y1, 10);
    for (const auto& l : lines) EXPECT_EQ(l.colour, 0xFFu);
    // The stored point is the end of the last segment passed in, 10, 30, and not the corner 10, 10
    // that the closing line returned to. The next call of kind 2 starts its joining line from
    // here.
    EXPECT_EQ(fw::Pl_X(1), 10.0f);
    EXPECT_EQ(fw::Pl_Y(1), 30.0f);
    // Kind 2 joins from where the last figure closed.
    fw::Line_P(2, 50, 50, 60, 50);
    lines = drawn(Kind::Line);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_FLOAT_EQ(lines[4].x1, 10);
    EXPECT_FLOAT_EQ(lines[4].y1, 30);
    EXPECT_FLOAT_EQ(lines[4].x2, 50);
    EXPECT_EQ(lines[4].colour, pm::kBlack);
}

// With no earlier figure the stored point is 0, 0, so the joining line starts there. The test
// depends on that point being zero at its start, since the previous test leaves 10, 30 behind.
TEST_F(Pen, LinePKind2BeforeAnyFigureJoinsFromTheOrigin) {
    fw::Line_P(2.009f, 40, 20, 50, 20);
    auto lines = drawn(Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FLOAT_EQ(lines[0].x1, 0);
    EXPECT_FLOAT_EQ(lines[0].y1, 0);
    EXPECT_FLOAT_EQ(lines[0].x2, 40);
    EXPECT_FLOAT_EQ(lines[0].y2, 20);
    EXPECT_EQ(drawn(Kind::Point).size(), 2u);
}

// Line_V takes no pen code. It draws with whatever colour and width the page has, and it does not
// reset them afterwards.
TEST_F(Pen, LineVUsesThePageColourAndLeavesThePen) {
    page.setForeColor(0x123456);
    page.setDrawWidth(4);
    fw::Line_V(5, 1, 9);
    auto lines = drawn(Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].colour, 0x123456u);
    EXPECT_EQ(lines[0].width, 4);
    EXPECT_EQ(page.drawWidth(), 4);
}

TEST_F(Pen, RaysAndCross) {
    fw::Line_A(.9f, 100, 100, 90, 10);
    auto lines = drawn(Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].x2, 100, 1e-4);
    // Angles run counterclockwise although y grows downwards, so the sine is subtracted: 90
    // degrees from y 100 with length 10 ends at y 90.
    EXPECT_NEAR(lines[0].y2, 90, 1e-4);  // up the page
    fw::Line_Cross(0, 50, 50, 30, 5);
    lines = drawn(Kind::Line);
    // The ray drawn above is still in the list, so the four arms of the cross are entries 1 to 4,
    // a quarter turn apart from 30 degrees.
    ASSERT_EQ(lines.size(), 5u);
    const double angles[] = {30, 120, 210, 300};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(lines[1 + k].x2, 50 + 5 * std::cos(angles[k] * kDeg), 1e-4) << k;
        EXPECT_NEAR(lines[1 + k].y2, 50 - 5 * std::sin(angles[k] * kDeg), 1e-4) << k;
    }
}

// The last two arguments are a width and a height, not a second corner: 20 + 183 = 203 and 40 + 76
// = 116.
TEST_F(Pen, BoxFilledWithoutOutline) {
    fw::Box_XY(11.999f, 20, 40, 0, 183, 76);
    auto fills = drawn(Kind::FilledBox);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].colour, 0xFFFFFFu);
    EXPECT_FLOAT_EQ(fills[0].x1, 20);
    EXPECT_FLOAT_EQ(fills[0].y1, 40);
    EXPECT_FLOAT_EQ(fills[0].x2, 203);
    EXPECT_FLOAT_EQ(fills[0].y2, 116);
    EXPECT_TRUE(drawn(Kind::Line).empty());
    EXPECT_EQ(page.foreColor(), pm::kBlack);
}

// The units digit sets the anchor: 1 is the top left corner, 2 the middle of the left side (20 - 6
// / 2 = 17), 3 the centre (10 - 10 / 2 = 5). The tens choose what is drawn: none is an outline in
// the pen colour, 4 a fill with a black outline, 5 to 8 a fill with one black side, 9 a fill with
// three. Code 21 fills from the page origin, and 4 draws nothing.
TEST_F(Pen, BoxAnchorsAndOutlines) {
    struct Case {
        float code;
        double left, top;
        int fills, lines;
        pm::Colour lineColour;
    };
    // clang-format off
    const Case cases[] = {
        {1.9f, 10, 20, 0, 4, 0xFF}, {2.9f, 10, 17, 0, 4, 0xFF}, {3.9f, 5, 17, 0, 4, 0xFF}, {0.9f, 10, 20, 1, 0, 0},
        {41.9f, 10, 20, 1, 4, 0},   {43.9f, 5, 17, 1, 4, 0},    {51.9f, 10, 20, 1, 1, 0},  {62.9f, 10, 17, 1, 1, 0},
        {73.9f, 5, 17, 1, 1, 0},    {81.9f, 10, 20, 1, 1, 0},   {91.9f, 10, 20, 1, 3, 0},  {21.9f, 0, 0, 1, 0, 0},
        {4.9f, 0, 0, 0, 0, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        page.cls();
        fw::Box_XY(c.code, 10, 20, 0, 10, 6);
        auto fills = drawn(Kind::FilledBox);
        auto lines = drawn(Kind::Line);
        ASSERT_EQ(static_cast<int>(fills.size()), c.fills) << c.code;
        ASSERT_EQ(static_cast<int>(lines.size()), c.lines) << c.code;
        // The corner is measured on the fill; cases that draw only an outline are checked by the
        // number and colour of their lines.
        if (c.fills) {
            EXPECT_FLOAT_EQ(fills[0].x1, c.left) << c.code;
            EXPECT_FLOAT_EQ(fills[0].y1, c.top) << c.code;
            EXPECT_EQ(fills[0].colour, 0xFFu) << c.code;
        }
        for (const auto& l : lines) EXPECT_EQ(l.colour, c.lineColour) << c.code;
    }
}

TEST_F(Pen, BoxSidesOfTheOpenKinds) {
    // 51 top, 61 left, 71 bottom, 81 right (box 10..20 x 20..26).
    struct Case {
        float code;
        double x1, y1, x2, y2;
    };
    // The ends are compared in drawing order, so direction counts too: the left side runs upwards
    // and the bottom runs from right to left.
    const Case cases[] = {{51, 10, 20, 20, 20}, {61, 10, 26, 10, 20}, {71, 20, 26, 10, 26}, {81, 20, 20, 20, 26}};
    for (const Case& c : cases) {
        page.cls();
        fw::Box_XY(c.code, 10, 20, 0, 10, 6);
        auto lines = drawn(Kind::Line);
        ASSERT_EQ(lines.size(), 1u) << c.code;
        EXPECT_FLOAT_EQ(lines[0].x1, c.x1) << c.code;
        EXPECT_FLOAT_EQ(lines[0].y1, c.y1) << c.code;
        EXPECT_FLOAT_EQ(lines[0].x2, c.x2) << c.code;
        EXPECT_FLOAT_EQ(lines[0].y2, c.y2) << c.code;
    }
}

// A negative code adds two black centre lines after the four sides. The box spans 40 to 60 by 45
// to 55, and each centre line passes it by 2 at both ends, giving 38 to 62 and 43 to 57.
TEST_F(Pen, BoxNegativeCodeAddsCentreLines) {
    fw::Box_XY(-3.009f, 50, 50, 0, 20, 10);
    auto lines = drawn(Kind::Line);
    ASSERT_EQ(lines.size(), 6u);
    const auto& h = lines[4];
    const auto& v = lines[5];
    EXPECT_FLOAT_EQ(h.x1, 38);
    EXPECT_FLOAT_EQ(h.x2, 62);
    EXPECT_FLOAT_EQ(h.y1, 50);
    EXPECT_FLOAT_EQ(v.y1, 43);
    EXPECT_FLOAT_EQ(v.y2, 57);
    EXPECT_FLOAT_EQ(v.x1, 50);
    EXPECT_EQ(h.colour, pm::kBlack);
    EXPECT_EQ(lines[0].colour, 0xFF0000u);
}

// A non-zero angle suppresses the box but not the pen reset: the width of 2 set beforehand is back
// at 1.
TEST_F(Pen, BoxAtAnAngleDrawsNothing) {
    fw::Pen_Set(.9002f);
    fw::Box_XY(11.9f, 10, 10, 5, 10, 10);
    EXPECT_TRUE(page.displayList().empty());
    EXPECT_EQ(page.drawWidth(), 1);
}

TEST_F(Pen, RingIsFilledBetweenItsRadii) {
    fw::Circle_Ring(.9f, 50, 60, 6, 5);
    auto fills = drawn(Kind::FilledPolygon);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].colour, 0xFFu);
    // Starting values that the first point replaces, so the extremes found are those of the
    // polygon itself.
    double rMin = 1e9, rMax = 0;
    for (const auto& p : fills[0].points) {
        const double r = std::hypot(p.x - 50, p.y - 60);
        rMin = std::min(rMin, r);
        rMax = std::max(rMax, r);
    }
    EXPECT_NEAR(rMin, 5, 1e-9);
    EXPECT_NEAR(rMax, 6, 1e-9);
    // The two outlines follow the outer and then the inner radius, in black with width 1 whatever
    // the fill colour.
    auto circles = drawn(Kind::Circle);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_DOUBLE_EQ(circles[0].radius, 6);
    EXPECT_DOUBLE_EQ(circles[1].radius, 5);
    for (const auto& c : circles) {
        EXPECT_EQ(c.colour, pm::kBlack);
        EXPECT_EQ(c.width, 1);
    }
}

// A negative code leaves both outlines out. With an inner radius of 0 every polygon point lies on
// the outer circle, which makes the figure a full disc.
TEST_F(Pen, RingWithoutOutlineAndDisc) {
    fw::Circle_Ring(-.009f, 50, 60, 4, 0);
    auto fills = drawn(Kind::FilledPolygon);
    ASSERT_EQ(fills.size(), 1u);
    for (const auto& p : fills[0].points) EXPECT_NEAR(std::hypot(p.x - 50, p.y - 60), 4, 1e-9);
    EXPECT_TRUE(drawn(Kind::Circle).empty());
    page.cls();
    fw::Circle_Ring(.9f, 50, 60, 4, 0.05f);  // inner circle too small to outline
    EXPECT_EQ(drawn(Kind::Circle).size(), 1u);
}

// Bad radii are reported in a message box and end the program, which appears here as an exception.
// The outer radius must not be below the inner one, and -1 with -2 is refused although its order
// is right. NaN is refused too, even though ordered comparisons with it are false. The check comes
// before any drawing.
TEST_F(Pen, RingWithBadRadiiEndsTheProgram) {
    EXPECT_THROW(fw::Circle_Ring(.9f, 10, 10, 5, 6), svc::ProgramEnded);
    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].prompt, "Ro = 5   Ri = 6");
    EXPECT_THROW(fw::Circle_Ring(.9f, 10, 10, -1, -2), svc::ProgramEnded);
    EXPECT_EQ(services->boxes[1].prompt, "Ro = -1   Ri = -2");
    EXPECT_THROW(fw::Circle_Ring(.9f, 10, 10, NAN, 1), svc::ProgramEnded);
    EXPECT_TRUE(page.displayList().empty());
}

// The arguments are a start and a sweep, not two angles: 300 + 120 = 420 passes 360, so the arc is
// split into 300 to 360 and 0 to 60.
TEST_F(Pen, ArcPassingZeroIsTwoArcs) {
    fw::Circle_Arc(.9, 50, 50, 10, 300, 120);
    auto arcs = drawn(Kind::Arc);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_DOUBLE_EQ(arcs[0].startAngle, 300 * kDeg);
    EXPECT_DOUBLE_EQ(arcs[0].endAngle, 360 * kDeg);
    EXPECT_DOUBLE_EQ(arcs[1].startAngle, 0);
    EXPECT_DOUBLE_EQ(arcs[1].endAngle, 60 * kDeg);
    EXPECT_EQ(arcs[0].colour, 0xFFu);
    EXPECT_TRUE(drawn(Kind::Line).empty());
}

// A sweep of 0, or of 360 and more in either direction, gives a full circle. 270 + 90 ends exactly
// at 360 and stays one arc. A negative code adds the four lines of the centre cross, to circles
// and arcs alike.
TEST_F(Pen, ArcsAndCircles) {
    struct Case {
        double code;
        float start, sweep;
        int circles, arcs, lines;
    };
    // clang-format off
    const Case cases[] = {
        {.9, 0, 0, 1, 0, 0},    {.9, 30, 360, 1, 0, 0}, {.9, 30, -400, 1, 0, 0}, {.9, 30, 90, 0, 1, 0},
        {.9, 270, 90, 0, 1, 0}, {-.9, 30, 90, 0, 1, 4}, {-12.9, 0, 0, 1, 0, 4},
    };
    // clang-format on
    for (const Case& c : cases) {
        page.cls();
        fw::Circle_Arc(c.code, 50, 50, 10, c.start, c.sweep);
        EXPECT_EQ(static_cast<int>(drawn(Kind::Circle).size()), c.circles) << c.code << " " << c.start;
        EXPECT_EQ(static_cast<int>(drawn(Kind::Arc).size()), c.arcs) << c.code << " " << c.start;
        auto lines = drawn(Kind::Line);
        EXPECT_EQ(static_cast<int>(lines.size()), c.lines) << c.code << " " << c.start;
        // The centre cross reaches 2 mm beyond the circle.
        for (const auto& l : lines) EXPECT_NEAR(std::hypot(l.x2 - 50, l.y2 - 50), 12, 1e-4);
    }
}

// In this variant Pen_Set leaves the page's own colour alone, yet lines still come out in the
// colour of their code, so the two must not be assumed equal.
TEST_F(Pen, KeepsForeColorVariant) {
    fw::selectVariant(fw::variantWith(fw::preset::penKeepsForeColor));
    page.setForeColor(0x4080);
    fw::Pen_Set(.9f);
    EXPECT_EQ(page.foreColor(), 0x4080u);
    fw::LineX(.9f, 0, 5, 10);
    EXPECT_EQ(drawn(Kind::Line)[0].colour, 0xFFu);
}

TEST_F(Pen, OlderPenVariant) {
    fw::selectVariant(fw::variantWith(fw::preset::olderEditionWithOlderPen));
    page.setDrawStyle(pm::LineStyle::Dot);
    fw::Pen_Set(.90025f);  // width 2 + 5/10, rounded
    EXPECT_EQ(fw::gRed, 255);
    EXPECT_EQ(page.drawWidth(), 2);
    EXPECT_EQ(page.drawStyle(), pm::LineStyle::Dot);
    EXPECT_EQ(page.foreColor(), pm::kWindowText);
    fw::Pen_Set(0);  // a zero code leaves the width
    EXPECT_EQ(page.drawWidth(), 2);
    fw::Pen_Set(7);  // a whole code has no digits: width 1
    EXPECT_EQ(page.drawWidth(), 1);
    EXPECT_EQ(fw::gRed, 0);
    // The fourth and fifth decimals form one width here, 3 + 6 / 10 = 3.6, which becomes 4,
    // whereas the 2.5 above became 2. The fifth decimal is no longer a style, which is why Dot
    // survived.
    fw::Pen_Set(.00036f);
    EXPECT_EQ(page.drawWidth(), 4);
    // Its line routines leave the pen as they set it.
    fw::LineX(.9003f, 0, 5, 10);
    EXPECT_EQ(page.drawWidth(), 3);
    EXPECT_EQ(drawn(Kind::Line)[0].colour, 0xFFu);
}

// The calls include the centre lines of the box, the split arc and its cross, so those branches
// must also cope with a null current page.
TEST_F(Pen, NoPageDrawsNothingAndDoesNotFail) {
    fw::PubObj = nullptr;
    fw::LineX(.9f, 0, 0, 10);
    fw::Box_XY(-13.9f, 0, 0, 0, 10, 10);
    fw::Circle_Ring(.9f, 0, 0, 5, 2);
    fw::Circle_Arc(-.9, 0, 0, 5, 300, 120);
    fw::Pen_Reset();
    EXPECT_TRUE(page.displayList().empty());
}

}  // namespace
