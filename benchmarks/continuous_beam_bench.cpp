// The continuous-beam search on 6 supports with the window's Sample 支点6
// (L 3000 mm, 6.92 and 1000 kg/m, Ix 75.3): the nested 0.618 walk of the end
// and inner support forces to a ten-millionth of the load, 2811 inner rounds,
// 5622 objective calls, each one solver run without the extremes and one
// more deflection of the same beam.
#include <benchmark/benchmark.h>

#include "fw/tables.h"
#include "support_search.h"
#include "svc/headless.h"

namespace {

void BM_SixSupportSearch(benchmark::State& state) {
    svc::ScopedHeadless services;
    using namespace multi_support_girder;
    for (auto _ : state) {
        setLoads(3000, 6.92f, 75.3f, 20.1f, 1000);
        fillSearchTable();
        setModel(6, 3000);
        benchmark::DoNotOptimize(Min618_2());
        removeForces();
    }
    state.counters["X1"] = Min618_Tbl(0, 1);
    state.counters["X2"] = Min618_Tbl(0, 2);
}
BENCHMARK(BM_SixSupportSearch)->Unit(benchmark::kMillisecond);

}  // namespace
