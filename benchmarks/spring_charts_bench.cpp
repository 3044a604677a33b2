// The torsion-spring search on its Sample (all eleven passes) and the
// coil-spring chart calculation on its Sample.
#include <benchmark/benchmark.h>

#include "coil_spring_chart.h"
#include "springs/spring_wire_table.h"
#include "svc/headless.h"
#include "torsion_spring_search/search.h"

namespace {

void TorsionSpringSearch(benchmark::State& state) {
    svc::ScopedHeadless services;
    // The wire table is filled before the timed loop, so its set-up stays out of the figures.
    springs::d_SWP();
    const torsion_spring_search::Inputs in{
        .M1 = 50, .Am = 50, .Dr = 10, .gapRatio = 0.3f, .Lmax = 100, .L1 = 50, .L2 = 50};
    // The inputs are const, so each iteration repeats the same search; handing the row count to
    // DoNotOptimize keeps the compiler from dropping it.
    for (auto _ : state) benchmark::DoNotOptimize(torsion_spring_search::search(in).rows.size());
}
BENCHMARK(TorsionSpringSearch);

void CoilSpringChart(benchmark::State& state) {
    svc::ScopedHeadless services;
    springs::d_SWP();
    const coil_spring_chart::ChartInputs in{.St = 100, .D = 30, .Fmin = 0.1f, .Fmax = 100, .Nmax = 40, .grade = 1};
    // Only the line count is consumed, and nothing is drawn.
    for (auto _ : state) benchmark::DoNotOptimize(coil_spring_chart::chartLines(in).lines.size());
}
BENCHMARK(CoilSpringChart);

}  // namespace
