// feed_spindle_transfer: the transfer-screw candidate walk over the 58-row
// ball-screw catalog, with the duty values, for the horizontal sample
// (three screws found at rows 31, 34 and 35), the vertical sample (rows 8,
// 10 and 13) and a load factor no screw lives with (every row examined).
#include <benchmark/benchmark.h>

#include "linear_motion/ball_screw_catalog.h"
#include "transfer_screw.h"

namespace {

using namespace feed_spindle_transfer;

Duty horizontalSample() {
    Duty d;
    d.mt = 60, d.mw = 20, d.S = 1000, d.Vmax = 1000, d.t1 = 0.15f, d.t3 = 0.15f, d.nc = 8;
    d.e_b = 0.15f, d.e_p = 0.3f, d.s_f = 0.02f, d.Lh_req = 30000, d.N_mot = 3000, d.J_mot = 0.001f, d.i = 1;
    d.mu = 0.01f, d.f = 15;
    d.type = Transfer::Horizontal, d.support = 2, d.Kf = 2.5f;
    return d;
}

Duty verticalSample() {
    Duty d;
    d.mt = 40, d.mw = 10, d.S = 600, d.Vmax = 300, d.t1 = 0.2f, d.t3 = 0.2f, d.nc = 5;
    d.e_b = 0.1f, d.e_p = 0.7f, d.s_f = 0.01f, d.Lh_req = 20000, d.N_mot = 3000, d.J_mot = 0.00005f, d.i = 1;
    d.mu = 0.01f, d.f = 20;
    d.type = Transfer::Vertical, d.support = 2, d.Kf = 2;
    return d;
}

void walk(benchmark::State& state, const Duty& duty) {
    linear_motion::d_Mkr_BSc();
    for (auto _ : state) {
        const DutyValues v = dutyValues(duty);
        benchmark::DoNotOptimize(candidateWalk(duty, v));
    }
}

void BM_Walk_HorizontalSample(benchmark::State& state) { walk(state, horizontalSample()); }
void BM_Walk_VerticalSample(benchmark::State& state) { walk(state, verticalSample()); }
void BM_Walk_NoScrewPasses(benchmark::State& state) {
    Duty duty = horizontalSample();
    // Every lead admitted, and a load factor no life survives.
    duty.Vmax = 50, duty.nc = 0.5f, duty.s_f = 0.001f, duty.Kf = 1e6f;
    walk(state, duty);
}

}  // namespace

BENCHMARK(BM_Walk_HorizontalSample);
BENCHMARK(BM_Walk_VerticalSample);
BENCHMARK(BM_Walk_NoScrewPasses);
