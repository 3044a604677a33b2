// The note of a page that waits for the next one stays clear of the date
// and time a printout writes at the top right, so a page printed during
// its wait reads both.
#include <gtest/gtest.h>

#include "catalog_viewer/page_texts.h"
#include "fw/page_design.h"
#include "fw/printing.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "pm/text_metrics.h"

namespace next_page_note_test {

pm::Page window("NextPageNoteWindow", [](pm::Page& p) { fw::addFrameworkControls(p, {}); });

class NextPageNoteTest : public ::testing::Test {
protected:
    void SetUp() override {
        fw::resetState();
        window.load();
        fw::PubObj = &window;
    }
    void TearDown() override {
        window.unload();
        fw::resetState();
    }
    const pm::Primitive& note() const { return window.displayList().back(); }
};

TEST_F(NextPageNoteTest, KeepsItsPlaceWhereItEndsLeftOfTheClock) {
    catalog_viewer::drawNextPageNote(100, 4, 3);
    EXPECT_EQ(note().text, " 3 (sec) 後 次の 数値 表示 に 移ります");
    EXPECT_DOUBLE_EQ(note().x1, 100);
}

// At 120 the note would run 17 mm into the clock; it moves left, whatever
// the display time written in it, and stays on its line.
TEST_F(NextPageNoteTest, MovesLeftWhereItWouldReachTheClock) {
    for (float seconds : {0.1f, 3.0f, 10.0f}) {
        catalog_viewer::drawNextPageNote(120, 4, seconds);
        const double end = note().x1 + pm::textWidth(note().text, note().font.size);
        EXPECT_LE(end, fw::printClockLeft() - 1.9) << seconds;
        EXPECT_GT(end, fw::printClockLeft() - 2.1) << seconds;
    }
    catalog_viewer::drawNextPageNote(120, 4, 3);
    const pm::Primitive moved = note();
    catalog_viewer::drawNextPageNote(100, 4, 3);
    EXPECT_DOUBLE_EQ(moved.y1, note().y1);
}

// Column numbers over a table whose columns were widened to their values:
// each number centred over its own column, however wide it was made.
TEST_F(NextPageNoteTest, ColumnNumbersStandCentredOverTheirColumns) {
    const float rules[] = {20, 30, 38, 60};
    for (int c = 0; c < 4; ++c) fw::Col_X(c + 2) = rules[c];
    const std::size_t before = window.displayList().size();
    catalog_viewer::writeColumnNumbers(14, 2, 4, 8);
    ASSERT_EQ(window.displayList().size(), before + 3);
    for (int k = 0; k < 3; ++k) {
        const pm::Primitive& number = window.displayList()[before + static_cast<std::size_t>(k)];
        EXPECT_EQ(number.text, std::to_string(k + 2));
        const double middle = number.x1 + pm::textWidth(number.text, number.font.size) / 2;
        EXPECT_NEAR(middle, (rules[k] + rules[k + 1]) / 2, 0.01) << k;
        EXPECT_DOUBLE_EQ(number.font.size, 8);
    }
    catalog_viewer::writeColumnNumbers(14, 3, 2, 8);
    EXPECT_EQ(window.displayList().size(), before + 3);
}

}  // namespace next_page_note_test
