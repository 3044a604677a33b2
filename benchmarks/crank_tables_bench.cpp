// The crank drives' table builders: one full turn of the slider-crank
// table for the horizontal and the vertical Sample drives.
#include <benchmark/benchmark.h>

#include "crank_tables/crank.h"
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

}  // namespace
