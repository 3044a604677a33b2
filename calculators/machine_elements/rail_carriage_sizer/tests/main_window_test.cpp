/*
 * Drives the main window without a screen, clicking options and entering row values as a user
 * would, then checks focus, row texts, message boxes, drawn page and the fw:: result state.
 * Message boxes collect in services().boxes and replies come from services().answers, so a test
 * queues its reply before the entry that asks and clears the boxes before counting again. The
 * fixture adds shorthands for choosing the travel direction and reading rows, while tableRules
 * turns drawn primitives back into table rows so that rules can be checked without fixed
 * coordinates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "fw/state.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "rail_carriage_sizer.h"
#include "svc/headless.h"
#include "window_fixture.h"

namespace {

using rail_carriage_sizer::Form1;
namespace pq = page_queries;

class MainWindow : public WindowFixture {
protected:
    MainWindow() : WindowFixture(Form1) {}
    void horizontal() { click("optTyp", 1); }
    void vertical() { click("optTyp", 2); }
    std::string box(int i) { return ctl("txtInp", i).text(); }
    // Gives name(index), or an empty string when nothing has the focus, so a comparison then fails
    // with a readable text instead of dereferencing null.
    std::string focusName() {
        pm::Control* f = focus();
        return f ? f->name() + "(" + std::to_string(f->index()) + ")" : "";
    }
    // The label No.1 is absent at the start and drawn for either direction, so its presence stands
    // for the full-size figure.
    bool fullSizeFigure() { return pq::hasText(Form1, "No.1"); }
};

TEST_F(MainWindow, StartsWithTheTwoSmallFiguresAndAsksForTheDirection) {
    EXPECT_EQ(guidance(1, 1)[0], "移動方向 を 指定して下さい");
    EXPECT_FALSE(fullSizeFigure());
    EXPECT_FALSE(pq::hasText(Form1, "L,Bｾﾝﾀ"));
    EXPECT_FALSE(ctl("cmdCalc").visible());
    EXPECT_FALSE(ctl("cmdSentei").visible());
    // Baseline for the comparison below: the full-size figure has to add lines to those of the
    // small ones.
    const auto smallOnly = pq::drawn(Form1, pq::Kind::Line).size();

    horizontal();
    EXPECT_TRUE(pq::hasText(Form1, "L,Bｾﾝﾀ"));
    for (const char* label : {"No.1", "No.2", "No.3", "No.4", "ﾎﾞ-ﾙ ﾈｼﾞ"}) EXPECT_TRUE(pq::hasText(Form1, label));
    EXPECT_EQ(focusName(), "txtInp(1)");
    EXPECT_TRUE(ctl("txtInp", 6).visible());
    EXPECT_FALSE(ctl("fraWork").visible());

    // Switching straight from horizontal also shows that the text drawn only for horizontal travel
    // is cleared, not just drawn over.
    vertical();
    EXPECT_FALSE(pq::hasText(Form1, "L,Bｾﾝﾀ"));
    EXPECT_TRUE(pq::hasText(Form1, "ﾃ-ﾌﾞﾙ"));
    EXPECT_TRUE(fullSizeFigure());
    EXPECT_GT(pq::drawn(Form1, pq::Kind::Line).size(), smallOnly);
    EXPECT_FALSE(ctl("txtInp", 6).visible());
    EXPECT_TRUE(ctl("fraWork").visible());
    // The work boxes come first in vertical travel.
    EXPECT_EQ(guidance(1, 2)[0], "ﾜ-ｸ 積載状況 に ﾁｪｯｸを 入れて下さい");
}

TEST_F(MainWindow, EmptyEnterTakesZero) {
    horizontal();
    // Row 1 refuses the zero that an empty Enter stands for, so one box appears and the focus
    // stays on the row.
    row(1, "");
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_NE(prompts()[0].find("= 0 です"), std::string::npos) << prompts()[0];
    EXPECT_EQ(focusName(), "txtInp(1)");
    rows({"1450", "3", "0.05", "0.15", "600", "400", ""});
    // Row 7 accepts zero: it is written right-aligned to eight characters and the focus moves on.
    // The box count of 1 below is still the one from row 1.
    EXPECT_EQ(box(7), "       0");
    EXPECT_EQ(focusName(), "txtInp(8)");
    EXPECT_EQ(services().boxes.size(), 1u);

    // Vertical travel: rows 16 and 19 take an empty Enter and stay empty,
    // so the focus comes back to them.
    services().boxes.clear();
    vertical();
    click("chkWork", 1);
    row(16, "");
    EXPECT_TRUE(services().boxes.empty());
    EXPECT_EQ(box(16), "");
}

TEST_F(MainWindow, VerticalRowsShowADashAndAreSkipped) {
    vertical();
    click("chkWork", 1);
    for (int i : {6, 7, 9, 13, 17}) EXPECT_EQ(box(i), "-") << i;
    std::vector<std::string> order;
    // Element 0 is padding, so that values[i] belongs to row i; the other empty texts are the dash
    // rows 6, 7, 9, 13 and 17.
    const char* const values[] = {"",   "1000", "5",   "0.05", "0.15", "300", "",    "", "100", "",
                                  "80", "280",  "200", "",     "50",   "150", "100", "", "50",  "250"};
    for (int i = 1; i <= 19; ++i) {
        if (std::string(values[i]).empty()) continue;
        // Checked before each entry, which proves the skipping: after row 5 the focus must already
        // be on row 8.
        ASSERT_EQ(focusName(), "txtInp(" + std::to_string(i) + ")");
        row(i, values[i]);
    }
    for (int i : {6, 7, 9, 13, 17}) EXPECT_EQ(box(i), "-") << i;
    EXPECT_TRUE(services().boxes.empty());
    EXPECT_TRUE(ctl("cmdCalc").visible());
    click("cmdCalc");
    EXPECT_EQ(fw::Ri_MAX, 19);
    EXPECT_FLOAT_EQ(fw::R_(1, 1), 1360);
    EXPECT_TRUE(ctl("cmdSentei").visible());
}

TEST_F(MainWindow, OffsetChecksUseTheLAndBLastEntered) {
    // After a sample no L or B was entered: any offset asks.
    menu(2);
    services().answers.push_back(1);
    row(9, "1");
    ASSERT_EQ(services().boxes.size(), 1u);
    services().boxes.clear();

    menu(1);
    horizontal();
    rows({"1450", "3", "0.05", "0.15", "600", "400", "0", "800"});
    // Row 5 holds L = 600, so 300 lies exactly on the bound, and the bound itself counts as
    // inside.
    row(9, "300");  // L/2: taken
    EXPECT_TRUE(services().boxes.empty());
    services().answers.push_back(2);
    row(10, "-201");  // beyond -B/2: asked, Cancel keeps the focus there
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(focusName(), "txtInp(10)");
    // A new B moves the bound.
    row(6, "500");
    services().boxes.clear();
    // With B = 500 the bound is -250, so the value that was questioned at B = 400 (bound -200) now
    // passes.
    row(10, "-201");
    EXPECT_TRUE(services().boxes.empty());
}

TEST_F(MainWindow, OneWorkBoxStaysTicked) {
    vertical();
    click("chkWork", 1);
    EXPECT_EQ(ctl("chkWork", 1).value(), 1);
    EXPECT_EQ(ctl("chkWork", 2).value(), 0);
    click("chkWork", 1);  // unticking the only one ticks the other
    EXPECT_EQ(ctl("chkWork", 1).value(), 0);
    EXPECT_EQ(ctl("chkWork", 2).value(), 1);
    // The first of these clicks ticks box 1 beside box 2, so the second can simply untick box 2;
    // the swap happens only when the last ticked box is clicked.
    click("chkWork", 1);
    click("chkWork", 2);
    EXPECT_EQ(ctl("chkWork", 1).value(), 1);
    EXPECT_EQ(ctl("chkWork", 2).value(), 0);
}

// The rows a full-width rule stands above, from the drawn lines and the
// rows' labels; and the colour of each row's label.
struct TableRules {
    // One-based row numbers in ascending order; the first row never appears, because lines above
    // it are dropped.
    std::vector<int> above;
    std::vector<pm::Colour> labelColours;
};
TableRules tableRules(const std::vector<std::string>& labels) {
    std::vector<double> tops;
    TableRules out;
    for (const std::string& l : labels) {
        const pm::Primitive* t = pq::textNamed(Form1, l);
        EXPECT_NE(t, nullptr) << l;
        // A missing label fails the expectation but still adds an entry, so both vectors stay in
        // step with the labels.
        tops.push_back(t ? t->y1 : 0);
        out.labelColours.push_back(t ? t->colour : 0);
    }
    for (const pm::Primitive& line : pq::drawn(Form1, pq::Kind::Line)) {
        // Keeps horizontal lines at least 90 units wide; slanted, vertical and shorter lines are
        // not full-width rules.
        if (std::fabs(line.y1 - line.y2) > 1e-6 || std::fabs(line.x2 - line.x1) < 90) continue;
        // Counts the rows whose top lies above the line. With three tops above it, the line stands
        // above row 4; lines before the first row or after the last are left out.
        const int before =
            static_cast<int>(std::count_if(tops.begin(), tops.end(), [&](double y) { return y < line.y1; }));
        if (before >= 1 && before < static_cast<int>(labels.size())) out.above.push_back(before + 1);
    }
    std::sort(out.above.begin(), out.above.end());
    return out;
}

TEST_F(MainWindow, LoadPageRules) {
    struct Case {
        int menu, rows;
        std::vector<int> rules;
    };
    const Case cases[] = {{2, 15, {2, 4, 6, 8, 10, 11, 15}}, {3, 19, {4, 7, 10, 13, 16, 19}}};
    for (const Case& c : cases) {
        menu(c.menu);
        ASSERT_EQ(fw::Ri_MAX, c.rows);
        const auto& r = rail_carriage_sizer::state.result;
        // Result rows count from 1, so element 0 of the label array is skipped.
        std::vector<std::string> labels(r.label.begin() + 1, r.label.begin() + 1 + c.rows);
        const TableRules t = tableRules(labels);
        EXPECT_EQ(t.above, c.rules) << c.menu;
        for (int i = 0; i < c.rows; ++i) EXPECT_EQ(t.labelColours[i], i + 1 == c.rows ? 0xFFu : 0u) << i;
        EXPECT_TRUE(pq::hasText(Form1, "荷重 単位  N"));
    }
    // Both texts belong to the page of the last case, menu 3, which is still shown after the loop.
    EXPECT_TRUE(pq::hasText(Form1, "加速距離 (mm) = 5.1"));
    EXPECT_TRUE(pq::hasText(Form1, "204 (mm/sec)"));
}

TEST_F(MainWindow, RefusedInputsKeepTheEarlierPage) {
    struct Case {
        int row;
        const char* text;
        int answer;  // to the question, when one is asked
        // Part of the last box's text. For row 4 = 2.96, the sample's 0.05 s plus 2.96 s makes
        // 3.01 s, more than the 3 s one-way time, so the entry is refused.
        const char* message;
    };
    // clang-format off
    const Case cases[] = {
        {1, "0",    1, "= 0 です"},
        {5, "0",    1, "= 0 です"},
        {8, "0",    1, "= 0 です"},
        {2, "0.1",  1, "加速時間 .05 (sec) + 減速時間 .15 (sec) > 片道移動時間 .1 (sec)"},
        {2, "0.05", 1, "加速時間 .05 (sec) + 減速時間 .15 (sec) > 片道移動時間 .05 (sec)"},
        {4, "2.96", 1, "加速時間 .05 (sec) + 減速時間 2.96 (sec) > 片道移動時間 3 (sec)"},
        {3, "500",  2, "加速時間"},
        // Beyond single precision: refused as typed before the window reads it.
        {1, "1e39", 1, "ｽﾄﾛ-ｸ =  1e39  です"},
        {12, "1e39", 1, "質量 =  1e39  です"},
        {9, "-1e39", 1, "-1e39"},
        {8, "3e38", 1, "荷重 が 大きすぎて 計算 できません"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // A new sample for each case, so that none starts from a row changed by the case before.
        // The page text and one load are kept to show that a refusal recalculates nothing.
        menu(2);
        const std::string before = pq::textsJoined(Form1);
        const auto loads = fw::R_(15, 2);
        services().boxes.clear();
        services().answers.push_back(c.answer);
        row(c.row, c.text);
        ASSERT_FALSE(services().boxes.empty()) << c.row << " " << c.text;
        // The last box is the one compared, since an entry can raise a question before its
        // refusal.
        EXPECT_NE(services().boxes.back().prompt.find(c.message), std::string::npos)
            << c.row << ": " << services().boxes.back().prompt;
        EXPECT_EQ(pq::textsJoined(Form1), before) << c.row << " " << c.text;
        EXPECT_EQ(fw::R_(15, 2), loads);
        EXPECT_TRUE(ctl("cmdSentei").visible());
    }
}

}  // namespace
