// The loading-linkage ratio search of both samples, nothing drawn and no
// display time: 4374 runs (101 pass) and 12960 runs (15 pass).
#include <benchmark/benchmark.h>

#include "loading_linkage/ratio_search.h"
#include "loading_linkage/search_samples.h"
#include "svc/headless.h"

namespace {

void search(benchmark::State& state, int sample) {
    svc::ScopedHeadless services;
    const loading_linkage::SearchInput in = loading_linkage::sampleSearch(sample);
    loading_linkage::SearchResult result;
    for (auto _ : state) {
        result = loading_linkage::searchRatios(in);
        benchmark::DoNotOptimize(result.ok.data());
    }
    state.counters["runs"] = result.runs;
    state.counters["passes"] = static_cast<double>(result.ok.size());
}

void BM_LoaderSearch_Sample1(benchmark::State& s) { search(s, 1); }
void BM_LoaderSearch_Sample2(benchmark::State& s) { search(s, 2); }

}  // namespace

BENCHMARK(BM_LoaderSearch_Sample1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoaderSearch_Sample2)->Unit(benchmark::kMillisecond);
