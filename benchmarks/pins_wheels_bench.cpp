// The pin searches of clevis_axle_sizer: the flange pin of its Sample
// (4000 kgf, found at D 35), the pin between plates of its Sample 2
// (500 kgf, D 12) and a load no pin carries (every diameter examined, then
// the message); and the wheel-on-rail rating with its stress table.
#include <benchmark/benchmark.h>

#include "pins/pin_sizing.h"
#include "rail_rating.h"
#include "svc/headless.h"

namespace {

void BM_PinFlange_Sample(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(pins::D_Pin_1(4000, 50, 20, 5, 0.8f, 0.1f, 0.5f, 0.05f));
}
BENCHMARK(BM_PinFlange_Sample);

void BM_PinBetweenPlates_Sample2(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(pins::D_Pin_2(500, 50, 20, 5, 0.8f, 0.05f));
}
BENCHMARK(BM_PinBetweenPlates_Sample2);

void BM_PinFlange_NoneCarries(benchmark::State& state) {
    svc::ScopedHeadless services;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pins::D_Pin_1(500000, 50, 20, 5, 0.8f, 0.1f, 0.5f, 0.05f));
        services->boxes.clear();
    }
}
BENCHMARK(BM_PinFlange_NoneCarries);

void BM_PinBetweenPlates_NoneCarries(benchmark::State& state) {
    svc::ScopedHeadless services;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pins::D_Pin_2(500000, 50, 20, 5, 0.8f, 0.05f));
        services->boxes.clear();
    }
}
BENCHMARK(BM_PinBetweenPlates_NoneCarries);

void BM_RailRating_SampleWithTable(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(rail_tread_capacity::Calc_Rail(10, 50, 100, 20));
        rail_tread_capacity::Fill_Stress_Table();
    }
}
BENCHMARK(BM_RailRating_SampleWithTable);

}  // namespace
