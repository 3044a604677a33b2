// The multi-bar ratio study's computation over all 480,000 default
// combinations of proportions, 20 divisions (21 positions) each, nothing
// drawn and no display waits.
#include <benchmark/benchmark.h>

#include "multibar_linkage/study.h"
#include "svc/headless.h"

namespace {

void BM_MultibarRatioStudy(benchmark::State& state) {
    svc::ScopedHeadless services;
    const multibar::StudyInput in;
    std::int64_t positions = 0;
    for (auto _ : state) {
        // Restarted each pass, so the counter shows one pass: 480,000 combinations at 21 angles
        // give 10,080,000.
        positions = 0;
        float sum = 0;
        multibar::forEachCombination(in, [&](const multibar::Combination& c) {
            // Built once per combination and shared by all its driving angles.
            const multibar::LastLoop loop = multibar::studyLoop(in.cC5, c);
            // Each combination starts with a fresh reference, handed to every Multi_Pos_C call of
            // its run; `first` is true only for the starting angle.
            multibar::RunReference ref;
            bool first = true;
            for (float ac : multibar::drivingAngles(c[multibar::kAcStart], c[multibar::kAcEnd], 20)) {
                sum += multibar::Multi_Pos_C(loop, ac, first, ref).AoP;
                first = false;
                ++positions;
            }
            return true;
        });
        // Using the sum keeps the compiler from dropping the position calculations.
        benchmark::DoNotOptimize(sum);
    }
    state.counters["positions"] = static_cast<double>(positions);
}

}  // namespace

BENCHMARK(BM_MultibarRatioStudy)->Unit(benchmark::kMillisecond);
