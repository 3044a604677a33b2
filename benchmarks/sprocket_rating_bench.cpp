// The chain-capacity page as the window computes it, headless: PM, the
// result labels and the comparison table of the 13 chain Nos printed on the
// page, at a speed inside every chain's range and at one the table caps.
#include <benchmark/benchmark.h>

#include "fw/tables.h"
#include "pm/page.h"
#include "sprocket_rating_curve.h"
#include "svc/headless.h"

namespace {

void capacityPage(benchmark::State& state, int speed) {
    svc::ScopedHeadless services;
    using namespace sprocket_rating_curve;
    Form1.show();
    Form1.find("vscZ")->setValue(17);
    Form1.find("optRetu", 3)->setValue(1);
    Form1.find("optNo", 3)->setValue(1);
    Form1.find("vscN")->setValue(speed);
    for (auto _ : state) Calc_PM();
    state.counters["PM"] = PM;
    state.counters["P_Fc/PM 240"] = fw::O_(13, 8);
}

void BM_Capacity_Page_100rpm(benchmark::State& state) { capacityPage(state, 100); }
void BM_Capacity_Page_900rpm(benchmark::State& state) { capacityPage(state, 900); }

BENCHMARK(BM_Capacity_Page_100rpm)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Capacity_Page_900rpm)->Unit(benchmark::kMicrosecond);

}  // namespace
