#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform_fixture.h"
#include "svc/headless.h"
#include "svc/replay.h"

namespace fs = std::filesystem;
using platform_fixture::log;

namespace {

std::string outDir(const std::string& name) {
    auto d = fs::temp_directory_path() / ("replay-tests-" + std::to_string(getpid())) / name;
    fs::remove_all(d);
    return d.string();
}

std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int replay(svc::HeadlessServices& h, const std::string& script, const std::string& out) {
    platform_fixture::reset();
    svc::ReplayRunner runner(h, svc::parseScript(script), out);
    return runner.run([] { platform_fixture::mainPage().load(); });
}

const char* kScript = R"(# the whole contract in one run
click Form1 optWait(2)
click Form1 chkGrid
scroll Form1 vscT_Wait down
type Form1 txtInp(1) 12{Enter}
answer Cancel x1 cmdLoop
click Form1 cmdLoop
at-wait 2 click Form1 mnuMain(1)
save Form1 after-loop
click Form1 cmdForm2
save Form2
click Form2 mnuBack(0)
wait 3
save Form1 ticks
click Form1 cmdNested
at-wait 1 click Form1 mnuMain(2)
click Form1 cmdLoop
)";

}  // namespace

TEST(Replay, DrivesTheWholeContractHeadless) {
    svc::ScopedHeadless h;
    std::string out = outDir("contract");
    ASSERT_EQ(replay(*h, kScript, out), 0);
    EXPECT_EQ(log(), (std::vector<std::string>{"Form1 Load", "optWait(2) Click", "chkGrid 1", "vscT_Wait 29",
                                               "Enter 12", "round 1", "menu 1", "menu 1 done", "round 2", "round 3",
                                               "Form2 Load", "back", "nested outer", "menu 2"}));
    ASSERT_EQ(h->boxes.size(), 3u);
    EXPECT_EQ(h->boxes[0].answer, svc::kAnswerCancel);
    EXPECT_EQ(h->boxes[1].answer, svc::kAnswerOk);

    std::string after = slurp(out + "/01-after-loop.txt");
    EXPECT_NE(after.find("control OptionButton optWait(2) text=\"2 秒\" value=1"), std::string::npos) << after;
    EXPECT_NE(after.find("control VScrollBar vscT_Wait text=\"\" value=29"), std::string::npos);
    EXPECT_NE(after.find("text 10.00,80.00"), std::string::npos);
    EXPECT_NE(after.find("box title=\"cmdLoop\" style=1 answer=2 text=\"round 1\""), std::string::npos);
    EXPECT_NE(slurp(out + "/02-Form2.txt").find("第二頁"), std::string::npos);
    // Three seconds of waits (the menu's wait ran inside the second round's)
    // and three of idle time ticked Timer1 once a second.
    EXPECT_NE(slurp(out + "/03-ticks.txt").find("text=\"tick 6\""), std::string::npos) << slurp(out + "/03-ticks.txt");
    // The program ended inside the nested wait: the final page is still written.
    EXPECT_TRUE(fs::exists(out + "/04-end-Form1.txt"));
}

TEST(Replay, FailsRatherThanHangsOnAWaitThatNeverEnds) {
    svc::ScopedHeadless h;
    h->maxWait = 100;
    platform_fixture::reset();
    auto& page = platform_fixture::mainPage();
    page.load();
    page.on(pm::Event::Click, "cmdNested", [](int) {
        svc::services().waitWhile([] { return true; });  // paused for good
    });
    svc::ReplayRunner runner(*h, svc::parseScript("click Form1 cmdNested\n"), outDir("stuck"));
    EXPECT_EQ(runner.run([] {}), 2);
    platform_fixture::reset();
    platform_fixture::mainPage().unload();
}

TEST(Replay, ScriptErrorsNameTheLine) {
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"click Form1\n", "line 1: click needs a control"},
        {"\n\nfrobnicate Form1 x\n", "line 3: unknown action 'frobnicate'"},
        {"click Form1 txt(x)\n", "line 1: bad index in txt(x)"},
        {"at-wait 0 click Form1 cmdLoop\n", "line 1: waits count from 1"},
    };
    for (const auto& c : cases) {
        try {
            svc::parseScript(c.script);
            ADD_FAILURE() << c.script;
        } catch (const svc::ScriptError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    svc::ScopedHeadless h;
    std::string out = outDir("missing");
    EXPECT_EQ(replay(*h, "click Form1 cmdNowhere\n", out), 2);
    EXPECT_EQ(replay(*h, "at-wait 3 click Form1 cmdLoop\n", out), 2);
}
