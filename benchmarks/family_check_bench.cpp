// One family check of each beam-check window over the channel family with
// the windows' Sample loads: a beam on two supports (1000 + 2000 + 500 mm,
// five loads) and a cantilever (1000 mm, six loads, one upward). Every size
// is one solver run with its true extremes.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "beam_solvers/beam_si.h"
#include "catalogs/steel_catalog.h"
#include "fw/tables.h"
#include "section_selection/family_check.h"
#include "svc/headless.h"

namespace {

using Rows = std::vector<std::array<float, 4>>;
const Rows kSample15{
    {2, 1000, 300, 2500}, {1, 5000, 0, 0}, {1, 10000, 2000, 0}, {2, 2000, 1200, 2000}, {3, 200, 1800, 0}};
const Rows kSample45{{2, 1000, 200, 500}, {1, 2500, 1000, 0}, {1, 3000, 500, 0},
                     {2, 3000, 400, 400}, {3, 200, 900, 0},   {1, -2000, 830, 0}};

void run(benchmark::State& state, bool cantilever) {
    svc::ScopedHeadless services;
    catalogs::Katakou_Data();
    const Rows& rows = cantilever ? kSample45 : kSample15;
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = 0; j < 4; ++j) fw::E_(static_cast<int>(i) + 1, static_cast<int>(j)) = rows[i][j];
    fw::Ei_MAX = static_cast<int16_t>(rows.size());
    beam_si::YM = 0;
    beam_si::U12 = cantilever ? 0 : 1000;
    beam_si::U24 = cantilever ? 0 : 2000;
    beam_si::U45 = cantilever ? 1000 : 500;
    const auto& rules = cantilever ? section_selection::kCantileverCheck : section_selection::kTwoSupportCheck;
    for (auto _ : state) {
        section_selection::checkFamily(3, rules);
        benchmark::DoNotOptimize(fw::R_(1, 2));
    }
    state.counters["sizes_listed"] = fw::Ri_MAX;
}

void BM_FamilyCheckTwoSupports(benchmark::State& state) { run(state, false); }
void BM_FamilyCheckCantilever(benchmark::State& state) { run(state, true); }

BENCHMARK(BM_FamilyCheckTwoSupports)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FamilyCheckCantilever)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
