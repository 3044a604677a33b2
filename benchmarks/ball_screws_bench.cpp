// The rolled ball-screw candidate table: c_Bsc_Mkr over the 58-row catalog
// with the buckling length F_Buckling_L of every candidate, for the stroke
// sizers' Sample (6300 kg: 4 candidates), a 500 kg duty (49 candidates,
// most lengths beyond slenderness 250) and a 100 kg duty (slow chord steps);
// and one buckling length alone.
#include <benchmark/benchmark.h>

#include "ball_screws/buckling.h"
#include "ball_screws/candidate_table.h"
#include "fw/tables.h"
#include "linear_motion/ball_screw_catalog.h"
#include "svc/headless.h"

namespace {

void candidates(benchmark::State& state, float F, float N) {
    svc::ScopedHeadless services;
    linear_motion::d_Mkr_BSc();
    for (auto _ : state) {
        ball_screws::c_Bsc_Mkr(2, 1, F, 200, 40, N);
        benchmark::DoNotOptimize(fw::R_(1, 13));
    }
    state.counters["candidates"] = fw::Ri_MAX;
}

void BM_Candidates_Sample(benchmark::State& state) { candidates(state, 6300, 50000); }
void BM_Candidates_500kg(benchmark::State& state) { candidates(state, 500, 50000); }
void BM_Candidates_100kg(benchmark::State& state) { candidates(state, 100, 50000); }

void BM_BucklingLength(benchmark::State& state) {
    svc::ScopedHeadless services;
    for (auto _ : state) benchmark::DoNotOptimize(ball_screws::F_Buckling_L(2, 7.8f, 100));
}

}  // namespace

BENCHMARK(BM_Candidates_Sample);
BENCHMARK(BM_Candidates_500kg);
BENCHMARK(BM_Candidates_100kg);
BENCHMARK(BM_BucklingLength);
