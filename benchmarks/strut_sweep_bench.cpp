// The omega-method sweeps of the strut charts: every square pipe of the
// catalog over 100 .. 6000 mm in 100 steps, and the 44 round bars of
// D 10 .. 100 over 100 .. 2000 mm in 40 steps, pinned at both ends, each
// curve stored in D_ up to slenderness 200.
#include <benchmark/benchmark.h>

#include <vector>

#include "catalogs/steel_catalog.h"
#include "fw/tables.h"
#include "omega_method/omega.h"
#include "svc/headless.h"

namespace {

void squarePipes(benchmark::State& state) {
    svc::ScopedHeadless services;
    catalogs::Katakou_Data();
    const catalogs::CatalogTable& t = catalogs::PipeS_;
    const int n = static_cast<int>(t(0, 0));
    std::vector<omega_method::Section> sections;
    for (int i = 1; i <= n; ++i) sections.push_back({100.0 * t(i, 7) / 0.785, 10.0 * t(i, 6)});
    int kept = 0;
    for (auto _ : state) {
        const std::vector<float> lengths = omega_method::sweepLengths(100.0f, 6000.0f, 100);
        omega_method::LoadRange range;
        for (int j = 1; j <= n; ++j) kept = omega_method::storeCurve({}, lengths, 1, sections[j - 1], j, range);
        benchmark::DoNotOptimize(range);
    }
    state.counters["curves"] = n;
    state.counters["last_points"] = kept;
}

void roundBars(benchmark::State& state) {
    svc::ScopedHeadless services;
    std::vector<omega_method::Section> sections;
    for (float d = 10; d <= 40.0001f; d += 1) sections.push_back({0.7853981633974475 * d * d, d / 4.0});
    for (float d = 40; d <= 100.0001f; d += 5) sections.push_back({0.7853981633974475 * d * d, d / 4.0});
    for (auto _ : state) {
        const std::vector<float> lengths = omega_method::sweepLengths(100.0f, 2000.0f, 40);
        omega_method::LoadRange range;
        for (std::size_t j = 0; j < sections.size(); ++j)
            omega_method::storeCurve({}, lengths, 1, sections[j], static_cast<int>(j + 1), range);
        benchmark::DoNotOptimize(range);
    }
    state.counters["curves"] = static_cast<double>(sections.size());
}

BENCHMARK(squarePipes)->Name("hollow_box_struts_sweep");
BENCHMARK(roundBars)->Name("solid_rod_struts_sweep");

}  // namespace
