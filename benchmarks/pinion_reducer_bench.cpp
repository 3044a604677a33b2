// pinion_reducer_match: the gear pair and reducer calculation of the
// Sample (8 kgf m at 20 rpm, Do max 150, 60 Hz, kF 1.25: five modules, 28
// pinions with their reducer selections, 13 listed), the same at 200 rpm
// (pinions without a reducer, each with its message box), and the window's
// Sample with both tables printed.
#include <benchmark/benchmark.h>

#include "fw/state.h"
#include "gear_pair.h"
#include "gears/cycloidal_reducer_catalog.h"
#include "gears/helical_gear_catalog.h"
#include "pinion_reducer_match.h"
#include "svc/headless.h"

namespace {

using namespace pinion_reducer_match;

void loadCatalogs() {
    gears::Gear_Data_Set();
    gears::d_Red_Mkr_Rate();
    gears::d_Red_Mkr_Dim();
}

void calculation(benchmark::State& state, float Ns) {
    svc::ScopedHeadless services;
    loadCatalogs();
    const GearPairInputs in{.Hz = 60, .kF = 1.25f, .T = 8, .Ns = Ns, .DoMax = 150, .shaftD = 30};
    for (auto _ : state) {
        services->boxes.clear();
        GearPair r = calculateGearPair(in);
        benchmark::DoNotOptimize(r);
    }
}

void BM_SampleCalculation(benchmark::State& state) { calculation(state, 20); }
BENCHMARK(BM_SampleCalculation);

void BM_FastLoadManyWithoutReducer(benchmark::State& state) { calculation(state, 200); }
BENCHMARK(BM_FastLoadManyWithoutReducer);

void BM_WindowSample(benchmark::State& state) {
    svc::ScopedHeadless services;
    Form1.show();
    for (auto _ : state) {
        services->boxes.clear();
        menu(2);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_WindowSample);

}  // namespace
