// The Euler selection over the steel catalog: the window's defaults (type
// 1, 2000 mm, 10000 N: 23 sizes listed) and a load no section carries, for
// which every row of every family is examined.
#include <benchmark/benchmark.h>

#include "catalogs/steel_catalog.h"
#include "euler_member_picker.h"
#include "fw/tables.h"
#include "svc/headless.h"

namespace {

void run(benchmark::State& state, float Pk) {
    svc::ScopedHeadless services;
    catalogs::Katakou_Data();
    const float L = 2000;
    const float Imin = euler_member_picker::requiredIy(Pk, L, euler_member_picker::eulerCoefficient(1));
    int rows = 0;
    for (auto _ : state) {
        euler_member_picker::c_katakou_Iy(L, Pk, Imin);
        rows = fw::Ri_MAX;
        benchmark::DoNotOptimize(fw::R_(1, 7));
    }
    state.counters["sizes_listed"] = rows;
}

void BM_EulerSelection_Defaults(benchmark::State& state) { run(state, 10000); }
void BM_EulerSelection_WholeCatalog(benchmark::State& state) { run(state, 1e7f); }

}  // namespace

BENCHMARK(BM_EulerSelection_Defaults)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EulerSelection_WholeCatalog)->Unit(benchmark::kMicrosecond);
