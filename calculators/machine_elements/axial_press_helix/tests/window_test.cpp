/*
 * Drives the compression-spring window through menu choices, row entries and button clicks, then
 * checks the result table, the guidance, the messages and the primitives drawn on the page. The
 * window tests let the program calculate the rows; most of the lister tests write rows into fw::R_
 * themselves and call the listing functions directly. Both kinds share the global table and its
 * row count fw::Ri_MAX, which a listing may reorder or shorten. Tests that call listResults first
 * point fw::PubObj at Form1, where they look for the output.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "coil_springs/lister.h"
#include "coil_springs/window.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "program.h"
#include "svc/headless.h"
#include "window_fixture.h"

namespace {

using axial_press_helix::Form1;
using page_queries::Kind;

// Red sits in the low byte of a colour, so this is red and not blue.
constexpr pm::Colour kRed = 0x0000FF;

class PressWindow : public WindowFixture {
protected:
    PressWindow() : WindowFixture(Form1) {}

    std::vector<int> shownButtons() {
        std::vector<int> out;
        // Looks past the 30 rows a listing keeps, so a button left showing beyond them is reported
        // too.
        for (int i = 1; i <= 50; ++i)
            if (ctl("optUse", i).visible()) out.push_back(i);
        return out;
    }
    // The y of every red table cell (the red note excluded).
    std::vector<double> redCells() {
        std::vector<double> out;
        // The note is recognised by containing 0.35, so a red cell with that text would be left
        // out as well.
        for (const pm::Primitive& t : page_queries::drawn(Form1, Kind::Text))
            if (t.colour == kRed && t.text.find("0.35") == std::string::npos) out.push_back(t.y1);
        return out;
    }
    // Copies the column, so a snapshot taken before a click survives the reordering of fw::R_.
    std::vector<float> column(int j) {
        std::vector<float> out;
        for (int i = 1; i <= fw::Ri_MAX; ++i) out.push_back(fw::R_(i, j));
        return out;
    }
    void fillRows(int n) {
        for (int i = 1; i <= n; ++i) {
            for (int j = 1; j <= 15; ++j) fw::R_(i, j) = static_cast<float>(j);
            // Overrides the constant column 3 with falling values, 99 in row 1 and 65 in row 35,
            // so that sorting by it has to reverse the rows.
            fw::R_(i, 3) = static_cast<float>(100 - i);
        }
        fw::Ri_MAX = static_cast<int16_t>(n);
    }
};

TEST_F(PressWindow, SampleListsTheSecondPassByWireDiameter) {
    menu(2);
    EXPECT_EQ(fw::Ri_MAX, 21);
    std::vector<int> all;
    for (int i = 1; i <= 21; ++i) all.push_back(i);
    EXPECT_EQ(shownButtons(), all);
    const std::vector<float> d = column(3);
    EXPECT_TRUE(std::is_sorted(d.begin(), d.end()));
    EXPECT_EQ(guidance(1, 1)[0], "採用 を 指定して下さい");
    EXPECT_TRUE(prompts().empty());
}

TEST_F(PressWindow, OrderChangeListsTheSameRowsWithoutCalculating) {
    menu(2);
    const int passes = fw::nCALC;
    std::vector<float> before = column(13);
    click("optNarabi", 5);
    EXPECT_EQ(fw::nCALC, passes);
    const std::vector<float> P2 = column(1);
    EXPECT_TRUE(std::is_sorted(P2.begin(), P2.end()));
    std::vector<float> after = column(13);
    // A new order permutes the rows, so both snapshots are sorted to compare their contents and
    // not their sequence.
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(before, after);
}

TEST_F(PressWindow, OnlyTheLatestAdoptedRowIsRed) {
    menu(2);
    click("optUse", 3);
    click("optUse", 5);
    const std::vector<double> red = redCells();
    // One red text for each of the 15 columns; had row 3 stayed red there would be 30.
    ASSERT_EQ(red.size(), 15u);
    for (double y : red) EXPECT_NEAR(y, fw::Row_Y(5), 1.0);
    EXPECT_EQ(guidance(1, 1)[0], "変更ががなければ ﾒﾆｭ-ﾊﾞ- の 何れか を ｸﾘｯｸして下さい");
}

// Refused and cancelled entries after an adoption: the message, and the
// table with its red row as it was.
TEST_F(PressWindow, BadInputKeepsTheTableAndTheAdoption) {
    struct Case {
        int row;
        std::string text;
        int answer;  // to a confirmation
        std::string title;
    };
    const Case cases[] = {
        {2, "0", svc::kAnswerOk, "Sub Inp_NG"},             // zero stroke
        {1, "0", svc::kAnswerOk, "Sub Inp_NG"},             // zero force
        {1, "-3", svc::kAnswerOk, "Sub Inp_NG"},            // negative force
        {3, "0", svc::kAnswerOk, "Sub Inp_NG"},             // no outer diameter
        {4, "-1", svc::kAnswerOk, "Sub Inp_NG"},            // negative H2max
        {1, "0.5", svc::kAnswerCancel, "txtInp_KeyPress"},  // unusual force, cancelled
        {3, "500", svc::kAnswerCancel, "txtInp_KeyPress"},  // unusual diameter, cancelled
    };
    for (const Case& c : cases) {
        // Sample and adoption are repeated for each case, so no case depends on what the one
        // before left behind.
        menu(2);
        click("optUse", 4);
        const std::vector<float> rowsBefore = column(15);
        services().boxes.clear();
        // The answer is queued before the entry, because the box comes up while row() is being
        // handled.
        services().answers.push_back(c.answer);
        row(c.row, c.text);
        ASSERT_EQ(services().boxes.size(), 1u) << c.text;
        EXPECT_EQ(services().boxes[0].title, c.title) << c.text;
        // Compared unsorted, so the rows must keep their order as well as their values.
        EXPECT_EQ(column(15), rowsBefore) << c.text;
        EXPECT_EQ(redCells().size(), 15u) << c.text;
        services().answers.clear();
    }
}

TEST_F(PressWindow, TooSmallAStrokeListsNothingButSaysSo) {
    menu(2);
    services().boxes.clear();
    row(2, "0.0001");
    // Unlike the refused zero stroke, which leaves the old table standing, this tiny stroke ends
    // with an empty one.
    EXPECT_EQ(fw::Ri_MAX, 0);
    EXPECT_EQ(prompts(), std::vector<std::string>{"プリントする結果がありません"});
}

TEST_F(PressWindow, ANewForceRecalculatesAtOnce) {
    menu(2);
    row(1, "20");
    // Without this check the loop below would pass on an empty table.
    EXPECT_GT(fw::Ri_MAX, 0);
    for (int i = 1; i <= fw::Ri_MAX; ++i) EXPECT_GT(fw::R_(i, 1), 20);
}

TEST_F(PressWindow, ResetEmptiesTheBoxesAndAsksForTheEndCondition) {
    menu(2);
    menu(1);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(ctl("txtInp", i).text(), "");
    EXPECT_EQ(ctl("optZAI", 1).value(), 1);  // the buttons show as they were
    EXPECT_EQ(guidance(1, 1)[0], "支持状態 を 指定して下さい");
    EXPECT_EQ(fw::nCALC, 0);
    EXPECT_TRUE(shownButtons().empty());
}

TEST_F(PressWindow, SampleTwoStopsAtTheCalculateButton) {
    menu(3);
    EXPECT_TRUE(ctl("cmdCalc").visible());
    EXPECT_EQ(fw::Ri_MAX, 0);
    // The order is picked while the table is still empty; only the button click then fills it,
    // with as many rows as the first sample.
    click("optNarabi", 1);
    click("cmdCalc");
    EXPECT_EQ(fw::Ri_MAX, 21);
}

// ---- the lister ----

TEST_F(PressWindow, NothingToListGivesOnlyTheMessage) {
    fw::Ri_MAX = 0;
    // An unchanged count shows that the refusal neither draws on the page nor clears it.
    const std::size_t drawnBefore = Form1.displayList().size();
    EXPECT_FALSE(coil_springs::listTable());
    EXPECT_EQ(prompts(), std::vector<std::string>{"プリントする結果がありません"});
    EXPECT_EQ(Form1.displayList().size(), drawnBefore);
}

TEST_F(PressWindow, OneRowHasNoAdoptButtons) {
    fillRows(1);
    EXPECT_TRUE(coil_springs::listTable());
    EXPECT_FALSE(ctl("lblUse").visible());
    EXPECT_TRUE(shownButtons().empty());
}

TEST_F(PressWindow, MoreThan30RowsKeepTheFirst30InCalculationOrder) {
    // Column 3 runs from 99 down to 65. Cutting to 30 rows first keeps 99 to 70, which sorts to 70
    // in row 1 and 99 in row 30; sorting first would have kept 65 to 94.
    fillRows(35);
    fw::PubObj = &Form1;
    EXPECT_TRUE(coil_springs::listResults(coil_springs::compressionListing(nullptr), 3, true));
    EXPECT_EQ(fw::Ri_MAX, 30);
    EXPECT_EQ(fw::R_(1, 3), 70);  // calculation row 30, the thinnest kept
    EXPECT_EQ(fw::R_(30, 3), 99);
    EXPECT_EQ(shownButtons().size(), 30u);
}

TEST_F(PressWindow, RulesFollowTheOrder) {
    // Wire diameters 1, 1, 2, 2, 2, 3: rules above rows 3 and 6 by wire
    // diameter; above row 6 alone (every fifth) by force.
    fillRows(6);
    const float d[] = {1, 1, 2, 2, 2, 3};
    for (int i = 1; i <= 6; ++i) fw::R_(i, 3) = d[i - 1];
    fw::PubObj = &Form1;
    // Lists the rows that have a rule above them: a horizontal line longer than 100 lying between
    // the previous row's y and the row's own. The break counts a row once even if several lines
    // match.
    auto rulesAbove = [](const coil_springs::Listing& listing, int key) {
        coil_springs::listResults(listing, key, false);
        std::vector<int> rows;
        for (int i = 2; i <= 6; ++i)
            for (const pm::Primitive& l : page_queries::drawn(Form1, Kind::Line))
                if (l.y1 == l.y2 && l.y1 > fw::Row_Y(i - 1) + 1 && l.y1 <= fw::Row_Y(i) + 0.01 && l.x2 - l.x1 > 100) {
                    rows.push_back(i);
                    break;
                }
        return rows;
    };
    // The callback clears the page; the second listing expects a rule above row 6 alone, so the
    // one drawn above row 3 by the first must be gone.
    const coil_springs::Listing listing = coil_springs::compressionListing([] { Form1.cls(); });
    EXPECT_EQ(rulesAbove(listing, 3), (std::vector<int>{3, 6}));
    EXPECT_EQ(rulesAbove(listing, 1), (std::vector<int>{6}));
}

TEST_F(PressWindow, ShortColumnSetPrintsSevenColumnsWithHalfRowGaps) {
    fillRows(7);
    for (int i = 1; i <= 7; ++i) {
        // Columns 5 and 15 supply Dc and Hf, so the ratio column must print 50 / 20 = 2.5.
        fw::R_(i, 5) = 20;
        fw::R_(i, 15) = 50;
    }
    fw::PubObj = &Form1;
    EXPECT_TRUE(coil_springs::listResults(coil_springs::compressionShortListing(nullptr), 0, false));
    for (const char* head : {"d", "Dc", "N", "H2", "H1", "Hf", "Hf/Dc"})
        EXPECT_TRUE(page_queries::hasText(Form1, head)) << head;
    EXPECT_NEAR(fw::Col_X(1), 30, 0.1);
    EXPECT_TRUE(page_queries::hasTextContaining(Form1, "2.5"));  // Hf / Dc
    // The plain pitch is taken inside the first group of five; the step from row 5 to row 6 adds
    // half of it.
    const double pitch = fw::Row_Y(5) - fw::Row_Y(4);
    EXPECT_NEAR(fw::Row_Y(6) - fw::Row_Y(5), 1.5 * pitch, 0.01);
    EXPECT_FALSE(ctl("lblUse").visible());
}

}  // namespace
