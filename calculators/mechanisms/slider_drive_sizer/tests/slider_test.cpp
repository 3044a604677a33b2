/*
 * Drives the main window as a user would, through menu items, options, typed rows and buttons, and
 * checks the page texts, the stored values and the recorded message boxes. Two ways lead to a
 * result: a sample menu item, or a direction followed by the six rows and the calculate button.
 * Once a result has been shown, a retyped row or a new direction calculates again without the
 * button. State lives in globals such as Accepted, Row_Count and Houkou, so tests that loop over
 * cases reset the page each time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crank_tables/crank.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "graphs/graph_pages.h"
#include "page_queries.h"
#include "slider_drive_sizer.h"
#include "window_fixture.h"

namespace {

using namespace slider_drive_sizer;
using page_queries::hasText;
using page_queries::hasTextContaining;

// Menu numbers count from 1 in the order of the command list in menu.cpp, and must follow it if
// entries move.
constexpr int kSampleHorizontal = 2, kSampleVertical = 3, kReInput = 1;

class Window : public WindowFixture {
protected:
    Window() : WindowFixture(Form1) {}

    bool shown(std::string_view name) { return ctl(name).visible(); }
    // Retypes row i after a calculation (the box holds its value).
    void retype(int i, const std::string& text) { row(i, text); }
    // The rows of a fresh page with a direction chosen: each typed text.
    void fill(int direction, const std::vector<std::string>& texts) {
        // The reset clears direction and rows, so it precedes both; an empty text then takes that
        // row's default.
        menu(kReInput);
        click("optHoukou", direction);
        rows(texts);
    }
};

TEST_F(Window, StartsAskingForTheDirection) {
    EXPECT_EQ(fw::nInp, 6);
    EXPECT_EQ(Houkou, -1);
    EXPECT_EQ(guidance(1, 1), std::vector<std::string>{"移動方向 を 指定して下さい"});
    EXPECT_FALSE(shown("cmdCalc"));
    EXPECT_FALSE(shown("fraGraph"));
    EXPECT_EQ(fw::Inp_Def(4), 2.5f);
}

TEST_F(Window, HorizontalSample) {
    menu(kSampleHorizontal);
    EXPECT_EQ(Houkou, 0);
    // One row a degree with both ends counted, 0 to 360, gives 361.
    EXPECT_EQ(Row_Count, 361);
    // The default stroke of 2000 makes the crank radius 1000, and the default ratio of 2.5 makes
    // the rod 2500.
    EXPECT_TRUE(hasText(Form1, "ｺﾝﾛｯﾄﾞ長さ(mm) =  2500"));
    EXPECT_TRUE(hasText(Form1, "所要 ﾓ-ﾀ ﾊﾟﾜ- = 所要動力max / 1.5 =  3.52 (kw)"));
    EXPECT_TRUE(hasText(Form1, "ﾓ-ﾀ 定格 ﾊﾟﾜ- =  3.7 (kw) で OK"));
    EXPECT_FALSE(hasTextContaining(Form1, "ﾜ-ｸの質量に対する"));
    EXPECT_TRUE(shown("fraGraph"));
    // Printed every 15 degrees, 24 steps plus the starting row make 25.
    EXPECT_EQ(fw::nCALC, 1);
    // The table: 25 rows, 0 to 360 degrees.
    EXPECT_EQ(fw::O_(25, 1), 360);
    EXPECT_TRUE(prompts().empty());
}

TEST_F(Window, VerticalSample) {
    menu(kSampleVertical);
    EXPECT_EQ(Houkou, 90);
    EXPECT_EQ(ctl("txtInp", 2).text(), fw::Str_Keta8(1000));
    EXPECT_EQ(ctl("txtInp", 3).text(), fw::Str_Keta8(4));
    // Lifting the default 1000 kg takes 1000 x 9.81 = 9810 N, a line that only the vertical guide
    // shows.
    EXPECT_TRUE(hasText(Form1, "ﾜ-ｸの質量に対する 所要力(N) =  9810"));
    EXPECT_TRUE(hasText(Form1, "所要 ﾓ-ﾀ ﾊﾟﾜ- = 所要動力max / 1.5 =  3.08 (kw)"));
    EXPECT_TRUE(hasText(Form1, "ﾓ-ﾀ 定格 ﾊﾟﾜ- =  3.7 (kw) で OK"));
}

TEST_F(Window, RefusedCalculationShowsNoEarlierResult) {
    menu(kSampleHorizontal);
    retype(3, "40");
    // The message gives the whole cycle, twice the one-way time of 40 s.
    ASSERT_EQ(prompts(), std::vector<std::string>{"Tc =  80"});
    EXPECT_EQ(services().boxes[0].title, "Sub Crank");
    EXPECT_EQ(Row_Count, 0);
    EXPECT_FALSE(hasTextContaining(Form1, "ｺﾝﾛｯﾄﾞ長さ"));
    EXPECT_FALSE(hasTextContaining(Form1, "ﾓ-ﾀ"));
    EXPECT_FALSE(hasText(Form1, "所要動力"));
    EXPECT_FALSE(shown("fraGraph"));
    EXPECT_TRUE(hasText(Form1, "ｸﾗﾝｸ角"));  // the sketches stay
    // A good value calculates again at once.
    retype(3, "2");
    EXPECT_TRUE(hasText(Form1, "ﾓ-ﾀ 定格 ﾊﾟﾜ- =  3.7 (kw) で OK"));
    EXPECT_TRUE(shown("fraGraph"));
}

// One row's reply to a typed value.
struct Entry {
    int row;
    const char* typed;
    const char* shownAs;  // the box afterwards
    const char* box;      // the message, "" for none
    bool stored;
};

// Each case types one value into a fresh page. A text in box is the expected message; an empty one
// means silence if the value is stored, and the framework's own negative-value message if it is
// not. Questions ending in "OK ?" count as stored, because a confirmation with no queued answer is
// accepted.
TEST_F(Window, RowChecks) {
    // clang-format off
    const Entry cases[] = {
        {1, "0",    "    1000",   "", true},  // 0 takes the default
        {1, "abc",  "    1000",   "", true},
        {2, "",     "    2000",   "", true},
        {4, "",     "       2.5", "", true},
        {4, "1.2",  "       1.2", "ｺﾝﾛｯﾄﾞL / ｸﾗﾝｸR は 1.5以上にして下さい\r\r適正値を入力して下さい", false},
        {4, "-3",   "      -3",   "", false},
        {4, "12",   "      12",   " ｺﾝﾛｯﾄﾞL / ｸﾗﾝｸR = 12 でも  OK ?", true},
        {5, "0",    "       0.15", "", true},
        {5, "-0.1", "      -0.1", "", false},
        {5, "1.5",  "       1.5", " 摩擦係数 = 1.5 でも  OK ?", true},
        {6, "90",   "      90",   "駆動部効率は % 単位ではありません\r\r適正値を入力して下さい", false},
        {6, "-0.5", "      -0.5", "", true},  // refused by the calculation instead
        {1, "0.5",  "       0.5", " ﾜ-ｸ 質量 = .5 でも  OK ?", true},
    };
    // clang-format on
    for (const Entry& c : cases) {
        menu(kReInput);
        click("optHoukou", 1);
        // Drops messages left from the setup, so that the counts below belong to the typed row
        // alone.
        services().boxes.clear();
        // Zeroed so that a nonzero field afterwards proves the row was stored; this works because
        // no stored case ends up as 0.
        Accepted = {};
        row(c.row, c.typed);
        EXPECT_EQ(ctl("txtInp", c.row).text(), c.shownAs) << c.row << " " << c.typed;
        const std::vector<std::string> p = prompts();
        if (*c.box) {
            ASSERT_EQ(p.size(), 1u) << c.row << " " << c.typed;
            EXPECT_EQ(p[0], c.box) << c.row << " " << c.typed;
        } else if (!c.stored) {
            // A negative value: the framework names the row.
            ASSERT_EQ(p.size(), 1u) << c.row << " " << c.typed;
            EXPECT_EQ(services().boxes[0].title, "Sub Inp_NG");
        } else {
            EXPECT_TRUE(p.empty()) << c.row << " " << c.typed;
        }
        // The leading 0 lets the row number, which starts at 1, serve as the index.
        const float values[] = {
            0, Accepted.mass, Accepted.stroke, Accepted.time, Accepted.ratio, Accepted.friction, Accepted.efficiency};
        EXPECT_EQ(values[c.row] != 0, c.stored) << c.row << " " << c.typed;
        // A refused value keeps the focus in its box.
        if (!c.stored) {
            EXPECT_EQ(focus(), &ctl("txtInp", c.row)) << c.row << " " << c.typed;
        }
    }
}

TEST_F(Window, CancelledConfirmationKeepsTheRow) {
    menu(kReInput);
    click("optHoukou", 1);
    // Queued before typing, since the question is answered while the row is being checked.
    services().answers.push_back(svc::kAnswerCancel);
    row(1, "0.5");
    EXPECT_EQ(Accepted.mass, 0);
    EXPECT_EQ(focus(), &ctl("txtInp", 1));
}

// Values the rows take but the calculation refuses: its message, and no
// result on the page.
TEST_F(Window, CalculationLimits) {
    // Each case spoils one row and leaves the others at their defaults. A mass of -5 passes its
    // row check, unlike a negative ratio or friction, so only the calculation can stop it.
    struct Case {
        std::vector<std::string> rows;
        const char* message;
    };
    const Case cases[] = {
        {{"", "6000", "", "", "", ""}, "St =  6000"},
        {{"", "", "", "", "", "-0.5"}, "駆動部 効率 = -.5"},
        {{"-5", "", "", "", "", ""}, "行き 負荷 質量 = -5   帰り 負荷 質量 = -5"},
        {{"", "", "", "25", "", ""}, "eLR =  25"},
    };
    for (const Case& c : cases) {
        fill(1, c.rows);
        ASSERT_TRUE(shown("cmdCalc")) << c.message;
        // A ratio of 25 may already have raised a question at its row; clearing here keeps only
        // what the calculation says.
        services().boxes.clear();
        click("cmdCalc");
        const std::vector<std::string> p = prompts();
        ASSERT_FALSE(p.empty()) << c.message;
        // The last message is compared, as the calculation may show others before it.
        EXPECT_EQ(p.back(), c.message);
        EXPECT_EQ(Row_Count, 0) << c.message;
        EXPECT_FALSE(hasTextContaining(Form1, "ﾓ-ﾀ")) << c.message;
        EXPECT_FALSE(shown("fraGraph")) << c.message;
    }
}

TEST_F(Window, RowsInShowCalculateThenRecalculateAtOnce) {
    fill(2, {"", "", "", "", "", ""});
    EXPECT_TRUE(shown("cmdCalc"));
    EXPECT_EQ(guidance(1, 1), std::vector<std::string>{"変更がなければ 計算 を ｸﾘｯｸして下さい"});
    click("cmdCalc");
    EXPECT_FALSE(shown("cmdCalc"));
    EXPECT_TRUE(hasTextContaining(Form1, "ﾜ-ｸの質量に対する"));
    // Another direction hides the graph choice and calculates again.
    click("optHoukou", 1);
    // The button made the first calculation and the new direction the second, with no further
    // click.
    EXPECT_EQ(fw::nCALC, 2);
    EXPECT_FALSE(hasTextContaining(Form1, "ﾜ-ｸの質量に対する"));
    EXPECT_TRUE(shown("fraGraph"));
}

TEST_F(Window, GraphPages) {
    menu(kSampleVertical);
    click("optGraph", 2);
    EXPECT_EQ(fw::PubObj, &graphs::Form_Graph);
    for (const char* label : {"合計", "摩擦", "加速", "ワ－ク質量", "所要動力 (kw)"})
        EXPECT_TRUE(hasTextContaining(graphs::Form_Graph, label)) << label;
    // The option is free again for the next choice.
    EXPECT_EQ(ctl("optGraph", 2).value(), 0);
    // Leaving the graph window must make Form1 the current page again before another graph is
    // chosen.
    click(graphs::Form_Graph, "mnu_graph_frm", 1);
    EXPECT_EQ(fw::PubObj, &Form1);
    click("optGraph", 1);
    EXPECT_TRUE(hasTextContaining(graphs::Form_Graph, "ワ－ク所要力 (N)"));
    // Both graphs share one window, so the total curve's label from page 2 must be gone once page
    // 1 is drawn.
    EXPECT_FALSE(hasTextContaining(graphs::Form_Graph, "合計"));
}

}  // namespace
