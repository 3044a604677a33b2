/*
 * Tests the value checks, the dump reader, the random walk, the findings and their merging, script
 * shortening, the parsing of seeds and expected lists, and the process runner. The reader, walk
 * and findings tests share kDump, a hand-written dump in which controls to use and controls to
 * avoid stand side by side, so a change to it reaches several tests. Walk tests use fixed seeds
 * and so repeat exactly. The runner test writes small shell scripts to a temporary folder and runs
 * them as the program.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "page_explorer/edge_values.h"
#include "page_explorer/explore.h"
#include "page_explorer/page_checks.h"
#include "page_explorer/page_view.h"
#include "page_explorer/program_run.h"
#include "page_explorer/value_checks.h"
#include "page_explorer/walk.h"
#include "svc/replay.h"

using namespace explore;

namespace page_explorer_tests {

// found is the complete expected list in order; an empty one means the text must give no finding
// at all.
struct ValueCase {
    const char* text;
    std::vector<std::string> found;
};

// clang-format off
const ValueCase kValueCases[] = {
    {"1.2345E+08",              {}},
    {"-3.4E-38 mm",             {}},
    {"0.5  12  1000000000000",  {}},
    {"2026/12/01 09:05",        {}},
    {"M10 φ12.5 No.1 R.Kasumi", {}},
    {"nanometre Info",          {}},
    {"06.48E-06",               {"malformed number: 06.48E-06"}},
    {"00.5",                    {"malformed number: 00.5"}},
    {"1.5E+ kN",                {"malformed number: 1.5E+"}},
    {"--3",                     {"malformed number: --3"}},
    {"1.2.3",                   {"malformed number: 1.2.3"}},
    {"INF",                     {"infinite or NaN: INF"}},
    {"σ = #INF N/mm2",          {"infinite or NaN: #INF"}},
    {"1.#QNAN",                 {"infinite or NaN: #QNAN"}},
    {"NaN mm",                  {"infinite or NaN: NaN"}},
    {"-inf",                    {"infinite or NaN: inf"}},
    {"-0",                      {"negative zero: -0"}},
    {"x = -0.00",               {"negative zero: -0.00"}},
    {"3.14159265358979",        {"unrounded number: 3.14159265358979"}},
};
// clang-format on

class ValueChecks : public ::testing::TestWithParam<ValueCase> {};

// Compares whole lists, so an extra finding fails as well as a missing one. The text is printed on
// failure, since the generated case names are just indexes.
TEST_P(ValueChecks, NameEveryBadNumberAndNothingElse) {
    EXPECT_EQ(badNumbers(GetParam().text), GetParam().found) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, ValueChecks, ::testing::ValuesIn(kValueCases));

// Holds 21 lines, counted by newline and not by string piece, as some lines are split over two
// pieces. The findings test appends a line and looks for the number 22, so adding a line here
// breaks it. The doubled backslashes leave escapes in the dump itself for the reader to resolve.
// txtEsc, the disabled txmInp(1), cmdPause, mnu_Form1(3) and mnu_Form1(4) are the ones the walk
// must leave alone.
const char* const kDump =
    "pages Form1(shown)\n"
    "PubObj Form1\n"
    "page Form1 loaded shown\n"
    "caption \"fixture\"\n"
    "focus -\n"
    "control TextBox txtEsc text=\"\" at 204.26,1.00 size 0.50x0.50 fore=&HFFFFFF back=&HFFFFFF size=9.75\n"
    "control Line Line1 from 204.26,0.00 to 204.26,190.00 colour=&HFFFF80\n"
    "control Frame fraTyp text=\"方向\" at 208.00,3.00 size 40.00x10.00 fore=&HFF0000 back=&H8000000F size=9.75\n"
    "control OptionButton optTyp(1) in fraTyp text=\"水平\" value=0 at 2.00,4.50 size 16.00x4.50 fore=&H80000008 "
    "back=&H8000000F size=9.75\n"
    "control OptionButton optTyp(2) in fraTyp text=\"垂直\" value=0 at 20.00,4.50 size 16.00x4.50 fore=&H80000008 "
    "back=&H8000000F size=9.75\n"
    "control TextBox txmInp(1) text=\" 長さ\" at 208.00,20.30 size 30.00x5.30 fore=&H80000008 back=&HFFFFFF "
    "size=9.75 disabled\n"
    "control TextBox txtInp(1) text=\"\" at 238.00,20.30 size 20.00x5.30 fore=&H80000008 back=&HFFFFFF size=9.75 "
    "align=right\n"
    "control TextBox txtInp(2) text=\"\" at 238.00,25.60 size 20.00x5.30 fore=&H80000008 back=&HFFFFFF size=9.75 "
    "align=right\n"
    "control CommandButton cmdCalc text=\"計算\" at 240.00,100.00 size 20.00x8.00 fore=&H80000012 "
    "back=&H8000000F size=9.75\n"
    "control CommandButton cmdPause text=\"Pause\" at 262.00,100.00 size 20.00x8.00 fore=&H80000012 "
    "back=&H8000000F size=9.75\n"
    "control Menu mnu_Form1(1) text=\"       Sample\"\n"
    "control Menu mnu_Form1(2) text=\"       印刷\"\n"
    "control Menu mnu_Form1(3) text=\"       終了\"\n"
    "control Menu mnu_Form1(4) text=\"       Read Me\" disabled\n"
    "text 20.00,30.00 size=9.75 colour=&H0 \"σ = INF\"\n"
    "box title=\"確認\" style=1 icon=none buttons=OKCancel answer=1 text=\"値 \\\"-0\\\" は\\r使えません\"\n";

TEST(PageView, LearnsEveryControlAUserCanReach) {
    const PageView v = readPageView(kDump);
    EXPECT_EQ(v.page, "Form1");
    // Returns an empty control when the name is missing, so the test reports it and goes on
    // instead of dereferencing the end iterator.
    auto find = [&](const std::string& ref) {
        auto it = std::find_if(v.controls.begin(), v.controls.end(), [&](const auto& c) { return controlRef(c) == ref; });
        EXPECT_NE(it, v.controls.end()) << ref;
        return it == v.controls.end() ? SeenControl{} : *it;
    };
    EXPECT_EQ(find("optTyp(2)").frame, "fraTyp");
    EXPECT_EQ(find("optTyp(2)").index, 2);
    EXPECT_FALSE(find("txmInp(1)").enabled);
    EXPECT_DOUBLE_EQ(find("txtInp(2)").width, 20.0);
    EXPECT_DOUBLE_EQ(find("txtInp(2)").height, 5.3);
    EXPECT_EQ(find("mnu_Form1(2)").text, "       印刷");
    EXPECT_FALSE(find("mnu_Form1(4)").enabled);
    ASSERT_EQ(v.boxTexts.size(), 1u);
    // The escapes are resolved: the quotes have lost their backslashes, and the backslash and r
    // have become one carriage return.
    EXPECT_EQ(v.boxTexts[0], "値 \"-0\" は\r使えません");
}

// The lines a round writes are a script the replay driver takes, and the
// same seed writes the same lines.
TEST(Walk, WritesValidScriptsTheSameForTheSameSeed) {
    const PageView v = readPageView(kDump);
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        // Two generators with one seed and two separate memories: sharing either would let the
        // first run influence the second.
        Rng a(runSeed("fixture", seed)), b(runSeed("fixture", seed));
        WalkMemory ma, mb;
        auto lines = walkRound(v, a, ma);
        // The second round runs with the values remembered from the first, so the branches that
        // vary an earlier value can be taken.
        auto more = walkRound(v, a, ma);
        lines.insert(lines.end(), more.begin(), more.end());
        auto again = walkRound(v, b, mb);
        auto again2 = walkRound(v, b, mb);
        again.insert(again.end(), again2.begin(), again2.end());
        EXPECT_EQ(lines, again);
        const std::string script = joined(lines);
        EXPECT_NO_THROW(svc::parseScript(script)) << script;
        EXPECT_NO_THROW(svc::parseScript(withoutSaves(lines)));
        // The space put in front matches how a line names its control after the page.
        for (const char* never : {"mnu_Form1(3)", "mnu_Form1(4)", "cmdPause", "txmInp(1)", "txtEsc"})
            EXPECT_EQ(script.find(std::string(" ") + never), std::string::npos) << never << " in\n" << script;
        // The first line is the "# on" comment, so a save line left over would have a newline
        // before it.
        EXPECT_EQ(withoutSaves(lines).find("\nsave"), std::string::npos);
    }
}

// A run that goes on is stopped with the start window's 再入力 (an enabled
// one); a window without one gets no standing line.
TEST(Walk, StopsLongRunsWithTheWindowsReinput) {
    // kDump has no 再入力, a disabled one must not count, and with an enabled one added behind it the
    // second is taken. The 30 is the value of kWaitsWatched and changes with it.
    PageView v = readPageView(kDump);
    EXPECT_EQ(longRunStop(v), "");
    v.controls.push_back({.kind = "Menu", .name = "mnu_Form1", .index = 5, .text = "  再入力", .frame = "", .enabled = false, .width = 0, .height = 0});
    EXPECT_EQ(longRunStop(v), "");
    v.controls.push_back({.kind = "Menu", .name = "mnu_Form1", .index = 6, .text = "  再入力", .frame = "", .enabled = true, .width = 0, .height = 0});
    EXPECT_EQ(longRunStop(v), "after-waits 30 click Form1 mnu_Form1(6)");
    EXPECT_NO_THROW(svc::parseScript(longRunStop(v) + "\n"));
}

TEST(Walk, ReachesEdgesAndCommandsOverSeeds) {
    const PageView v = readPageView(kDump);
    std::string all;
    // Sixty single rounds are joined, each with a fresh generator and memory, because one round
    // reaches just part of the wanted strings. The fixed seeds keep the outcome the same between
    // runs, but a changed draw or chance in walkRound can make a string disappear.
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        Rng rng(runSeed("fixture", seed));
        WalkMemory m;
        all += joined(walkRound(v, rng, m));
    }
    for (const char* wanted : {"99999999{Enter}", "E+", "E-", "txtInp(1) {BS}", "{BS}0{Enter}", "{BS}-",
                               "click Form1 cmdCalc", "click Form1 mnu_Form1(1)", "click Form1 mnu_Form1(2)",
                               "click Form1 optTyp(", "save-waits on", "answer Cancel"})
        EXPECT_NE(all.find(wanted), std::string::npos) << wanted;
}

TEST(EdgeValues, SeedsDifferPerProgramAndRepeat) {
    EXPECT_EQ(runSeed("a", 1), runSeed("a", 1));
    EXPECT_NE(runSeed("a", 1), runSeed("b", 1));
    EXPECT_NE(runSeed("a", 1), runSeed("a", 2));
    Rng rng(7);
    for (int i = 0; i < 1000; ++i) EXPECT_LT(rng.below(3), 3u);
    EXPECT_EQ(nearNumber(rng, "abc").empty(), false);
}

TEST(PageChecks, LayoutAndValueFindingsButNotWhatWasTyped) {
    // Placed at 20.00,30.00 like the text already in kDump, so the two overlap.
    const std::string dump = std::string(kDump) + "text 20.00,30.00 size=9.75 colour=&H0 \"重なる 文字\"\n";
    const auto found = checkDump("fixture", "03-Form1.txt", dump, {}, {"-0"});
    auto has = [&](const std::string& kind, const std::string& part) {
        return std::any_of(found.begin(), found.end(), [&](const Finding& f) {
            return f.kind == kind && f.what.find(part) != std::string::npos && f.dump == "03-Form1.txt";
        });
    };
    EXPECT_TRUE(has("value", "infinite or NaN: INF"));
    EXPECT_TRUE(has("text-overlap", "重なる"));
    // The box quotes what the user typed: not a fault of the page.
    EXPECT_FALSE(has("value", "negative zero"));

    // The same text is checked again under another name: the list must not grow, the count goes to
    // 2 and the first dump name stays. The size check also needs found to hold no two findings of
    // a kind that differ just in digits, since merge would fold those.
    std::vector<Finding> all;
    merge(all, found);
    merge(all, checkDump("fixture", "04-Form1.txt", dump, {}, {"-0"}));
    ASSERT_EQ(all.size(), found.size());
    EXPECT_EQ(all[0].count, 2);
    EXPECT_EQ(all[0].dump, "03-Form1.txt");

    // A place at NaN would pass every comparison of the layout rules: the
    // dump reader refuses it, naming its line.
    const auto nan = checkDump("fixture", "06-Form1.txt",
                               std::string(kDump) + "line nan,10.00 20.00,10.00 pen=&H0/1/solid\n", {}, {});
    // Accepts either a refusal by the reader or a finding for the place; 22 is the line appended
    // after the 21 of kDump.
    EXPECT_TRUE(std::any_of(nan.begin(), nan.end(), [](const Finding& f) {
        return (f.kind == "non-finite-place" || f.kind == "unreadable-dump") && f.what.find("22") != std::string::npos;
    }));

    const auto unreadable = checkDump("fixture", "05-x.txt", "page Form1 loaded shown\nnonsense here\n", {}, {});
    ASSERT_FALSE(unreadable.empty());
    EXPECT_EQ(unreadable[0].kind, "unreadable-dump");
}

TEST(Replays, StopAtTheSaveThatShowsTheFinding) {
    // The script has three saves. The two wait dumps and 04 belong to the second, so a replay for
    // them must include the command before it.
    const std::string script =
        "# s\ntype Form1 txtInp(1) 1{Enter}\nsave\nsave-waits on\nclick Form1 cmdCalc\nsave-waits off\nsave\n"
        "click Form1 mnu(1)\nsave\n";
    const std::vector<std::string> dumps = {"01-Form1.txt", "02-wait.txt", "03-wait.txt", "04-Form_Grid.txt",
                                            "05-Form1.txt", "06-end-Form1.txt", "print-01.pdf.txt"};
    const std::string upToFirst = "# s\ntype Form1 txtInp(1) 1{Enter}\nsave\n";
    const std::string upToSecond = upToFirst + "save-waits on\nclick Form1 cmdCalc\nsave-waits off\nsave\n";
    EXPECT_EQ(scriptUpTo(script, dumps, "01-Form1.txt"), upToFirst);
    EXPECT_EQ(scriptUpTo(script, dumps, "02-wait.txt"), upToSecond);
    EXPECT_EQ(scriptUpTo(script, dumps, "03-wait.txt"), upToSecond);
    EXPECT_EQ(scriptUpTo(script, dumps, "04-Form_Grid.txt"), upToSecond);
    EXPECT_EQ(scriptUpTo(script, dumps, "05-Form1.txt"), script);
    // End and print dumps belong to no save line, so the script isn't cut.
    EXPECT_EQ(scriptUpTo(script, dumps, "06-end-Form1.txt"), script);
    EXPECT_EQ(scriptUpTo(script, dumps, "print-01.pdf.txt"), script);
}

TEST(Seeds, ListsAndRanges) {
    EXPECT_EQ(parseSeeds("1,2,5-7"), (std::vector<std::uint64_t>{1, 2, 5, 6, 7}));
    EXPECT_EQ(parseSeeds("42"), (std::vector<std::uint64_t>{42}));
    // Empty, not a number, a range running backwards, a bad item after a good one, and a range
    // without an end.
    for (const char* bad : {"", "x", "3-1", "1,y", "2-"}) EXPECT_THROW(parseSeeds(bad), std::exception) << bad;
    const auto pairs = readExpected("# c\nfoo 3 | a note\n\nbar 12\n");
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].program, "foo");
    EXPECT_EQ(pairs[0].seed, 3u);
    // Line numbers count the comment and the blank line too: "bar" is on the fourth.
    EXPECT_EQ(pairs[1].line, 4);
    EXPECT_THROW(readExpected("foo\n"), std::exception);
}

TEST(ProgramRun, ReportsExitCodesErrorsAndHangs) {
    namespace fs = std::filesystem;
    // The process id keeps test runs at the same time apart.
    const fs::path dir = fs::temp_directory_path() / ("page_explorer_tests_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    auto program = [&](const std::string& name, const std::string& body) {
        const fs::path p = dir / name;
        // The temporary stream closes at the end of the statement; Linux refuses to execute a file
        // still open for writing.
        std::ofstream(p) << "#!/bin/sh\n" << body << "\n";
        fs::permissions(p, fs::perms::owner_all);
        return p.string();
    };
    // The program gets the script and the output folder.
    const auto ok = runReplay(program("ok", "cat \"$2\" > \"$4/01-end-Form1.txt\""), "page Form1 loaded shown\n",
                              dir / "ok.replay", dir / "ok-out", 30);
    // The program sees --replay, the script path, --out and the folder as $1 to $4, so the copied
    // file shows that both paths arrived.
    EXPECT_EQ(ok.exitCode, 0);
    EXPECT_FALSE(ok.timedOut);
    EXPECT_TRUE(fs::exists(dir / "ok-out" / "01-end-Form1.txt"));
    const auto failed = runReplay(program("fails", "echo 'replay: line 3: no page Form9' >&2; exit 2"), "",
                                  dir / "f.replay", dir / "f-out", 30);
    EXPECT_EQ(failed.exitCode, 2);
    EXPECT_NE(failed.errors.find("no page Form9"), std::string::npos);
    // exec replaces the shell, so the kill reaches the sleep itself; otherwise the sleep would
    // live on after its shell was killed.
    const auto hung = runReplay(program("hangs", "exec sleep 600"), "", dir / "h.replay", dir / "h-out", 1);
    EXPECT_TRUE(hung.timedOut);
    fs::remove_all(dir);
}

}  // namespace page_explorer_tests
