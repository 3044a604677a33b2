// The calculations of the two size-series windows over the longest list
// they accept (200 values): the curves tabulated, both tables printed and,
// in the two-point window, the small graph drawn, on headless pages.
#include <benchmark/benchmark.h>

#include <vector>

#include "anchor_pair_sizing.h"
#include "exponent_sweep_sizing.h"
#include "fw/tables.h"
#include "size_series/base_series.h"
#include "size_series/input_rows.h"
#include "size_series/window_steps.h"
#include "svc/headless.h"

namespace {

std::vector<float> longestList() {
    std::vector<float> values;
    for (int j = 1; j <= size_series::kListCapacity; ++j) values.push_back(static_cast<float>(5 * j));
    return values;
}

void calculateOverLongestList(benchmark::State& state, pm::Page& form1, size_series::BaseSeries& series,
                              void (*calc)()) {
    svc::ScopedHeadless services;
    form1.show();
    size_series::setOption(form1, "optBN", size_series::kTyped);
    size_series::fillRowsWithDefaults(form1, 5);
    series.setList(longestList());
    for (auto _ : state) {
        calc();
        benchmark::DoNotOptimize(fw::O_(10 + size_series::kListCapacity, 3));
    }
    state.counters["values"] = fw::Ei_MAX;
    form1.unload();
}

void BM_ExponentSweep(benchmark::State& state) {
    calculateOverLongestList(state, exponent_sweep_sizing::Form1, exponent_sweep_sizing::Series,
                             exponent_sweep_sizing::Calc);
}
BENCHMARK(BM_ExponentSweep)->Unit(benchmark::kMillisecond);

void BM_AnchorPair(benchmark::State& state) {
    calculateOverLongestList(state, anchor_pair_sizing::Form1, anchor_pair_sizing::Series, anchor_pair_sizing::Calc);
}
BENCHMARK(BM_AnchorPair)->Unit(benchmark::kMillisecond);

}  // namespace
