// The start-up work of the tie-member calculator: the torsion constants of
// every catalog round bar, pipe and plate-closed channel (d_Twist), alone
// and after the steel catalog is loaded.
#include <benchmark/benchmark.h>

#include "catalogs/steel_catalog.h"
#include "svc/headless.h"
#include "torsion/catalog_constants.h"

namespace {

void TwistConstants(benchmark::State& state) {
    svc::ScopedHeadless services;
    catalogs::Katakou_Data();
    for (auto _ : state) {
        torsion::d_Twist();
        benchmark::DoNotOptimize(torsion::Chan_Tw_(1, 0));
    }
}
BENCHMARK(TwistConstants);

void CatalogAndTwistConstants(benchmark::State& state) {
    svc::ScopedHeadless services;
    for (auto _ : state) {
        catalogs::Katakou_Data();
        torsion::d_Twist();
        benchmark::DoNotOptimize(torsion::Chan_Tw_(1, 0));
    }
}
BENCHMARK(CatalogAndTwistConstants);

}  // namespace
