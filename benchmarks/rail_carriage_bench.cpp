// rail_carriage_sizer: the block loads of both samples (15 and 19 load rows
// of four blocks), and the selection's scan of the 221-block catalog for
// the horizontal sample's loads (Pm 4620 N, Pmax 8570 N, factors 1, life
// 100 k round trips), and for a requirement every type meets.
#include <benchmark/benchmark.h>

#include "carriage_loads.h"
#include "guide_selection.h"
#include "linear_motion/linear_guide_catalog.h"

namespace {

using namespace rail_carriage_sizer;

LoadInputs horizontalSample() {
    LoadInputs in;
    in.travel = Travel::Horizontal;
    in.S = 1450;
    in.T_Way = 3;
    in.T_Acc = 0.05f;
    in.T_Dec = 0.15f;
    in.L = 600;
    in.B = 400;
    in.work = {800, 120, -50, 350};
    in.table = {500, 0, 0, 200};
    return in;
}

LoadInputs verticalSample() {
    LoadInputs in;
    in.travel = Travel::Vertical;
    in.S = 1000;
    in.T_Way = 5;
    in.T_Acc = 0.05f;
    in.T_Dec = 0.15f;
    in.L = 300;
    in.work = {100, 0, 80, 280};
    in.table = {200, 0, 50, 150};
    in.cradle = {100, 0, 50, 250};
    in.workDown = false;
    return in;
}

void BM_Loads_Horizontal(benchmark::State& state) {
    const LoadInputs in = horizontalSample();
    for (auto _ : state) benchmark::DoNotOptimize(carriageLoads(in));
}

void BM_Loads_Vertical(benchmark::State& state) {
    const LoadInputs in = verticalSample();
    for (auto _ : state) benchmark::DoNotOptimize(carriageLoads(in));
}

void scan(benchmark::State& state, float Pm, float Pmax) {
    linear_motion::d_rail_carriage_sizer();
    std::size_t listed = 0;
    for (auto _ : state) {
        const Requirement need = requirement(1450, Pm, Pmax, 1, 1, 100);
        const auto rows = listGuides(need, Pm, 1);
        listed = rows.size();
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["listed"] = static_cast<double>(listed);
}

void BM_CatalogScan_HorizontalSample(benchmark::State& state) { scan(state, 4620, 8570); }
void BM_CatalogScan_EveryTypeFits(benchmark::State& state) { scan(state, 1, 2); }

}  // namespace

BENCHMARK(BM_Loads_Horizontal);
BENCHMARK(BM_Loads_Vertical);
BENCHMARK(BM_CatalogScan_HorizontalSample);
BENCHMARK(BM_CatalogScan_EveryTypeFits);
