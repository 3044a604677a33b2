// The chain search by torque: c_Chain over the 15-chain catalog for six
// strand counts, for the window's Sample (T 100 kgf*m, Doo 200: four rows),
// a torque no chain carries (every chain tried for every strand count) and
// a small envelope where the search ends early.
#include <benchmark/benchmark.h>

#include "chain_drives/chain_search.h"
#include "chains/chain_catalog.h"
#include "fw/tables.h"
#include "svc/headless.h"

namespace {

void search(benchmark::State& state, float T, float Doo) {
    svc::ScopedHeadless services;
    chains::d_Chain_RS();
    for (auto _ : state) {
        chain_drives::c_Chain(1, T, Doo);
        benchmark::DoNotOptimize(fw::R_(1, 8));
    }
    state.counters["rows"] = fw::Ri_MAX;
}

void BM_ChainSearch_Sample(benchmark::State& state) { search(state, 100, 200); }
void BM_ChainSearch_NoneCarries(benchmark::State& state) { search(state, 100000, 400); }
void BM_ChainSearch_SmallEnvelope(benchmark::State& state) { search(state, 10, 60); }

}  // namespace

BENCHMARK(BM_ChainSearch_Sample);
BENCHMARK(BM_ChainSearch_NoneCarries);
BENCHMARK(BM_ChainSearch_SmallEnvelope);
