// carriage_roller_sizing: the wheel check of the window's Sample (500 kgf,
// 400 mm, cantilever, SS400, 0.1 x 10^6), which walks the four arrangements
// to 6304, 6004, 6204 and 6304, and of a load no bearing carries, which
// walks every row of all four series.
#include <benchmark/benchmark.h>

#include "catalogs/ball_bearings.h"
#include "svc/headless.h"
#include "wheel_check.h"

namespace {

using namespace carriage_roller_sizing;

WheelInputs sample(float Fw) {
    WheelInputs in;
    in.Fw = Fw;
    in.Stw = 400;
    in.Life_min = 0.1f;
    return in;
}

void runCheck(benchmark::State& state, float Fw) {
    svc::ScopedHeadless services;
    catalogs::d_BeaBa();
    const WheelInputs in = sample(Fw);
    for (auto _ : state) benchmark::DoNotOptimize(checkWheels(in));
}

void BM_WheelCheckSample(benchmark::State& state) { runCheck(state, 500); }
void BM_WheelCheckEveryRow(benchmark::State& state) { runCheck(state, 1e6f); }

BENCHMARK(BM_WheelCheckSample);
BENCHMARK(BM_WheelCheckEveryRow);

}  // namespace
