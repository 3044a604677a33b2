// The tapered roller bearing searches. The pair search climbs the whole
// catalog (a life no pair reaches) with both bearings of one designation
// and with two that may differ: every step a pair life and its filled
// comparison table, nothing drawn. The single sizer finds its bearing for
// the Sample (Fr 2000, Fa 3000, bore 20, 100 rpm, 1000 h: rows 7 to 24)
// and sweeps the axial load in 20 steps, and searches the whole catalog.
#include <benchmark/benchmark.h>

#include "bearings/tapered_roller_catalog.h"
#include "cone_single_sizer.h"
#include "fw/tables.h"
#include "svc/headless.h"
#include "tapered/pair_life.h"
#include "tapered/pair_search.h"

namespace {

void pairSearch(benchmark::State& state, int type) {
    svc::ScopedHeadless services;
    bearings::d_BeaT_Mkr();
    int steps = 0;
    for (auto _ : state) {
        steps = 0;
        tapered::c_BeaT2(type, tapered::kBackToBack, 170, 1040, 70, 0, 0, 0, 0, 2000, 1e12f,
                         [&steps](const tapered::PairTried&) { ++steps; });
        services->boxes.clear();
        benchmark::DoNotOptimize(tapered::BeaT_Lh_1);
    }
    state.counters["pairs"] = steps;
}

void BM_PairSearch_SameType(benchmark::State& state) { pairSearch(state, tapered::kSameType); }
void BM_PairSearch_DifferentTypes(benchmark::State& state) { pairSearch(state, tapered::kDifferentTypes); }

void BM_SingleSizer_SampleSearchAndSweep(benchmark::State& state) {
    bearings::d_BeaT_Mkr();
    int row = 0;
    for (auto _ : state) {
        row = cone_single_sizer::searchBearing(2000, 3000, 20, 100, 1000);
        cone_single_sizer::sweep(row, 2000, 3000, 100);
        benchmark::DoNotOptimize(fw::R_(21, 8));
    }
    state.counters["row"] = row;
}

void BM_SingleSizer_WholeCatalogSearch(benchmark::State& state) {
    bearings::d_BeaT_Mkr();
    for (auto _ : state) benchmark::DoNotOptimize(cone_single_sizer::searchBearing(2000, 3000, 15, 100, 1e12f));
}

}  // namespace

BENCHMARK(BM_PairSearch_SameType)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PairSearch_DifferentTypes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SingleSizer_SampleSearchAndSweep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SingleSizer_WholeCatalogSearch)->Unit(benchmark::kMicrosecond);
