// Start-up: the time from launching a program to its first painted page, for
// a few catalog viewers, against a bare Qt Widgets window built the same way
// (bare_qt_window.cpp).
//
// Each program is launched as a process (posix_spawn) with
// --exit-after-first-paint, on the platform QT_QPA_PLATFORM names (offscreen
// when unset). The time runs from just before the launch to the moment the
// program's main window has been painted with its first page and flushed:
// loading the executable and Qt, the application and font set-up, the
// page's load (catalogs, the first page's drawing), the window with its
// widgets and menus, and the paint itself. The exit afterwards is not
// counted.
//
// Two yardsticks: the bare window painting a Latin text, and the same
// window painting a Japanese text (--japanese), which pays what any Qt
// window pays for Japanese text in the default font: the search for a
// fallback font and loading a large CJK face. The suite's windows pay that
// for their menus and controls.
//
// Every iteration launches the bare window (both ways) and then the
// program, so the load of other processes falls on all alike. The figures
// are medians over the iterations: ms (the program), bare_ms and
// ratio = ms / bare_ms, ja_bare_ms and ja_ratio for the Japanese yardstick;
// the bare window's own row shows how far two runs of one program differ.
// cpu_ratio compares the processor time (user and system, to the exit that
// follows the paint at once) of the program and the Latin bare window: the
// same comparison without the time spent waiting for a processor.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "first_paint_launch.h"

namespace {

constexpr int kRuns = 21;

std::filesystem::path benchmarkFolder() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

// The suite's programs are in bin/ beside the benchmarks' folder; the bare
// window among the benchmarks' own programs.
std::string executableOf(const std::string& program) {
    const std::filesystem::path folder = benchmarkFolder();
    if (program == "bare_qt_window") return (folder / "programs" / program).string();
    return (folder.parent_path() / "bin" / program).string();
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

struct Samples {
    std::vector<double> seconds, cpuSeconds;
    void add(const bench::FirstPaint& f) {
        seconds.push_back(f.seconds);
        cpuSeconds.push_back(f.cpuSeconds);
    }
};

void BM_FirstPaint(benchmark::State& state, const std::string& program) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string bare = executableOf("bare_qt_window"), exe = executableOf(program);
    const std::vector<std::string> latin, japanese{"--japanese"};
    std::string error;
    // One untimed round brings all three into the page cache.
    if (!bench::launchToFirstPaint(bare, latin, error) || !bench::launchToFirstPaint(bare, japanese, error) ||
        !bench::launchToFirstPaint(exe, {}, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Samples bareRuns, japaneseRuns, runs;
    for (auto _ : state) {
        const auto b = bench::launchToFirstPaint(bare, latin, error);
        const auto j = b ? bench::launchToFirstPaint(bare, japanese, error) : std::nullopt;
        const auto t = j ? bench::launchToFirstPaint(exe, {}, error) : std::nullopt;
        if (!t) {
            state.SkipWithError(error.c_str());
            return;
        }
        bareRuns.add(*b);
        japaneseRuns.add(*j);
        runs.add(*t);
        state.SetIterationTime(t->seconds);
    }
    auto ratio = [](double a, double b) { return b > 0 ? a / b : 0; };
    const double ms = median(runs.seconds) * 1e3, bareMs = median(bareRuns.seconds) * 1e3;
    const double japaneseMs = median(japaneseRuns.seconds) * 1e3;
    state.counters["ms"] = ms;
    state.counters["bare_ms"] = bareMs;
    state.counters["ratio"] = ratio(ms, bareMs);
    state.counters["ja_bare_ms"] = japaneseMs;
    state.counters["ja_ratio"] = ratio(ms, japaneseMs);
    state.counters["cpu_ratio"] = ratio(median(runs.cpuSeconds), median(bareRuns.cpuSeconds));
}

// The bare window first, then the viewers the build lists (STARTUP_PROGRAMS,
// separated by commas).
[[maybe_unused]] const bool registered = [] {
    std::vector<std::string> programs{"bare_qt_window"};
    const std::string listed = STARTUP_PROGRAMS;
    for (std::size_t from = 0; from < listed.size();) {
        const std::size_t end = std::min(listed.find(',', from), listed.size());
        if (end > from) programs.push_back(listed.substr(from, end - from));
        from = end + 1;
    }
    for (const std::string& program : programs)
        benchmark::RegisterBenchmark(("BM_FirstPaint/" + program).c_str(), BM_FirstPaint, program)
            ->UseManualTime()
            ->Iterations(kRuns)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
