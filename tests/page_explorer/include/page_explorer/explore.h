#pragma once
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "layout_check/allow_list.h"
#include "page_explorer/page_checks.h"

// A generative page test: a program driven by a user the explorer invents.
// A run is (program, seed) -> replay script -> program run -> saved pages
// -> layout and value checks; a finding leaves the replay that shows it.
namespace explore {

struct Options {
    std::string exe;      // the program's executable
    std::string program;  // its name (the allow-list's PROGRAM)
    std::vector<std::uint64_t> seeds;
    int rounds = 3;       // windows acted on one after another in a session
    int timeoutSeconds = 300;
    std::filesystem::path work;      // scripts and outputs, one folder a seed
    std::filesystem::path findings;  // replays that show findings
    std::vector<layout::AllowEntry> allow;
};

struct SeedResult {
    std::uint64_t seed = 0;
    std::size_t pages = 0;  // dumps checked
    std::vector<Finding> findings;
    std::filesystem::path replay;  // written when there are findings
};

// Learns the start window, then runs one session per seed.
std::vector<SeedResult> explore(const Options& options, std::ostream& log);

// Keeps the script up to the save that wrote dump (and the action it was
// saved at), so the replay stops where the finding shows.
std::string scriptUpTo(const std::string& script, const std::vector<std::string>& dumpsInOrder,
                       const std::string& dump);

// "1,2,5-8" -> 1 2 5 6 7 8; throws std::invalid_argument on anything else.
std::vector<std::uint64_t> parseSeeds(const std::string& text);

// The (program, seed) pairs whose findings are known and reported apart:
// one "PROGRAM SEED" a line, '#' comments, anything after '|' a note.
struct ExpectedPair {
    std::string program;
    std::uint64_t seed = 0;
    int line = 0;
};
std::vector<ExpectedPair> readExpected(const std::string& text);

}  // namespace explore
