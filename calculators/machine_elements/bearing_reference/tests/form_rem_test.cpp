/*
 * Tests the reference page through one real sheet, the required-life table, opened over a fixture
 * main window. Each test draws the sheet with Life_Bearing_Table, then either reads the recorded
 * drawing to check rules, text heights and column fit, or clicks menu entries to check going back,
 * printing and guidance mode. Form_Rem is a global that outlives a test, so the fixture unloads it
 * after each one and the next starts from a fresh load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "bearing_reference/form_rem.h"
#include "bearing_reference/life_tables.h"
#include "fixture_page.h"
#include "fw/state.h"
#include "fw/text.h"
#include "page_queries.h"
#include "pm/page.h"
#include "pm/user_input.h"
#include "svc/headless.h"

namespace {

using bearing_reference::Form_Rem;
using page_queries::Kind;

constexpr pm::Colour kBlue = 0xFF0000;

class ReferencePage : public ::testing::Test {
protected:
    void SetUp() override {
        main.load();
        main.show();
        fw::PubObj = &main;
        fw::MainForm = &main;
        // These strings must be set before the page loads, because its load handler builds the
        // caption from them.
        fw::Pro_Name = "cone_single_sizer";
        fw::Pro_Date = "26/12/01";
        fw::Author_Lbl = "R.Kasumi";
    }
    void TearDown() override { Form_Rem.unload(); }

    void menu(int entry) { pm::user::click(*Form_Rem.find("mnu_Form_Rem", entry)); }

    // Baseline of a text of size 10: its top is 2.2 mm above it.
    static double baseline(const pm::Primitive& t) { return t.y1 + 2.2; }

    svc::ScopedHeadless services;
    pm::Page main{"Form1", fixture::designMainWindow};
};

TEST_F(ReferencePage, LifeTableRulesAndLines) {
    bearing_reference::Life_Bearing_Table();
    EXPECT_EQ(fw::PubObj, &Form_Rem);
    EXPECT_TRUE(Form_Rem.visible());
    EXPECT_EQ(Form_Rem.caption(), "26/12/01  R.Kasumi     cone_single_sizer     Form_Rem");
    std::vector<double> across, down;
    for (const auto& l : page_queries::drawn(Form_Rem, Kind::Line)) {
        if (l.colour != kBlue) continue;
        // Only horizontals running from 14 to 200 count as row rules, and only verticals from 12
        // to 96 as column rules; the tolerance absorbs float rounding.
        if (l.y1 == l.y2 && std::fabs(l.x1 - 14) < 1e-3 && std::fabs(l.x2 - 200) < 1e-3) across.push_back(l.y1);
        if (l.x1 == l.x2 && std::fabs(std::min(l.y1, l.y2) - 12) < 1e-3 && std::fabs(std::max(l.y1, l.y2) - 96) < 1e-3)
            down.push_back(l.x1);
    }
    // The top rule is at 12 and the header text at 15, so the first band's rule is at 17. That
    // band's lines stand at 22 and 26 (7 down, then 4), which puts the next rule at 28, and so on
    // to 96.
    EXPECT_EQ(across, (std::vector<double>{12, 17, 28, 47, 66, 85, 96}));
    EXPECT_EQ(down, (std::vector<double>{14, 54, 84, 110, 141, 172, 200}));

    // Text lines of the life table, the two factor tables and their titles.
    std::set<double> lines;
    // Baselines are rounded to hundredths because the set compares doubles exactly. Texts of other
    // sizes, such as the size 11 titles, are left out here.
    for (const auto& t : page_queries::drawn(Form_Rem, Kind::Text))
        if (t.font.size == 10) lines.insert(std::round(baseline(t) * 100) / 100);
    const std::set<double> expected = {10, 15, 22, 26, 33,  37,  41,  45,  52,  56,  60,  64,  71, 75,
                                       79, 83, 90, 94, 109, 114, 118, 123, 138, 143, 147, 151, 155};
    EXPECT_EQ(lines, expected);
    EXPECT_NE(page_queries::textNamed(Form_Rem, "荷重係数"), nullptr);
    // Titles are larger, so their top is taken as 2.7 mm above the foot. Each stands 10 mm below
    // the last line before it: 94 + 10 = 104 and 123 + 10 = 133.
    EXPECT_NEAR(page_queries::textNamed(Form_Rem, "荷重係数")->y1 + 2.7, 104, 0.05);
    EXPECT_NEAR(page_queries::textNamed(Form_Rem, "ﾁｪｰﾝ,ﾍﾞﾙﾄ係数")->y1 + 2.7, 133, 0.05);
    EXPECT_TRUE(page_queries::hasText(
        Form_Rem, "軽い衝撃のある時      1.2 ～ 1.5   鉄道車両,自動車,圧延機,金属機械,製紙機械,ゴム機械"));
    EXPECT_TRUE(page_queries::hasText(Form_Rem, "平ﾍﾞﾙﾄ(ﾃﾝｼｮﾝﾌﾟｰﾘ付き) 1.5 ～ 2   "));
}

// Every machine name stands inside the life column it belongs to.
TEST_F(ReferencePage, NamesStandInTheirColumns) {
    bearing_reference::Life_Bearing_Table();
    const struct {
        const char* name;
        double left, right;
    } cells[] = {
        {"～4,000", 54, 84},
        {"家庭用電気機器", 54, 84},
        {"計器", 54, 84},
        {"4,000～12,000", 84, 110},
        {"圧延用ﾛｰﾙﾈｯｸ", 84, 110},
        {"一般歯車装置", 84, 110},
        {"12,000～30,000", 110, 141},
        {"客車,貨車(車軸)", 110, 141},
        {"ｸﾚｰﾝ(ｼｰﾌﾞ)", 110, 141},
        {"30,000～60,000", 141, 172},
        {"重要な歯車装置", 141, 172},
        {"ﾌﾟﾚｽﾌﾗｲﾎｲｰﾙ", 141, 172},
        {"60,000～", 172, 200},
        {"船舶用推進装置", 172, 200},
        {"発電所設備", 172, 200},
        {"常時1日8時間以上運転", 14, 54},
        {"L10(h)", 14, 54},
    };
    // Both edges are tested, so a name that starts in its column but runs past the next rule also
    // fails.
    for (const auto& c : cells) {
        const pm::Primitive* t = page_queries::textNamed(Form_Rem, c.name);
        ASSERT_NE(t, nullptr) << c.name;
        EXPECT_GT(t->x1, c.left) << c.name;
        EXPECT_LT(t->x1 + Form_Rem.textWidth(c.name), c.right) << c.name;
    }
}

// Back: the main window current and shown with its page as it was.
TEST_F(ReferencePage, BackRestoresTheMainPage) {
    main.line(10, 10, 50, 50, pm::kBlack);
    fw::Moji_XY(0, 20, 20, 10, "計算結果");
    // Counted after the main page has content, so a sheet drawn on the wrong page, or a main page
    // cleared on return, would change the number.
    const auto before = main.displayList().size();
    bearing_reference::Life_Bearing_Table();
    menu(1);
    EXPECT_EQ(fw::PubObj, &main);
    EXPECT_TRUE(main.visible());
    EXPECT_FALSE(Form_Rem.loaded());
    EXPECT_EQ(main.displayList().size(), before);
    EXPECT_TRUE(page_queries::hasText(main, "計算結果"));
    // Shown again, the page starts empty and draws the sheet anew.
    bearing_reference::Life_Bearing_Table();
    // A count of 2 would mean the first drawing had survived the unload.
    EXPECT_EQ(page_queries::textCount(Form_Rem, "荷重係数"), 1);
}

TEST_F(ReferencePage, PrintingNamesTheSheet) {
    bearing_reference::Life_Bearing_Table();
    menu(2);
    ASSERT_EQ(services->printed.size(), 1u);
    EXPECT_EQ(services->printed[0].pageName, "Form_Rem");
    EXPECT_TRUE(page_queries::hasText(Form_Rem, "File Name : cone_single_sizer の 所要寿命の目安"));
    EXPECT_TRUE(services->boxes.empty());
    // Guidance mode from its menu, off again when the page loads anew.
    menu(0);
    EXPECT_EQ(fw::AN_Mode, -1);
    // Going back unloads the page, so the next sheet runs the load handler again, and that is what
    // turns guidance off.
    menu(1);
    bearing_reference::Life_Bearing_Table();
    EXPECT_EQ(fw::AN_Mode, 0);
}

}  // namespace
