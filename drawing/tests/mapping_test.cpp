/*
 * Checks how model coordinates become page positions, how the digits of a type number set pen and
 * font, and which scale gScale chooses. The kit keeps scale, offsets, turn and pen colour in
 * globals and the width, style and font on the page, so the tests set or draw something and then
 * read both places. The table tests run all their rows on one page, and what a row leaves set is
 * there for the next.
 */
#include "kit_test.h"

#include "fw/form.h"

namespace {

using Mapping = KitTest;

TEST_F(Mapping, TurnOffsetAndScale) {
    drawing::Ko = 2, drawing::Xoo = 10, drawing::Yoo = 20, drawing::Aoo = 90;
    // The offset is added before dividing by the scale: (0 + 10) / 2 = 5 across and (10 + 20) / 2
    // = 15 up, which is page y 184 - 15 = 169.
    const drawing::PagePoint p = drawing::toPage(10, 0);  // turned to (0, 10)
    EXPECT_NEAR(p.x, 5, 1e-9);
    EXPECT_NEAR(p.y, 169, 1e-9);
    // Without the turn, (10 + 10) / 2 = 10 across and (0 + 20) / 2 = 10 up, so page y 174.
    const drawing::PagePoint t = drawing::textToPage(10, 0);  // texts are not turned
    EXPECT_NEAR(t.x, 10, 1e-9);
    EXPECT_NEAR(t.y, 174, 1e-9);
}

TEST_F(Mapping, ZeroScaleIsReadAsOneAndStays) {
    // A line of no length still leaves its end point, which shows where the origin lands.
    drawing::Gi(1, 0, 0, 0, 0);
    EXPECT_EQ(drawing::Ko, 1);
    const auto points = drawn(Kind::Point);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].x1, 0);
    EXPECT_EQ(points[0].y1, 184);
    EXPECT_EQ(points[0].colour, pm::kBlack);
}

TEST_F(Mapping, LineTypeSetsColourWidthAndStyle) {
    // Decimals one to three give red, green and blue as digit * 256 / 9, rounded, the fourth the
    // width and the fifth the style. So 1.45678 gives 114, 142, 171 and width 7. The whole part
    // has no effect here. Rows aren't reset in between, so the order matters: the last two expect
    // the dots set before them.
    const struct {
        float typ;
        int r, g, b, width;
        pm::LineStyle style;
        // clang-format off
    } cases[] = {
        {1, 0, 0, 0, 1, pm::LineStyle::Solid},          {1.9f, 256, 0, 0, 1, pm::LineStyle::Solid},
        {2.0091f, 0, 0, 256, 1, pm::LineStyle::Solid},  {11.999f, 256, 256, 256, 1, pm::LineStyle::Solid},
        {3.0002f, 0, 0, 0, 2, pm::LineStyle::Solid},    {1.09012f, 0, 256, 0, 1, pm::LineStyle::Dot},
        {1.45678f, 114, 142, 171, 7, pm::LineStyle::Dot},  // style 8 keeps the dots
        {1.1234f, 28, 57, 85, 4, pm::LineStyle::Dot},
    };
    // clang-format on
    for (const auto& c : cases) {
        drawing::gPen_Typ(c.typ);
        EXPECT_EQ(fw::gRed, c.r) << c.typ;
        EXPECT_EQ(fw::gGreen, c.g) << c.typ;
        EXPECT_EQ(fw::gBlue, c.b) << c.typ;
        EXPECT_EQ(page.drawWidth(), c.width) << c.typ;
        EXPECT_EQ(page.drawStyle(), c.style) << c.typ;
        EXPECT_EQ(page.foreColor(), pm::kWindowText) << "the colour goes with each line, not into the fore colour";
    }
    drawing::Gi(11.999f, 0, 0, 10, 0);  // 256 is taken as 255
    EXPECT_EQ(drawn(Kind::Line).back().colour, pm::kWhite);
}

TEST_F(Mapping, ResetClearsThePenButNotTheColour) {
    drawing::gPen_Typ(1.9003f);
    drawing::Gc_Thick = true;
    page.setFontBold(true);
    drawing::gPen_Reset();
    EXPECT_FALSE(drawing::Gc_Thick);
    EXPECT_EQ(page.drawWidth(), 1);
    EXPECT_EQ(page.drawStyle(), pm::LineStyle::Solid);
    EXPECT_EQ(page.foreColor(), pm::kBlack);
    EXPECT_FALSE(page.font().bold);
    // The red of 1.9003 outlives the reset, so code that needs another colour must set it itself.
    EXPECT_EQ(fw::gRed, 256);
}

TEST_F(Mapping, FontTypeColourAndStyle) {
    // A 9 in the first, second or third decimal alone selects colour 1, 2 or 3; no colour digits
    // select 9, as 1.99 does. The fourth decimal is rounded, so 1.00016 counts as 1.0002 and is
    // bold.
    const struct {
        float typ;
        int colourIndex;
        bool bold, underline;
        // clang-format off
    } cases[] = {
        {-1.9f, 1, false, true},    {1.9991f, 9, false, false}, {1.0002f, 9, true, false}, {1.00016f, 9, true, false},
        {1.09f, 2, false, false},   {1.009f, 3, false, false},  {1.909f, 8, false, false}, {1.99f, 9, false, false},
        {3, 9, false, false},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Start each row plain, so a style left by the row before can't pass for this one's.
        page.setFontBold(false);
        page.setFontUnderline(false);
        drawing::gFont_Typ(c.typ);
        EXPECT_EQ(page.foreColor(), fw::Color_N(c.colourIndex)) << c.typ;
        EXPECT_EQ(page.font().bold, c.bold) << c.typ;
        EXPECT_EQ(page.font().underline, c.underline) << c.typ;
    }
}

TEST_F(Mapping, ScaleChooser) {
    // Mode 0 gives the plain ratio to two decimals, mode 1 the next step up in a fixed series. A
    // width of 600 with nW 2 fits 600 / (190 - 2 * 5) = 3.33, which mode 1 raises to 4. Sizes of
    // zero or less, or an nW of 38 that uses up all 190 mm, give 1.
    const struct {
        int mode;
        float W, nW, H, nH, scale;
        // clang-format off
    } cases[] = {
        {1, 380, 0, 0, 0, 2},   {0, 380, 0, 0, 0, 2},    {1, 600, 2, 100, 0, 4}, {0, 600, 2, 100, 0, 3.33f},
        {1, 190, 0, 0, 0, 1},   {1, 191, 0, 0, 0, 2},    {0, 191, 0, 0, 0, 1.01f}, {1, 19, 0, 0, 0, 0.1f},
        {1, 95, 0, 0, 0, 0.5f}, {1, 418, 0, 0, 0, 2.5f}, {1, 570, 0, 0, 0, 4},   {1, 855, 0, 0, 0, 5},
        {1, 1140, 0, 0, 0, 10}, {1, 0, 0, 280, 0, 2},    {1, 0, 0, 0, 0, 1},     {1, 10, 38, 0, 0, 1},
        {0, -5, 0, -5, 0, 1},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(drawing::gScale(c.mode, c.W, c.nW, c.H, c.nH), c.scale)
            << c.mode << " " << c.W << " " << c.nW << " " << c.H << " " << c.nH;
}

}  // namespace
