#include "fw/fitted_text.h"

#include <gtest/gtest.h>

#include <string>

#include "fw/page_design.h"
#include "pm/page.h"
#include "pm/text_metrics.h"

namespace fitted_text_test {

// A text that fits keeps the design size; a longer one shrinks to the
// box's width less its margins, and a later short text gets the design
// size back.
TEST(FittedText, LongTextsShrinkToTheBoxAndShortOnesKeepTheSize) {
    pm::Page page("FittedTextPage");
    pm::Control& box = page.add(pm::ControlKind::TextBox, "txtInp", 1);
    box.move(0, 0, 13, 5.3);
    fw::setFittedText(box, " .7");
    EXPECT_EQ(box.text(), " .7");
    EXPECT_DOUBLE_EQ(box.font().size, fw::kFittedBoxFontSize);
    fw::setFittedText(box, " 0.7123457");
    EXPECT_EQ(box.text(), " 0.7123457");
    EXPECT_LT(box.font().size, fw::kFittedBoxFontSize);
    EXPECT_NEAR(pm::textWidth(box.text(), box.font().size), 13 - 1.5, 1e-9);
    fw::setFittedText(box, "");
    EXPECT_DOUBLE_EQ(box.font().size, fw::kFittedBoxFontSize);
    // Right-aligned, the padding blanks do not count.
    box.setAlign(pm::TextAlign::Right);
    fw::setFittedText(box, "      400");
    EXPECT_DOUBLE_EQ(box.font().size, fw::kFittedBoxFontSize);
}

// The longest text Str_Keta8 writes, at the least size, in boxes laid out
// for it and narrower: a box of keta8BoxWidth(6) shows it whole at 6 pt or
// more; a narrower one never writes it below 6 pt (9.4 mm made it 3.7 pt).
TEST(FittedText, NeverBelowTheLeastSizeAndAKeta8BoxHoldsTheLongestText) {
    pm::Page page("FittedTextPage");
    pm::Control& box = page.add(pm::ControlKind::TextBox, "txtInp", 1);
    const std::string longest = "-8.888889E+07";
    const struct {
        double width;
        bool whole;
    } cases[] = {{fw::keta8BoxWidth(fw::kLeastFittedFontSize), true}, {16, true}, {13.7, false}, {9.4, false}};
    for (const auto& c : cases) {
        box.move(0, 0, c.width, 5.3);
        fw::setFittedText(box, longest);
        EXPECT_GE(box.font().size, fw::kLeastFittedFontSize) << c.width;
        EXPECT_EQ(pm::textWidth(longest, box.font().size) <= c.width - 1.5 + 1e-9, c.whole) << c.width;
    }
    // A design size below the least is kept, not raised.
    box.move(0, 0, 100, 5.3);
    fw::setFittedText(box, "12", 5);
    EXPECT_DOUBLE_EQ(box.font().size, 5);
}

}  // namespace fitted_text_test
