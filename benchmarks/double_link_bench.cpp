// The double-link windows' calculations without display waits: the sweep
// of the rod ratio with the motion study of every passing ratio, and the
// smallest-ratio search (a found ratio, and none up to 1.4: 6000 trials).
#include <benchmark/benchmark.h>

#include "double_link/duble_kink.h"
#include "double_link/motion.h"
#include "double_link/ratio_search.h"
#include "svc/headless.h"

namespace {

void BM_DoubleLinkSweep(benchmark::State& state) {
    svc::ScopedHeadless h;
    for (auto _ : state) {
        std::size_t rows = 0;
        for (float ratio : double_link::sweepRatios()) {
            double_link::Duble_Kink(300, 90, 180, ratio, 30);
            if (double_link::DL.OK != 1) continue;
            const auto at = double_link::place(double_link::DL, 700, 250, 180);
            rows += double_link::motionStudy(double_link::DL, at).size();
        }
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_DoubleLinkSweep);

void BM_SmallestRatio(benchmark::State& state) {
    const float A2 = static_cast<float>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(double_link::smallestRatio(300, 90, A2, 30));
}
BENCHMARK(BM_SmallestRatio)->Arg(170)->Arg(200);

void BM_SmallestRatioNoneFound(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(double_link::smallestRatio(300, 30, 200, 45));
}
BENCHMARK(BM_SmallestRatioNoneFound);

}  // namespace
