// pinion_capacity_fit's all-modules graph: the five modules' fits of one
// formula type and their curves, on the speed axis of 30 teeth (eight
// points a module) and on the teeth axis (23 to 28 points a module).
#include <benchmark/benchmark.h>

#include "pinion_capacity_fit.h"
#include "svc/headless.h"

namespace {

using namespace pinion_capacity_fit;

void AllModules(benchmark::State& state) {
    svc::ScopedHeadless services;
    const int axis = static_cast<int>(state.range(0));
    const int type = static_cast<int>(state.range(1));
    Form1.show();
    Xjiku = static_cast<int16_t>(axis);
    Hasuu = 9;
    Table_Build();
    for (auto _ : state) Graph_All(type);
}
// Axis (1 speed, 2 teeth) and type (2 second order, 8 a X^b + c, 10 a e^(bX) + c).
BENCHMARK(AllModules)->Args({1, 2})->Args({1, 8})->Args({1, 10})->Args({2, 2})->Args({2, 8})->Args({2, 10});

}  // namespace
