// The pair search window driven as a user drives it: the sample, a
// recalculation, a search that finds nothing, and the rows that refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bearings/tapered_roller_catalog.h"
#include "cone_duo_search.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "pm/user_input.h"
#include "svc/headless.h"
#include "tapered/pair_life.h"
#include "tapered_bearings/bearing_drawing.h"
#include "window_fixture.h"

namespace {

using namespace cone_duo_search;
using bearings::BeaT_;

class DuoSearch : public WindowFixture {
protected:
    DuoSearch() : WindowFixture(Form1) {}

    bool has(const std::string& part) const { return page_queries::hasTextContaining(Form1, part); }
    std::vector<std::string> texts() const { return page_queries::texts(Form1); }
};

// The static safety of bearing k of the last table against the closed form
// P0 = max(Fr, 0.5 Fr + Y0 Fa) with the bearing's own axial load (row 17).
void expectStaticSafety(int k) {
    const int row = tapered::bearingRowOf(fw::O_Txt(0, k));
    ASSERT_GT(row, 0) << fw::O_Txt(0, k);
    const double Fr = fw::O_(13, k), Fa = fw::O_(17, k);
    const double P0 = std::max(Fr, 0.5 * Fr + BeaT_(row, 14) * Fa);
    EXPECT_FLOAT_EQ(fw::O_(22, k), fw::Pround_Sig(static_cast<float>(P0), 3)) << k;
    EXPECT_NEAR(fw::O_(23, k), BeaT_(row, 10) / P0, 0.006 * BeaT_(row, 10) / P0) << k;
}

TEST_F(DuoSearch, SampleFindsThePairAndDrawsIt) {
    menu(2);
    EXPECT_TRUE(prompts().empty());
    EXPECT_EQ(fw::O_Txt(0, 1), "E30306DJ   ");
    EXPECT_EQ(fw::O_Txt(0, 2), "E30306DJ   ");
    EXPECT_GE(tapered::BeaT_Lh_1, 8700);
    EXPECT_GE(tapered::BeaT_Lh_2, 8700);
    expectStaticSafety(1);
    expectStaticSafety(2);
    EXPECT_TRUE(has("Scale = 1 / "));
    EXPECT_FALSE(has("予圧量は"));  // the sample has a preload of 100
    EXPECT_TRUE(ctl("cmdEnd").visible());
    EXPECT_FALSE(ctl("fraWait").visible());
    EXPECT_EQ(guidance(1, 1)[0], "変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか を ｸﾘｯｸして下さい");
}

TEST_F(DuoSearch, ChangedRowsRecalculateWithTheirNotes) {
    menu(2);
    const int first = fw::nCALC;
    row(4, "-500");                                      // back to back, pushing towards bearing 1
    EXPECT_EQ(ctl("txtInp", 4).foreColor(), 0x0000FFu);  // red
    EXPECT_GT(fw::nCALC, first);
    EXPECT_TRUE(has("Faを満足するﾅｯﾄを使用して下さい。"));
    row(5, "0");
    EXPECT_TRUE(has("予圧量は"));
    EXPECT_TRUE(has("不明の時は、(16)Fa_a を参考にする。"));
}

TEST_F(DuoSearch, AfterReInputACalculationRunsInFull) {
    menu(2);
    menu(1);
    click("optHaiti", 2);
    click("optTYP", 1);
    rows({"", "", "", "", "", "", "", "", ""});
    ASSERT_TRUE(ctl("cmdCalc").visible());
    click("cmdCalc");
    EXPECT_EQ(fw::O_Txt(0, 1), fw::O_Txt(0, 2));  // one designation
    EXPECT_TRUE(has("Scale = 1 / "));
}

TEST_F(DuoSearch, NoPairMeetsTheRequirement) {
    click("optHaiti", 1);
    click("optTYP", 2);
    services().answers = {1, 1};  // OK to 10000 kgf and to 30000 h
    rows({"", "10000", "", "", "", "", "", "", "30000"});
    click("cmdCalc");
    ASSERT_FALSE(prompts().empty());
    EXPECT_EQ(prompts().back(), "登録してある呼びの軸受では仕様を満足出来ません");
    EXPECT_EQ(tapered::BeaT_NG, -1);
    EXPECT_FALSE(has("Scale = 1 / "));  // no pair drawn as if found
    EXPECT_TRUE(ctl("cmdEnd").visible());
}

TEST_F(DuoSearch, RefusedValuesLeaveThePage) {
    struct Case {
        int row;
        const char* text;
        const char* title;  // the box shown
    };
    const Case cases[] = {
        {1, "20", "Sub Inp_NG"}, {2, "0", "Sub Inp_NG"},        {5, "-1", "Sub Inp_NG"},
        {6, "80", "Sub Inp_NG"}, {8, "0", "Sub Inp_NG"},        {8, "-5", "Sub Inp_NG"},
        {9, "0", "Sub Inp_NG"},  {1, "600", "txtInp_KeyPress"}, {8, "5000", "txtInp_KeyPress"},
    };
    menu(2);
    for (const Case& c : cases) {
        const std::vector<std::string> before = texts();
        const int calcs = fw::nCALC;
        services().boxes.clear();
        services().answers = {2};  // Cancel where asked
        row(c.row, c.text);
        ASSERT_EQ(services().boxes.size(), 1u) << c.row << " " << c.text;
        EXPECT_EQ(services().boxes[0].title, c.title);
        EXPECT_EQ(texts(), before) << c.row << " " << c.text;
        EXPECT_EQ(fw::nCALC, calcs);
        services().answers.clear();
        row(c.row, "");  // the default again
    }
}

TEST_F(DuoSearch, ARefusedValueLeftWithoutEnterStopsTheRecalculation) {
    menu(2);
    ctl("txtInp", 8).setText("0");
    const std::vector<std::string> before = texts();
    services().boxes.clear();
    row(1, "");  // a completed row recalculates
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_EQ(services().boxes[0].title, "Sub Inp_NG");
    EXPECT_EQ(texts(), before);
}

}  // namespace
