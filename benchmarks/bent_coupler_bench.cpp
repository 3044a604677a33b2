// The bent-coupler ratio search with its default ranges, nothing drawn and
// no display time: to the 80th kept candidate (1108 candidates), and over
// every combination the ranges offer with no OK count maximum.
#include <benchmark/benchmark.h>

#include <limits>

#include "bent_coupler/ratio_search.h"
#include "svc/headless.h"

namespace {

void search(benchmark::State& state, bool toTheEnd) {
    svc::ScopedHeadless services;
    const bent_coupler::SearchInput in;
    bent_coupler::SearchObserver observer;
    if (toTheEnd) observer.currentOkMax = [] { return std::numeric_limits<int>::max(); };
    bent_coupler::SearchResult result;
    for (auto _ : state) {
        result = bent_coupler::searchRatios(in, observer);
        benchmark::DoNotOptimize(result.rows.data());
    }
    state.counters["candidates"] = result.candidates;
    state.counters["evaluations"] = result.evaluations;
    state.counters["kept"] = static_cast<double>(result.rows.size());
}

void BM_BentCouplerSearch_OkMax80(benchmark::State& s) { search(s, false); }
void BM_BentCouplerSearch_AllCombinations(benchmark::State& s) { search(s, true); }

}  // namespace

BENCHMARK(BM_BentCouplerSearch_OkMax80)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BentCouplerSearch_AllCombinations)->Unit(benchmark::kMillisecond);
