// The window's start, its input rows, the load editor as this window uses
// it, the sketch, the menu entries without a search and the read-me page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam_solvers/beam_si.h"
#include "fw/read_me.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "section_selection/load_editor.h"
#include "span_member_picker.h"
#include "window_test.h"

namespace {

using span_member_picker::Form1;

// The tail shared by the refusal messages; the confirmation questions end in "OK ?" instead.
const std::string kRetry = "\r\r適正値を入力して下さい";

// Defaults are held in fw::Inp_Def while the boxes stay empty: a default reaches its box only when
// Enter is pressed on the empty row.
TEST_F(WindowTest, StartsWithItsCaptionDefaultsAndTheFirstRow) {
    EXPECT_EQ(Form1.caption(),
              "26/12/01  R.Kasumi     span_member_picker の Form1" + std::string(20, ' ') + "材料力学( SI 単位 )");
    EXPECT_EQ(fw::PubObj, &Form1);
    EXPECT_EQ(fw::nInp, 6);
    EXPECT_EQ(fw::nInp_E, 3);
    EXPECT_EQ(fw::nInp_M, 7);
    const float defaults[] = {1000, 2000, 500, 140, 0, 250};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(fw::Inp_Def(i), defaults[i - 1]) << i;
        EXPECT_EQ(ctl("txtInp", i).text(), "") << i;
    }
    EXPECT_EQ(focus(), &ctl("txtInp", 1));
    EXPECT_EQ(guidance()[0], "支点左長さmm を 入力して下さい");
    EXPECT_EQ(guidance()[1], "0 でも　OK");
    // The E_ and R_Txt tables of the beam calculators are the larger ones.
    EXPECT_EQ(fw::E_.lastRow(), 50000);
    EXPECT_EQ(fw::R_Txt.lastRow(), 5000);
    // These controls belong to later steps, when there are loads to search or cut and results to
    // draw.
    for (const char* hidden : {"cmdAdd", "cmdCalc", "cmdDraw", "lblUse", "lblCut"})
        EXPECT_FALSE(ctl(hidden).visible()) << hidden;
    EXPECT_TRUE(ctl("fraTyp").visible());
    EXPECT_TRUE(ctl("fraInp_E").visible());
}

// The reference box of the stress and slenderness rows as each takes the focus.
TEST_F(WindowTest, StressAndSlendernessRowsShowTheirReferences) {
    // Three accepted lengths bring the focus to row 4, whose reference is a single line; the
    // second line must be empty.
    rows({"1000", "2000", "500"});
    EXPECT_EQ(focus(), &ctl("txtInp", 4));
    EXPECT_EQ(fw::Ref_Txt(1), "応力max は 140 が 普通   最大でも　160");
    EXPECT_EQ(fw::Ref_Txt(2), "");
    row(4, "");
    // Row 5 takes its suggested value on an empty Enter, which moves the focus to row 6 and
    // replaces the reference text.
    row(5, "");
    EXPECT_EQ(fw::Ref_Txt(1), "細長比max は梁の軸方向にｽﾗｽﾄ負荷がある時に必要");
    EXPECT_EQ(fw::Ref_Txt(2), "ｽﾗｽﾄ負荷のある時  max250 がよい");
    EXPECT_EQ(fw::Ref_Txt(3), "ｽﾗｽﾄ負荷のない時　Enter を ｸﾘｯｸ すると 250 が 入力 されます");
}

// Row 5 has a stored default of 0, so its value is worked out from the lengths: 2000 / 500 = 4.
TEST_F(WindowTest, EmptyDeflectionRowTakesTheFiveHundredthOfTheLongestLength) {
    rows({"1000", "2000", "500", ""});
    // The reference box names the same value.
    EXPECT_EQ(focus(), &ctl("txtInp", 5));
    EXPECT_TRUE(ctl("fraRef").visible());
    // The two blanks before the 4 are the one in the sentence and the sign place of the number.
    EXPECT_EQ(ctl("lblRef").text(), "たわみmax が不明の時は たわみ率 1/500 の時の  4 を参考にして下さい");
    row(5, "");
    EXPECT_EQ(ctl("txtInp", 4).text(), "140");
    EXPECT_EQ(ctl("txtInp", 5).text(), "4");
    EXPECT_EQ(span_member_picker::Y_max, 4);
    // A value the window fills in itself must not raise the question for unusual values.
    EXPECT_TRUE(services().boxes.empty());
    // The total of the three lengths, 1000 + 2000 + 500.
    EXPECT_EQ(beam_si::U15, 3500);
}

// Covers the three outcomes of a row. A refused value shows the retry message and keeps the focus,
// an unusual one asks and moves on when confirmed, and a 0 in row 4 or 6 is replaced by 140 or 250
// without a message.
TEST_F(WindowTest, RowsRefuseAskOrReplaceAsTheirRulesSay) {
    struct Case {
        int row;
        const char* text;
        std::string box;     // the message shown, "" for none
        const char* stored;  // the box afterwards
        bool movesOn;
    };
    // Rows 1 to 3 filled first where a later row is tried.
    const Case cases[] = {
        {1, "0", "", "0", true},
        {1, "-5", "支点左長さmm =  -5  です" + kRetry, "-5", false},
        {2, "0", "支点間距離mm = 0 です" + kRetry, "0", false},
        {2, "-2000", "支点間距離mm =  -2000  です" + kRetry, "-2000", false},
        {2, "100", "", "100", true},
        {2, "10000", "", "10000", true},
        {2, "50", "支点間距離mm = 50 でも  OK ?", "50", true},
        {3, "-1", "支点右長さmm =  -1  です" + kRetry, "-1", false},
        {4, "0", "", "140", true},
        {4, "4", "応力N/mm^2 = 4 でも  OK ?", "4", true},
        {4, "-140", "応力N/mm^2 =  -140  です" + kRetry, "-140", false},
        {5, "1", "", "1", true},
        {5, "100.5", "撓み mm = 100.5 でも  OK ?", "100.5", true},
        {5, "-4", "撓み mm =  -4  です" + kRetry, "-4", false},
        {6, "0", "", "250", true},
        {6, "500", "細長比 = 500 でも  OK ?", "500", true},
        {6, "1e39", "細長比 =  1e39  です" + kRetry, "", false},  // emptied: never read as 1
    };
    // Each case starts on a newly loaded window with no recorded messages, so no case depends on
    // the one before.
    for (const Case& c : cases) {
        Form1.unloadQuietly();
        Form1.show();
        services().boxes.clear();
        // Empty Enters take the defaults of the earlier rows, so the tested row is reached in the
        // normal order.
        for (int i = 1; i < c.row; ++i) row(i, "");
        row(c.row, c.text);
        // Compares the whole list of messages, so a message raised by the preparing rows would
        // fail the case too.
        EXPECT_EQ(prompts(), c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box})
            << c.row << " " << c.text;
        EXPECT_EQ(ctl("txtInp", c.row).text(), c.stored) << c.row << " " << c.text;
        // The focus leaving the row's own box is what counts as moving on; where it goes is not
        // checked here.
        EXPECT_EQ(focus() != &ctl("txtInp", c.row), c.movesOn) << c.row << " " << c.text;
    }
}

TEST_F(WindowTest, CancelOnAnUnusualValueStoresNothing) {
    row(1, "1000");
    // The answer is queued before the Enter, because the question is answered while row() is still
    // running.
    services().answers.push_back(svc::kAnswerCancel);
    row(2, "50");
    EXPECT_EQ(prompts(), std::vector<std::string>{"支点間距離mm = 50 でも  OK ?"});
    EXPECT_EQ(focus(), &ctl("txtInp", 2));
    // The span is stored only after the confirmation, so it is still 0 here.
    EXPECT_EQ(beam_si::U24, 0);
}

// With only the left overhang entered there is no span to place a load on. The choice of kind is
// undone and the focus returns to row 1, not to the first empty row.
TEST_F(WindowTest, AKindBeforeTheSpanAsksForTheBeam) {
    row(1, "1000");
    click("optTyp", 1);
    EXPECT_EQ(prompts(), std::vector<std::string>{"梁の寸法 を 入力して下さい"});
    EXPECT_EQ(services().boxes[0].title, "optTyp_Click");
    EXPECT_EQ(ctl("optTyp", 1).value(), 0);
    EXPECT_EQ(focus(), &ctl("txtInp", 1));
}

TEST_F(WindowTest, AfterTheRowsTheKindFrameIsHighlightedAndALoadOpensTheList) {
    rows({"1000", "2000", "500", "", "", ""});
    EXPECT_TRUE(ctl("fraTyp").font().bold);
    EXPECT_EQ(guidance()[0], "負荷 ﾀｲﾌﾟ を 指定して下さい");
    EXPECT_EQ(focus(), &ctl("txtEsc"));
    // A load typed before any kind is chosen is refused.
    enter("txtInp_E", 1, "500");
    EXPECT_EQ(prompts(), std::vector<std::string>{"負荷 ﾀｲﾌﾟ を 指定して下さい"});
    // A refused load must not be counted.
    EXPECT_EQ(fw::Ei_MAX, 0);
    click("optTyp", 1);
    enter("txtInp_E", 1, "5000");
    enter("txtInp_E", 2, "1000");  // the left support
    EXPECT_EQ(fw::Ei_MAX, 0);
    // The first box is the missing kind from above, the second the refused position.
    ASSERT_EQ(services().boxes.size(), 2u);
    EXPECT_EQ(services().boxes[1].title, "Sub Inp_NG");
    enter("txtInp_E", 2, "1500");
    // A concentrated load has no range, so its position is the last field needed and completes the
    // entry.
    EXPECT_EQ(fw::Ei_MAX, 1);
    EXPECT_TRUE(ctl("cmdCalc").visible());
    EXPECT_TRUE(ctl("optCut", 1).visible());
    // Deleting the only load opens the editor again.
    click("optCut", 1);
    EXPECT_EQ(fw::Ei_MAX, 0);
    EXPECT_FALSE(ctl("optCut", 1).visible());
    EXPECT_EQ(guidance()[0], "負荷 ﾀｲﾌﾟ を 指定して下さい");
    EXPECT_TRUE(ctl("fraInp_E").visible());
    // The search button left standing searches nothing: the editor stays open.
    const std::size_t boxes = services().boxes.size();
    click("cmdCalc");
    EXPECT_EQ(services().boxes.size(), boxes);
    // The click hides the search button instead, since there is no load left to search with.
    EXPECT_FALSE(ctl("cmdCalc").visible());
    EXPECT_TRUE(ctl("fraTyp").visible());
}

// With no left overhang, only the span, the right overhang and the total 0 + 2000 + 500 = 2500 are
// written.
TEST_F(WindowTest, TheSketchDimensionsOnlyTheOverhangsThatExist) {
    rows({"0", "2000", "500"});
    EXPECT_EQ(page_queries::texts(Form1), (std::vector<std::string>{"2000", "500", "2500"}));
    // After 再入力 the beam is bare.
    menu(1);
    EXPECT_TRUE(page_queries::texts(Form1).empty());
    // What remains is the beam itself, one line from x = 20 to x = 100 at y = 34.
    EXPECT_EQ(page_queries::linesBetween(Form1, 20, 34, 100, 34).size(), 1u);
    EXPECT_EQ(focus(), &ctl("txtInp", 1));
}

// Printing hides the drawing button for a while and then restores its earlier state; here that
// state was hidden, so it must not appear.
TEST_F(WindowTest, PrintingBeforeAnAdoptionLeavesTheDrawingButtonHidden) {
    menu(4);
    EXPECT_EQ(services().printed.size(), 1u);
    EXPECT_FALSE(ctl("cmdDraw").visible());
    EXPECT_EQ(span_member_picker::Last_Mnu, 4);
}

// Keys are matched from their start, so "Use" does not find the "optUse" entry and the key is
// reported under the table's title.
TEST_F(WindowTest, AnUnknownGuidanceKeyIsReported) {
    span_member_picker::Sousa("Use");
    EXPECT_EQ(prompts(), std::vector<std::string>{"Use の 文字が ない"});
    EXPECT_EQ(services().boxes[0].title, "Sub Sousa");
    EXPECT_EQ(services().boxes[0].style, svc::kCritical);
}

TEST_F(WindowTest, TheReadMePageWritesItsTitleFirstAndTheCatalogNoteLast) {
    menu(3);
    // The read-me page becomes the current page in place of Form1, so the texts are read from
    // there.
    EXPECT_EQ(fw::PubObj, &fw::Form_Read_Me);
    const std::vector<std::string> texts = page_queries::texts(fw::Form_Read_Me);
    // One text per table row. The size is asserted because fixed positions are read below.
    ASSERT_EQ(texts.size(), 19u);
    EXPECT_EQ(texts.front(), "仕様を満足する最も安い材料の選定。");
    EXPECT_EQ(texts[16], "材料のデ－タ");
    EXPECT_EQ(texts.back(), "従って皆さんが必ずしも入手し易く安価な材料とは限りません。");
    // Line 12 speaks of weight.
    EXPECT_NE(texts[11].find("重量"), std::string::npos);
}

}  // namespace
