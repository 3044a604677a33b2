#include "double_link_drawing/double_link_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "double_link/duble_kink.h"
#include "double_link/ratio_search.h"
#include "drawing/kit_state.h"
#include "drawing/scale.h"
#include "fw/page_design.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "pm/page.h"
#include "svc/headless.h"

namespace {

using namespace double_link_drawing;
using page_queries::Kind;

class DoubleLinkDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        page.load();
        fw::PubObj = &page;
        drawing::Ko = 1;
    }
    void TearDown() override { fw::PubObj = nullptr; }

    svc::ScopedHeadless h;
    pm::Page page{"DoubleLinkPage", [](pm::Page& p) { fw::addFrameworkControls(p); }};
};

// The motion study of the worked design fills and lists the table of angles.
TEST_F(DoubleLinkDrawing, MotionStudyTable) {
    double_link::Duble_Kink(300, 90, 180, 1.2f, 30);
    drawing::Ko = 5;
    gDuble_Link(kMotionStudy, 140, 50, 180);
    ASSERT_EQ(fw::Ri_MAX, 20);
    EXPECT_EQ(fw::nInp_M, 4);
    const struct {
        int row;
        float s, A178, A289, A287;
    } worked[] = {{1, 0.0f, 74.0f, 150.0f, 30.0f}, {7, 28.4f, 92.9f, 124.6f, 55.4f}, {20, 90.0f, 44.0f, 30.0f, 150.0f}};
    for (const auto& w : worked) {
        EXPECT_NEAR(fw::R_(w.row, 1), w.s, 0.05) << w.row;
        EXPECT_NEAR(fw::R_(w.row, 2), w.A178, 0.05) << w.row;
        EXPECT_NEAR(fw::R_(w.row, 3), w.A289, 0.05) << w.row;
        EXPECT_NEAR(fw::R_(w.row, 4), w.A287, 0.05) << w.row;
    }
    // Listed on the page with its heads.
    EXPECT_TRUE(page_queries::hasText(page, "揺動角"));
    EXPECT_TRUE(page_queries::hasText(page, "A287"));
    EXPECT_TRUE(page_queries::hasText(page, "Lc / R2 =  1.2"));
    EXPECT_TRUE(page_queries::hasText(page, "R1　 =  494.773"));
    EXPECT_TRUE(page_queries::hasText(page, "Lc   =  360"));
    EXPECT_TRUE(page_queries::hasText(page, "A213 =  9.676 (deg)"));
    EXPECT_TRUE(page_queries::hasText(page, "(9) は (7)(8) の 延長線"));
    // The follower pivot stands where it was asked for, (1) in direction 180.
    EXPECT_NEAR(DL_X[2], 700, 1e-3);
    EXPECT_NEAR(DL_Y[2], 250, 1e-3);
    EXPECT_NEAR(DL_Y[1], 250, 1e-2);
    EXPECT_NEAR(DL_X[2] - DL_X[1], double_link::DL.L12, 1e-2);
    EXPECT_TRUE(h->boxes.empty());
}

// Mode 3 draws what mode 0 draws; no design yet: the message, nothing drawn.
TEST_F(DoubleLinkDrawing, ModesAndMissingDesign) {
    gDuble_Link(kSketch, 130, 145, 180);
    ASSERT_EQ(h->boxes.size(), 1u);
    EXPECT_EQ(h->boxes[0].title, "Sub gDuble_Link");
    EXPECT_NE(h->boxes[0].prompt.find("Duble_linkの計算がされていません。"), std::string::npos);
    EXPECT_TRUE(page.displayList().empty());

    double_link::Duble_Kink(18, 90, 170, 1.2f, 30);
    gDuble_Link(kSketch, 130, 145, 180);
    const auto sketch = page.displayList();
    page.cls();
    gDuble_Link(3, 130, 145, 180);
    EXPECT_EQ(page.displayList().size(), sketch.size());
}

// A long drive arm draws after its notice.
TEST_F(DoubleLinkDrawing, LongDriveArmNotice) {
    const auto ratio = double_link::smallestRatio(300, 50, 180, 30);
    ASSERT_TRUE(ratio.has_value());
    double_link::Duble_Kink(300, 50, 180, *ratio, 30);
    ASSERT_EQ(double_link::DL.OK, 1);
    ASSERT_GT(double_link::DL.R1 / double_link::DL.R2, 2);
    drawing::Ko = 10;
    gDuble_Link(kLevers, 100, 50, 180);
    ASSERT_EQ(h->boxes.size(), 1u);
    EXPECT_EQ(h->boxes[0].prompt, "R1 / R2 が  2.76 です  OKですか");
    EXPECT_FALSE(page.displayList().empty());
}

TEST_F(DoubleLinkDrawing, AngleSymbolsKeepTheScale) {
    drawing::Ko = 7.5f;
    gKigou_Kakudo(20, 110);
    EXPECT_EQ(drawing::Ko, 7.5f);
    EXPECT_TRUE(page_queries::hasText(page, "角度 記号 の 説明"));
    EXPECT_TRUE(page_queries::hasText(page, "A213"));
}

// The table prints at (20, 90), the motion study lists it; an empty one
// gives its message.
TEST_F(DoubleLinkDrawing, ListingTheAngles) {
    listAngles();
    ASSERT_EQ(h->boxes.size(), 1u);
    EXPECT_EQ(h->boxes[0].title, "Private Sub Print_R");
    double_link::Duble_Kink(300, 90, 180, 1.2f, 30);
    drawing::Ko = 5;
    gDuble_Link(kMotionStudy, 140, 50, 180);
    EXPECT_EQ(h->boxes.size(), 1u);
    EXPECT_TRUE(page_queries::hasTextContaining(page, "A178"));
    EXPECT_NEAR(fw::O_(1, 2), 74.0, 0.05);
    EXPECT_NEAR(fw::O_(20, 4), 150.0, 0.05);
}

// The smallest design for A2 200 (Lc / R2 1.171) puts (5) just under the
// notes the window writes from y 48 to 75.3: its label, which stands above
// the point, goes below it instead, with the notes area given.
TEST_F(DoubleLinkDrawing, PointLabelsKeepOffTheNotes) {
    const auto ratio = double_link::smallestRatio(300, 90, 200, 30);
    ASSERT_TRUE(ratio.has_value());
    const drawing::PageRect notes{96, 45.3, 187.7, 75.33};
    // The label of a point drawn with or without the notes area.
    auto label = [this, &ratio](const char* text, std::optional<drawing::PageRect> area) {
        page.cls();
        double_link::Duble_Kink(300, 90, 200, *ratio, 30);
        drawing::Ko = drawing::gScale(0, 5 * 300, 5, 0, 0);
        gDuble_Link(kMotionStudy, 145, 50, 180, area);
        const pm::Primitive* t = page_queries::textNamed(page, text);
        return t ? *t : pm::Primitive{};
    };
    const pm::Primitive asked = label("(5)", std::nullopt);
    EXPECT_LT(asked.y1, notes.bottom);  // on the notes' last line
    const pm::Primitive moved = label("(5)", notes);
    EXPECT_GE(moved.y1, notes.bottom);
    EXPECT_LT(moved.y1, notes.bottom + 1);  // the least move that clears them
    // A label clear of the notes stays where it was asked for.
    EXPECT_EQ(label("(6)", notes).y1, label("(6)", std::nullopt).y1);
}

}  // namespace
