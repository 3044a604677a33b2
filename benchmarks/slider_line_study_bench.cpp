// The slider-guided straight-line study with the window's defaults (84
// figures of 21 positions each), without drawing or display waits.
#include <benchmark/benchmark.h>

#include "slider_line_study/slider_line_study.h"
#include "svc/headless.h"

namespace {

void BM_SliderStudyDefaults(benchmark::State& state) {
    svc::ScopedHeadless services;
    using namespace slider_line_study;
    StudyInputs in{.R1 = 1000, .l1r1 = {1.15f, 1.3f, 0.05f}, .retio = {0.5f, 1.5f, 0.05f}};
    correctRanges(in);
    for (auto _ : state) {
        float sum = 0;
        const int n = runStudy(in, [&](const Figure& f) { sum += f.hOverSt; });
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SliderStudyDefaults);

}  // namespace
