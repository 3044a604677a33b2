// The inertia windows' examples as a user runs them, headless: the
// turntable's Sample (15 parts loaded, sorted, computed about the swivel
// axis, the table printed) and its plan on the second window, and the
// coaxial body's Sample (six parts computed, tabulated and drawn).
#include <benchmark/benchmark.h>

#include "coaxial_disc_stack.h"
#include "fw/tables.h"
#include "svc/headless.h"
#include "turntable_mass_layout.h"

namespace {

void BM_Turntable_Sample(benchmark::State& state) {
    svc::ScopedHeadless services;
    turntable_mass_layout::Form1.show();
    for (auto _ : state) turntable_mass_layout::menu(2);
    state.counters["J"] = fw::O_(16, 13);
}

void BM_Turntable_Plan(benchmark::State& state) {
    svc::ScopedHeadless services;
    turntable_mass_layout::Form1.show();
    turntable_mass_layout::menu(2);
    for (auto _ : state) turntable_mass_layout::Draw_Plan();
}

void BM_Coaxial_Sample(benchmark::State& state) {
    svc::ScopedHeadless services;
    coaxial_disc_stack::Form1.show();
    for (auto _ : state) coaxial_disc_stack::menu(2);
    state.counters["J"] = fw::E_(4, 7);
}

BENCHMARK(BM_Turntable_Sample)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Turntable_Plan)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Coaxial_Sample)->Unit(benchmark::kMicrosecond);

}  // namespace
