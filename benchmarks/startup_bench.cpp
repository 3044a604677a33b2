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
// Every iteration launches the bare window and then the program, so the
// load of other processes falls on both alike. The figures are medians over
// the iterations: ms (the program), bare_ms, and ratio = ms / bare_ms; the
// bare window's own row shows how far two runs of one program differ.
// cpu_ratio compares the processor time the two used (to their exit, which
// follows the paint at once): it moves less than the times when other
// work shares the machine.
#include <benchmark/benchmark.h>
#include <unistd.h>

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

void BM_FirstPaint(benchmark::State& state, const std::string& program) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string bare = executableOf("bare_qt_window"), exe = executableOf(program);
    std::string error;
    // One untimed round brings both into the page cache.
    if (!bench::launchToFirstPaint(bare, error) || !bench::launchToFirstPaint(exe, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<double> bareTimes, times, bareCpu, cpu;
    for (auto _ : state) {
        const auto b = bench::launchToFirstPaint(bare, error);
        const auto t = b ? bench::launchToFirstPaint(exe, error) : std::nullopt;
        if (!t) {
            state.SkipWithError(error.c_str());
            return;
        }
        bareTimes.push_back(b->seconds);
        times.push_back(t->seconds);
        bareCpu.push_back(b->cpuSeconds);
        cpu.push_back(t->cpuSeconds);
        state.SetIterationTime(t->seconds);
    }
    const double ms = median(times) * 1e3, bareMs = median(bareTimes) * 1e3;
    const double cpuMs = median(cpu) * 1e3, bareCpuMs = median(bareCpu) * 1e3;
    state.counters["ms"] = ms;
    state.counters["bare_ms"] = bareMs;
    state.counters["ratio"] = bareMs > 0 ? ms / bareMs : 0;
    state.counters["cpu_ratio"] = bareCpuMs > 0 ? cpuMs / bareCpuMs : 0;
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
