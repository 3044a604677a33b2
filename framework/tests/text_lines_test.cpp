#include "fw/text_lines.h"

#include <string>

#include "fw/state.h"
#include "main_window_support.h"

namespace {

using Kind = pm::Primitive::Kind;
using TextLines = MainWindowTest;

// The read-me opening of the beam case menu: from (16, 11) five lines with
// the gaps 2, 2, 2, 4, 1; each line 3.75 mm plus its gap below the one
// before. Moji_Down writes at the running point, Moji_Down_4 4 mm left of
// and above it.
TEST_F(TextLines, MojiDownAndMojiDown4StepTheWindowsOwnCursor) {
    struct Case {
        void (*step)(fw::TextCursor&, float, float, double, const std::string&);
        float shift;
    };
    const Case cases[] = {{fw::Moji_Down, 0}, {fw::Moji_Down_4, 4}};
    const float gaps[] = {2, 2, 2, 4, 1};
    const float feet[] = {16.75f, 22.5f, 28.25f, 36, 40.75f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shift);
        page.cls();
        fw::TextCursor cursor{16, 11};
        for (float gap : gaps) c.step(cursor, 0, gap, 10, "行");
        EXPECT_FLOAT_EQ(cursor.x, 16);
        EXPECT_FLOAT_EQ(cursor.y, 40.75f);
        const auto texts = drawn(Kind::Text);
        ASSERT_EQ(texts.size(), 5u);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_FLOAT_EQ(texts[i].x1, 16 - c.shift) << i;
            // The text stands on its foot: its top is one line height (2.2 mm at 10) above.
            EXPECT_NEAR(texts[i].y1, feet[i] - c.shift - 2.2, 1e-4) << i;
        }
    }
    // The framework's shared cursor is another one and stays where it was.
    EXPECT_EQ(fw::Down_X, 0);
    EXPECT_EQ(fw::Down_Y, 0);
}

TEST_F(TextLines, ColourAndSizeCodesPassToMojiXY) {
    fw::TextCursor cursor{16, 20};
    fw::Moji_Down(cursor, -0.1f, 5, -10.5, "重ね合わせ");
    const auto texts = drawn(Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].font.bold);
    EXPECT_TRUE(texts[0].font.underline);
    EXPECT_DOUBLE_EQ(texts[0].font.size, 10.5);
    EXPECT_EQ(fw::LastY, 28.75f);
}

// Other windows' steps are further parameter sets: a least gap (Moji_Down_1: a gap
// below 1 taken as 1) and the Moji_XY_M4 writer (LastX counts characters).
TEST_F(TextLines, LeastGapAndWriterAreParameters) {
    const fw::LineStep& leastGapOne = fw::kMojiDown1;
    fw::TextCursor cursor{25, 10};
    fw::lineDown(cursor, leastGapOne, 0, 0, 10, "a");
    fw::lineDown(cursor, leastGapOne, 0, -3, 10, "b");
    fw::lineDown(cursor, leastGapOne, 0, 2, 10, "c");
    EXPECT_FLOAT_EQ(cursor.y, 10 + 4.75f + 4.75f + 5.75f);

    const fw::LineStep& m4 = fw::kMojiDownM4;
    fw::TextCursor other{20, 10};
    fw::lineDown(other, m4, 0, 1, 10, "abc");
    EXPECT_FLOAT_EQ(other.y, 14.75f);
    EXPECT_FLOAT_EQ(fw::LastX, 23);
    const auto texts = drawn(Kind::Text);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_FLOAT_EQ(texts[3].x1, 16);
    EXPECT_NEAR(texts[3].y1, 14.75 - 2.2 - 4, 1e-4);
}

}  // namespace
