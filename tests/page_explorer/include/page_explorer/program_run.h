#pragma once
#include <filesystem>
#include <string>

// One run of a program under a replay script, as a separate process (the
// programs keep window state in their globals: one session a process).
namespace explore {

struct RunResult {
    int exitCode = 0;        // the program's, or 128 + signal
    bool timedOut = false;   // killed after the time allowed
    std::string errors;      // the end of what it wrote to stderr
};

// Writes script to `script`, runs `exe --replay script --out outDir`
// (outDir emptied first) on the offscreen platform and waits for it at most
// timeoutSeconds.
RunResult runReplay(const std::string& exe, const std::string& script, const std::filesystem::path& scriptFile,
                    const std::filesystem::path& outDir, int timeoutSeconds);

}  // namespace explore
