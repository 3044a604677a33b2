/*
 * Turns each seed into a replay script, runs the program under it and gathers what the checks find
 * in the saved dumps. A learning run first gives the start window, which the seeds share. A seed's
 * script then grows round by round: the walk adds lines for the window last seen, and a probe run
 * without saves shows the window they lead to. The full script runs once with its saves, its dumps
 * are checked and merged, and on findings a replay, cut short where possible, is written if a
 * findings folder is set.
 */
#include "page_explorer/explore.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "page_explorer/edge_values.h"
#include "page_explorer/page_view.h"
#include "page_explorer/program_run.h"
#include "page_explorer/walk.h"

namespace explore {

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as empty text, with no error raised.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Saved dumps in the order they were written: NN-NAME.txt, then the printouts.
std::vector<std::string> dumpsOf(const fs::path& dir) {
    // The directory gives names in no fixed order, hence the sorting. Printouts go last whatever
    // their names, and scriptUpTo relies on that when it stops at the first one.
    std::vector<std::string> saved, printed;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string n = e.path().filename().string();
        if (e.path().extension() != ".txt") continue;
        (n.starts_with("print-") ? printed : saved).push_back(n);
    }
    std::sort(saved.begin(), saved.end());
    std::sort(printed.begin(), printed.end());
    saved.insert(saved.end(), printed.begin(), printed.end());
    return saved;
}

// The final dump of a run: the active page at its end.
PageView endView(const fs::path& dir) {
    for (const auto& n : dumpsOf(dir))
        if (n.find("-end-") != std::string::npos) return readPageView(readFile(dir / n));
    // Without an end dump the view has an empty page, which ends the round loop in exploreSeed.
    return {};
}

// What the script typed, as a box may still show it.
std::set<std::string> typedTexts(const std::vector<std::string>& lines) {
    std::set<std::string> out;
    for (const auto& l : lines) {
        if (!l.starts_with("type ")) continue;
        // Only what follows the last {BS} stays in the box: a line ending in "{BS}{BS}12{Enter}"
        // gives "12".
        std::string t = l.substr(l.rfind("{BS}") == std::string::npos ? 0 : l.rfind("{BS}") + 4);
        if (t.ends_with("{Enter}")) t.resize(t.size() - 7);
        out.insert(t);
    }
    return out;
}

std::string errorSummary(const RunResult& r) {
    std::string e = r.errors;
    // The first line that names the fault, and the replay's own message.
    std::istringstream in(e);
    // first keeps the earliest matching line, replay the latest, giving for example "exit code 1:
    // ERROR a | replay: b".
    std::string first, replay;
    for (std::string l; std::getline(in, l);) {
        if (first.empty() && (l.find("ERROR") != std::string::npos || l.find("runtime error") != std::string::npos))
            first = l;
        if (l.starts_with("replay:")) replay = l;
    }
    std::string s = "exit code " + std::to_string(r.exitCode);
    if (!first.empty()) s += ": " + first;
    if (!replay.empty()) s += " | " + replay;
    return s;
}

// Each finding gets a '#' line, like the script's own title line, so the report can stand ahead of
// the script in one replay file.
std::string reportHeader(const Options& o, const SeedResult& r) {
    std::ostringstream h;
    h << "# page_explorer " << o.program << " seed " << r.seed << ": " << r.findings.size() << " findings\n";
    for (const auto& f : r.findings)
        h << "#   " << f.kind << " " << f.dump << ": " << f.what << (f.count > 1 ? " (x" + std::to_string(f.count) + ")" : "")
          << "\n";
    return h.str();
}

SeedResult exploreSeed(const Options& o, const PageView& start, std::uint64_t seed, std::ostream& log) {
    SeedResult result;
    result.seed = seed;
    const auto began = std::chrono::steady_clock::now();
    Rng rng(runSeed(o.program, seed));
    WalkMemory memory;
    const fs::path dir = o.work / ("seed-" + std::to_string(seed));
    std::vector<std::string> lines{"# " + o.program + " explored with seed " + std::to_string(seed)};
    if (const std::string stop = longRunStop(start); !stop.empty()) lines.push_back(stop);
    PageView view = start;
    for (int round = 1; round <= o.rounds && !view.page.empty(); ++round) {
        // rng and memory carry on from round to round, so a change in one round's draws changes
        // the later rounds too.
        auto more = walkRound(view, rng, memory);
        lines.insert(lines.end(), more.begin(), more.end());
        // No window has to be chosen after the last round, so 3 rounds take at most 2 probes and
        // the full run. Each probe replays the session from its start, because each run is a new
        // process.
        if (round == o.rounds) break;
        // Where the session has got to: a run without saves, its end dump.
        const RunResult probe = runReplay(o.exe, withoutSaves(lines), dir / "probe.replay", dir / "probe", o.timeoutSeconds);
        // A failed probe only ends the rounds. Its lines stay in the script, and findings come
        // from the full run below.
        if (probe.exitCode != 0 || probe.timedOut) break;
        view = endView(dir / "probe");
    }
    const std::string script = joined(lines);
    const fs::path out = dir / "out";
    const RunResult run = runReplay(o.exe, script, dir / "session.replay", out, o.timeoutSeconds);
    std::vector<Finding> all;
    // The timeout is tested first, since a killed run may carry a nonzero exit code as well.
    if (run.timedOut) all.push_back({"timeout", "", "no end after " + std::to_string(o.timeoutSeconds) + " s"});
    else if (run.exitCode != 0) all.push_back({"program-error", "", errorSummary(run)});
    const std::set<std::string> typed = typedTexts(lines);
    std::vector<std::string> dumps;
    if (fs::is_directory(out)) dumps = dumpsOf(out);
    for (const auto& d : dumps) merge(all, checkDump(o.program, d, readFile(out / d), o.allow, typed));
    result.pages = dumps.size();
    // Must be set before reportHeader is called, which counts and lists result.findings.
    result.findings = std::move(all);
    if (!result.findings.empty() && !o.findings.empty()) {
        fs::create_directories(o.findings);
        result.replay = o.findings / (o.program + "-seed-" + std::to_string(seed) + ".replay");
        // The replay up to the first page with a finding (all of it for a
        // fault of the run itself).
        std::string first;
        // Names are compared as text, where digits sort before "print-", so a numbered dump wins
        // over a printout.
        for (const auto& f : result.findings)
            if (!f.dump.empty() && (first.empty() || f.dump < first)) first = f.dump;
        const bool whole = std::any_of(result.findings.begin(), result.findings.end(),
                                       [](const Finding& f) { return f.dump.empty(); });
        std::ofstream r(result.replay, std::ios::binary);
        r << reportHeader(o, result) << (whole || first.empty() ? script : scriptUpTo(script, dumps, first));
    }
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - began);
    log << o.program << " seed " << seed << ": " << result.pages << " pages, " << result.findings.size()
        << " findings, " << seconds.count() << " s\n";
    return result;
}

}  // namespace

std::string scriptUpTo(const std::string& script, const std::vector<std::string>& dumpsInOrder,
                       const std::string& dump) {
    // Printouts are sorted behind the other dumps, so their place in the list does not tell which
    // command made them; the whole script is kept.
    if (dump.starts_with("print-")) return script;
    // Plain saves up to the dump; a page saved at a wait shows during the
    // command that the next plain save follows.
    int saves = 0;
    // For dumps 01-a.txt, 02-wait.txt, 03-b.txt and dump 02-wait.txt, the first counts 1 and the
    // wait adds the save still to come, so the script is cut after its second "save".
    for (const auto& d : dumpsInOrder) {
        const bool atWait = d.size() > 3 && d.substr(3) == "wait.txt";
        const bool end = d.find("-end-") != std::string::npos;
        if (d.starts_with("print-")) break;
        if (!atWait && !end) ++saves;
        if (d == dump) {
            if (atWait) ++saves;
            if (end) return script;
            break;
        }
    }
    std::istringstream in(script);
    std::string out;
    int seen = 0;
    for (std::string l; std::getline(in, l);) {
        out += l + "\n";
        // The whole line must match, so "save-waits" lines are copied but not counted.
        if (l == "save" && ++seen == saves) {
            // The end of a command's lines: keep the save-waits switch off.
            break;
        }
    }
    return out;
}

std::vector<std::uint64_t> parseSeeds(const std::string& text) {
    std::vector<std::uint64_t> out;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, ',');) {
        if (part.empty()) continue;
        const auto dash = part.find('-');
        std::size_t used = 0;
        // For "5-8" dash is 1 and a is 5; without a dash, npos makes substr take the whole part.
        // used shows whether characters were left over, as in "5x".
        const std::uint64_t a = std::stoull(part.substr(0, dash), &used);
        if (used != part.substr(0, dash).size()) throw std::invalid_argument("bad seed " + part);
        std::uint64_t b = a;
        if (dash != std::string::npos) {
            b = std::stoull(part.substr(dash + 1), &used);
            // b < a is tested before b - a, which would wrap round in unsigned arithmetic. A range
            // spans at most 100001 seeds.
            if (used != part.size() - dash - 1 || b < a || b - a > 100000) throw std::invalid_argument("bad seeds " + part);
        }
        for (std::uint64_t s = a; s <= b; ++s) out.push_back(s);
    }
    if (out.empty()) throw std::invalid_argument("no seed in '" + text + "'");
    return out;
}

std::vector<ExpectedPair> readExpected(const std::string& text) {
    std::vector<ExpectedPair> out;
    std::istringstream in(text);
    int n = 0;
    for (std::string l; std::getline(in, l);) {
        ++n;
        l = l.substr(0, l.find('|'));
        std::istringstream w(l);
        ExpectedPair p;
        std::string seed;
        // Blank and comment lines are skipped but still counted in n, so error messages give the
        // line's place in the file.
        if (!(w >> p.program) || p.program.starts_with("#")) continue;
        if (!(w >> seed)) throw std::invalid_argument("line " + std::to_string(n) + ": PROGRAM SEED");
        p.seed = std::stoull(seed);
        p.line = n;
        out.push_back(p);
    }
    return out;
}

std::vector<SeedResult> explore(const Options& o, std::ostream& log) {
    const fs::path learn = o.work / "learn";
    const RunResult start = runReplay(o.exe, "# the start window only\n", o.work / "learn.replay", learn, o.timeoutSeconds);
    std::vector<SeedResult> results;
    if (start.exitCode != 0 || start.timedOut) {
        // A program that fails at the start gives a single result, with seed 0 and no pages, in
        // place of one per seed.
        SeedResult r;
        r.findings.push_back({start.timedOut ? "timeout" : "program-error", "", "at the start: " + errorSummary(start)});
        results.push_back(r);
        return results;
    }
    const PageView view = endView(learn);
    // Each seed has its own generator, memory and folder, so its choices do not depend on which
    // other seeds are run.
    for (auto seed : o.seeds) results.push_back(exploreSeed(o, view, seed, log));
    return results;
}

}  // namespace explore
