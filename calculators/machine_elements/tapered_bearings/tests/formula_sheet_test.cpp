/*
 * Checks that the formula sheet is drawn on the shared reference page Form_Rem and not on the page
 * that was current before. The fixture makes a main page current, and the drawing call is expected
 * to redirect fw::PubObj. Form_Rem outlives a single test, so it is unloaded after each one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "bearing_reference/form_rem.h"
#include "fixture_page.h"
#include "fw/state.h"
#include "page_queries.h"
#include "pm/page.h"
#include "svc/headless.h"
#include "tapered/formula_sheet.h"

namespace {

using bearing_reference::Form_Rem;

class FormulaSheet : public ::testing::Test {
protected:
    void SetUp() override {
        main.load();
        fw::PubObj = &main;
        fw::MainForm = &main;
        // The sheet's file name is built from this program name.
        fw::Pro_Name = "cone_duo_total";
    }
    void TearDown() override { Form_Rem.unload(); }

    svc::ScopedHeadless services;
    pm::Page main{"Form1", fixture::designMainWindow};
};

// Coordinates are compared exactly, since both drawings come from the same inputs.
bool same(const pm::Primitive& a, const pm::Primitive& b) {
    return a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.text == b.text &&
           a.colour == b.colour && a.font.size == b.font.size && a.font.underline == b.font.underline;
}

TEST_F(FormulaSheet, DrawsOnTheReferencePage) {
    tapered::Siki_Bea_T();
    EXPECT_EQ(fw::PubObj, &Form_Rem);
    EXPECT_EQ(fw::FILE_NAME_Rem, "cone_duo_total の 公式");
    const pm::Primitive* title = page_queries::textNamed(Form_Rem, "基本定格寿命 (10^6回転)");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->colour, 0x0000FFu);
    EXPECT_TRUE(title->font.underline);
    EXPECT_TRUE(page_queries::hasText(Form_Rem, "Por = 0.5 * Fr + Yo * Fa (kgf)    Yo は ｶﾀﾛｸﾞ値"));
    EXPECT_EQ(page_queries::linesBetween(Form_Rem, 7, 145, 204, 145).size(), 1u);
    // An empty main page shows that nothing was drawn before the switch to Form_Rem.
    EXPECT_TRUE(main.displayList().empty());
}

// A second drawing lays the same sheet over itself.
TEST_F(FormulaSheet, TwiceChangesNothing) {
    tapered::Siki_Bea_T();
    // This has to be a copy, because the second call appends to the same display list.
    const std::vector<pm::Primitive> once = Form_Rem.displayList();
    tapered::Siki_Bea_T();
    const std::vector<pm::Primitive>& twice = Form_Rem.displayList();
    // Twice the size means the page is not cleared between calls; it also keeps the index below in
    // range.
    ASSERT_EQ(twice.size(), 2 * once.size());
    for (std::size_t k = 0; k < once.size(); ++k) EXPECT_TRUE(same(once[k], twice[once.size() + k])) << k;
}

}  // namespace
