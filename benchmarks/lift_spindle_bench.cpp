// lift_spindle_heavy: the candidate pass of the worked duty (F 80 kN, S 200
// mm, T 30 s, Kf 1.2, N 10000) over the whole screw catalog, with the
// support-bearing search for every screw listed, as adopting each row and
// pressing 軸受 runs it. Nothing is drawn.
#include <benchmark/benchmark.h>

#include "bearings/tapered_roller_catalog.h"
#include "lift_spindle_heavy.h"
#include "linear_motion/ball_screw_catalog.h"
#include "svc/headless.h"

namespace {

using namespace lift_spindle_heavy;

constexpr LiftDuty kWorked{.F = 80, .S = 200, .T = 30, .Kf = 1.2f, .N = 10000};

void BM_CandidatePass(benchmark::State& state) {
    linear_motion::d_Mkr_BSc();
    std::size_t rows = 0;
    for (auto _ : state) {
        const CandidateList list = liftCandidates(kWorked);
        rows = list.rows.size();
        benchmark::DoNotOptimize(list.P);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void BM_CandidatePassWithBearingSearch(benchmark::State& state) {
    svc::ScopedHeadless services;
    linear_motion::d_Mkr_BSc();
    bearings::d_BeaT_Mkr();
    const float Fa = supportAxialLoad(kWorked.F);
    int found = 0;
    for (auto _ : state) {
        found = 0;
        for (const ScrewCandidate& c : liftCandidates(kWorked).rows)
            found += selectSupportBearings(Fa, c.n, c.Lh).found;
        services->boxes.clear();
    }
    state.counters["pairs"] = found;
}

}  // namespace

BENCHMARK(BM_CandidatePass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CandidatePassWithBearingSearch)->Unit(benchmark::kMicrosecond);
