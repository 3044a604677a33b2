/*
 * Exercises timed waits, the pause toggle and displays that a newly chosen command can replace, on
 * a virtual clock. Wait_Sec serves events while it waits, and that is where a click on the pause
 * button or a menu entry arrives. Run_Sequence called during a display's wait does not start its
 * work on the spot: the running display is unwound first, then the latest queued one runs. The
 * tests inject clicks through hooks on the services and compare the log of pages, the number of
 * waits and the elapsed time.
 */
#include "fw/waiting.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "fw/control_names.h"
#include "fw/state.h"
#include "fw/text.h"
#include "fw/variant.h"
#include "main_window_support.h"
#include "pm/user_input.h"
#include "svc/replay.h"

namespace {

// ---- pause button ----

class PauseTest : public MainWindowTest {
protected:
    // The button is wired to the toggle here so that a click injected during a wait takes the same
    // path as a user's click.
    void SetUp() override {
        MainWindowTest::SetUp();
        page.on(pm::Event::Click, fw::names::cmdPause, [](int) { fw::Pause_Chg(); });
    }
};

TEST_F(PauseTest, PauseChgTogglesFlagCaptionsAndRunningLabel) {
    struct Case {
        const char* edition;
        fw::Variant variant;
        const char* pausedCaption;
        const char* runningCaption;
    };
    const Case cases[] = {
        {"standard", fw::kStandardVariant, "中止解除", "中止"},
        {"older printers", fw::variantWith(fw::preset::olderEditionWithOlderPrinters), "Puase 解除", "Puase"},
        {"older pen", fw::variantWith(fw::preset::olderEditionWithOlderPen), "Puase 解除", "Puase"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edition);
        fw::selectVariant(c.variant);
        // Each case starts in the running state, so its first toggle is the one that pauses.
        fw::Pause_On = 0;
        fw::Pause_Chg();
        EXPECT_EQ(fw::Pause_On, 1);
        EXPECT_EQ(ctl(fw::names::cmdPause).text(), c.pausedCaption);
        EXPECT_EQ(ctl(fw::names::cmdPause).backColor(), 0xFFFFC0u);
        EXPECT_FALSE(ctl(fw::names::lblPause).visible());
        fw::Pause_Chg();
        EXPECT_EQ(fw::Pause_On, 0);
        EXPECT_EQ(ctl(fw::names::cmdPause).text(), c.runningCaption);
        EXPECT_EQ(ctl(fw::names::cmdPause).backColor(), 0xC0FFC0u);
        EXPECT_TRUE(ctl(fw::names::lblPause).visible());
    }
}

TEST_F(PauseTest, PauseChgOnAPageWithoutTheButtonStillToggles) {
    pm::Page bare("Bare", [](pm::Page&) {});
    fw::PubObj = &bare;
    // The flag must change even though the current page has neither the button nor the running
    // label to update.
    fw::Pause_Chg();
    EXPECT_EQ(fw::Pause_On, 1);
    fw::Pause_Chg();
    EXPECT_EQ(fw::Pause_On, 0);
}

// ---- Wait_Sec on the virtual clock ----

TEST_F(PauseTest, WaitSecLastsItsTimeOnTheVirtualClock) {
    fw::Wait_Sec(2);
    EXPECT_NEAR(services->elapsed(), 2.0, 1e-9);
    EXPECT_EQ(services->waits(), 1);
}

TEST_F(PauseTest, WaitOfNothingReturnsAtOnceWithoutServingEvents) {
    // NaN is neither above nor below zero, so a check for "zero or less" alone would miss it; a
    // wait may begin only for a time greater than zero.
    for (float s : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()}) {
        fw::Wait_Sec(s);
        EXPECT_EQ(services->elapsed(), 0.0) << s;
    }
    EXPECT_EQ(services->waits(), 0);
}

TEST_F(PauseTest, WaitAcrossMidnightLastsItsTime) {
    // Seconds since midnight fall from 86399 back to 0 during this wait, so a plain difference of
    // two such readings would go negative and the wait would not end on time.
    services->start = {2026, 12, 16, 23, 59, 59, 0};
    fw::Wait_Sec(2);
    EXPECT_NEAR(services->elapsed(), 2.0, 1e-9);
    EXPECT_EQ(services->now().text(), "2026/12/17 00:00:01");
}

// The pause pressed during a wait holds it until released; released after
// the wait's time the wait ends at once, released before it the wait runs
// out its time.
TEST_F(PauseTest, PauseHoldsTheWaitUntilReleased) {
    struct Case {
        double press, release, ends;
    };
    // The wait ends at the later of its own 2 s and the release. Released at 3.5 it ends at 3.5;
    // released at 1.5 it still ends at 2.0, so time spent paused is not added on.
    const Case cases[] = {{1.0, 3.5, 3.5}, {1.0, 1.5, 2.0}, {0.5, 40.0, 40.0}};
    for (const Case& c : cases) {
        // A new instance for each case starts the virtual clock at zero again, which the press and
        // release times rely on.
        svc::ScopedHeadless h;
        bool pressed = false, released = false;
        // The hook runs on every round of the wait, so the two flags make each click happen once,
        // with the release in a later round than the press.
        h->onWaitRound = [&] {
            if (!pressed && h->elapsed() >= c.press) {
                pm::user::click(ctl(fw::names::cmdPause));
                pressed = true;
            } else if (pressed && !released && h->elapsed() >= c.release) {
                pm::user::click(ctl(fw::names::cmdPause));
                released = true;
            }
        };
        fw::Wait_Sec(2);
        EXPECT_TRUE(released);
        EXPECT_NEAR(h->elapsed(), c.ends, 1e-9) << c.release;
        EXPECT_EQ(fw::Pause_On, 0);
        EXPECT_EQ(ctl(fw::names::cmdPause).text(), "中止");
    }
}

TEST_F(PauseTest, Wait1000WritesItsMarkerThenWaits) {
    fw::Wait_1000(0, 0);
    ASSERT_FALSE(page.displayList().empty());
    // Taking the last primitive requires the marker to be the final thing Wait_1000 draws; the
    // check above keeps back() off an empty list.
    const pm::Primitive& marker = page.displayList().back();
    EXPECT_EQ(marker.text, "Wait 1000");
    EXPECT_DOUBLE_EQ(marker.x1, 170);
    EXPECT_NEAR(marker.y1 + fw::Moji_H(12), 15, 1e-5);
    EXPECT_EQ(marker.colour, 0xFFu);
    EXPECT_TRUE(marker.font.bold);
    EXPECT_DOUBLE_EQ(marker.font.size, 12);
    EXPECT_NEAR(services->elapsed(), 1000.0, 1e-9);
}

// ---- sequences abandoned by a command chosen during their wait ----

// A paged display as the viewers run it: one page, then a 3 s wait, four
// pages to its table. Menu entry 1 of the test page is its redisplay.
class SequenceTest : public MainWindowTest {
protected:
    // The log is static and outlives each test, so it is emptied here. Menu clicks are forwarded
    // to whatever function the test has put in menu, and ignored while that is empty.
    void SetUp() override {
        MainWindowTest::SetUp();
        log().clear();
        page.on(pm::Event::Click, fw::names::mnuMenu, [this](int i) {
            if (menu) menu(i);
        });
    }
    void TearDown() override {
        // A sequence still marked as running would affect the next test, so this is checked before
        // the base class takes the window down.
        EXPECT_FALSE(fw::Sequence_Running());
        MainWindowTest::TearDown();
    }

    static std::vector<std::string>& log() {
        static std::vector<std::string> entries;
        return entries;
    }
    // A full run takes 4 * 3 = 12 s and logs " end" last; a log without that entry shows that the
    // display was abandoned.
    static void pagedDisplay(const std::string& name) {
        for (int n = 1; n <= 4; ++n) {
            log().push_back(name + std::to_string(n));
            fw::Wait_Sec(3);
        }
        log().push_back(name + " end");
    }
    static std::function<void()> display(const std::string& name) {
        // The name is captured by value because the function may be queued and run after the call
        // that made it has returned.
        return [name] { pagedDisplay(name); };
    }
    void choose(int entry) { pm::user::click(ctl(fw::names::mnuMenu, entry)); }
    // Chooses a menu entry when the given wait begins.
    void chooseAtWait(long wait, int entry) {
        // Waits are numbered from 1 across whichever displays are running, so the entry is chosen
        // once even when a replacement display goes on to wait.
        services->onWaitBegin = [this, wait, entry](long n) {
            if (n == wait) choose(entry);
        };
    }

    std::function<void(int)> menu;
    const std::vector<std::string> redisplayed{"A1", "A2", "B1", "B2", "B3", "B4", "B end"};
};

TEST_F(SequenceTest, RedisplayDuringTheSecondWaitAbandonsTheRunningDisplay) {
    menu = [](int) { fw::Run_Sequence(display("B")); };
    chooseAtWait(2, 1);
    fw::Run_Sequence(display("A"));
    EXPECT_EQ(log(), redisplayed);
    // A's first wait, then B's four: A never waited again.
    EXPECT_EQ(services->waits(), 6);
    // A's first wait takes 3 s and B's four take 12 s. A's second wait is among the six counted,
    // but it is abandoned as it begins and adds no time.
    EXPECT_NEAR(services->elapsed(), 15.0, 1e-9);
}

TEST_F(SequenceTest, RedisplayChosenByTheReplayScript) {
    menu = [](int) { fw::Run_Sequence(display("B")); };
    const std::string out = (std::filesystem::path(testing::TempDir()) / "sequence_replay").string();
    // The script makes the same choice as chooseAtWait(2, 1), so the log must match the one from
    // the test above.
    svc::ReplayRunner runner(*services, svc::parseScript("at-wait 2 click TestPage mnuMenu(1)\n"), out);
    EXPECT_EQ(runner.run([] { fw::Run_Sequence(display("A")); }), 0);
    EXPECT_EQ(log(), redisplayed);
}

TEST_F(SequenceTest, TheLatestCommandChosenDuringOneWaitRuns) {
    menu = [](int i) { fw::Run_Sequence(display(i == 1 ? "B" : "C")); };
    services->onWaitBegin = [this](long n) {
        if (n == 2) {
            // The first choice queues B and the second replaces it before A has unwound, so no
            // page of B is ever logged.
            choose(1);
            choose(2);
        }
    };
    fw::Run_Sequence(display("A"));
    EXPECT_EQ(log(), (std::vector<std::string>{"A1", "A2", "C1", "C2", "C3", "C4", "C end"}));
}

TEST_F(SequenceTest, ACommandThatOnlyAbandonsStopsTheDisplay) {
    menu = [](int) {
        // Abandoning only marks the running display: the command continues to its end and logs its
        // entry, and A stops when control returns to its wait.
        EXPECT_TRUE(fw::Abandon_Running());
        log().push_back("re-input");
    };
    chooseAtWait(3, 1);
    fw::Run_Sequence(display("A"));
    EXPECT_EQ(log(), (std::vector<std::string>{"A1", "A2", "A3", "re-input"}));
    EXPECT_FALSE(fw::Abandon_Running());  // nothing runs any more
}

// A command that waits but starts no sequence (a print preview) runs nested
// and leaves the display going; a redisplay chosen during that preview lets
// the preview finish, then replaces the display.
TEST_F(SequenceTest, ANestedPreviewFinishesBeforeTheDisplayUnwinds) {
    menu = [](int i) {
        if (i == 4) {
            log().push_back("preview");
            fw::Wait_Sec(5);
            log().push_back("preview end");
        } else {
            fw::Run_Sequence(display("B"));
        }
    };
    services->onWaitBegin = [this](long n) {
        // Wait 2 is A's second and wait 3 is the preview inside it; wait 4 is A's third and wait 5
        // the second preview. The numbers shift if a page or a preview is added.
        if (n == 2 || n == 4) choose(4);  // during A's second and third waits
        if (n == 5) choose(1);            // during the second preview
    };
    fw::Run_Sequence(display("A"));
    EXPECT_EQ(log(), (std::vector<std::string>{"A1", "A2", "preview", "preview end", "A3", "preview", "preview end",
                                               "B1", "B2", "B3", "B4", "B end"}));
}

TEST_F(SequenceTest, AbandoningAnInnerSequenceUnwindsTheOuterOneToo) {
    menu = [](int) { fw::Run_Sequence(display("C")); };
    chooseAtWait(2, 1);
    fw::Run_Sequence([] {
        log().push_back("A1");
        fw::Wait_Sec(3);
        // Called outside a wait, this runs B at once inside A. C, chosen in B's first wait, has to
        // unwind both, so "A after B" is never logged.
        fw::Run_Sequence(display("B"));
        log().push_back("A after B");
    });
    EXPECT_EQ(log(), (std::vector<std::string>{"A1", "B1", "C1", "C2", "C3", "C4", "C end"}));
}

TEST_F(SequenceTest, TheProgramEndingMidSequenceLeavesNothingQueued) {
    menu = [](int) {
        // B is queued before the program ends, so the exception passes through Run_Sequence with
        // work pending; that work must be dropped and the running state cleared.
        fw::Run_Sequence(display("B"));
        svc::services().endProgram();
    };
    chooseAtWait(2, 1);
    EXPECT_THROW(fw::Run_Sequence(display("A")), svc::ProgramEnded);
    EXPECT_FALSE(fw::Sequence_Running());
    // The hook is removed and the log emptied so that the next run would show a leftover B if one
    // were still queued.
    services->onWaitBegin = nullptr;
    log().clear();
    fw::Run_Sequence(display("C"));
    EXPECT_EQ(log(), (std::vector<std::string>{"C1", "C2", "C3", "C4", "C end"}));
}

TEST_F(SequenceTest, ASequenceOutsideAnyWaitRunsAtOnce) {
    fw::Run_Sequence(display("A"));
    EXPECT_EQ(log(), (std::vector<std::string>{"A1", "A2", "A3", "A4", "A end"}));
    EXPECT_FALSE(fw::Abandon_Running());
}

}  // namespace
