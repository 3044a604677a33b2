// The viewer frame run headlessly: start-up, the paged display with its
// waits, and the menu chosen between pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog_viewer/viewer.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "pm/user_input.h"
#include "steel_viewers.h"
#include "svc/headless.h"

namespace {

// The page mark (" 2/4") drawn on a page, or "" when it has none.
std::string pageMarkOn(const pm::Page& page) {
    // The last match wins. The size test must come first, because size() - 2 on a shorter text
    // would wrap and make substr throw.
    std::string mark;
    for (const pm::Primitive& p : page.displayList())
        if (p.kind == pm::Primitive::Kind::Text && p.text.size() > 2 && p.text.substr(p.text.size() - 2) == "/4")
            mark = p.text;
    return mark;
}

// The whole text has to match, blanks included, so " 112 " is not found inside a longer text.
bool hasText(const pm::Page& page, const std::string& text) {
    for (const pm::Primitive& p : page.displayList())
        if (p.kind == pm::Primitive::Kind::Text && p.text == text) return true;
    return false;
}

std::vector<std::string> texts(const pm::Page& page) {
    std::vector<std::string> out;
    for (const pm::Primitive& p : page.displayList())
        if (p.kind == pm::Primitive::Kind::Text) out.push_back(p.text);
    return out;
}

// Runs whole viewers in headless time. The forms are globals shared by all tests, while the
// services and the notes taken at waits are new for each one.
class ViewerTest : public ::testing::Test {
protected:
    void chooseMenu(pm::Page& form, int index) { pm::user::click(*form.find("mnu_Form1", index)); }

    // Starts a viewer, noting the page mark and the clock at every wait and
    // choosing menu entries at the waits given.
    struct Choice {
        long atWait;
        int entry;
    };
    void start(pm::Page& form, std::vector<Choice> choices = {}) {
        // Choices are counted from this start, so atWait 2 means its second wait even if other
        // viewers waited earlier in the same test.
        const long before = services->waits();
        // The hook stays installed after start returns, so it keeps its own copy of the choices.
        // It notes the page before clicking, so the page on which a choice was made is recorded
        // too.
        services->onWaitBegin = [this, &form, choices, before](long n) {
            marks.push_back(pageMarkOn(form));
            clock.push_back(services->elapsed());
            notes.push_back(hasText(form, " 3 (sec) 後 次の 数値 表示 に 移ります"));
            for (const Choice& c : choices)
                if (c.atWait == n - before) chooseMenu(form, c.entry);
        };
        // Shows the form and runs its pages and waits before returning, so callers can check the
        // complete notes straight afterwards.
        form.show();
    }

    svc::ScopedHeadless services;
    std::vector<std::string> marks;
    std::vector<double> clock;
    std::vector<bool> notes;
};

TEST_F(ViewerTest, StartUpCaptionFrameControlsAndMenu) {
    start(strip_steel_table::Form1);
    pm::Page& form = strip_steel_table::Form1;
    EXPECT_EQ(fw::PubObj, &form);
    EXPECT_EQ(fw::Author_Lbl, "R.Kasumi");
    EXPECT_EQ(form.caption(), "26/12/01  R.Kasumi     strip_steel_table の Form1" + std::string(20, ' ') +
                                  "材料 ﾃﾞｰﾀ    ");
    const char* const captions[] = {"(ﾒﾆｭ-ﾊﾞｰ)", "        再表示", "        印刷", "       終了"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(form.find("mnu_Form1", i)->text(), captions[i]);
    EXPECT_EQ(form.find("mnu_Form1", 4), nullptr);
    for (const char* name : {"txtEsc", "lblMOJIwidth", "Line0", "Line1"}) EXPECT_NE(form.find(name), nullptr) << name;
    for (int i = 0; i <= 9; ++i) EXPECT_FALSE(form.find("lblSousa", i)->visible());
    EXPECT_EQ(form.find("lblAN")->text(), "●");
    EXPECT_FALSE(form.find("lblAN")->visible());
    // The other viewers end with eight blanks before 終了.
    coldformed_profile_table::Form1.show();
    EXPECT_EQ(coldformed_profile_table::Form1.find("mnu_Form1", 3)->text(), "        終了");
}

// Waits begin at 0, 3, 6 and 9 seconds, and the last page waits as well, which brings the clock to
// 12. Only that page lacks the note, since no page follows it.
TEST_F(ViewerTest, FlatBarPagesFollowEveryThreeSecondsAndTheLastStays) {
    start(strip_steel_table::Form1);
    pm::Page& form = strip_steel_table::Form1;
    EXPECT_EQ(marks, (std::vector<std::string>{" 1/4", " 2/4", " 3/4", " 4/4"}));
    EXPECT_EQ(clock, (std::vector<double>{0, 3, 6, 9}));
    EXPECT_EQ(notes, (std::vector<bool>{true, true, true, false}));
    EXPECT_NEAR(services->elapsed(), 12, 1e-9);
    EXPECT_FLOAT_EQ(catalog_viewer::Disp_Sec, 3);
    // The last page, rows 112..117, stays on the window.
    EXPECT_EQ(pageMarkOn(form), " 4/4");
    EXPECT_TRUE(hasText(form, " 112 "));
    EXPECT_TRUE(hasText(form, " 117 "));
    // Row 111 closes page 3, so finding it here would mean the window was not cleared between
    // pages.
    EXPECT_FALSE(hasText(form, " 111 "));
    EXPECT_TRUE(hasText(form, "Fbar_(117, 16)"));
}

TEST_F(ViewerTest, RedisplayDuringAWaitStartsOverFromPageOne) {
    // Chosen while a page waits, 再表示 abandons the running pages and
    // shows them all again; nothing of the first run follows.
    struct Case {
        std::vector<Choice> choices;
        std::vector<std::string> marks;
    };
    // Waits go on counting across restarts. In the third case wait 1 restarts on page 1, wait 2 is
    // page 1 of the new run, and wait 3 finds page 2 and restarts again, so four more marks
    // follow.
    const Case cases[] = {
        {{{2, 1}}, {" 1/4", " 2/4", " 1/4", " 2/4", " 3/4", " 4/4"}},
        {{{4, 1}}, {" 1/4", " 2/4", " 3/4", " 4/4", " 1/4", " 2/4", " 3/4", " 4/4"}},
        {{{1, 1}, {3, 1}}, {" 1/4", " 1/4", " 2/4", " 1/4", " 2/4", " 3/4", " 4/4"}},
    };
    for (const Case& c : cases) {
        marks.clear();
        // The form may still be loaded from the case before, so it is unloaded to make start run a
        // complete start-up.
        strip_steel_table::Form1.unload();
        start(strip_steel_table::Form1, c.choices);
        EXPECT_EQ(marks, c.marks);
        EXPECT_EQ(pageMarkOn(strip_steel_table::Form1), " 4/4");
        EXPECT_TRUE(hasText(strip_steel_table::Form1, " 117 "));
    }
}

TEST_F(ViewerTest, RedisplayAfterTheSequenceRunsItAgain) {
    start(strip_steel_table::Form1);
    marks.clear();
    // Replaces the hook from start, so only the marks of the second run are collected.
    services->onWaitBegin = [this](long) { marks.push_back(pageMarkOn(strip_steel_table::Form1)); };
    chooseMenu(strip_steel_table::Form1, 1);
    EXPECT_EQ(marks, (std::vector<std::string>{" 1/4", " 2/4", " 3/4", " 4/4"}));
}

// Entry 2 prints at the second wait and entry 0 switches the guidance at the third. Neither
// abandons the run, so the four marks come once each and in order.
TEST_F(ViewerTest, PrintAndGuidanceDuringAWaitLeaveThePagesRunning) {
    start(strip_steel_table::Form1, {{2, 2}, {3, 0}});
    EXPECT_EQ(marks, (std::vector<std::string>{" 1/4", " 2/4", " 3/4", " 4/4"}));
    ASSERT_EQ(services->printed.size(), 1u);
    // The printout shows the page that was up when printing was chosen, not the last one.
    EXPECT_NE(services->printed[0].dump.find("\" 2/4\""), std::string::npos);
    EXPECT_EQ(fw::AN_Mode, -1);
    EXPECT_TRUE(strip_steel_table::Form1.find("lblAN")->visible());
}

// A one-page viewer has nothing to wait for, so the hook never runs. Redisplay must give the same
// texts in the same order, which also shows that the old drawing was cleared first.
TEST_F(ViewerTest, OnePageViewerDrawsAtOnceAndRedrawsTheSamePage) {
    pm::Page& form = coldformed_profile_table::Form1;
    start(form);
    EXPECT_TRUE(marks.empty());
    EXPECT_EQ(services->waits(), 0);
    EXPECT_TRUE(hasText(form, "Mizo_(12, 16)"));
    EXPECT_TRUE(hasText(form, "軽 溝形鋼"));
    const std::vector<std::string> first = texts(form);
    chooseMenu(form, 1);
    EXPECT_EQ(texts(form), first);
    EXPECT_EQ(services->waits(), 0);
}

// The mode is -1 when on and 0 when off, and the lblAN mark is visible only while it is on.
TEST_F(ViewerTest, GuidanceEntryTogglesTheModeAndItsMark) {
    pm::Page& form = solid_rod_table::Form1;
    start(form);
    chooseMenu(form, 0);
    EXPECT_EQ(fw::AN_Mode, -1);
    EXPECT_TRUE(form.find("lblAN")->visible());
    chooseMenu(form, 0);
    EXPECT_EQ(fw::AN_Mode, 0);
    EXPECT_FALSE(form.find("lblAN")->visible());
}

// With a printer the page goes out as one job. Without one the job count stays at 1 and a message
// box appears instead.
TEST_F(ViewerTest, PrintEntryPrintsThePageOrTellsTheUser) {
    pm::Page& form = box_tube_table::Form1;
    start(form);
    chooseMenu(form, 2);
    ASSERT_EQ(services->printed.size(), 1u);
    EXPECT_NE(services->printed[0].dump.find("PipeS_(23, 16)"), std::string::npos);
    services->printerAvailable = false;
    // Counted beforehand, so only the box raised by the failed print is measured.
    const std::size_t boxes = services->boxes.size();
    chooseMenu(form, 2);
    EXPECT_EQ(services->printed.size(), 1u);
    EXPECT_EQ(services->boxes.size(), boxes + 1);
}

// The end of the program arrives as an exception, which has to pass through the click, the close
// or the running display up to the caller.
TEST_F(ViewerTest, EndEntryAndClosingTheWindowEndTheProgram) {
    start(heavy_wall_tube::Form1);
    EXPECT_THROW(chooseMenu(heavy_wall_tube::Form1, 3), svc::ProgramEnded);
    start(thickest_wall_tube::Form1);
    EXPECT_THROW(pm::user::close(thickest_wall_tube::Form1), svc::ProgramEnded);
    // Ending from a wait between pages unwinds the running pages too.
    strip_steel_table::Form1.unload();
    // Entry 3 is chosen inside the second wait, so the exception leaves through the wait and the
    // page loop as well as show.
    EXPECT_THROW(start(strip_steel_table::Form1, {{2, 3}}), svc::ProgramEnded);
    // The mark was noted before the choice was made, and no later page was drawn after it.
    EXPECT_EQ(marks.back(), " 2/4");
}

}  // namespace
