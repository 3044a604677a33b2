/*
 * Sizes a pin, prints its table on a page owned by the fixture and looks for the drawn texts. The
 * print functions take no arguments, so the fixture points the global PubObj and table origin at
 * that page. Each test runs a search first, because the printed values come from the shared pin
 * lists.
 */
#include "pins/pin_print.h"

#include <gtest/gtest.h>

#include <string>

#include "fixture_page.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "pins/pin_sizing.h"
#include "pm/page.h"
#include "svc/headless.h"

namespace {

class PinPrint : public ::testing::Test {
protected:
    void SetUp() override {
        page.load();
        fw::PubObj = &page;
        fw::Tbl_X0 = 25;
        fw::Tbl_Y0 = 80;
    }

    bool drawnText(const std::string& text) const { return page_queries::hasTextContaining(page, text); }
    const pm::Primitive* textAt(const std::string& text) const { return page_queries::textNamed(page, text); }

    // Declared before the page, so it is built first and destroyed last.
    svc::ScopedHeadless services;
    pm::Page page{"PinPage", fixture::designMainWindow};
};

// The worked cantilever pin: titles, values, the rod-material note (Sm_max
// 20 > 16 and p_a 5 > 3) below the table.
TEST_F(PinPrint, FlangeTableWithMaterialNote) {
    ASSERT_EQ(pins::D_Pin_1(4000, 50, 20, 5, 0.8f, 0.1f, 0.5f, 0.05f), 35);
    pins::Print_Pin_F();
    EXPECT_TRUE(drawnText("ﾋﾟﾝ径           (mm)"));
    EXPECT_TRUE(drawnText("荷重点までの距離 (mm)"));
    // The lever arm in mm, then the moment: 4000 x 19.3 / 1000 = 77.2 kgf*m.
    EXPECT_TRUE(drawnText("19.3"));
    EXPECT_TRUE(drawnText("77.2"));
    const pm::Primitive* note = textAt("軸材料 は 油圧ｼﾘﾝﾀﾞ用 の ﾛｯﾄﾞ材 を 使用の事");
    ASSERT_NE(note, nullptr);
    EXPECT_NEAR(note->x1, 25 + 5 - 4, 1e-6);
    EXPECT_EQ(note->colour, 0xFFu);  // red
}

// The defaults (Sm_max 16) need no note; the bracket titles are its own.
TEST_F(PinPrint, BracketTableWithoutNote) {
    ASSERT_EQ(pins::D_Pin_2(500, 0, 0, 0, 0, 0), 12);
    pins::Print_Pin_B();
    EXPECT_TRUE(drawnText("ﾌﾞﾗｯｹﾄ 板厚 (mm)"));
    EXPECT_TRUE(drawnText("曲げ応力    (kgf/mm^2"));
    // The default p_a of 5 is above 3, but the note needs both conditions.
    EXPECT_FALSE(drawnText("軸材料"));
}

}  // namespace
