// page_explorer: a program driven by invented users, every page checked.
//
//   page_explorer --exe PATH --program NAME [--seeds 1,2,5-9] [--rounds N]
//                 [--timeout SECONDS] [--work DIR] [--findings DIR] [--allow FILE] [--expected FILE]
//
// EXPLORE_SEEDS in the environment replaces --seeds (run many locally).
// Exit code 1 when a seed has findings and its (program, seed) pair is not
// in the expected list, or a listed pair has none; 2 on a usage error.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "page_explorer/explore.h"

namespace {

// ok tells only whether the file opened: an empty file and a missing one both give an empty
// string, so callers must look at ok to tell them apart.
std::string readFile(const std::string& p, bool& ok) {
    std::ifstream in(p, std::ios::binary);
    ok = static_cast<bool>(in);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

int main(int argc, char** argv) {
    explore::Options o;
    std::string seeds = "1", allowFile, expectedFile;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option given last, without its value, matches no branch below and ends in the usage
        // message like an unknown one.
        const bool has = i + 1 < argc;
        if (a == "--exe" && has) o.exe = argv[++i];
        else if (a == "--program" && has) o.program = argv[++i];
        else if (a == "--seeds" && has) seeds = argv[++i];
        else if (a == "--rounds" && has) o.rounds = std::atoi(argv[++i]);
        else if (a == "--timeout" && has) o.timeoutSeconds = std::atoi(argv[++i]);
        else if (a == "--work" && has) o.work = argv[++i];
        else if (a == "--findings" && has) o.findings = argv[++i];
        else if (a == "--allow" && has) allowFile = argv[++i];
        else if (a == "--expected" && has) expectedFile = argv[++i];
        else {
            std::cerr << "usage: page_explorer --exe PATH --program NAME [--seeds 1,2,5-9] [--rounds N] [--work DIR]"
                         " [--timeout SECONDS] [--findings DIR] [--allow FILE] [--expected FILE]\n";
            return 2;
        }
    }
    // An empty EXPLORE_SEEDS counts as unset and leaves the --seeds list, or the default "1", in
    // force.
    if (const char* env = std::getenv("EXPLORE_SEEDS"); env && *env) seeds = env;
    // atoi gives 0 for text that is not a number, so "--rounds abc" is turned away by the same
    // test as "--rounds 0".
    if (o.exe.empty() || o.program.empty() || o.rounds < 1 || o.timeoutSeconds < 1) {
        std::cerr << "page_explorer: --exe and --program are needed, --rounds and --timeout from 1\n";
        return 2;
    }
    if (o.work.empty()) o.work = std::filesystem::temp_directory_path() / ("page_explorer-" + o.program);
    std::vector<explore::ExpectedPair> expected;
    // The seed list and both files are read before the program is run at all, so a bad one ends
    // with 2 at once and not after long sessions.
    try {
        o.seeds = explore::parseSeeds(seeds);
        bool ok = true;
        if (!allowFile.empty()) {
            o.allow = layout::readAllowList(readFile(allowFile, ok));
            if (!ok) throw std::runtime_error("cannot read " + allowFile);
        }
        if (!expectedFile.empty()) {
            expected = explore::readExpected(readFile(expectedFile, ok));
            if (!ok) throw std::runtime_error("cannot read " + expectedFile);
        }
    } catch (const std::exception& e) {
        std::cerr << "page_explorer: " << e.what() << "\n";
        return 2;
    }
    const auto results = explore::explore(o, std::cout);
    int failing = 0;
    std::size_t pages = 0;
    for (const auto& r : results) {
        pages += r.pages;
        bool listed = false;
        // Only seeds that were run are compared: a pair listed for seed 9 has no effect on a run
        // of seeds 1 to 5.
        for (const auto& e : expected) listed = listed || (e.program == o.program && e.seed == r.seed);
        if (r.findings.empty() && listed) {
            ++failing;
            std::cout << o.program << " seed " << r.seed << ": listed in the expected findings but finds nothing now:"
                      << " remove its line\n";
        }
        if (r.findings.empty()) continue;
        // Listed findings are still printed but do not count: with findings in seeds 3 and 4 and
        // only 3 listed, failing is 1.
        if (!listed) ++failing;
        std::cout << o.program << " seed " << r.seed << (listed ? " (expected findings, listed)" : "") << ":\n";
        for (const auto& f : r.findings)
            std::cout << "  " << f.kind << " " << f.dump << ": " << f.what
                      << (f.count > 1 ? " (x" + std::to_string(f.count) + ")" : "") << "\n";
        // The path is empty, and no line is printed, when no findings folder was given or the
        // program already failed at the start.
        if (!r.replay.empty()) std::cout << "  replay: " << r.replay.string() << "\n";
    }
    std::cout << o.program << ": " << results.size() << " seeds, " << pages << " pages, " << failing
              << " failing\n";
    return failing > 0 ? 1 : 0;
}
