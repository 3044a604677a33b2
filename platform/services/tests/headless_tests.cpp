#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "pm/page.h"
#include "svc/headless.h"

TEST(Headless, BoxesAreAnsweredFromTheQueueAndRecorded) {
    svc::ScopedHeadless h;
    h->answers = {svc::kAnswerCancel, svc::kAnswerCancel};
    auto& s = svc::services();
    EXPECT_EQ(s.msgBox("a", svc::kOkOnly, "t1"), svc::kAnswerOk);  // OK only cannot be cancelled
    EXPECT_EQ(s.msgBox("b", svc::kOkCancel | svc::kExclamation, "t2"), svc::kAnswerCancel);
    EXPECT_EQ(s.msgBox("c", svc::kOkCancel, "t3"), svc::kAnswerOk);  // queue empty: OK
    ASSERT_EQ(h->boxes.size(), 3u);
    EXPECT_EQ(h->boxes[1].title, "t2");
    EXPECT_EQ(h->boxes[1].style, 49);
    EXPECT_THROW(s.endProgram(), svc::ProgramEnded);
}

TEST(Headless, VirtualClockIsFixedAndRollsOverMidnight) {
    svc::ScopedHeadless h;
    h->start = {2026, 12, 31, 23, 59, 59, 0};
    auto& s = svc::services();
    EXPECT_EQ(s.now().text(), "2026/12/31 23:59:59");
    h->advance(2.5);
    EXPECT_EQ(s.now().text(), "2027/01/01 00:00:01");
    EXPECT_NEAR(s.now().fraction, 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(s.monotonicSeconds(), 2.5);
    // A wait across midnight lasts its time, not a day.
    double start = s.monotonicSeconds();
    s.waitWhile([&] { return s.monotonicSeconds() < start + 3; });
    EXPECT_NEAR(s.monotonicSeconds() - start, 3, 1e-9);
}

TEST(Headless, DateSerialCountsFrom18991230) {
    EXPECT_EQ((svc::DateTime{1899, 12, 30}).serialDay(), 0);
    EXPECT_EQ((svc::DateTime{1900, 3, 1}).serialDay(), 61);
    EXPECT_EQ((svc::DateTime{2005, 6, 26}).serialDay(), 38529);
}

TEST(Headless, PrintingWithoutPrinterTellsTheUserAndFails) {
    svc::ScopedHeadless h;
    pm::Page page("PrintMe");
    EXPECT_TRUE(svc::services().printPage(page));
    EXPECT_EQ(h->printed.size(), 1u);
    h->printerAvailable = false;
    EXPECT_FALSE(svc::services().printPage(page));
    ASSERT_EQ(h->boxes.size(), 1u);
    EXPECT_EQ(h->printed.size(), 1u);
}

// A timer counts its interval anew when it is enabled again, given a new
// interval, or rebuilt by a new Load, as the desktop's timers do.
TEST(Headless, TimersRestartWhenEnabledRetimedOrReloaded) {
    svc::ScopedHeadless h;
    int ticks = 0;
    pm::Page page("TimerPage", [](pm::Page& p) {
        auto& t = p.add(pm::ControlKind::Timer, "Timer1");
        t.setInterval(1000);
        t.setEnabled(true);
    });
    page.on(pm::Event::Timer, "Timer1", [&](int) { ++ticks; });
    page.load();
    pm::Control* timer = page.find("Timer1");
    h->advance(0.6);
    timer->setEnabled(false);
    timer->setEnabled(true);  // between two steps of the clock
    h->advance(0.6);
    EXPECT_EQ(ticks, 0);
    h->advance(0.5);  // 1 s after the restart
    EXPECT_EQ(ticks, 1);
    h->advance(0.6);
    timer->setInterval(500);
    h->advance(0.4);
    EXPECT_EQ(ticks, 1);
    h->advance(0.1);
    EXPECT_EQ(ticks, 2);
    h->advance(0.3);
    page.unload();
    page.load();
    h->advance(0.9);
    EXPECT_EQ(ticks, 2);
    h->advance(0.1);
    EXPECT_EQ(ticks, 3);
}

TEST(Headless, NonsenseTimesAndSeedsNeverMoveTheClockBack) {
    svc::ScopedHeadless h;
    for (double s : {-1.0, std::nan(""), 1e300, HUGE_VAL}) h->advance(s);
    EXPECT_GE(h->elapsed(), 0);
    EXPECT_LE(h->elapsed(), 2.0e9);  // each huge step bounded
    auto& sv = svc::services();
    for (double seed : {std::nan(""), HUGE_VAL, -1e300}) {
        sv.randomize(seed);
        const double first = sv.random();
        sv.randomize(seed);
        EXPECT_EQ(sv.random(), first);  // the same sequence again
        EXPECT_GE(first, 0);
        EXPECT_LT(first, 1);
    }
}

TEST(Headless, DataFolderIsMadeInTheTemporaryFolderAndGoesWithTheServices) {
    std::string first;
    {
        svc::HeadlessServices a, b;
        std::string error = "unset";
        first = a.dataFolder(&error);
        EXPECT_EQ(error, "");
        EXPECT_TRUE(std::filesystem::is_directory(first));
        EXPECT_EQ(first.rfind(std::filesystem::temp_directory_path().string(), 0), 0u) << first;
        EXPECT_EQ(a.dataFolder(), first);  // the same folder on every call
        EXPECT_NE(b.dataFolder(), first);  // never another object's files
    }
    EXPECT_FALSE(std::filesystem::exists(first));
}

TEST(Headless, ChosenDataFolderIsCreatedKeptAndReportsWhyItCannotBe) {
    const auto base = std::filesystem::temp_directory_path() / ("data-folder-test-" + std::to_string(getpid()));
    std::filesystem::remove_all(base);
    {
        svc::HeadlessServices h;
        h.dataRoot = (base / "out" / "data").string();
        std::string error = "unset";
        EXPECT_EQ(h.dataFolder(&error), h.dataRoot);
        EXPECT_EQ(error, "");
        EXPECT_TRUE(std::filesystem::is_directory(h.dataRoot));

        // A file where the folder should be: the path still comes back, with the reason.
        std::ofstream(base / "blocked") << "x";
        h.dataRoot = (base / "blocked").string();
        EXPECT_EQ(h.dataFolder(&error), h.dataRoot);
        EXPECT_NE(error, "");
    }
    EXPECT_TRUE(std::filesystem::is_directory(base / "out" / "data"));  // a chosen folder stays
    std::filesystem::remove_all(base);
}

// A wait skips the rounds in which only the clock moves: it ends on the same
// round, with the same round count and the same timer ticks, as a wait that
// steps every round (a hook at every round makes it step).
TEST(Headless, WaitsSkipQuietRoundsExactlyAsSteppingWould) {
    struct Outcome {
        double elapsed;
        long rounds;
        int ticks;
        bool operator==(const Outcome&) const = default;
    };
    struct Case {
        const char* what;
        int interval;  // ms of a running timer, 0: none
        std::function<bool(svc::Services&, double start, const int& ticks)> holding;
    } cases[] = {
        {"a timed wait, no timer", 0, [](svc::Services& s, double t0, const int&) { return s.monotonicSeconds() < t0 + 5.03; }},
        {"a timed wait under a timer", 700,
         [](svc::Services& s, double t0, const int&) { return s.monotonicSeconds() < t0 + 5.03; }},
        {"released by the third tick", 1300, [](svc::Services&, double, const int& ticks) { return ticks < 3; }},
        {"a wait of no time", 0, [](svc::Services& s, double t0, const int&) { return s.monotonicSeconds() < t0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto run = [&](bool stepping) {
            svc::ScopedHeadless h;
            int ticks = 0;
            pm::Page page("QuietPage", [&](pm::Page& p) {
                p.add(pm::ControlKind::Label, "lblTicks");
                if (!c.interval) return;
                auto& t = p.add(pm::ControlKind::Timer, "Timer1");
                t.setInterval(c.interval);
                t.setEnabled(true);
            });
            // Each tick shows on the page.
            page.on(pm::Event::Timer, "Timer1", [&](int) { page.find("lblTicks")->setText(std::to_string(++ticks)); });
            page.load();
            h->advance(0.01);  // off the timer's grid
            if (stepping) h->onWaitRound = [] {};
            auto& s = svc::services();
            const double t0 = s.monotonicSeconds();
            s.waitWhile([&] { return c.holding(s, t0, ticks); });
            return Outcome{s.monotonicSeconds(), h->waitRounds(), ticks};
        };
        Outcome stepped = run(true), skipped = run(false);
        EXPECT_EQ(skipped, stepped) << skipped.elapsed << " s, " << skipped.rounds << " rounds, " << skipped.ticks
                                    << " ticks; stepping: " << stepped.elapsed << " s, " << stepped.rounds
                                    << " rounds, " << stepped.ticks << " ticks";
    }
}

// A paused wait that nothing can release meets its limit at once, not after
// stepping through a million virtual seconds: the condition is asked a few
// dozen times.
namespace {
// A wait held for good: it must fail after asking its condition only a few
// dozen times.
void expectStuckAtOnce() {
    long asked = 0;
    EXPECT_THROW(svc::services().waitWhile([&] {
        ++asked;
        return true;
    }),
                 std::runtime_error);
    EXPECT_LT(asked, 200);
}
}  // namespace

TEST(Headless, APausedWaitWithNothingRunningIsFoundStuckAtOnce) {
    svc::ScopedHeadless h;
    expectStuckAtOnce();
    EXPECT_GT(h->elapsed(), h->maxWait);
}

// The usual timer hides the start-up hints and says so: once they are
// hidden its ticks change nothing, and a long wait under it is not a
// million handler calls. When the page changes again, the next tick on its
// grid acts as before.
TEST(Headless, TicksThatChangeNothingAreSkippedUntilAPageChanges) {
    svc::ScopedHeadless h;
    int calls = 0;
    pm::Page page("HintPage", [](pm::Page& p) {
        p.add(pm::ControlKind::Label, "lblHint");
        auto& t = p.add(pm::ControlKind::Timer, "Timer1");
        t.setInterval(100);
        t.setEnabled(true);
        t.setIdleTicksSkippable(true);
    });
    page.on(pm::Event::Timer, "Timer1", [&](int) {
        ++calls;
        page.find("lblHint")->setVisible(false);
    });
    page.load();
    h->advance(1.0e6);
    EXPECT_FALSE(page.find("lblHint")->visible());
    EXPECT_LE(calls, 3);
    // Shown again at 1000000.03 s, the hint is hidden by the tick at .1.
    h->advance(0.03);
    page.find("lblHint")->setVisible(true);
    h->advance(0.06);
    EXPECT_TRUE(page.find("lblHint")->visible());
    h->advance(0.02);
    EXPECT_FALSE(page.find("lblHint")->visible());
    // A paused wait under that timer is found stuck at once.
    expectStuckAtOnce();
}

// Only a timer that declares it has its idle ticks skipped. A handler with
// its own count changes no page until its fifth tick: undeclared, it gets
// every tick and shows its count on time; declared, its ticks stop after
// the first, which changed nothing.
TEST(Headless, OnlyATimerThatDeclaresItHasItsIdleTicksSkipped) {
    struct Case {
        bool declared;
        int ticks;
        const char* shown;
    };
    for (const Case c : {Case{false, 100, "5 ticks"}, Case{true, 1, ""}}) {
        SCOPED_TRACE(c.declared ? "declared" : "undeclared");
        svc::ScopedHeadless h;
        int ticks = 0;
        pm::Page page("CountingPage", [&c](pm::Page& p) {
            p.add(pm::ControlKind::Label, "lblCount");
            auto& t = p.add(pm::ControlKind::Timer, "Timer1");
            t.setInterval(100);
            t.setEnabled(true);
            t.setIdleTicksSkippable(c.declared);
        });
        page.on(pm::Event::Timer, "Timer1", [&](int) {
            if (++ticks == 5) page.find("lblCount")->setText("5 ticks");
        });
        page.load();
        h->advance(10.05);
        EXPECT_EQ(ticks, c.ticks);
        EXPECT_EQ(page.find("lblCount")->text(), c.shown);
    }
}
