// One full cheapest-section search of each kind over the steel catalog with
// the section windows' Sample loads: a beam on two supports (1000 + 2000 +
// 500 mm, five loads) and a cantilever (1000 mm, five loads), allowances
// 140 N/mm^2, 4 mm and slenderness 250. Every candidate is one solver run
// with its true extremes; the cantilever search also serves window events
// after each run (headless: nothing waiting).
#include <benchmark/benchmark.h>

#include <array>

#include "beam_solvers/beam_si.h"
#include "catalogs/steel_catalog.h"
#include "fw/tables.h"
#include "section_selection/section_search.h"
#include "svc/headless.h"

namespace {

using Rows = std::array<std::array<float, 4>, 5>;
constexpr Rows kSample15{
    {{2, 1000, 300, 2500}, {1, 5000, 0, 0}, {1, 10000, 2000, 0}, {2, 2000, 1200, 2000}, {3, 200, 1800, 0}}};
constexpr Rows kSample45{
    {{2, 1000, 150, 800}, {1, 5000, 500, 0}, {1, 7000, 700, 0}, {2, 2000, 200, 800}, {3, 200, 600, 0}}};

void setLoads(const Rows& rows) {
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j) fw::E_(i + 1, j) = rows[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    fw::Ei_MAX = 5;
}

void run(benchmark::State& state, bool cantilever) {
    svc::ScopedHeadless services;
    catalogs::Katakou_Data();
    int rows = 0;
    for (auto _ : state) {
        setLoads(cantilever ? kSample45 : kSample15);
        beam_si::YM = 0;
        beam_si::U12 = cantilever ? 0 : 1000;
        beam_si::U24 = cantilever ? 0 : 2000;
        beam_si::U45 = cantilever ? 1000 : 500;
        float Sm = 140, Y = 4, Sr = 250;
        if (cantilever)
            section_selection::c_katakou_45(Sm, Y, Sr);
        else
            section_selection::c_katakou_15(Sm, Y, Sr);
        rows = fw::Ri_MAX;
        benchmark::DoNotOptimize(fw::R_(1, 2));
    }
    state.counters["sizes_kept"] = rows;
}

void BM_Search_TwoSupports(benchmark::State& state) { run(state, false); }
void BM_Search_Cantilever(benchmark::State& state) { run(state, true); }

}  // namespace

BENCHMARK(BM_Search_TwoSupports)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search_Cantilever)->Unit(benchmark::kMillisecond);
