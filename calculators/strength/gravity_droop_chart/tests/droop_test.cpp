// The families' rows, their lengths, the table, the graph page and the
// window's menu, driven as a user drives them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalogs/steel_catalog.h"
#include "fw/read_me.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "gravity_droop_chart.h"
#include "page_queries.h"
#include "pm/user_input.h"
#include "svc/headless.h"

namespace {

using namespace gravity_droop_chart;

// Opens the main window before each test, which then works through its controls by name and index
// and reads the results from the fw:: tables. Message boxes and printouts are checked through the
// headless services.
class DroopTest : public ::testing::Test {
protected:
    void SetUp() override { Form1.show(); }

    pm::Control& ctl(pm::Page& page, std::string_view name, int index = -1) {
        pm::Control* c = page.find(name, index);
        EXPECT_NE(c, nullptr) << name << "(" << index << ")";
        return *c;
    }
    void click(pm::Page& page, std::string_view name, int index = -1) { pm::user::click(ctl(page, name, index)); }
    void family(int zai) { click(Form1, "optZAI", zai); }
    // The cast holds only while the headless services are the ones installed.
    svc::HeadlessServices& services() { return static_cast<svc::HeadlessServices&>(svc::services()); }
    // Collects rows 1 to fw::Ri_MAX, so comparing with a full list checks the number of rows as
    // well as their values.
    std::vector<float> column(int j) {
        std::vector<float> out;
        for (int i = 1; i <= fw::Ri_MAX; ++i) out.push_back(fw::R_(i, j));
        return out;
    }
};

float rounded3(float x) { return std::round(x * 1000) / 1000; }

TEST_F(DroopTest, StartsWaitingForAFamily) {
    EXPECT_EQ(fw::PubObj, &Form1);
    EXPECT_FALSE(ctl(Form1, "fraHari").visible());
    EXPECT_EQ(ctl(Form1, "lblSousa", 1).text(), "材質 を 指定して下さい");
    EXPECT_EQ(ctl(Form1, "lblSousa", 3).text(), "ﾏｳｽの矢印を 材質 の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい");
}

TEST_F(DroopTest, HSectionsListOnlyTheirLightestRoundHeightsWithoutThreeFortyUpToThirtyMetres) {
    family(3);
    // The exact list makes a second section of the same height, or a 340, fail the test.
    EXPECT_EQ(column(0), (std::vector<float>{100, 125, 150, 175, 200, 250, 300, 350, 400, 450, 500}));
    EXPECT_EQ(fw::R_Txt(1, 0), catalogs::Hsteel_Txt(1, 0));
    for (int i = 1; i <= fw::Ri_MAX; ++i) {
        // Columns 4 and 7 hold the longest lengths of the two beam kinds, which are cut off at 30
        // m for this family.
        EXPECT_LE(fw::R_(i, 4), 30.0f) << i;
        EXPECT_LE(fw::R_(i, 7), 30.0f) << i;
    }
    EXPECT_TRUE(ctl(Form1, "fraHari").visible());
    EXPECT_EQ(ctl(Form1, "lblSousa", 1).text(), "グラフ 作成 を 指定して下さい");
    EXPECT_TRUE(page_queries::hasText(Form1, "片持ち梁               両端支持梁"));
}

TEST_F(DroopTest, TenMillimetreRoundBarDroopsOneMillimetreAtItsKnownLengths) {
    family(4);
    EXPECT_EQ(column(0), (std::vector<float>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    // A 10 mm steel bar weighs about 0.616 kg/m and has Ix of about 0.0491 cm^4, so its cantilever
    // length at 1 mm is (1.68 x 0.0491 / 0.616)^(1/4), about 0.605 m.
    EXPECT_FLOAT_EQ(rounded3(fw::R_(1, 3)), 0.605f);
    EXPECT_FLOAT_EQ(rounded3(fw::R_(1, 6)), 1.065f);
    // Before any cap the simply supported lengths are (16.13 / 1.68)^(1/4)
    // times the cantilever ones; a 200 mm length beyond 10 m is capped.
    for (int i = 1; i <= fw::Ri_MAX; ++i) EXPECT_NEAR(fw::R_(i, 6) / fw::R_(i, 3), 1.7603, 1e-3) << i;
    // The thickest bar is the last row and reaches the 10 m cap before it droops 200 mm.
    const int capped = fw::Ri_MAX;
    EXPECT_FLOAT_EQ(fw::R_(capped, 7), 10.0f);
    EXPECT_LT(fw::R_(capped, 8), 200.0f);
    // At the cap the deflection follows from the length: Ww L^4 / (c Ix) with L = 10 gives the
    // factor 1e4. For the 100 mm bar, at about 61.7 kg/m and 491 cm^4, that is roughly 78 mm.
    EXPECT_NEAR(fw::R_(capped, 8), fw::R_(capped, 1) * 1e4 / (16.13 * fw::R_(capped, 2)), 1e-3);
}

TEST_F(DroopTest, EveryFamilyListsPositiveLengths) {
    // Indexed by family number, with index 0 unused; a 0 means that the family's row count is not
    // checked.
    const int expectedRows[] = {0, 0, 0, 11, 10, 0, 0, 0, 0, 0};
    for (int zai = 1; zai <= 9; ++zai) {
        SCOPED_TRACE(zai);
        family(zai);
        // Stops here on an empty family, since the loop below would pass without checking
        // anything.
        ASSERT_GT(fw::Ri_MAX, 0);
        if (expectedRows[zai]) {
            EXPECT_EQ(fw::Ri_MAX, expectedRows[zai]);
        }
        // droopLength gives 0 for a section without weight or stiffness, so such a row in the list
        // would fail here.
        for (int i = 1; i <= fw::Ri_MAX; ++i)
            for (int j = 3; j <= 8; ++j) EXPECT_GT(fw::R_(i, j), 0) << i << "," << j;
    }
}

TEST_F(DroopTest, PrintWithoutRowsSaysSo) {
    // No family has been chosen, so Print_R leaves at its first check, after one message box.
    Print_R(0, 0);
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].prompt, "プリントする結果がありません");
    EXPECT_EQ(services().boxes[0].title, "Private Sub Print_R");
}

TEST_F(DroopTest, AdoptingARowListsTheTotalsAndNamesTheUnknownGuide) {
    family(4);
    // Called directly because the row buttons that lead to it are hidden in this window.
    Adopt(2);
    EXPECT_EQ(fw::I_Use, 2);
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].prompt, "optUse の 文字が ない");
    EXPECT_TRUE(page_queries::hasText(Form1, "合計"));
}

TEST_F(DroopTest, GraphDrawsEverySizeAndBackFreesBothKinds) {
    family(3);
    click(Form1, "optHari", 1);
    EXPECT_EQ(fw::PubObj, &Form2);
    EXPECT_TRUE(Form2.visible());
    EXPECT_TRUE(page_queries::hasText(Form2, "H形鋼"));
    // The leading space is not part of rowLabel's result; it belongs to the label as placed on the
    // chart.
    EXPECT_TRUE(page_queries::hasText(Form2, " 呼び H =100"));
    EXPECT_TRUE(page_queries::hasText(Form2, " 500"));
    EXPECT_TRUE(ctl(Form2, "lblRem").visible());
    EXPECT_EQ(ctl(Form2, "lblRem").text(),
              "H 形鋼 の 呼び は  H * B * T1 * T2  ですが B T1 T2 は ﾒﾆｭ-ﾊﾞ-の「戻る」を ｸﾘｯｸして下さい");
    click(Form2, "mnu_Form2", 1);
    // Back has to unload the page, not merely hide it.
    EXPECT_FALSE(Form2.loaded());
    EXPECT_EQ(fw::PubObj, &Form1);
    EXPECT_EQ(ctl(Form1, "optHari", 1).value(), 0);
    // Round bars carry no note.
    family(4);
    // Draws a family without a note after one that had it, so a label left over from the
    // H-sections would show up here.
    click(Form1, "optHari", 2);
    EXPECT_TRUE(page_queries::hasText(Form2, " 直径 D =10"));
    EXPECT_FALSE(ctl(Form2, "lblRem").visible());
}

TEST_F(DroopTest, PensLabelsAndLeadersByRow) {
    struct Case {
        int zai, hari, row;
        float pen, length, angle;
    };
    // clang-format off
    const Case cases[] = {
        {3, 1, 1, .9001f, 3, 120}, {3, 1, 2, .0902f, 8, 60}, {3, 1, 3, .0091f, 3, 60},
        {3, 1, 7, .9001f, 21, -60}, {3, 2, 9, .0091f, 3, -60}, {9, 1, 2, .0902f, 3, 120},
        {1, 1, 22, .0091f, 3, 60}, {2, 1, 6, .0091f, 3, 60},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.zai) + "/" + std::to_string(c.hari) + "/" + std::to_string(c.row));
        float length = 0, angle = 0;
        rowLeader(c.zai, c.hari, c.row, length, angle);
        EXPECT_FLOAT_EQ(rowPen(c.row), c.pen);
        EXPECT_FLOAT_EQ(length, c.length);
        EXPECT_FLOAT_EQ(angle, c.angle);
    }
    // rowLabel reads the size from the current table, so the family has to be listed first.
    family(5);
    EXPECT_EQ(rowLabel(5, 1), "呼び" + std::to_string(static_cast<int>(fw::R_(1, 0))) + "(A)");
    EXPECT_EQ(rowLabel(5, 2), std::to_string(static_cast<int>(fw::R_(2, 0))));
}

TEST_F(DroopTest, MenuReentersReadsPrintsAndEnds) {
    family(1);
    click(Form1, "mnu_Form1", 1);
    // Re-entry must undo the family choice completely: the rows, the drawing, the selected button
    // and the beam-kind frame.
    EXPECT_EQ(fw::Ri_MAX, 0);
    EXPECT_EQ(ZAI, 0);
    EXPECT_TRUE(Form1.displayList().empty());
    EXPECT_FALSE(ctl(Form1, "fraHari").visible());
    EXPECT_EQ(ctl(Form1, "optZAI", 1).value(), 0);
    click(Form1, "mnu_Form1", 2);
    EXPECT_EQ(fw::PubObj, &fw::Form_Read_Me);
    EXPECT_TRUE(page_queries::hasText(fw::Form_Read_Me, "たわみ のみの計算結果で、強度は考慮してありません。"));
    click(fw::Form_Read_Me, "mnu_Form_Read_Me", 1);
    click(Form1, "mnu_Form1", 3);
    EXPECT_EQ(services().printed.size(), 1u);
    // The headless services turn the end of the program into an exception, so this click has to
    // come last.
    EXPECT_THROW(click(Form1, "mnu_Form1", 4), svc::ProgramEnded);
}

}  // namespace
