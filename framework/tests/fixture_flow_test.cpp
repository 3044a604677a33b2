// The fixture's main window driven as a user drives it.
#include <string>

#include "fixture_page.h"
#include "fw/control_names.h"
#include "fw/ctl.h"
#include "fw/state.h"
#include "main_window_support.h"
#include "page_queries.h"
#include "pm/user_input.h"

namespace {

// Shows the fixture's window on top of the base set-up for each test. form1 dereferences the
// lookup directly, so a test may name only controls that exist on the form.
class FixtureFlow : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        fixture::Form1.show();
    }
    pm::Control& form1(std::string_view name, int index = -1) { return *fixture::Form1.find(name, index); }
    bool drewText(const std::string& text) const { return page_queries::hasText(fixture::Form1, text); }
};

// Walks one full round: typed input, a default taken by Enter on an empty box, calculation, and
// the reset for new input. The steps build on each other, so their order matters.
TEST_F(FixtureFlow, InputsThenCalculate) {
    EXPECT_TRUE(form1(fw::names::fraRef).visible());
    EXPECT_EQ(form1(fw::names::lblRef).text(), "荷重 : 部材に掛かる力\r\r長さ : 支点間の距離");
    pm::user::type(form1(fw::names::txtInp, 1), "250");
    pm::user::key(form1(fw::names::txtInp, 1), pm::kKeyEnter);
    // Enter rewrites the number right-aligned to eight characters: five blanks and three digits.
    EXPECT_EQ(form1(fw::names::txtInp, 1).text(), "     250");
    EXPECT_EQ(fixture::Form1.focus(), &form1(fw::names::txtInp, 2));
    // The highlight follows the focus: the box entered is coloured and the one left turns white
    // again.
    EXPECT_EQ(form1(fw::names::txtInp, 2).backColor(), 0xFFFFC0u);
    EXPECT_EQ(form1(fw::names::txtInp, 1).backColor(), 0xFFFFFFu);
    pm::user::key(form1(fw::names::txtInp, 2), pm::kKeyEnter);  // empty: the default
    EXPECT_EQ(form1(fw::names::txtInp, 2).text(), "     500");
    pm::user::key(form1(fw::names::txtInp, 3), pm::kKeyEnter);
    EXPECT_TRUE(form1(fw::names::cmdCalc).visible());
    pm::user::click(form1(fw::names::cmdCalc));
    EXPECT_EQ(fw::nCALC, 1);
    EXPECT_TRUE(drewText("荷重 P = 250 kgf"));
    // 31250 is 250 * 500 / 4, so the default accepted in box 2 entered the result along with the
    // typed 250.
    EXPECT_TRUE(drewText("= 31250 kgf・mm"));
    EXPECT_EQ(form1(fw::names::lblSousa, 1).text(), " 計算 終了");
    // Re-input: a clean page and the first guidance again.
    pm::user::click(form1(fw::names::mnuMenu, 1));
    EXPECT_TRUE(fixture::Form1.displayList().empty());
    EXPECT_FALSE(form1(fw::names::cmdCalc).visible());
    EXPECT_EQ(form1(fw::names::lblSousa, 1).text(), " 荷重 を 入力して下さい");
    EXPECT_EQ(form1(fw::names::txtInp, 1).text(), "");
    EXPECT_EQ(fixture::Form1.focus(), &form1(fw::names::txtInp, 1));
}

// Clicks menu entries in turn. Entry 0 is clicked twice to show that it toggles the mode and its
// label both ways.
TEST_F(FixtureFlow, MenuEntries) {
    pm::user::click(form1(fw::names::mnuMenu, 0));
    EXPECT_EQ(fw::AN_Mode, -1);
    EXPECT_TRUE(form1(fw::names::lblAN).visible());
    pm::user::click(form1(fw::names::mnuMenu, 0));
    EXPECT_EQ(fw::AN_Mode, 0);
    EXPECT_FALSE(form1(fw::names::lblAN).visible());
    pm::user::click(form1(fw::names::mnuMenu, 2));
    EXPECT_EQ(form1(fw::names::txtInp, 1).text(), "    2500");
    pm::user::click(form1(fw::names::mnuMenu, 4));
    // An ASSERT, since the next line reads element 0 and must not run on an empty list.
    ASSERT_EQ(services->printed.size(), 1u);
    EXPECT_EQ(services->printed[0].pageName, "Form1");
    // Comes last because this entry ends the program, which the test services signal by throwing.
    EXPECT_THROW(pm::user::click(form1(fw::names::mnuMenu, 5)), svc::ProgramEnded);
}

}  // namespace
