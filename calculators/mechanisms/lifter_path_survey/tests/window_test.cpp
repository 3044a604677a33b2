/*
 * Drives the bent-coupler search window as a user would, filling boxes and clicking buttons, and
 * checks what it shows. Most tests start with search(), then read the visibility and text of
 * controls, the texts and lines drawn on the windows, and the recorded message boxes. From a kept
 * row they go on to the animation window, and under the test flag to the data print window.
 * Message boxes pile up in services().boxes, so a test that counts prompts clears them just before
 * the action it checks.
 */
#include <gtest/gtest.h>

#include <string>

#include "fw/number_text.h"

#include "bent_search_window/animation_window.h"
#include "bent_search_window/bent_search_window.h"
#include "bent_search_window/data_pages.h"
#include "fw/rounding.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "window_fixture.h"

namespace {

using namespace bent_search_window;

class SurveyWindow : public WindowFixture {
protected:
    SurveyWindow() : WindowFixture(Form1) {}

    // An index of -1 names a control that stands alone, such as txtN_OK; numbered groups such as
    // optUse need theirs.
    std::string text(std::string_view name, int index = -1) { return ctl(name, index).text(); }
    bool shown(std::string_view name, int index = -1) { return ctl(name, index).visible(); }

    // Sample 2's boxes with this OK count maximum and stroke, then 計算.
    void search(const std::string& okMax, const std::string& stroke = "1500") {
        // The sample has to be loaded first: it fills the boxes, so a maximum or stroke set before
        // it would be overwritten.
        menu(3);
        ctl("txtN_OK_max").setText(okMax);
        ctl("txtSt", 1).setText(stroke);
        click("cmdCalc");
    }
    // Buttons shown on the current page.
    int adoptButtons() {
        // Looks well past the 20 rows of a page, so a button wrongly left showing beyond them is
        // counted too.
        int n = 0;
        for (int i = 1; i <= 50; ++i) n += shown("optUse", i) ? 1 : 0;
        return n;
    }
};

// 21 kept rows are the smallest number that needs a second page: 20 adopt buttons on page 1, one
// on page 2 and no third page to choose.
TEST_F(SurveyWindow, PagesOfTwentyRows) {
    search("21", "1200");
    EXPECT_EQ(text("txtN_OK"), "21");
    EXPECT_TRUE(shown("fraPrint"));
    EXPECT_TRUE(shown("optPrint", 1));
    EXPECT_TRUE(shown("optPrint", 2));
    EXPECT_FALSE(shown("optPrint", 3));
    EXPECT_EQ(adoptButtons(), 20);
    EXPECT_TRUE(page_queries::hasText(Form1, "ｽﾄﾛ-ｸ = 1200 の 時の 寸法"));
    click("optPrint", 2);
    EXPECT_EQ(adoptButtons(), 1);
    EXPECT_TRUE(page_queries::hasTextContaining(Form1, "2 /2"));
    EXPECT_TRUE(page_queries::hasText(Form1, "ｽﾄﾛ-ｸ = 1200 の 時の 寸法"));

    // Exactly 20 rows still fit one page. Searching again in the same window also shows that the
    // page choice of the 21-row search goes away.
    search("20");
    EXPECT_FALSE(shown("fraPrint"));
    EXPECT_EQ(adoptButtons(), 20);
}

TEST_F(SurveyWindow, OneKeptRowWithOkMaximumOne) {
    search("1");
    EXPECT_EQ(text("txtN_OK"), "1");
    EXPECT_EQ(adoptButtons(), 1);
    EXPECT_FALSE(shown("fraPrint"));
    EXPECT_FALSE(shown("cmdPause"));
    EXPECT_FALSE(shown("fraWait"));
}

// A search that keeps nothing after one that kept rows shows no old rows.
TEST_F(SurveyWindow, EmptySearchAfterKeptRows) {
    search("21");
    services().boxes.clear();
    menu(3);
    ctl("txtInp", 1).setText("0.5");  // R2/R1 0.5 .. 0.5: no candidate keeps its path
    ctl("txtInp", 2).setText("0.5");
    click("cmdCalc");
    ASSERT_EQ(prompts().size(), 1u);
    // Only the start of the message is compared, cut to the byte length of the expected text, so
    // whatever follows it is left open.
    EXPECT_EQ(prompts()[0].substr(0, std::string("プリントする結果がありません").size()),
              "プリントする結果がありません");
    EXPECT_EQ(adoptButtons(), 0);
    services().boxes.clear();
    // Page 2 had a row in the earlier search, so turning to it would bring out any row left
    // behind.
    click("optPrint", 2);
    EXPECT_EQ(adoptButtons(), 0);
}

TEST_F(SurveyWindow, RefusedInputsKeepTheEarlierPages) {
    search("21");
    struct Case {
        const char* box;
        int index;
        const char* typed;
        const char* prompt;
    };
    const Case cases[] = {
        {"txtInp", 3, "0", "Step が 0 です  訂正して下さい"},
        {"txtInp", 12, "-5", "Step が ﾏｲﾅｽ です  ﾌﾟﾗｽ に 訂正して下さい"},
        {"txtInp", 5, "1.1", "Min > Max  訂正して下さい"},
        {"txtInp", 4, "0", "Min を 正の数に 訂正して下さい"},
        {"txtInp", 7, "-1", "Min を 正の数に 訂正して下さい"},
        {"txtInp", 1, "abc", "Min を 正の数に 訂正して下さい"},
        {"txtSt", 1, "0", "ｽﾄﾛ-ｸ を 正の数で 入力して下さい"},
        {"txtSt", 1, "-1500", "ｽﾄﾛ-ｸ を 正の数で 入力して下さい"},
        {"txtN_OK_max", -1, "101", "個数は 100以下 に して下さい"},
    };
    for (const Case& c : cases) {
        services().boxes.clear();
        // The accepted text is put back at the end of each round; otherwise the next case would
        // meet this box's refusal as well as its own.
        const std::string kept = text(c.box, c.index);
        ctl(c.box, c.index).setText(c.typed);
        row(18, "0.1");  // a confirmed input searches again
        ASSERT_FALSE(prompts().empty()) << c.box << c.index;
        EXPECT_EQ(prompts().back(), c.prompt) << c.box << c.index;
        // The count of 21 and the single row on page 2 show that a refused search leaves the
        // earlier result whole.
        EXPECT_EQ(text("txtN_OK"), "21") << c.box << c.index;
        click("optPrint", 2);
        EXPECT_EQ(adoptButtons(), 1) << c.box << c.index;
        ctl(c.box, c.index).setText(kept);
    }
    // The OK count maximum is also refused on Enter in its box.
    services().boxes.clear();
    // Here the box itself refuses, without a search: one message, and the focus is on the box to
    // be corrected.
    enter("txtN_OK_max", -1, "101");
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_EQ(prompts()[0], "個数は 100以下 に して下さい");
    EXPECT_EQ(focus(), &ctl("txtN_OK_max"));
}

TEST_F(SurveyWindow, AdoptedRowOpensTheAnimationWindow) {
    search("21", "1200");
    click("optPrint", 2);
    click("optUse", 1);
    ASSERT_TRUE(AnimationForm.loaded());
    EXPECT_EQ(ctl(AnimationForm, "txtRes", 0).text(), "1200");
    // Row 1 of page 2 is row 21 of the sorted list: all 16 columns.
    for (int j = 1; j <= bent_coupler::kColumns; ++j)
        EXPECT_EQ(ctl(AnimationForm, "txtRes", j).text(), fw::NumText(fw::Pround(fw::R_(21, j), 3))) << j;
    EXPECT_FALSE(ctl(AnimationForm, "txtRes", 16).visible());

    // All steps: the linkage and the path of P, no labels, dimensions or carrier.
    click(AnimationForm, "optDraw", 1);
    EXPECT_EQ(allStepsPath().size(), 21u);
    EXPECT_TRUE(page_queries::texts(AnimationForm).empty());
    EXPECT_TRUE(ctl(AnimationForm, "cmdEnd").visible());
    click(AnimationForm, "optDraw", 0);
    EXPECT_TRUE(page_queries::hasText(AnimationForm, "Stroke 1200"));

    // A new search closes it: its row is stale.
    click("optPrint", 1);
    row(18, "0.1");
    EXPECT_FALSE(AnimationForm.loaded());
}

TEST_F(SurveyWindow, AnimationWindowRefusesUnusableBoxes) {
    search("1");
    click("optUse", 1);
    ASSERT_TRUE(AnimationForm.loaded());
    click(AnimationForm, "optDraw", 1);
    // Counted once after a good drawing in mode 1. It must hold for mode 0 too, because a refused
    // redraw leaves the old picture standing.
    const auto before = page_queries::drawn(AnimationForm, page_queries::Kind::Line).size();
    struct Case {
        const char* box;
        int index;
        const char* typed;
        const char* prompt;
    };
    const Case cases[] = {
        {"txtLw", -1, "0", "ﾜ-ｸ 長さ を 正の数に 訂正して下さい"},
        {"txtRes", 1, "-376", "R1 を 正の数に 訂正して下さい"},
        {"txtRes", 2, "0", "R2/R1 を 正の数に 訂正して下さい"},
        {"txtRes", 3, "abc", "L1/R1 を 正の数に 訂正して下さい"},
        {"txtRes", 4, "", "L2/L1 を 正の数に 訂正して下さい"},
    };
    for (const Case& c : cases) {
        for (int mode : {0, 1}) {
            services().boxes.clear();
            pm::Control& b = ctl(AnimationForm, c.box, c.index);
            const std::string kept = b.text();
            b.setText(c.typed);
            click(AnimationForm, "optDraw", mode);
            ASSERT_EQ(prompts().size(), 1u) << c.prompt;
            EXPECT_EQ(prompts()[0], c.prompt);
            EXPECT_EQ(page_queries::drawn(AnimationForm, page_queries::Kind::Line).size(), before) << c.prompt;
            b.setText(kept);
        }
    }
}

TEST(DataPages, RowsOfEachPage) {
    struct Case {
        int page, kept, rows;
    };
    // A page takes 40 rows: with 41 kept, page 2 has 41 - 40 = 1. With 100 kept, page 2 stops at
    // 40 and page 3 has none, so rows 81 to 100 are on no page.
    const Case cases[] = {{1, 0, 0},   {1, 21, 21},  {2, 21, 0},  {1, 40, 40}, {2, 41, 1},
                          {2, 80, 40}, {2, 100, 40}, {3, 100, 0}, {0, 100, 0}};
    for (const Case& c : cases) EXPECT_EQ(dataPageRows(c.page, c.kept), c.rows) << c.page << " " << c.kept;
}

TEST_F(SurveyWindow, DataPrintOnlyWithTheTestFlag) {
    search("1");
    EXPECT_FALSE(shown("cmdDataPrint"));
    // This menu entry switches the test flag over: the first call shows the label, the one at the
    // end hides it. The print button is looked for after a further search made with the flag on.
    menu(8);
    EXPECT_TRUE(shown("lblTEST"));
    row(18, "0.1");
    ASSERT_TRUE(shown("cmdDataPrint"));
    click("cmdDataPrint");
    ASSERT_TRUE(DataForm.loaded());
    EXPECT_TRUE(page_queries::hasText(DataForm, "1 / 2 ﾍﾟ-ｼﾞ"));
    // Page 2 of a one-row search: headings only, no row of an older search.
    const auto linesPage1 = page_queries::drawn(DataForm, page_queries::Kind::Text).size();
    click(DataForm, "optPrint", 2);
    EXPECT_TRUE(page_queries::hasText(DataForm, "2 / 2 ﾍﾟ-ｼﾞ"));
    // The 12 texts missing from page 2 are those of the one kept row; a leftover row there would
    // make the difference smaller.
    EXPECT_EQ(page_queries::drawn(DataForm, page_queries::Kind::Text).size(), linesPage1 - 12);
    menu(8);
    EXPECT_FALSE(shown("lblTEST"));
}

}  // namespace
