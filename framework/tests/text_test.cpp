/*
 * Checks how texts, leaders, fractions, labels and developer lines are placed, styled and measured
 * on a page. Each drawing test calls a writer and then inspects the primitives recorded on the
 * page, usually together with the shared cursor values the call leaves behind. A y given to the
 * Moji writers is the foot of the text, so the expected top is that y less the line height. Colour
 * and size arguments also carry style: a negative colour code means bold, a negative size means
 * underlined. Expected primitives are indexed in drawing order, so a changed order breaks these
 * tests even when the picture looks the same.
 */
#include "fw/text.h"

#include <cmath>
#include <string>

#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/variant.h"
#include "main_window_support.h"
#include "pm/text_metrics.h"

namespace {

using Kind = pm::Primitive::Kind;
using Text = MainWindowTest;

// Width of "ABC" at 10 points as L_Moji gives it: 3 half-width cells, 0.1 mm.
constexpr float kAbcAt10 = 5.3f;

// Size 0 counts as 10. A negative size gives a negative height that is not the mirror of the
// positive one: -10 yields -2.9, not -2.2. Moji_XY_M4 places its underlined text with this value.
TEST(MojiH, LineHeightBySize) {
    struct Case {
        double size;
        float height;
    };
    const Case cases[] = {{0, 2.2f},  {10, 2.2f}, {8, 1.8f},  {6, 1.4f},  {7, 1.6f},  {9, 2.2f},    {11, 2.7f},
                          {12, 3.0f}, {14, 3.5f}, {16, 4.0f}, {18, 4.6f}, {20, 5.1f}, {-10, -2.9f}, {-8, -2.4f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(fw::Moji_H(c.size), c.height) << c.size;
}

// The code -1 combines bold (the sign) with red (the 1). The top is 30 - 2.2 = 27.8, and LastX
// moves on by the measured width, 20 + 5.3.
TEST_F(Text, MojiXYBoldRedTopOneLineAboveY) {
    fw::Moji_XY(-1, 20, 30, 10, "ABC");
    auto texts = drawn(Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "ABC");
    EXPECT_FLOAT_EQ(texts[0].x1, 20);
    EXPECT_NEAR(texts[0].y1, 27.8, 1e-5);
    EXPECT_EQ(texts[0].colour, 0xFFu);
    EXPECT_TRUE(texts[0].font.bold);
    EXPECT_FALSE(texts[0].font.underline);
    EXPECT_DOUBLE_EQ(texts[0].font.size, 10);
    EXPECT_FLOAT_EQ(fw::LastX, 20 + kAbcAt10);
    EXPECT_EQ(fw::LastY, 30.0f);
    // The page font is back in the default state, its size and position kept.
    EXPECT_FALSE(page.font().bold);
    EXPECT_EQ(page.foreColor(), pm::kWindowText);
    EXPECT_DOUBLE_EQ(page.font().size, 9.75);
    EXPECT_DOUBLE_EQ(page.currentX(), 0);
    EXPECT_DOUBLE_EQ(page.currentY(), 0);
}

// Codes below 10 pick from a small palette, and fractions are not rounded: 2.7 does not become 3,
// whose colour is 0xFF0000. Even -0.1 is enough to make black text bold. Code 9 falls back to
// black.
TEST_F(Text, MojiXYColourAndSizeConventions) {
    struct Case {
        float Cz;
        double size;
        pm::Colour colour;
        bool bold, underline;
        double drawnSize;
        float lastXFrom;  // width added to x
    };
    // clang-format off
    const Case cases[] = {
        {0, -5, pm::kBlack, false, false, 8, 4.2f},  // the sign is lost with the minimum size
        {255, 10, 255, false, false, 10, kAbcAt10},  // 10 and more: the colour value itself
        {16711680, 10, 0xFF0000, false, false, 10, kAbcAt10},
        {3, -12, 0xFF0000, false, true, 12, kAbcAt10},      // measured at 10
        {-0.1f, 0, pm::kBlack, true, false, 10, kAbcAt10},  // 0 means 10
        {9, 20, pm::kBlack, false, false, 20, 10.6f},
        {2.7f, 8, 0xC000, false, false, 8, 4.2f},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Clearing the page leaves exactly one text to inspect for each case.
        page.cls();
        fw::Moji_XY(c.Cz, 10, 50, c.size, "ABC");
        auto texts = drawn(Kind::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].colour, c.colour) << c.Cz;
        EXPECT_EQ(texts[0].font.bold, c.bold) << c.Cz;
        EXPECT_EQ(texts[0].font.underline, c.underline) << c.Cz;
        EXPECT_DOUBLE_EQ(texts[0].font.size, c.drawnSize) << c.Cz;
        EXPECT_NEAR(texts[0].y1, 50 - fw::Moji_H(c.drawnSize), 1e-5) << c.Cz;
        EXPECT_FLOAT_EQ(fw::LastX, 10 + c.lastXFrom) << c.Cz;
    }
}

// With this preset only LastX follows the text, 10 + 1.8 = 11.8, while LastY keeps the value set
// beforehand.
TEST_F(Text, MojiXYKeepsLastYInSomePrograms) {
    fw::selectVariant(fw::variantWith(fw::preset::penKeepsForeColor));
    fw::LastY = 7;
    fw::Moji_XY(0, 10, 50, 10, "A");
    EXPECT_EQ(fw::LastY, 7.0f);
    EXPECT_FLOAT_EQ(fw::LastX, 11.8f);
}

// Both texts are shifted 4 mm left and up. With size -10 the top is 100 - 4 + 2.9 = 98.9, with
// size 10 it is 100 - 4 - 2.2 = 93.8. LastY is not touched.
TEST_F(Text, MojiXYM4) {
    fw::LastY = 3;
    fw::Moji_XY_M4(3, 50, 100, -10, "あいう");
    fw::Moji_XY_M4(0, 50, 100, 10, "X");
    auto texts = drawn(Kind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_FLOAT_EQ(texts[0].x1, 46);
    EXPECT_NEAR(texts[0].y1, 100 - 1.1, 1e-5);  // height -2.9: the underlined text sits lower
    EXPECT_TRUE(texts[0].font.underline);
    EXPECT_NEAR(texts[1].y1, 100 - 6.2, 1e-5);
    EXPECT_FLOAT_EQ(fw::LastX, 51);  // x + the character count
    EXPECT_EQ(fw::LastY, 3.0f);
    EXPECT_FALSE(page.font().underline);
    EXPECT_EQ(page.foreColor(), pm::kWindowText);
}

// Negative sizes are measured at 10 points: "ABC" at -12 gives 5.3, where 12 points would give
// about 6.35. The label's text must be empty again after measuring.
TEST_F(Text, LMojiMeasuresWithTheLabel) {
    EXPECT_FLOAT_EQ(fw::L_Moji(10, "ABC"), kAbcAt10);
    EXPECT_FLOAT_EQ(fw::L_Moji(-12, "ABC"), kAbcAt10);
    EXPECT_FLOAT_EQ(fw::L_Moji(20, "あ"), 7.1f);  // full width: one em of 20 points
    EXPECT_FLOAT_EQ(fw::L_Moji(10, ""), 0);
    EXPECT_EQ(ctl(fw::names::lblMOJIwidth).text(), "");
}

// A page built without the main window's controls has no measuring label. The red circle and the
// two red texts must already be on that page when the program ends, so the display list is read
// after the exception.
TEST_F(Text, LMojiWithoutItsLabelMarksTheSpotAndEnds) {
    pm::Page bare("Bare");
    fw::PubObj = &bare;
    EXPECT_THROW(fw::L_Moji(10, "x"), svc::ProgramEnded);
    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].title, "Function L_Moji");
    EXPECT_EQ(services->boxes[0].prompt, "Form に lblMOJIwidth が 添付されていない ");
    int circles = 0, texts = 0;
    for (const auto& p : bare.displayList()) {
        if (p.kind == Kind::Circle) {
            ++circles;
            EXPECT_EQ(p.colour, 0xFFu);
            EXPECT_DOUBLE_EQ(p.radius, 10);
            EXPECT_DOUBLE_EQ(p.x1, 190);
        }
        if (p.kind == Kind::Text) {
            ++texts;
            EXPECT_EQ(p.colour, 0xFFu);
            EXPECT_DOUBLE_EQ(p.font.size, 8);
        }
    }
    EXPECT_EQ(circles, 1);
    EXPECT_EQ(texts, 2);
}

// This variant multiplies a count of half-width cells by the table width for the size, without a
// label. "aｱ" counts 1 + 2 = 3 cells at 2.118. Size 100 falls back to the width for size 10, and
// L_Moji_1 shows no reminder here.
TEST_F(Text, LMojiByTableInTheOlderFramework) {
    fw::selectVariant(fw::variantWith(fw::preset::olderEditionWithOlderPen));
    EXPECT_FLOAT_EQ(fw::L_Moji(10, "AB"), 2 * 1.856f);
    EXPECT_FLOAT_EQ(fw::L_Moji(12, "aｱ"), 3 * 2.118f);  // half-width kana counts two
    EXPECT_FLOAT_EQ(fw::L_Moji(100, "あ"), 2 * 1.856f);
    EXPECT_FLOAT_EQ(fw::L_Moji_1(8), 1.59f);
    EXPECT_TRUE(services->boxes.empty());
}

// Every call shows the reminder, hence nine boxes for nine sizes. The widths do not rise steadily,
// as 11 gives 2.124 and 12 gives 2.118, so they cannot be replaced by one formula; size 9 is
// computed linearly.
TEST_F(Text, LMoji1RemindsAndReturnsTheTable) {
    struct Case {
        double size;
        float width;
    };
    const Case cases[] = {{8, 1.59f},   {10, 1.856f}, {11, 2.124f},
                          {12, 2.118f}, {14, 2.652f}, {16, 2.916f},
                          {18, 3.186f}, {20, 3.712f}, {9, 0.1733f * 9 + 0.1631f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(fw::L_Moji_1(c.size), c.width) << c.size;
    ASSERT_EQ(services->boxes.size(), 9u);
    EXPECT_EQ(services->boxes[0].title, "Function L_Moji_1");
    EXPECT_EQ(services->boxes[0].prompt, "LM = L_Moji(Cz, M$)  を使用の事");
}

// The step is one and a half line heights plus the gap, taken before writing: 1.5 * 2.2 + 1 = 4.3,
// then 1.5 * 1.8 = 2.7. Size -8 must step by the height of 8, since its own negative height would
// move the column upwards.
TEST_F(Text, MojiNextRunsDownTheColumn) {
    fw::Tx_X = 30;
    fw::Tx_Y = 40;
    fw::Moji_Next(0, 1, 10, "a");
    fw::Moji_Next(0, 0, -8, "b");
    EXPECT_FLOAT_EQ(fw::Tx_Y, 40 + 3.3f + 1 + 2.7f);
    auto texts = drawn(Kind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_FLOAT_EQ(texts[0].x1, 30);
    EXPECT_NEAR(texts[0].y1, 44.3 - 2.2, 1e-4);
}

// The cursor moves 3.75 + 1.25 = 5 mm down to 45, and the text is written 4 mm left of and above
// it, with its foot at 41.
TEST_F(Text, MojiDownPub4) {
    fw::Down_X = 30;
    fw::Down_Y = 40;
    fw::Moji_Down_Pub4(0, 1.25f, 10, "a");
    EXPECT_FLOAT_EQ(fw::Down_Y, 45);
    auto texts = drawn(Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_FLOAT_EQ(texts[0].x1, 26);
    EXPECT_NEAR(texts[0].y1, 41 - 2.2, 1e-4);
}

// A leader of length 20 at 180 degrees reaches x = 80, and its line runs 0.5 mm further, to 79.5.
// The text starts its own width before 80 so that it ends there, with its foot 1 mm above the
// line. It is underlined although the size is positive.
TEST_F(Text, LeaderPointingLeftEndsItsTextAtTheLeader) {
    fw::Moji_Leader(3, 100, 50, 180, 20, 10, "ABC");
    auto lines = drawn(Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].colour, 0xFF0000u);
    EXPECT_NEAR(lines[0].x2, 79.5, 1e-4);
    EXPECT_NEAR(lines[0].y2, 50, 1e-4);
    auto texts = drawn(Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NEAR(texts[0].x1 + kAbcAt10, 80, 1e-4);
    EXPECT_NEAR(texts[0].y1, 49 - 2.2, 1e-4);
    EXPECT_TRUE(texts[0].font.underline);
    EXPECT_EQ(texts[0].colour, 0xFF0000u);
}

// At 45 degrees the text starts at the far end, about 107.07. With length 0 no line is drawn and
// the text goes to the start point with the colour code unchanged, so -1 now gives bold.
TEST_F(Text, LeaderPointingRightAndWithoutLength) {
    fw::Moji_Leader(-1, 100, 50, 45, 10, 0, "A");
    auto texts = drawn(Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NEAR(texts[0].x1, 100 + 10 * std::cos(M_PI / 4), 1e-4);
    EXPECT_FALSE(texts[0].font.bold);  // the text takes |c|
    page.cls();
    fw::Moji_Leader(-1, 100, 50, 45, 0, 10, "A");
    EXPECT_TRUE(drawn(Kind::Line).empty());
    texts = drawn(Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_FLOAT_EQ(texts[0].x1, 100);
    EXPECT_TRUE(texts[0].font.bold);
    EXPECT_FALSE(texts[0].font.underline);
}

// The bar starts after the leading text and a gap of 0.8 line heights: 20 + 7.1 + 1.76 = 28.86. It
// is as wide as the wider part, here the numerator, and "4" is centred at 28.86 + (7.1 - 1.8) / 2
// = 31.51. The drawing order is leading text, denominator, numerator.
TEST_F(Text, FractionOfTexts) {
    fw::Bunsuu_S(0, 20, 50, 10, "M = ", "P・L", "4");
    const double h = 2.2, x0 = 20 + 7.1 + 0.8 * h, w = 7.1;
    auto lines = drawn(Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].x1, x0, 1e-4);
    EXPECT_NEAR(lines[0].x2, x0 + w, 1e-4);
    EXPECT_FLOAT_EQ(lines[0].y1, 50);
    EXPECT_EQ(lines[0].colour, pm::kBlack);
    auto texts = drawn(Kind::Text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_FLOAT_EQ(texts[0].x1, 20);
    EXPECT_NEAR(texts[0].y1, 50 + 0.4 * h - h, 1e-4);
    EXPECT_EQ(texts[1].text, "4");  // denominator, centred under the wider numerator
    EXPECT_NEAR(texts[1].x1, x0 + (w - 1.8) / 2, 1e-4);
    EXPECT_NEAR(texts[1].y1, 50 + 1.2 * h - h, 1e-4);
    EXPECT_NEAR(texts[2].x1, x0, 1e-4);
    EXPECT_NEAR(texts[2].y1, 50 - 0.7 * h - h, 1e-4);
    EXPECT_NEAR(fw::LastX, x0 + w + 0.8 * h, 1e-4);
    EXPECT_EQ(fw::LastY, 50.0f);
}

// The number form uses a smaller gap of 0.5 line heights and its own vertical offsets, so the two
// layouts are not interchangeable. Here the denominator "3.25" is the wider part and sets the bar,
// and "100" is centred at 26.4 + 0.9 = 27.3.
TEST_F(Text, FractionOfValues) {
    fw::Bunsuu_V(1, 20, 50, 10, 2.5f, 100, 3.25f);
    const double h = 2.2, x0 = 20 + 5.3 + 0.5 * h, w = 7.1;
    auto texts = drawn(Kind::Text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "2.5");
    EXPECT_NEAR(texts[0].y1, 50 + 0.3 * h - h, 1e-4);
    EXPECT_EQ(texts[1].text, "3.25");
    EXPECT_NEAR(texts[1].x1, x0, 1e-4);
    EXPECT_NEAR(texts[1].y1, 50 + 1.4 * h - h, 1e-4);
    EXPECT_EQ(texts[2].text, "100");
    EXPECT_NEAR(texts[2].x1, x0 + (w - 5.3) / 2, 1e-4);
    EXPECT_NEAR(texts[2].y1, 50 - 0.6 * h - h, 1e-4);
    auto lines = drawn(Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].colour, 0xFFu);
    EXPECT_NEAR(fw::LastX, x0 + w + 0.8 * h, 1e-4);
    // No coefficient: the bar starts at x.
    page.cls();
    // A coefficient of 0 is left out together with its gap, and the other two arguments may be
    // texts as well.
    fw::Bunsuu_V(0, 20, 50, 10, 0, "a", "b");
    ASSERT_EQ(drawn(Kind::Text).size(), 2u);
    EXPECT_FLOAT_EQ(drawn(Kind::Line)[0].x1, 20);
}

// Labels follow the same sign rules, so -3 gives bold blue and -12 gives underlined 12. Their
// minimum size differs from that of Moji_XY: 5 becomes 10 here, not 8. Index 10 is the last one
// accepted.
TEST_F(Text, LblRemPlacesAndShows) {
    fw::Lbl_Rem(0, 30, 40, -3, -12, "見出し");
    pm::Control& l = ctl(fw::names::lblRem, 0);
    EXPECT_DOUBLE_EQ(l.left(), 30);
    EXPECT_DOUBLE_EQ(l.top(), 40);
    EXPECT_EQ(l.foreColor(), 0xFF0000u);
    EXPECT_TRUE(l.font().bold);
    EXPECT_TRUE(l.font().underline);
    EXPECT_DOUBLE_EQ(l.font().size, 12);
    EXPECT_EQ(l.text(), "見出し");
    EXPECT_TRUE(l.visible());
    fw::Lbl_Res(10, 1, 2, 0.5f, 5, "r");
    EXPECT_EQ(ctl(fw::names::lblRes, 10).foreColor(), pm::kBlack);
    EXPECT_DOUBLE_EQ(ctl(fw::names::lblRes, 10).font().size, 10);
    EXPECT_TRUE(services->boxes.empty());
}

// The indexes tried lie one step beyond either end of the range. Each refused call shows its box,
// with the offending index in the prompt, before it ends the program.
TEST_F(Text, LblRemIndexOutOfRangeEnds) {
    EXPECT_THROW(fw::Lbl_Rem(11, 0, 0, 0, 10, "x"), svc::ProgramEnded);
    EXPECT_THROW(fw::Lbl_Res(-1, 0, 0, 0, 10, "x"), svc::ProgramEnded);
    ASSERT_EQ(services->boxes.size(), 2u);
    EXPECT_EQ(services->boxes[0].prompt, "i は 0 ～ 10 です。    今は i = 11");
    EXPECT_EQ(services->boxes[1].prompt, "i は 0 ～ 10 です。    今は i = -1");
}

// Developer lines start at print column 112 (190.9 mm); one that would run
// over the frame line (204.26 mm) starts so as to end on it. A half-width
// character of the page font is 1.72 mm.
TEST_F(Text, DeveloperLinesAtColumn112) {
    const double column112 = 111 * pm::emMillimetres(9.75) / 2;
    const double half = pm::emMillimetres(9.75) / 2;
    fw::nCALC = 4;
    fw::Print_1(50, "a", 1);
    fw::Print_1(55, "Abs(Aoo1)", 3.5f);
    fw::Print_2(60, "a", 1, "b", "x");
    fw::Print_3(65, "a", 1, "b", 2, "c", 0.25);
    fw::Print_nCALC(70);
    auto texts = drawn(Kind::Text);
    ASSERT_EQ(texts.size(), 5u);
    struct Line {
        const char* text;
        double x;
    };
    // Seven characters still fit at column 112, since (204.26 - 190.9) / 1.72 is about 7.8. The 15
    // characters of "Abs(Aoo1) = 3.5" need 25.8 mm and so start at about 178.46. Print_3 writes no
    // equals signs and drops the zero before the decimal point.
    const Line expected[] = {{"a = 1", column112},
                             {"Abs(Aoo1) = 3.5", 204.259 - 15 * half},
                             {"a = 1   b = x", 204.259 - 13 * half},
                             {"a 1   b 2   c .25", 204.259 - 17 * half},
                             {"nCALC = 4", 204.259 - 9 * half}};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(texts[k].text, expected[k].text);
        EXPECT_NEAR(texts[k].x1, expected[k].x, 1e-9) << expected[k].text;
        // Unlike the Moji writers, these lines take y as the top of the text, so no line height is
        // subtracted.
        EXPECT_DOUBLE_EQ(texts[k].y1, 50 + 5 * k);
    }
    EXPECT_NEAR(texts[4].x1, 188.78, 0.01);
}

// The value 1.25 has two decimals. The printed line starts after 49 half-width characters, about
// 84.27 mm, and ends in a blank.
TEST_F(Text, DigitCountersPrintOnThePage) {
    fw::Debug_On = 1;  // the reset state prints the digit counters on the page

    EXPECT_EQ(fw::nKETA(1.25), 2);
    auto texts = drawn(Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "桁 = 2 ");
    EXPECT_NEAR(texts[0].x1, 49 * pm::emMillimetres(9.75) / 2, 1e-9);
}

// Clearing goes to MainForm even while PubObj points at another page, whose line must survive. The
// cut controls are made visible and set beforehand, because otherwise hiding and resetting them
// would leave nothing to observe.
TEST_F(Text, ClsUseCutClearsTheMainWindow) {
    pm::Page other("Other", fixture::designMainWindow);
    fw::MainForm = &page;
    fw::PubObj = &other;
    page.line(0, 0, 1, 1, 0);
    other.line(0, 0, 1, 1, 0);
    ctl(fw::names::optCut, 3).setVisible(true);
    ctl(fw::names::optCut, 3).setValue(1);
    ctl(fw::names::lblCut).setVisible(true);
    fw::Cls_Use_Cut();
    EXPECT_TRUE(page.displayList().empty());
    EXPECT_EQ(other.displayList().size(), 1u);
    EXPECT_FALSE(ctl(fw::names::optCut, 3).visible());
    EXPECT_EQ(ctl(fw::names::optCut, 3).value(), 0);
    EXPECT_FALSE(ctl(fw::names::lblCut).visible());
}

}  // namespace
