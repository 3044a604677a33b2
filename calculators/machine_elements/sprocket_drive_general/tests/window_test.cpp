/*
 * Drives the main window as a user would, through menu entries, option clicks and typed rows, and
 * checks the texts drawn, the message boxes and the shared state. Most checks read Form1's display
 * list, so they depend on the exact wording and spacing of the page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fw/state.h"
#include "page_queries.h"
#include "pm/page.h"
#include "sprocket_drive_general.h"
#include "window_fixture.h"

namespace {

using namespace sprocket_drive_general;
using page_queries::hasText;
using page_queries::hasTextContaining;

class Window : public WindowFixture {
protected:
    Window() : WindowFixture(Form1) {}
    // A filled polygon on the page counts as the sketch, so nothing else that these tests draw may
    // use one.
    bool sketched() const { return !page_queries::drawn(Form1, pm::Primitive::Kind::FilledPolygon).empty(); }
};

TEST_F(Window, StartAsksForTheMethod) {
    EXPECT_EQ(guidance(1, 1)[0], "選定法 を 指定して下さい");
    click("optKuse", 2);
    EXPECT_EQ(focus(), &ctl("txtInp", 1));
}

TEST_F(Window, Sample1) {
    menu(2);
    EXPECT_TRUE(hasText(Form1, "ﾓｰﾀ 所要出力  35.9 (kw)"));
    EXPECT_TRUE(hasText(Form1, "ﾓｰﾀ 定格出力  37 (kw)"));
    EXPECT_TRUE(hasText(Form1, " 2 列  ﾁｪｰﾝ    多列係数 =  1.7"));
    EXPECT_TRUE(sketched());
    EXPECT_FALSE(hasTextContaining(Form1, "所要 負荷ﾄﾙｸ について"));
}

TEST_F(Window, Sample2WithTheCatalogNote) {
    menu(3);
    EXPECT_TRUE(hasText(Form1, "ﾓｰﾀ 定格出力  7.5 (kw)"));
    EXPECT_TRUE(hasText(Form1, "この条件で計算すると、ﾄﾙｸ =  392.2 (kgf*m) になり、"));
    EXPECT_TRUE(hasText(Form1, "所要動力 =  8.05 (kw)、定格出力 =  11 (kw) になります。"));
    EXPECT_TRUE(hasTextContaining(Form1, "(使用係数*速度係数*歯数係数) = 1730 です。"));
    // The one-strand table already has two rows, so no second strand count is tried.
    EXPECT_EQ(state.result.tables.size(), 1u);
}

// After 再入力 a calculation draws neither the sketch nor the note.
TEST_F(Window, NoSketchAfterAReset) {
    menu(3);
    menu(1);
    click("optKuse", 2);
    rows({"", "", "", "", ""});
    click("cmdCalc");
    // Shows that the calculation did run with blank rows; otherwise the missing sketch below would
    // prove nothing.
    EXPECT_EQ(fw::nCALC, 1);
    EXPECT_FALSE(sketched());
    EXPECT_FALSE(hasTextContaining(Form1, "所要 負荷ﾄﾙｸ について"));
}

// 5000 kgf m at 10 rpm: No. 240 stands in, its row red and explained.
TEST_F(Window, LargestChainStandingInIsMarked) {
    click("optKuse", 1);
    rows({"5000", "10", "1", "5000", "15"});
    click("cmdCalc");
    ASSERT_FALSE(state.result.tables.empty());
    EXPECT_FALSE(state.result.tables[0].rows[0].sufficient);
    EXPECT_TRUE(hasText(Form1, "赤: 許容張力 不足"));
    const pm::Primitive* no = page_queries::textNamed(Form1, " 240 ");
    ASSERT_NE(no, nullptr);
    // Colours hold red in the low byte, so this is pure red.
    EXPECT_EQ(no->colour, 0x0000FFu);
}

// Out-of-range values are asked only in sample mode; values not above 0
// are refused in either; the page stays as it was.
TEST_F(Window, BadInputByMode) {
    struct Case {
        int menuEntry;  // 2: sample mode 1, 1: mode 0
        int row;
        const char* text;
        const char* title;  // "" for no box
    };
    const Case cases[] = {
        {2, 2, "5000", "txtInp_KeyPress"}, {2, 4, "-1", "Sub Inp_NG"}, {1, 4, "1200", ""},
        {1, 4, "-1", "Sub Inp_NG"},        {1, 1, "-3", "Sub Inp_NG"},
    };
    for (const Case& c : cases) {
        // A sample entry calculates by itself. After a reset the method, the rows and the
        // calculation have to be supplied here.
        menu(c.menuEntry);
        if (c.menuEntry == 1) {
            click("optKuse", 1);
            rows({"", "", "", "", ""});
            click("cmdCalc");
        }
        // Taken before the entry, so that a refused value can be shown to add nothing to the page.
        const std::size_t drawn = Form1.displayList().size();
        services().boxes.clear();
        // Queued beforehand, since the box would be answered while row() runs. A case without a
        // box clears it again, or it would answer the next case's box.
        services().answers.push_back(2);  // Cancel a question
        row(c.row, c.text);
        const std::string title = c.title;
        if (title.empty()) {
            EXPECT_TRUE(services().boxes.empty()) << c.text;
            services().answers.clear();
        } else {
            ASSERT_EQ(services().boxes.size(), 1u) << c.text;
            EXPECT_EQ(services().boxes[0].title, title) << c.text;
            EXPECT_EQ(Form1.displayList().size(), drawn) << c.text;
        }
    }
}

}  // namespace
