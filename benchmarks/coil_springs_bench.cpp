// The coil-spring scans, nothing drawn: the compression designer's Sample
// (two passes) and a load no wire carries (all 11 passes); the extension
// designer's Sample (two passes) and a free length no spring keeps (all
// 11 passes).
#include <benchmark/benchmark.h>

#include "coil_springs/search.h"
#include "springs/spring_wire_table.h"

namespace {

void compression(benchmark::State& state, float P1, float H2max) {
    springs::d_SWP();
    std::size_t rows = 0;
    int passes = 0;
    for (auto _ : state) {
        const coil_springs::ScanResult r = coil_springs::searchCompression({P1, 50, 100, H2max, 1, 1});
        rows = r.rows.size();
        passes = r.passes;
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["passes"] = passes;
}

void extension(benchmark::State& state, float Lmax) {
    springs::d_SWP();
    std::size_t rows = 0;
    int passes = 0;
    for (auto _ : state) {
        const coil_springs::ScanResult r = coil_springs::searchExtension({10, 80, 60, Lmax, 1, 1});
        rows = r.rows.size();
        passes = r.passes;
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["passes"] = passes;
}

void BM_Compression_Sample(benchmark::State& s) { compression(s, 10, 100); }
void BM_Compression_NoWireFits(benchmark::State& s) { compression(s, 10, 1); }
void BM_Extension_Sample(benchmark::State& s) { extension(s, 1000); }
void BM_Extension_NoSpringFits(benchmark::State& s) { extension(s, 1); }

}  // namespace

BENCHMARK(BM_Compression_Sample)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Compression_NoWireFits)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Extension_Sample)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Extension_NoSpringFits)->Unit(benchmark::kMicrosecond);
