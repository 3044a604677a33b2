// A paged viewer's run ends with its finish step, whether its pages all
// came up or a command chosen at one of its waits abandoned it.
#include "catalog_viewer/paged_run.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fw/control_names.h"
#include "fw/state.h"
#include "fw/waiting.h"
#include "fw/window_handlers.h"
#include "pm/event_ended.h"
#include "pm/user_input.h"
#include "svc/headless.h"

namespace {

pm::Page window("PagedRunWindow", [](pm::Page& p) {
    p.add(pm::ControlKind::CommandButton, fw::names::cmdPause).setText("Puase");
    p.on(pm::Event::Click, fw::names::cmdPause, [&p](int) { fw::cmdPause_Click(p); });
});
pm::Page bare("PagedRunBare", [](pm::Page&) {});
pm::Page other("PagedRunOther", [](pm::Page&) {});

class PagedRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        fw::resetState();
        window.load();
        bare.load();
        fw::PubObj = &window;
    }
    void TearDown() override {
        services->onWaitBegin = nullptr;
        for (pm::Page* p : {&window, &bare, &other}) p->unload();
        fw::resetState();
    }

    // Three pages on `page`, a line and a wait each; the finish step notes
    // what it found.
    void run(pm::Page& page) {
        fw::Run_Sequence([this, &page] {
            catalog_viewer::runPages(
                page,
                [this, &page] {
                    for (int i = 1; i <= 3; ++i) {
                        page.line(0, i, 10, i, 0);
                        log.push_back("page " + std::to_string(i));
                        fw::Wait_Sec(1);
                    }
                },
                [this, &page] {
                    log.push_back("finish");
                    drawnAtFinish = page.displayList().size();
                    currentAtFinish = fw::PubObj;
                    pausedAtFinish = fw::Pause_On;
                });
        });
    }

    // At wait n, `action` runs as a command chosen there.
    void atWait(long n, std::function<void()> action) {
        services->onWaitBegin = [n, action](long w) {
            if (w == n) action();
        };
    }

    svc::ScopedHeadless services;
    std::vector<std::string> log;
    std::size_t drawnAtFinish = 0;
    pm::Page* currentAtFinish = nullptr;
    int pausedAtFinish = -1;
};

TEST_F(PagedRunTest, ACompleteRunFinishesOnItsLastPage) {
    run(window);
    EXPECT_EQ(log, (std::vector<std::string>{"page 1", "page 2", "page 3", "finish"}));
    EXPECT_EQ(drawnAtFinish, 3u);
    EXPECT_EQ(window.displayList().size(), 3u);
}

TEST_F(PagedRunTest, ACommandAtAWaitFinishesTheRunOnAClearedWindowBeforeItRuns) {
    // As the read-me entry: another sequence chosen from the window's menu,
    // which makes its own page current once the run has unwound.
    atWait(2, [this] {
        fw::Run_Sequence([this] {
            log.push_back("read me");
            fw::PubObj = &other;
        });
    });
    run(window);
    EXPECT_EQ(log, (std::vector<std::string>{"page 1", "page 2", "finish", "read me"}));
    EXPECT_EQ(drawnAtFinish, 0u);
    EXPECT_EQ(currentAtFinish, &window);
    EXPECT_EQ(fw::PubObj, &other);
    EXPECT_FALSE(fw::Sequence_Running());
}

TEST_F(PagedRunTest, ARunEndedByARefusedValueFinishesOnAClearedWindow) {
    // As a display time read from a box holding a number no single holds:
    // refused there, the event that runs the display ends.
    atWait(2, [] { throw pm::EventEnded(); });
    EXPECT_THROW(run(window), pm::EventEnded);
    EXPECT_EQ(log, (std::vector<std::string>{"page 1", "page 2", "finish"}));
    EXPECT_EQ(drawnAtFinish, 0u);
    EXPECT_FALSE(fw::Sequence_Running());
}

TEST_F(PagedRunTest, TheFinishWorksOnTheRunsWindowAndGivesTheCurrentPageBack) {
    // As a second page's back entry: it stops the run and makes another
    // page current at once.
    atWait(1, [] {
        fw::Abandon_Running();
        fw::PubObj = &other;
    });
    run(window);
    EXPECT_EQ(log, (std::vector<std::string>{"page 1", "finish"}));
    EXPECT_EQ(currentAtFinish, &window);
    EXPECT_EQ(fw::PubObj, &other);
}

TEST_F(PagedRunTest, APausedRunIsReleasedBeforeItsFinish) {
    struct Case {
        pm::Page* page;
        const char* caption;  // of the window's pause button afterwards
    };
    const Case cases[] = {{&window, "Puase"}, {&bare, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page->name());
        log.clear();
        atWait(services->waits() + 2, [this, &c] {
            if (c.caption)
                pm::user::click(*window.find(fw::names::cmdPause));
            else
                fw::Pause_On = 1;
            fw::Run_Sequence([this] { log.push_back("next"); });
        });
        fw::PubObj = c.page;
        run(*c.page);
        EXPECT_EQ(log, (std::vector<std::string>{"page 1", "page 2", "finish", "next"}));
        EXPECT_EQ(pausedAtFinish, 0);
        EXPECT_EQ(fw::Pause_On, 0);
        if (c.caption) {
            EXPECT_EQ(window.find(fw::names::cmdPause)->text(), c.caption);
        }
    }
}

TEST_F(PagedRunTest, NoFinishWhenTheProgramEndsOrTheWindowIsGone) {
    atWait(2, [] { svc::services().endProgram(); });
    EXPECT_THROW(run(window), svc::ProgramEnded);
    EXPECT_EQ(log, (std::vector<std::string>{"page 1", "page 2"}));

    log.clear();
    atWait(services->waits() + 1, [] {
        window.unload();
        fw::Abandon_Running();
    });
    run(window);
    EXPECT_EQ(log, (std::vector<std::string>{"page 1"}));
    EXPECT_FALSE(window.loaded());
}

}  // namespace
