// The deep-groove ball-bearing selections, nothing drawn and no display
// time. The pair selection with the sizer's Sample (F 1200 at 162.5 over
// 500, Fa 100, 60 rpm, 5000 h): one series for both bearings (63, 62, 60,
// then 69 and 68, where 68 runs out of its 20 rows), a series per bearing
// (62 and 62), and all series by outer diameter; a life no pair reaches
// over all series. The single-bearing sheet for the sizer's Sample 2 and
// for a life no row reaches (every row of the three series).
#include <benchmark/benchmark.h>

#include "ball_bearings/pair_life.h"
#include "ball_bearings/pair_selection.h"
#include "ball_bearings/single_selection.h"
#include "catalogs/ball_bearings.h"
#include "fw/tables.h"
#include "svc/headless.h"

namespace {

void pairSelection(benchmark::State& state, int mode, bool series6869, float Lh) {
    svc::ScopedHeadless services;
    catalogs::d_BeaBa();
    int steps = 0;
    for (auto _ : state) {
        steps = 0;
        ball::Keiretu_1 = ball::Keiretu_2 = 62;
        ball::Keiretu_6869 = series6869 ? -1 : 0;
        ball::selectPair(mode, 500, 1200, 162.5f, 100, 60, Lh, 1, 1, 25, 20,
                         [&steps](const ball::PairStep&) { ++steps; });
        services->boxes.clear();
        benchmark::DoNotOptimize(fw::O_(18, 1));
    }
    state.counters["pairs"] = steps;
}

void BM_PairSelection_SameSeries_60_62_63(benchmark::State& s) { pairSelection(s, ball::kSameSeries, false, 5000); }
void BM_PairSelection_SameSeries_68_69(benchmark::State& s) { pairSelection(s, ball::kSameSeries, true, 5000); }
void BM_PairSelection_SeriesPerSide(benchmark::State& s) { pairSelection(s, ball::kSeriesPerSide, false, 5000); }
void BM_PairSelection_AllSeries(benchmark::State& s) { pairSelection(s, ball::kAllSeries, false, 5000); }
void BM_PairSelection_AllSeriesRunOut(benchmark::State& s) { pairSelection(s, ball::kAllSeries, false, 1e12f); }

void singleSheet(benchmark::State& state, float d_min, float Lh) {
    svc::ScopedHeadless services;
    catalogs::d_BeaBa();
    for (auto _ : state) {
        ball::cBeaBa_1(d_min, 1, 1, 326, 184, 650, Lh);
        benchmark::DoNotOptimize(fw::O_(17, 2));
    }
}

void BM_SingleSheet_Sample2(benchmark::State& s) { singleSheet(s, 40, 5000); }
void BM_SingleSheet_NoRowQualifies(benchmark::State& s) { singleSheet(s, 0, 1e12f); }

}  // namespace

BENCHMARK(BM_PairSelection_SameSeries_60_62_63)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PairSelection_SameSeries_68_69)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PairSelection_SeriesPerSide)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PairSelection_AllSeries)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PairSelection_AllSeriesRunOut)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SingleSheet_Sample2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SingleSheet_NoRowQualifies)->Unit(benchmark::kMicrosecond);
