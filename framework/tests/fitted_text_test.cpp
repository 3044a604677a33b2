#include "fw/fitted_text.h"

#include <gtest/gtest.h>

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

}  // namespace fitted_text_test
