/*
 * Checks the two printed sheets of the ball bearing calculator by reading back the primitives they
 * leave on a page. The formula sheet goes to the shared reference page Form_Rem, while the 6300
 * data listing goes to the fixture's own page. Between the two, the listing's text rows are parsed
 * and compared with the catalog table, so the printed figures and the ones used for selection
 * cannot drift apart.
 */
#include <string>
#include <string_view>

#include "ball_bearings/data_6300.h"
#include "ball_bearings/formula_sheet.h"
#include "ball_test_support.h"
#include "bearing_reference/form_rem.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "page_queries.h"

namespace {

class Sheets : public BallFixture {
protected:
    // Form_Rem is not a member of the fixture, so what one test draws on it would otherwise still
    // be there for the next.
    void TearDown() override { bearing_reference::Form_Rem.unload(); }
};

TEST_F(Sheets, FormulaSheetOnTheReferencePage) {
    // Set before the call because the sheet's caption, checked below, is built from it.
    fw::Pro_Name = "groove_duo_sizer";
    ball::Siki_BeaBa();
    const pm::Page& rem = bearing_reference::Form_Rem;
    EXPECT_EQ(fw::PubObj, &rem);
    EXPECT_EQ(fw::FILE_NAME_Rem, "groove_duo_sizer の 計算式");
    const pm::Primitive* title = page_queries::textNamed(rem, "深溝玉軸受の選定の公式");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->font.bold);
    EXPECT_TRUE(title->font.underline);
    EXPECT_EQ(title->colour, 0x0000FFu);
    EXPECT_TRUE(page_queries::hasText(rem, "   e = 0.502 * (Fa / Cor)^0.227"));
    EXPECT_TRUE(page_queries::hasText(rem, "玉軸受 : k = 10 / 9    ころ軸受 : k = 9 / 8"));
    // The fraction bar, blue, between the "1" and "L =".
    const auto bars = page_queries::linesBetween(rem, 78, 144.5, 125, 144.5, 1e-3);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].colour, 0xFF0000u);
    // The fixture's page stays empty: the drawing went to the reference page alone.
    EXPECT_TRUE(page.displayList().empty());
}

// The data rows against the catalog's 6300 to 6320: sizes, the ratings in
// kN as the catalog turns them into kgf, and P1 = 180 x the factor.
TEST_F(Sheets, DataRowsAgreeWithTheCatalog) {
    const auto rows = ball::data6300Rows();
    ASSERT_EQ(rows.size(), 21u);
    const catalogs::CatalogTable& t = catalogs::BeaBa63_;
    for (int k = 0; k < 21; ++k) {
        // sscanf needs a terminated string, which this copy provides.
        const std::string row(rows[k]);
        double v[8];
        ASSERT_EQ(std::sscanf(row.c_str(), "%lf %lf %lf %lf %lf %lf %lf %lf", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5],
                              &v[6], &v[7]),
                  8)
            << row;
        // Catalog rows count from 1 and data rows from 0, so k = 0 (6300) is catalog row 1.
        const int i = k + 1;
        EXPECT_EQ(t(i, 1), 6300 + k);
        for (int j = 0; j <= 4; ++j) EXPECT_FLOAT_EQ(t(i, j + 1), v[j]) << row << ", column " << j + 1;
        // For 6300, 8.2 kN is 8.2 * 1000 / 9.8 = 836.7, which the catalog holds as 837 kgf.
        EXPECT_EQ(t(i, 6), fw::Pround_Sig(v[5] * 1000 / 9.8, 3)) << row;
        EXPECT_EQ(t(i, 7), fw::Pround_Sig(v[6] * 1000 / 9.8, 3)) << row;
        // For 6300, 180 x 4.73 = 851.4, kept to 4 digits.
        EXPECT_EQ(t(i, 9), fw::Pround_Sig(180.0f * static_cast<float>(v[7]), 4)) << row;
    }
    EXPECT_EQ(rows[0], "6300   10   35  11  0.6    8.2    3.5       4.73");
}

TEST_F(Sheets, DataPageLines) {
    ball::Read_Me_6300();
    const pm::Primitive* title = page_queries::textNamed(page, "6300 デ－タ");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->font.bold);
    const pm::Primitive* first = page_queries::textNamed(page, std::string(ball::data6300Rows()[0]));
    const pm::Primitive* second = page_queries::textNamed(page, std::string(ball::data6300Rows()[1]));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NEAR(second->y1 - first->y1, 3.75, 1e-3);
    EXPECT_NEAR(first->x1, 21, 1e-3);
    EXPECT_TRUE(page_queries::hasText(page, "L10 = 10^n"));
    // Placed elsewhere with the same spacing.
    page.cls();
    // The page was cleared first, so the row found can only come from this call.
    ball::Read_Me_6300(30, 20);
    EXPECT_NEAR(page_queries::textNamed(page, std::string(ball::data6300Rows()[0]))->x1, 30, 1e-3);
}

}  // namespace
