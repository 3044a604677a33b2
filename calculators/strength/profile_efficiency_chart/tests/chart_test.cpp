// The efficiency chart: the calculation at start-up, the two charts, the
// display-time bar, printing, and the adopt handler and result lister that
// no button of this window reaches.
#include <gtest/gtest.h>

#include <string>

#include "catalogs/steel_catalog.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "pm/page.h"
#include "pm/user_input.h"
#include "profile_efficiency_chart.h"
#include "svc/headless.h"
#include "window_fixture.h"

namespace {

namespace pec = profile_efficiency_chart;
using pec::Form1;

// Hands the chart window to the shared fixture; the tests rely on it being loaded, and so already
// calculated, when they begin.
class ChartTest : public WindowFixture {
protected:
    ChartTest() : WindowFixture(Form1) {}
};

// Repeats the height filter of takeFamily on the catalog itself. It does not look at the mass, so
// the counts agree only while the rows from leastH up have a mass above zero.
int rowsFrom(const catalogs::CatalogTable& T, float leastH) {
    int n = 0;
    for (int r = 1; r <= catalogs::itemCount(T); ++r)
        if (T(r, 1) >= leastH) ++n;
    return n;
}

TEST_F(ChartTest, StartUpFillsTheSeriesAndTheSideListWithoutAChart) {
    // Clr_Input sets the counter to 0 and then runs Calc once.
    EXPECT_EQ(fw::nCALC, 1);
    EXPECT_TRUE(page_queries::drawn(Form1, page_queries::Kind::Line).empty());
    EXPECT_EQ(ctl("lblSousa", 1).text(), "Ix / Ww か Zx / Ww の 何れか を ｸﾘｯｸして下さい");
    // Angles and SGP pipes from H 40 up, the other families whole.
    EXPECT_EQ(fw::D_(0, 2), rowsFrom(catalogs::Angle_, 40));
    EXPECT_EQ(fw::D_(0, 7), catalogs::itemCount(catalogs::Chan_));
    EXPECT_EQ(fw::D_(0, 12), catalogs::itemCount(catalogs::Hsteel_));
    EXPECT_EQ(fw::D_(0, 17), rowsFrom(catalogs::Sgp_, 40));
    EXPECT_EQ(fw::D_(0, 22), catalogs::itemCount(catalogs::PipeS_));
    // Read from the Zx column, base 26 + 2, whereas the lines above read the Ix columns; the count
    // is stored over both.
    EXPECT_EQ(fw::D_(0, 28), catalogs::itemCount(catalogs::PipeC_));
    // The smaller angles are skipped, so the first one taken moves up to row 1.
    EXPECT_EQ(fw::D_(1, 1), 40);
    EXPECT_EQ(fw::D_(0, 1), 0);  // the H column carries no count
    EXPECT_EQ(fw::D_Txt(1, 13), "H形鋼");
    // Row i of a family: H, Ix / Ww and Zx / Ww to 3 digits.
    const catalogs::CatalogTable& H = catalogs::Hsteel_;
    // H-sections have no least height, so row 3 of the series is also row 3 of the catalog; for
    // angles the two would differ.
    EXPECT_EQ(fw::D_(3, 11), H(3, 1));
    EXPECT_FLOAT_EQ(fw::D_(3, 12), fw::Pround_Sig(H(3, 8) / H(3, 7), 3));
    EXPECT_FLOAT_EQ(fw::D_(3, 13), fw::Pround_Sig(H(3, 9) / H(3, 7), 3));
    EXPECT_LE(pec::Range.Hmin, 100);
    // Ranges starts Hmin at 100, so 40 shows that the sizes really lowered it.
    EXPECT_EQ(pec::Range.Hmin, 40);
    // The side list: one row per SGP size from 40 A.
    const int sgp = rowsFrom(catalogs::Sgp_, 40);
    ASSERT_GT(sgp, 0);
    EXPECT_EQ(ctl("lblOOF", 1).text(), "40");
    EXPECT_FALSE(ctl("lblOOF", sgp).text().empty());
    // Blank only while fewer than 30 sizes are listed: with 30, label 31 would be the next one,
    // and that holds the mass of row 1.
    EXPECT_TRUE(ctl("lblOOF", sgp + 1).text().empty());
    const catalogs::CatalogTable& P = catalogs::Sgp_;
    // Finds the catalog row that became row 1 of the side list, whose mass and ratios stand in
    // labels 31, 61 and 91.
    int r = 1;
    while (P(r, 1) < 40) ++r;
    EXPECT_EQ(ctl("lblOOF", 31).text(), fw::NumText(P(r, 7)));
    // The side list shows 2 digits, while the series checked above carries 3.
    EXPECT_EQ(ctl("lblOOF", 61).text(), fw::NumText(fw::Pround_Sig(P(r, 8) / P(r, 7), 2)));
    EXPECT_EQ(ctl("lblOOF", 91).text(), fw::NumText(fw::Pround_Sig(P(r, 9) / P(r, 7), 2)));
    EXPECT_FALSE(ctl("cmdPause").visible());
    EXPECT_EQ(ctl("lblT_Wait", 0).text(), "1.5");
}

TEST_F(ChartTest, FilteringLeavesTheCatalogAsItWas) {
    const int angles = catalogs::itemCount(catalogs::Angle_);
    const int pipes = catalogs::itemCount(catalogs::Sgp_);
    const float firstAngle = catalogs::Angle_(1, 1);
    // Run twice more on top of the start-up run, so a filter that removed rows from the catalog,
    // or a count that added up, would show.
    pec::Calc();
    pec::Calc();
    EXPECT_EQ(catalogs::itemCount(catalogs::Angle_), angles);
    EXPECT_EQ(catalogs::itemCount(catalogs::Sgp_), pipes);
    EXPECT_EQ(catalogs::Angle_(1, 1), firstAngle);
    // Without an angle below 40 the filter would have nothing to leave out and this test would
    // prove nothing.
    EXPECT_LT(firstAngle, 40);
    EXPECT_EQ(fw::D_(0, 2), rowsFrom(catalogs::Angle_, 40));
}

TEST_F(ChartTest, TheTwoChartsTakeTurns) {
    click("cmdGraph", 1);
    EXPECT_FALSE(ctl("cmdGraph", 1).visible());
    EXPECT_TRUE(ctl("cmdGraph", 2).visible());
    EXPECT_TRUE(page_queries::hasText(Form1, "Ix (cm^4) / Ww (kg/m)"));
    // The chart writes the family name with a blank in front, unlike the label stored in D_Txt.
    EXPECT_TRUE(page_queries::hasText(Form1, " ｱﾝｸﾞﾙ"));
    EXPECT_TRUE(page_queries::hasText(Form1, " 角ﾊﾟｲﾌﾟ"));
    EXPECT_EQ(ctl("lblSousa", 1).text(), "Zx / Ww か ﾒﾆｭｰ の 何れか を ｸﾘｯｸして下さい");
    click("cmdGraph", 2);
    EXPECT_TRUE(ctl("cmdGraph", 1).visible());
    EXPECT_FALSE(ctl("cmdGraph", 2).visible());
    // The first chart's axis title is gone because showGraph clears the page before it draws.
    EXPECT_FALSE(page_queries::hasText(Form1, "Ix (cm^4) / Ww (kg/m)"));
    EXPECT_TRUE(page_queries::hasText(Form1, "Zx (cm^3) / Ww (kg/m)"));
    EXPECT_EQ(ctl("lblSousa", 1).text(), "Ix / Ww か ﾒﾆｭｰ の 何れか を ｸﾘｯｸして下さい");
    // The side list consists of labels, not drawn text, so clearing the page leaves it.
    EXPECT_FALSE(ctl("lblOOF", 1).text().empty());  // the side list stays
    EXPECT_TRUE(services().boxes.empty());
}

TEST_F(ChartTest, BarOptionsAndPrinting) {
    // Positions are tenths of a second, so 0, 5 and 50 read as 0, 0.5 and 5, covering both ends of
    // the bar.
    pm::user::scrollTo(ctl("vscT_Wait"), 0);
    EXPECT_EQ(ctl("lblT_Wait", 0).text(), "0");
    EXPECT_EQ(pec::T_Wait, 0);
    pm::user::scrollTo(ctl("vscT_Wait"), 5);
    EXPECT_EQ(ctl("lblT_Wait", 0).text(), "0.5");
    pm::user::scrollTo(ctl("vscT_Wait"), 50);
    EXPECT_EQ(ctl("lblT_Wait", 0).text(), "5");
    // The hidden options give their time when one is set.
    ctl("optWait", 4).setValue(1);
    // The options count from 1, so index 4 is the caption 3.
    EXPECT_FLOAT_EQ(pec::T_Wait, 3);
    // Printing shows both chart buttons afterwards.
    click("cmdGraph", 1);
    // The click before this hid button 1, so finding it visible afterwards shows that printing
    // turns on both buttons, whatever their state was.
    click("mnu_Form1", 2);
    EXPECT_EQ(services().printed.size(), 1u);
    EXPECT_TRUE(ctl("cmdGraph", 1).visible());
    EXPECT_TRUE(ctl("cmdGraph", 2).visible());
}

TEST_F(ChartTest, AdoptHandlerAndResultLister) {
    // Nothing to list: the lister says so.
    EXPECT_FALSE(pec::Print_R(1));
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].title, "Private Sub Print_R");
    // Three rows: adopting row 2 lists them with their options, row 2 red.
    services().boxes.clear();
    // The blank first entry lets the names be indexed by row number, which starts at 1.
    const char* names[] = {"", "ｱﾝｸﾞﾙ", "ﾁｬﾝﾈﾙ", "H形鋼"};
    for (int i = 1; i <= 3; ++i) {
        fw::R_Txt(i, 0) = names[i];
        fw::R_(i, 1) = 100.0f * i;
        fw::R_(i, 2) = 10.0f * i;
        fw::R_(i, 3) = 1.5f * i;
    }
    // The lister takes its number of rows from Ri_MAX; filling R_ alone would still give the empty
    // message.
    fw::Ri_MAX = 3;
    pec::adopt(2);
    EXPECT_TRUE(services().boxes.empty());
    EXPECT_EQ(fw::I_Use, 2);
    EXPECT_EQ(ctl("lblSousa", 1).text(), "文字訂正");
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(ctl("optUse", i).visible()) << i;
    // Option 4 exists in the window but lies past Ri_MAX, so it stays hidden.
    EXPECT_FALSE(ctl("optUse", 4).visible());
    const pm::Primitive* adopted = page_queries::textNamed(Form1, "ﾁｬﾝﾈﾙ");
    ASSERT_NE(adopted, nullptr);
    // The adopted row's name is drawn in 0xFF, red; the check on row 1 below makes sure that the
    // colour is not given to the whole list.
    EXPECT_EQ(adopted->colour, 0xFFu);
    const pm::Primitive* other = page_queries::textNamed(Form1, "ｱﾝｸﾞﾙ");
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other->colour, 0xFFu);
}

TEST_F(ChartTest, UnknownGuideKeyAndBlankMenuIndexes) {
    // A wrong key is reported in a message box with the key in its text.
    pec::Sousa("Nothing");
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].prompt, "Nothing の 文字が ない");
    EXPECT_EQ(services().boxes[0].title, "Private Sub Sousa");
    services().boxes.clear();
    pec::menu(7);  // no such entry: nothing happens
    EXPECT_TRUE(services().boxes.empty());
    EXPECT_TRUE(Form1.loaded());
}

}  // namespace
