// The shaft selection with the multi-load window's Sample (2000 mm span,
// overhangs 100 and 200 mm, 500 N*m, four loads at 0, 60 and 30 degrees,
// horizontal shaft): the search up to the adopted 60 mm; the same loads
// with a mid-span deflection no shaft meets, so that every one of the 32
// diameters is solved and refused; and the plane diagrams of the adopted
// shaft (both planes solved along the shaft and drawn).
#include <benchmark/benchmark.h>

#include <array>

#include "axle_multiload_sizer.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "plane_diagrams.h"
#include "shaft_selection.h"
#include "svc/headless.h"

namespace {

using namespace axle_multiload_sizer;

constexpr std::array<std::array<float, 5>, 4> kSample{
    {{1, 10000, 0, 0, 0}, {1, 10000, 2300, 0, 60}, {2, 1000, 150, 1500, 0}, {2, 2000, 200, 2000, 30}}};

void sample(float torque, float midSpan) {
    U12 = 100;
    U24 = 2000;
    U45 = 200;
    Tq = torque;
    Sm_Max = 140;
    Y_Mid_Max = midSpan;
    Twist_Max = 2;
    Xs = 50;
    Ys_Max = 5;
    As_Max = 0.01f;
    for (int r = 1; r <= 4; ++r)
        for (int c = 0; c <= 4; ++c)
            fw::E_(r, c) = kSample[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c)];
    fw::Ei_MAX = 4;
}

void BM_Selection_Sample(benchmark::State& state) {
    svc::ScopedHeadless services;
    for (auto _ : state) {
        sample(500, 5);
        int16_t mounting = kHorizontal;
        benchmark::DoNotOptimize(c_Shaft(mounting).adopted);
    }
    state.counters["diameter"] = Ds;
}

void BM_Selection_EveryDiameterFails(benchmark::State& state) {
    svc::ScopedHeadless services;
    for (auto _ : state) {
        sample(0, 1e-6f);
        int16_t mounting = kHorizontal;
        benchmark::DoNotOptimize(c_Shaft(mounting).adopted);
    }
    state.counters["diameter"] = Ds;
}

void BM_PlaneDiagrams(benchmark::State& state) {
    svc::ScopedHeadless services;
    fw::PubObj = &Form1;
    sample(500, 5);
    int16_t mounting = kHorizontal;
    c_Shaft(mounting);
    sample(500, 5);
    for (auto _ : state) Form3_Load();
    state.counters["drawn"] = static_cast<double>(Form3.displayList().size());
}

}  // namespace

BENCHMARK(BM_Selection_Sample)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Selection_EveryDiameterFails)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaneDiagrams)->Unit(benchmark::kMillisecond);
