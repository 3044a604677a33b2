/*
 * Drives the main window as a user would, through clicks, typed rows and menu entries, and checks
 * what it then shows: guidance text, focus, drawn text, message boxes and the details button. Many
 * tests start from menu(2), the horizontal sample, and then change one thing. The window, state
 * and fw::nCALC are shared globals, so the loops run the sample again before each case and compare
 * the calculation count with one taken beforehand. services() records the boxes shown and supplies
 * the answers, so an answer must be queued before the row that raises the question.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "feed_spindle_transfer.h"
#include "fw/form2.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "page_queries.h"
#include "pm/text_metrics.h"
#include "svc/headless.h"
#include "window_fixture.h"

namespace {

using feed_spindle_transfer::Form1;
using feed_spindle_transfer::state;
namespace pq = page_queries;

class MainWindow : public WindowFixture {
protected:
    MainWindow() : WindowFixture(Form1) {}
    std::string focusName() {
        // With nothing focused the result is an empty string, so a comparison fails instead of
        // dereferencing null.
        pm::Control* f = focus();
        return f ? f->name() + "(" + std::to_string(f->index()) + ")" : "";
    }
    // Horizontal, fixed-supported, shocks, factor 2.5: the boxes come next.
    void chooseOptions() {
        click("optTyp", 1);
        click("optSiji", 2);
        click("optEf", 3);
        click("optEf", 15);
    }
    bool listed(const char* screw) { return pq::hasTextContaining(Form1, screw); }
};

TEST_F(MainWindow, AsksForEachChoiceThenForTheBoxesInOrder) {
    EXPECT_EQ(guidance(1, 1)[0], "搬送 タイプ を 指定して下さい");
    click("optTyp", 2);
    EXPECT_EQ(guidance(1, 1)[0], "支持方法 を 指定して下さい");
    click("optSiji", 1);
    EXPECT_EQ(guidance(1, 1)[0], "使用条件 を 指定して下さい");
    // optEf serves two steps: index 2 picks a condition and opens the factor frame of the same
    // number, while index 8 further down picks a factor, 1.4.
    click("optEf", 2);
    EXPECT_TRUE(ctl("fraEf", 2).visible());
    EXPECT_FALSE(ctl("fraEf", 1).visible());
    EXPECT_EQ(guidance(1, 1)[0], "荷重係数 を 指定して下さい");
    click("optEf", 8);
    EXPECT_FLOAT_EQ(state.Kf, 1.4f);
    EXPECT_EQ(focusName(), "txtInp(1)");
    EXPECT_EQ(guidance(1, 1)[0], "ﾃ-ﾌﾞﾙ 質量 を 入力して下さい");
    // Rows with a default say so; the masses do not.
    EXPECT_EQ(guidance(3, 3)[0], "");
    for (int i = 1; i <= 4; ++i) row(i, "1");
    EXPECT_NE(guidance(3, 3)[0].find(" .15 "), std::string::npos) << guidance(3, 3)[0];
    // In guidance mode an empty entry takes the row's default. The box text is padded, so the
    // expected string keeps its leading spaces.
    row(5, "");
    EXPECT_EQ(ctl("txtInp", 5).text(), "       0.15");
}

TEST_F(MainWindow, SampleListsTheMakersScrewsAndTheDetailsWindowItsTorques) {
    menu(2);
    for (const char* screw : {"3232-3.6", "3624-5.6", "3636-3.6"}) EXPECT_TRUE(listed(screw)) << screw;
    EXPECT_TRUE(pq::hasTextContaining(Form1, "42400"));
    // 42400 N is the buckling load of the first screw, fixed-supported; 84800 N would be the same
    // shaft taken as fixed-fixed.
    EXPECT_FALSE(pq::hasTextContaining(Form1, "84800"));
    EXPECT_TRUE(ctl("cmdShousai").visible());
    EXPECT_EQ(guidance(2, 2)[0], "詳細ﾃﾞ-ﾀを表示したい時は 詳細 表示 を ｸﾘｯｸして下さい");
    // Kept to show at the end that opening, printing and closing the details window draws nothing
    // more on the main page.
    const std::size_t drawnOnForm1 = Form1.displayList().size();

    click("cmdShousai");
    pm::Page& details = fw::Form2;
    EXPECT_EQ(fw::PubObj, &details);
    EXPECT_EQ(details.caption(), fw::Pro_Name + "        " + fw::Pro_Date + "        R.Kasumi");
    EXPECT_TRUE(ctl(details, "lblForm2").visible());
    EXPECT_TRUE(ctl(details, "cmdPause").visible());
    for (const char* screw : {"3232-3.6", "3624-5.6", "3636-3.6"})
        EXPECT_TRUE(pq::hasTextContaining(details, screw)) << screw;
    EXPECT_TRUE(pq::hasTextContaining(details, "停止時間"));
    // The stop time: half a cycle is 60 / (2 * 8) = 3.75 s and a trip takes 0.15 + 0.85 + 0.15 =
    // 1.15 s, which leaves 2.6 s.
    EXPECT_TRUE(pq::hasTextContaining(details, "2.6"));
    EXPECT_TRUE(pq::hasTextContaining(details, "摩擦ﾄﾙｸ"));
    EXPECT_TRUE(pq::hasTextContaining(details, ".13"));

    // Printing leaves the name label off the paper and shows it again.
    click(details, "mnu_Form2", 2);
    ASSERT_FALSE(services().printed.empty());
    EXPECT_TRUE(ctl(details, "lblForm2").visible());

    click(details, "mnu_Form2", 1);
    EXPECT_FALSE(details.loaded());
    EXPECT_EQ(fw::PubObj, &Form1);
    EXPECT_EQ(Form1.displayList().size(), drawnOnForm1);
}

TEST_F(MainWindow, VerticalDetailsListTheDoubleStopAndTheHoldingTorque) {
    menu(3);
    for (const char* screw : {"2010-2.6", "2510-5.3", "3210-2.6"}) EXPECT_TRUE(listed(screw)) << screw;
    click("cmdShousai");
    pm::Page& details = fw::Form2;
    // Both stops of a return trip together: 60 / (2 * 5) - 2.2 = 3.8 s each, so 7.6 s.
    EXPECT_TRUE(pq::hasTextContaining(details, "7.6"));
    // 412 * 10 / 5.652 / 1000 going down at constant speed, and at rest.
    // Both rows of all three screws.
    EXPECT_EQ(pq::textCount(details, " .73 "), 6);
    EXPECT_TRUE(pq::hasTextContaining(details, "停止時 所要ﾄﾙｸ"));
}

TEST_F(MainWindow, ANewConditionClearsThePageAndTheFactor) {
    menu(2);
    ASSERT_TRUE(listed("3232-3.6"));
    click("optEf", 1);
    EXPECT_FALSE(listed("3232-3.6"));
    // The sample's factor 2.5 belonged to the old condition and must not carry over, so a factor
    // is asked for again.
    EXPECT_FLOAT_EQ(state.Kf, 0);
    EXPECT_FALSE(ctl("cmdShousai").visible());
    EXPECT_TRUE(ctl("fraEf", 1).visible());
    EXPECT_FALSE(ctl("fraEf", 3).visible());
    EXPECT_EQ(guidance(1, 1)[0], "荷重係数 を 指定して下さい");
    // A factor again recalculates at once.
    click("optEf", 4);
    EXPECT_TRUE(listed("3232-3.6"));
}

// Bad input: refused or asked, never taken silently, the page kept.
TEST_F(MainWindow, BadInputIsRefusedOrAsked) {
    struct Case {
        int row;
        const char* text;
        int answer;         // to an OK/Cancel question
        const char* title;  // of the box shown; "" none
        bool taken;         // the calculation ran again with it
    };
    // Inp_NG refuses outright and needs no answer; txtInp_KeyPress asks, and 1 accepts the value
    // while 2 rejects it. 1e39 is beyond the range of a single. The last row retypes the sample's
    // own value and must pass without a box.
    const Case cases[] = {
        {1, "0", 0, "Inp_NG", false},
        {3, "-5", 0, "Inp_NG", false},
        {4, "", 0, "Inp_NG", false},  // no default without guidance mode: 0
        {9, "0", 2, "txtInp_KeyPress", false},
        {10, "-0.1", 1, "txtInp_KeyPress", true},
        {12, "50", 2, "txtInp_KeyPress", false},
        {13, "1e39", 0, "Inp_NG", false},
        {7, "8", 0, "", true},
    };
    for (const Case& k : cases) {
        menu(2);
        // Drops whatever the sample run showed, so the count below covers this row's entry alone.
        services().boxes.clear();
        if (k.answer) services().answers.push_back(k.answer);
        const int before = fw::nCALC;
        row(k.row, k.text);
        if (*k.title) {
            ASSERT_EQ(services().boxes.size(), 1u) << k.row << " " << k.text;
            EXPECT_NE(services().boxes[0].title.find(k.title), std::string::npos) << services().boxes[0].title;
        } else {
            EXPECT_TRUE(services().boxes.empty()) << k.row;
        }
        EXPECT_EQ(fw::nCALC > before, k.taken) << k.row << " " << k.text;
        EXPECT_TRUE(listed("3232-3.6")) << k.row << " " << k.text;
        if (!k.taken) {
            EXPECT_EQ(focusName(), "txtInp(" + std::to_string(k.row) + ")");
        }
    }
}

// A duty that cannot run is told, lists no screw and offers no details.
TEST_F(MainWindow, ADutyThatCannotRunListsNothing) {
    // Each value breaks one limit of the sample. A stroke of 100 mm is shorter than the two 75 mm
    // ramps; 30 return trips a minute leave 1 s for a trip that takes 1.15 s.
    const std::pair<int, const char*> cases[] = {{3, "100"}, {7, "30"}};
    for (const auto& [rowNo, text] : cases) {
        menu(2);
        services().boxes.clear();
        services().answers.push_back(1);
        row(rowNo, text);
        ASSERT_FALSE(services().boxes.empty()) << rowNo;
        // Only the last box is checked, so an earlier question about the typed value does not
        // upset the test.
        EXPECT_EQ(services().boxes.back().title, "Private Sub Calc");
        EXPECT_FALSE(listed("3232-3.6"));
        EXPECT_FALSE(pq::hasTextContaining(Form1, "呼び番号"));
        EXPECT_FALSE(ctl("cmdShousai").visible());
        EXPECT_FALSE(state.calculated);
    }
}

// A refused value left in its box is refused again when another row is
// entered: nothing is calculated from it.
TEST_F(MainWindow, ARefusedValueIsNotCalculatedFrom) {
    menu(2);
    const int calculations = fw::nCALC;
    row(15, "-5");
    // Forgets the first refusal, so the single box found below must come from entering row 16,
    // which is itself valid.
    services().boxes.clear();
    row(16, "0.02");
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].title, "Sub Inp_NG");
    EXPECT_EQ(focusName(), "txtInp(15)");
    EXPECT_EQ(fw::nCALC, calculations);
}

// Masses no screw carries: the titles stand alone, framed: each ends left
// of the table's right rule.
TEST_F(MainWindow, TitlesWithoutAScrewStayInsideTheirFrame) {
    menu(2);
    row(1, "99999");
    row(2, "99999");
    ASSERT_TRUE(state.candidates.empty());
    const double right = fw::Col_X(1);
    int titles = 0;
    for (const pm::Primitive& t : pq::drawn(Form1, pq::Kind::Text)) {
        // Keeps only texts that start between x = 95 and the right rule; the rest of the page is
        // not part of this check.
        if (t.x1 < 95 || t.x1 > right) continue;
        ++titles;
        EXPECT_LE(t.x1 + pm::textWidth(t.text, t.font.size), right) << t.text;
    }
    // Guards against an empty pass: if the filter matched nothing, the width checks above would
    // never run.
    EXPECT_GE(titles, 31);
}

TEST_F(MainWindow, PrintingBeforeACalculationKeepsTheDetailsButtonHidden) {
    // Printed once with the button hidden and once with it shown, since code that always showed it
    // afterwards would pass the second half alone.
    menu(5);
    EXPECT_FALSE(ctl("cmdShousai").visible());
    menu(2);
    menu(5);
    EXPECT_TRUE(ctl("cmdShousai").visible());
}

TEST_F(MainWindow, UnknownGuideKeyIsReported) {
    // A key without a guide text must raise a box that quotes it, so a mistyped key is noticed.
    feed_spindle_transfer::Sousa("Nothing");
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].title, "Private Sub Sousa");
    EXPECT_EQ(services().boxes[0].prompt, "Nothing の 文字が ない");
}

}  // namespace
