/*
 * Plays replay scripts against the fixture's pages on headless services and checks the fixture's
 * log, the message boxes, the saved text files, stderr and the exit code: 0 for a finished run, 2
 * for a stopped one. replay() resets the fixture, parses the script, then runs it with the main
 * page's load as the program's start. Bad syntax surfaces as a ScriptError from parseScript before
 * anything runs; trouble met later stops the run. The pages and the log are shared by the tests,
 * while each test holds its own headless services.
 */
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

// Clears the folder but does not make it, so the path names nothing until a run or a test creates
// it. The process id keeps test programs running side by side apart.
std::string outDir(const std::string& name) {
    auto d = fs::temp_directory_path() / ("replay-tests-" + std::to_string(getpid())) / name;
    fs::remove_all(d);
    return d.string();
}

// An unreadable file comes back as an empty string, so a missing output shows up as a failed find
// in the caller, not as an exception here.
std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A ScriptError from parseScript passes through to the caller, so a returned code means the script
// parsed. Only the fixture is reset; h is used as it comes.
int replay(svc::HeadlessServices& h, const std::string& script, const std::string& out) {
    platform_fixture::reset();
    svc::ReplayRunner runner(h, svc::parseScript(script), out);
    return runner.run([] { platform_fixture::mainPage().load(); });
}

// An at-wait line acts inside the action above it, and its count starts over with that action:
// "at-wait 2" after cmdLoop fires between rounds 1 and 2, and "at-wait 1" fires in cmdNested's
// first wait although the loop has waited before. Saves share one counter, so Form2, saved second
// and without a name of its own, becomes 02-Form2.txt.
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
    // "menu 1 done" comes before "round 2" because the interrupted wait goes on only after the
    // menu's handler has returned. Nothing follows "menu 2": that click ends the program, so
    // cmdNested never logs "nested after" and the last cmdLoop click adds no round, yet the run
    // still counts as 0.
    EXPECT_EQ(log(), (std::vector<std::string>{"Form1 Load", "optWait(2) Click", "chkGrid 1", "vscT_Wait 29",
                                               "Enter 12", "round 1", "menu 1", "menu 1 done", "round 2", "round 3",
                                               "Form2 Load", "back", "nested outer", "menu 2"}));
    ASSERT_EQ(h->boxes.size(), 3u);
    // x1 spends the Cancel on one box, so round 1 gets it and the next box falls back to OK.
    EXPECT_EQ(h->boxes[0].answer, svc::kAnswerCancel);
    EXPECT_EQ(h->boxes[1].answer, svc::kAnswerOk);

    std::string after = slurp(out + "/01-after-loop.txt");
    EXPECT_NE(after.find("control OptionButton optWait(2) in fraWait text=\"2 秒\" value=1"), std::string::npos) << after;
    EXPECT_NE(after.find("control VScrollBar vscT_Wait text=\"\" value=29"), std::string::npos);
    EXPECT_NE(after.find("text 10.00,80.00"), std::string::npos);
    EXPECT_NE(after.find("box title=\"cmdLoop\" style=1 icon=none buttons=OKCancel answer=2 text=\"round 1\""),
              std::string::npos)
        << after;
    EXPECT_NE(slurp(out + "/02-Form2.txt").find("第二頁"), std::string::npos);
    // Three seconds of waits (the menu's wait ran inside the second round's)
    // and three of idle time ticked Timer1 once a second.
    EXPECT_NE(slurp(out + "/03-ticks.txt").find("text=\"tick 6\""), std::string::npos) << slurp(out + "/03-ticks.txt");
    // The program ended inside the nested wait: the final page is still written.
    EXPECT_TRUE(fs::exists(out + "/04-end-Form1.txt"));
}

// after-waits stands for every later action: a run that reaches the count
// of waits gets the action inside that wait, until "after-waits off".
TEST(Replay, AfterWaitsActsInEveryRunThatGoesOnSoLong) {
    svc::ScopedHeadless h;
    ASSERT_EQ(replay(*h,
                     "after-waits 2 click Form1 mnuMain(0)\nclick Form1 cmdLoop\nclick Form1 cmdNested\n"
                     "after-waits off\nclick Form1 cmdLoop\n",
                     outDir("after-waits")),
              0);
    // The loop reaches a second wait, so "menu 0" falls between rounds 1 and 2. cmdNested makes
    // fewer than two waits and goes undisturbed, and after "off" the loop runs its three rounds
    // alone.
    EXPECT_EQ(log(), (std::vector<std::string>{"Form1 Load", "round 1", "menu 0", "round 2", "round 3", "nested outer",
                                               "nested after", "round 1", "round 2", "round 3"}));
}

TEST(Replay, FailsRatherThanHangsOnAWaitThatNeverEnds) {
    svc::ScopedHeadless h;
    h->maxWait = 100;
    auto& page = platform_fixture::mainPage();
    page.load();
    // The page is shared, so this handler stays on it until resets::runAll() wires the fixture
    // afresh. Its condition is never false, so only the services' own limit can end the wait.
    page.on(pm::Event::Click, "cmdNested", [](int) {
        svc::services().waitWhile([] { return true; });  // paused for good
    });
    svc::ReplayRunner runner(*h, svc::parseScript("# paused\nclick Form1 cmdNested\n"), outDir("stuck"));
    testing::internal::CaptureStderr();
    EXPECT_EQ(runner.run([] {}), 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "replay: line 2: a wait never ended (paused with nothing left to do)\n");
}

TEST(Replay, ScriptErrorsNameTheLine) {
    struct Case {
        const char* script;
        const char* message;
        // clang-format off
    } cases[] = {
        {"click Form1\n", "line 1: click needs a control"},
        {"\n\nfrobnicate Form1 x\n", "line 3: unknown action 'frobnicate'"},
        {"click Form1 txt(x)\n", "line 1: bad index in txt(x)"},
        {"at-wait 0 click Form1 cmdLoop\n", "line 1: waits count from 1"},
        {"at-wait 99999999999 click Form1 cmdLoop\n", "line 1: bad wait number '99999999999'"},
        {"click Form1 txt(1)(2)\n", "line 1: bad index in txt(1)(2)"},
        {"click Form1 txt(-3)\n", "line 1: bad index in txt(-3)"},
        {"click Form1 txt(99999999999)\n", "line 1: bad index in txt(99999999999)"},
        {"click Form1 cmdLoop now\n", "line 1: click takes no argument"},
        {"key Form1 txtInp(1) 99999999999\n",
         "line 1: unknown key 99999999999 (Enter, Backspace, Escape, Tab or a character code)"},
        {"key Form1 txtInp(1) -5\n", "line 1: unknown key -5 (Enter, Backspace, Escape, Tab or a character code)"},
        {"key Form1 txtInp(1) 12abc\n", "line 1: unknown key 12abc (Enter, Backspace, Escape, Tab or a character code)"},
        {"key Form1 txtInp(1) 55296\n", "line 1: unknown key 55296 (Enter, Backspace, Escape, Tab or a character code)"},
        {"scroll Form1 vscT_Wait to\n", "line 1: scroll to needs one value"},
        {"scroll Form1 vscT_Wait to 1e99\n", "line 1: bad scroll value '1e99'"},
        {"scroll Form1 vscT_Wait up foo\n", "line 1: scroll up takes only 'large'"},
        {"answer Foo\n", "line 1: answer OK or Cancel"},
        {"answer OK x0 cmdLoop\n", "line 1: bad count x0 (x1 or more)"},
        {"wait abc\n", "line 1: wait takes seconds from 0 to 1000000, not 'abc'"},
        {"wait 1e300\n", "line 1: wait takes seconds from 0 to 1000000, not '1e300'"},
        {"wait inf\n", "line 1: wait takes seconds from 0 to 1000000, not 'inf'"},
        {"wait -1\n", "line 1: wait takes seconds from 0 to 1000000, not '-1'"},
        {"save-waits maybe\n", "line 1: save-waits on or off"},
        {"save Form1 ../escape\n", "line 1: save names a file in the output folder, not a path: ../escape"},
        {"close Form1 now\n", "line 1: close takes a page only"},
        {"after-waits\n", "line 1: after-waits needs a wait count or off"},
        {"after-waits 0 click Form1 cmdLoop\n", "line 1: waits count from 1"},
        {"after-waits 2 at-wait 1 click Form1 cmdLoop\n", "line 1: after-waits takes a plain action"},
        {"after-waits off now\n", "line 1: after-waits off takes nothing more"},
    };
    // clang-format on
    for (const auto& c : cases) {
        try {
            svc::parseScript(c.script);
            ADD_FAILURE() << c.script;
        } catch (const svc::ScriptError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    // A line longer than any typed text is refused before it is read into boxes.
    EXPECT_THROW(svc::parseScript("type Form1 txtInp(1) " + std::string(70000, '1') + "\n"), svc::ScriptError);
    // A title may begin with an x.
    EXPECT_EQ(svc::parseScript("answer Cancel xlsx export\n").at(0).arg, "Cancel xlsx export");

    svc::ScopedHeadless h;
    std::string out = outDir("missing");
    // Both scripts parse, or a ScriptError would escape replay(). They fail only when run, one for
    // a control that does not exist, the other for a third wait that never comes.
    EXPECT_EQ(replay(*h, "click Form1 cmdNowhere\n", out), 2);
    EXPECT_EQ(replay(*h, "at-wait 3 click Form1 cmdLoop\n", out), 2);
}

// Actions a control's kind cannot take, pages that are not there and
// errors of the program stop the run with a message naming the line, and
// leave the page as it was.
TEST(Replay, ActionsTheControlCannotTakeStopWithAClearMessage) {
    struct Case {
        const char* script;
        const char* message;
        // clang-format off
    } cases[] = {
        {"type Form1 lblTick hello\n", "replay: line 1: type needs a text box: Form1 lblTick is a Label\n"},
        {"scroll Form1 txtInp(1) to 5\n", "replay: line 1: scroll needs a scroll bar: Form1 txtInp(1) is a TextBox\n"},
        {"key Form1 fraWait Enter\n", "replay: line 1: key needs a control that takes keys: Form1 fraWait is a Frame\n"},
        {"click Form1 Timer1\n", "replay: line 1: click needs a control that takes clicks: Form1 Timer1 is a Timer\n"},
        {"close Form2\n", "replay: line 1: page Form2 is not open: nothing to close\n"},
        {"\nclick Form9 cmdLoop\n", "replay: line 2: no page Form9\n"},
        {"click Form1 lblTick\n", "replay: line 1: unknown error\n"},  // a handler threw something odd
    };
    // clang-format on
    svc::ScopedHeadless h;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        platform_fixture::reset();
        // Set before replay(), which resets the fixture once more: the last case relies on the
        // handler outliving that reset. An int carries no what(), hence the bare "unknown error".
        platform_fixture::mainPage().on(pm::Event::Click, "lblTick", [](int) { throw 42; });
        testing::internal::CaptureStderr();
        EXPECT_EQ(replay(*h, c.script, outDir("refused")), 2);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
        EXPECT_EQ(log(), std::vector<std::string>{"Form1 Load"});
        EXPECT_FALSE(platform_fixture::secondPage().loaded());
        EXPECT_EQ(platform_fixture::mainPage().find("txtInp", 1)->text(), "");
    }
}

TEST(Replay, OutputsThatCannotBeWrittenFailTheRun) {
    svc::ScopedHeadless h;
    const std::string out = outDir("not-a-folder");
    // remove_all in outDir leaves the parent alone, and it may not exist yet when this test runs
    // by itself.
    fs::create_directories(fs::path(out).parent_path());
    std::ofstream(out) << "a file where the output folder should be";
    testing::internal::CaptureStderr();
    EXPECT_EQ(replay(*h, "click Form1 chkGrid\n", out), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("replay: "), std::string::npos);
}

TEST(Replay, FilesForTheUserGoUnderTheOutputFolder) {
    svc::ScopedHeadless h;
    std::string out = outDir("data");
    // Constructing the runner is enough to place the data folder under out; run() is not called,
    // hence the empty script.
    svc::ReplayRunner runner(*h, {}, out);
    // Starts non-empty so that the check below proves dataFolder clears it on success.
    std::string error = "unset";
    EXPECT_EQ(h->dataFolder(&error), (fs::path(out) / "data").string());
    EXPECT_EQ(error, "");
    EXPECT_TRUE(fs::is_directory(fs::path(out) / "data"));
}
