// The GD_2 slideshow's twelve pages drawn one after the other with no wait
// between them: each page cleared, its heading, the shape at full size with
// its letters and at half size, the header and the formula lines.
#include <benchmark/benchmark.h>

#include "fw/state.h"
#include "gd_2.h"
#include "svc/headless.h"

namespace {

void twelvePages(benchmark::State& state) {
    svc::ScopedHeadless services;
    gd_2::Form1.show();
    fw::PubObj = &gd_2::Form1;
    for (auto _ : state) {
        for (int16_t No = 1; No <= gd_2::kShapes; ++No) gd_2::drawPage(No);
        benchmark::DoNotOptimize(gd_2::Form1.displayList().size());
    }
    state.counters["pages"] = gd_2::kShapes;
    state.counters["primitives_last_page"] = static_cast<double>(gd_2::Form1.displayList().size());
}

BENCHMARK(twelvePages)->Name("GD_2_twelve_pages");

}  // namespace
