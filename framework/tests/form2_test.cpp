/*
 * Drives the global window object Form2 through loading, printing, its options and the ways it is
 * closed, with a bare page standing as the main window. Events go in through raise() or a
 * control's setValue(), and results are read from control state, from the recorded services and
 * from fw::PubObj, which points at the page currently drawn on. The closing tests follow that
 * pointer, since it decides which page Back takes away and must return to form1 afterwards. Form2
 * and the fw variables are shared by the tests, so each test begins by showing the window.
 */
#include "fw/form2.h"

#include <gtest/gtest.h>

#include "fw/control_names.h"
#include "fw/state.h"
#include "fw/waiting.h"
#include "pm/page.h"
#include "resets/registry.h"
#include "svc/headless.h"

namespace {

using fw::Form2;

class Form2Test : public ::testing::Test {
protected:
    void SetUp() override {
        // Back returns to MainForm, so it has to be set before a test unloads anything; the tests
        // then expect PubObj to equal this address.
        fw::MainForm = &form1;
        fw::PubObj = &form1;
        form1.show();
        // The caption is joined from these three values, date first, followed by the window's own
        // name.
        fw::Pro_Date = "26/12/01";
        fw::Author_Lbl = "R.Kasumi";
        fw::Pro_Name = "some_program";
    }

    // Declared before form1, so it is constructed first and destroyed last, and the page lives
    // wholly within it.
    svc::ScopedHeadless services;
    pm::Page form1{"Form1", [](pm::Page&) {}};
};

TEST_F(Form2Test, LoadMakesItCurrentWithCaptionAndEmptyValueGrid) {
    Form2.show();
    EXPECT_EQ(fw::PubObj, &Form2);
    EXPECT_EQ(Form2.caption(), "26/12/01  R.Kasumi     some_program     Form2");
    struct Cell {
        int index;
        double left, top;
    };
    // Samples the ends of the four columns of 30. Rows are 4.233 apart: cell 30 lies 29 steps
    // below cell 1, 50.683 + 29 * 4.233 = 173.44. Cell 31 starts the second column at the same top
    // as cell 1.
    const Cell cells[] = {{0, 206, 44.45},   {1, 206, 50.683},  {30, 206, 173.44}, {31, 216, 50.683},
                          {61, 228, 50.683}, {91, 246, 50.683}, {120, 246, 173.44}};
    for (const Cell& c : cells) {
        SCOPED_TRACE(c.index);
        pm::Control* cell = Form2.find(fw::names::lblOOF, c.index);
        ASSERT_NE(cell, nullptr);
        EXPECT_NEAR(cell->left(), c.left, 1e-3);
        EXPECT_NEAR(cell->top(), c.top, 1e-3);
        EXPECT_TRUE(cell->visible());
        EXPECT_TRUE(cell->text().empty());
    }
    for (std::string_view hidden :
         {fw::names::cmdPause, fw::names::fraWait, fw::names::lblPause, fw::names::lblUse, fw::names::cmdDraw})
        EXPECT_FALSE(Form2.find(hidden)->visible()) << hidden;
}

// A program that shows the window's name label has it left off the paper.
TEST_F(Form2Test, PrintLeavesTheNameLabelOffThePaper) {
    Form2.show();
    pm::Control* name = Form2.find(fw::names::lblForm2);
    for (bool shown : {true, false}) {
        name->setVisible(shown);
        // Emptied on each pass so that the size check counts this print alone.
        services->printed.clear();
        Form2.raise(pm::Event::Click, fw::names::mnu_Form2, 2);
        ASSERT_EQ(services->printed.size(), 1u);
        EXPECT_EQ(services->printed[0].dump.find("lblForm2"), std::string::npos) << shown;
        EXPECT_EQ(name->visible(), shown);
    }
}

TEST_F(Form2Test, DisplayTimeOptionSetsWaitTimeAndThePauseLabel) {
    Form2.show();
    // Setting the value is enough to run the option's handler; no click is raised. Option 4 stands
    // for 3 seconds, so index and seconds differ.
    Form2.find(fw::names::optWait, 4)->setValue(1);
    EXPECT_EQ(fw::Wait_Time, 3);
    EXPECT_EQ(Form2.find(fw::names::lblPause)->text(), "表示時間  3(sec)");
}

TEST_F(Form2Test, ClickingAnAdoptOptionHidesAllFifty) {
    Form2.show();
    // Shown first so that hiding can be observed; the click on 25 must reach the first and the
    // last option too.
    for (int i : {1, 25, 50}) Form2.find(fw::names::optUse, i)->setVisible(true);
    Form2.raise(pm::Event::Click, fw::names::optUse, 25);
    for (int i : {1, 25, 50}) EXPECT_FALSE(Form2.find(fw::names::optUse, i)->visible()) << i;
}

TEST_F(Form2Test, BackUnloadsItAndMakesForm1CurrentAgain) {
    Form2.show();
    Form2.raise(pm::Event::Click, fw::names::mnu_Form2, 1);
    EXPECT_FALSE(Form2.loaded());
    EXPECT_EQ(fw::PubObj, &form1);
    // Shown again, it loads afresh.
    Form2.show();
    EXPECT_TRUE(Form2.loaded());
    EXPECT_EQ(fw::PubObj, &Form2);
}

// Back unloads the page the program draws on: another page there is the one
// unloaded; while the main window is current, this window goes.
TEST_F(Form2Test, BackUnloadsThePageThatIsCurrent) {
    pm::Page other{"Other", [](pm::Page&) {}};
    Form2.show();
    other.show();
    fw::PubObj = &other;
    Form2.raise(pm::Event::Click, fw::names::mnu_Form2, 1);
    EXPECT_FALSE(other.loaded());
    EXPECT_TRUE(Form2.loaded());
    EXPECT_EQ(fw::PubObj, &form1);

    // Leaves a mark on form1. With the main window current, Back must unload Form2 instead, and
    // the one entry still in the display list proves form1 was neither unloaded nor cleared.
    form1.line(0, 0, 5, 5, 0);
    Form2.raise(pm::Event::Click, fw::names::mnu_Form2, 1);
    EXPECT_FALSE(Form2.loaded());
    EXPECT_TRUE(form1.loaded());
    EXPECT_EQ(form1.displayList().size(), 1u);
    EXPECT_EQ(fw::PubObj, &form1);
}

// Closing the window takes this window away even while another page is
// current.
TEST_F(Form2Test, ClosingTheWindowUnloadsIt) {
    pm::Page other{"Other", [](pm::Page&) {}};
    Form2.show();
    other.show();
    fw::PubObj = &other;
    Form2.raise(pm::Event::Close);
    EXPECT_FALSE(Form2.loaded());
    EXPECT_TRUE(other.loaded());
    EXPECT_EQ(fw::PubObj, &form1);
}

TEST_F(Form2Test, BackDuringAWaitAbandonsTheSequenceDrawingOnIt) {
    int pagesDrawn = 0;
    // Raises Back from inside the first wait. The loop below has no exit test of its own, so
    // Wait_Sec must leave the whole sequence for the count to stay at 1, and Run_Sequence must
    // then return normally.
    services->onWaitBegin = [](long n) {
        if (n == 1) Form2.raise(pm::Event::Click, fw::names::mnu_Form2, 1);
    };
    fw::Run_Sequence([&] {
        Form2.show();
        for (int page = 1; page <= 3; ++page) {
            ++pagesDrawn;
            fw::Wait_Sec(3);
        }
    });
    EXPECT_EQ(pagesDrawn, 1);
    EXPECT_FALSE(Form2.loaded());
    EXPECT_EQ(fw::PubObj, &form1);
}

// The registry of state resets forgets the wait time and unloads the page,
// as before every test.
TEST_F(Form2Test, RegistryForgetsTheWaitTimeAndThePage) {
    Form2.show();
    fw::Wait_Time = 3;
    resets::runAll();
    EXPECT_EQ(fw::Wait_Time, 0);
    EXPECT_FALSE(Form2.loaded());
    // Unlike Back, the reset leaves no current page at all, not even form1.
    EXPECT_EQ(fw::PubObj, nullptr);
}

}  // namespace
