/*
 * Checks the page Form_Graph: its layout after loading, the pause button, the menu and the way
 * back to the main window. Form_Graph and the state in fw are globals, so SetUp makes the test
 * page the main form and the graph page PubObj before showing it. The tests then act as a user
 * would, through clicks and the close box, and look at the controls and the fw state.
 */
#include <string>

#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/state.h"
#include "graph_test_support.h"
#include "graphs/graph_pages.h"
#include "pm/user_input.h"

namespace {

using graphs::Form_Graph;

class FormGraphTest : public GraphTest {
protected:
    void SetUp() override {
        GraphTest::SetUp();
        fw::MainForm = &page;
        page.show();
        fw::PubObj = &Form_Graph;  // the calculator makes it current first
        Form_Graph.show();
    }
    // Index -1 is for a control that is not one of an array.
    pm::Control& ctl(std::string_view name, int index = -1) {
        pm::Control* c = Form_Graph.find(name, index);
        EXPECT_NE(c, nullptr) << name << "(" << index << ")";
        return *c;
    }
    // Entries by index: 0 guidance label, 1 back, 2 print, 3 end of the program.
    void menu(int i) { pm::user::click(ctl(fw::names::mnu_graph_frm, i)); }
};

TEST_F(FormGraphTest, LoadLaysOutThePage) {
    EXPECT_EQ(Form_Graph.caption(), "Graph");
    EXPECT_TRUE(Form_Graph.maximised());
    EXPECT_EQ(ctl(fw::names::lblPause).text(), "10(sec) 間隔 で 処理中");
    EXPECT_FALSE(ctl(fw::names::lblPause).visible());
    EXPECT_DOUBLE_EQ(ctl(fw::names::txtEsc).left(), 204);
    for (int i = 0; i <= 9; ++i) EXPECT_FALSE(ctl(fw::names::lblSousa, i).visible());
    EXPECT_TRUE(ctl(fw::names::cmdPause).visible());
    EXPECT_TRUE(ctl(fw::names::fraWait).visible());
    EXPECT_EQ(ctl(fw::names::optWait, 2).value(), 1);
    struct Cell {
        int index;
        double left, top;
    };
    // Cell 0 is the heading; below it come 30 rows a column, 4.233 mm apart, in columns 10 mm
    // apart. Cell 30 lies at 44.45 + 30 * 4.233 = 171.44.
    const Cell cells[] = {{0, 206, 44.45},   {1, 206, 48.683},  {30, 206, 171.44},
                          {31, 216, 48.683}, {61, 226, 48.683}, {120, 236, 171.44}};
    for (const Cell& c : cells) {
        EXPECT_DOUBLE_EQ(ctl(fw::names::lblOOF, c.index).left(), c.left) << c.index;
        EXPECT_NEAR(ctl(fw::names::lblOOF, c.index).top(), c.top, 1e-4) << c.index;
    }
    EXPECT_EQ(ctl(fw::names::lblOOF, 0).foreColor(), fw::Color_N(3));
    // The top of the lowest row.
    EXPECT_FLOAT_EQ(fw::Y_Pub, 171.44f);
}

// The load leaves PubObj to the calculator.
TEST_F(FormGraphTest, LoadDoesNotTakeThePage) {
    Form_Graph.unload();
    fw::PubObj = &page;
    Form_Graph.show();
    EXPECT_EQ(fw::PubObj, &page);
}

TEST_F(FormGraphTest, PauseButtonAndMenu) {
    pm::user::click(ctl(fw::names::cmdPause));
    EXPECT_EQ(fw::Pause_On, 1);
    pm::user::click(ctl(fw::names::cmdPause));
    EXPECT_EQ(fw::Pause_On, 0);
    menu(0);
    EXPECT_TRUE(ctl(fw::names::lblAN).visible());
    menu(0);
    menu(2);
    ASSERT_EQ(services->printed.size(), 1u);
    EXPECT_EQ(services->printed[0].pageName, "Form_Graph");
    menu(1);
    EXPECT_FALSE(Form_Graph.loaded());
    EXPECT_EQ(fw::PubObj, &page);
    // Entry 1 unloaded the page, so it is shown again before entry 3 is clicked.
    EXPECT_THROW(({
                     Form_Graph.show();
                     menu(3);
                 }),
                 svc::ProgramEnded);
}

// Back unloads this page even when the calculator made another page
// current meanwhile.
TEST_F(FormGraphTest, BackUnloadsThisPageOnly) {
    // With PubObj on the main page, a close that unloaded PubObj would take down the wrong page.
    fw::PubObj = &page;
    pm::user::close(Form_Graph);
    EXPECT_FALSE(Form_Graph.loaded());
    EXPECT_TRUE(page.loaded());
    EXPECT_EQ(fw::PubObj, &page);
}

}  // namespace
