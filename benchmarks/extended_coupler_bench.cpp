// The extended-coupler sweeps with their defaults, nothing drawn and no
// display time: the plain sweep (70 candidates, every one recorded with its
// 21-point path) and the ranked sweep (42 candidates judged, the accepted
// ones with their paths).
#include <benchmark/benchmark.h>

#include "extended_coupler/sweeps.h"
#include "fw/tables.h"
#include "svc/headless.h"

namespace {

namespace ec = extended_coupler;

void sweep(benchmark::State& state, bool ranked) {
    svc::ScopedHeadless services;
    ec::SweepInputs in = ranked ? ec::rankedDefaults() : ec::plainDefaults();
    ec::correctL1R1(in);
    ec::SweepHooks hooks;
    float sink = 0;
    hooks.recorded = [&sink](const ec::Candidate& c, int) { sink += ec::tracerPath(c, false).back().x; };
    ec::SweepReport report;
    for (auto _ : state) {
        report = ranked ? ec::Calc_Rank(in, hooks) : ec::Calc_Sweep(in, hooks);
        benchmark::DoNotOptimize(sink);
        benchmark::DoNotOptimize(fw::D_(1, 1));
    }
    state.counters["candidates"] = static_cast<double>(report.candidates);
    state.counters["rows"] = report.rows;
}

void BM_PlainSweep_Defaults(benchmark::State& s) { sweep(s, false); }
void BM_RankedSweep_Defaults(benchmark::State& s) { sweep(s, true); }

}  // namespace

BENCHMARK(BM_PlainSweep_Defaults)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RankedSweep_Defaults)->Unit(benchmark::kMicrosecond);
