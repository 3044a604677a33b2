// The crank drives' table builders: one full turn of the slider-crank
// table for the horizontal and the vertical Sample drives, and of the
// crank-rocker table for its Sample.
#include <benchmark/benchmark.h>

#include "crank_tables/crank.h"
#include "crank_tables/link_swing.h"
#include "fw/tables.h"
#include "svc/headless.h"

namespace {

void BM_CrankHorizontal(benchmark::State& state) {
    svc::ScopedHeadless services;
    for (auto _ : state) {
        crank_tables::Crank(0, 1000, 1000, 2000, 2, 2.5f, .15f, .9f);
        benchmark::DoNotOptimize(crank_tables::Slide_(0, 11));
    }
}
BENCHMARK(BM_CrankHorizontal);

void BM_CrankVertical(benchmark::State& state) {
    svc::ScopedHeadless services;
    for (auto _ : state) {
        crank_tables::Crank(90, 1000, 1000, 1000, 4, 2.5f, .15f, .9f);
        benchmark::DoNotOptimize(crank_tables::Slide_(0, 11));
    }
}
BENCHMARK(BM_CrankVertical);

void BM_LinkSwingSample(benchmark::State& state) {
    svc::ScopedHeadless services;
    fw::V_.recreate(1000, 100);
    for (auto _ : state) {
        crank_tables::Link_Swing(100, 90, 1000, 6, 3.5f);
        benchmark::DoNotOptimize(crank_tables::Swing_(73, 10));
    }
}
BENCHMARK(BM_LinkSwingSample);

}  // namespace
