// The lift actuator's screw pass over the rolled-screw catalog: the first
// build's sample (5000 kgf, 188 mm, 50000 reciprocations, Kf 1, 30 s),
// the second build's (7100 kgf, 200 mm, 10000), a light load that stops at
// the tenth screw, and a load no screw carries (every row examined).
#include <benchmark/benchmark.h>

#include "linear_motion/ball_screw_catalog.h"
#include "platform_screw_window/screw_pass.h"

namespace {

using platform_screw_window::LiftDuty;

void BM_ScrewPass(benchmark::State& state, LiftDuty duty) {
    linear_motion::d_Mkr_BSc();
    std::size_t rows = 0;
    for (auto _ : state) {
        const platform_screw_window::ScrewPass pass = platform_screw_window::screwPass(duty);
        rows = pass.rows.size();
        benchmark::DoNotOptimize(pass.P);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

BENCHMARK_CAPTURE(BM_ScrewPass, drive_sample, LiftDuty{.load = 5000, .S = 188, .N = 50000, .Kf = 1, .T1 = 30});
BENCHMARK_CAPTURE(BM_ScrewPass, strand_sample, LiftDuty{.load = 7100, .S = 200, .N = 10000, .Kf = 1, .T1 = 30});
BENCHMARK_CAPTURE(BM_ScrewPass, ten_listed, LiftDuty{.load = 1000, .S = 188, .N = 50000, .Kf = 1, .T1 = 30});
BENCHMARK_CAPTURE(BM_ScrewPass, none_carries, LiftDuty{.load = 99999, .S = 188, .N = 50000, .Kf = 1, .T1 = 30});

}  // namespace
