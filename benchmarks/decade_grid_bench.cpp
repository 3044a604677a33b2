// The sized log-log plotter's graph of 50 points (X 1 .. 50, Y = 3 X^1.2)
// on the default region: the list printed, the axes, the polyline and the
// markers drawn.
#include <benchmark/benchmark.h>

#include <cmath>

#include "decade_grid_plotter.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "svc/headless.h"

namespace {

using namespace decade_grid_plotter;

void BM_Graph50Points(benchmark::State& state) {
    svc::ScopedHeadless services;
    Form1.show();
    const char* extents[] = {"60", "200", "0", "150"};
    for (int i = 1; i <= 4; ++i) Form1.find("txtInp", i)->setText(extents[i - 1]);
    Form1.find("txtM", 1)->setText("X");
    Form1.find("txtM", 2)->setText("Y");
    for (int i = 1; i <= kMaxPoints; ++i) {
        fw::E_(i, 1) = static_cast<float>(i);
        fw::E_(i, 2) = static_cast<float>(3 * std::pow(i, 1.2));
    }
    fw::Ei_MAX = kMaxPoints;
    for (auto _ : state) Draw_Graph();
    state.counters["drawn"] = static_cast<double>(Form1.displayList().size());
}

}  // namespace

BENCHMARK(BM_Graph50Points)->Unit(benchmark::kMillisecond);
