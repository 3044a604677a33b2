// The hanging-drive calculation of suspended_hoist_sprocket (hung chain,
// reducer ratios and the drive chains of an adopted ratio with Calc_2's
// search) and the general roller-chain selection of sprocket_drive_general,
// without their windows.
#include <benchmark/benchmark.h>

#include "chains/chain_catalog.h"
#include "general_drive.h"
#include "hoist_drive.h"
#include "motor_ratings/motor_ratings.h"
#include "svc/headless.h"

namespace {

void loadTables() {
    chains::d_Chain_RS();
    motor_ratings::Pm_Table();
    motor_ratings::Retio_RED_Table();
}

suspended_hoist_sprocket::HoistInputs hoistSample() {
    suspended_hoist_sprocket::HoistInputs in;
    in.W = 3000, in.St = 6200, in.T1 = 60, in.DooMax = 450, in.Zw = 14, in.Z1min = 14;
    in.KsRatio = 2.5f, in.KpRatio = 3;
    in.Ks = 1.3f, in.lock = 1, in.Nw = 2, in.Ns = 2, in.strands = 2, in.Kr = 1.7f, in.Nm = 1500;
    return in;
}

// The sample, adopting its third ratio (1/50): every chain is tried for
// each of the three strand counts.
void BM_Hanging_Drive_Sample(benchmark::State& state) {
    svc::ScopedHeadless services;
    loadTables();
    const auto in = hoistSample();
    std::size_t rows = 0;
    for (auto _ : state) {
        const auto hung = suspended_hoist_sprocket::hangingDrive(in);
        const auto drive = suspended_hoist_sprocket::driveChains(in, hung, hung.reducers[2].sprocketRatio);
        rows = drive.back().rows.size();
        benchmark::DoNotOptimize(drive);
    }
    state.counters["last table rows"] = static_cast<double>(rows);
}

// A large Doo max: Calc_2 lists 14 to 20 teeth for the strand count.
void BM_Hanging_Drive_Seven_Rows(benchmark::State& state) {
    svc::ScopedHeadless services;
    loadTables();
    auto in = hoistSample();
    in.DooMax = 2000;
    for (auto _ : state) {
        const auto hung = suspended_hoist_sprocket::hangingDrive(in);
        benchmark::DoNotOptimize(suspended_hoist_sprocket::driveChains(in, hung, hung.reducers[2].sprocketRatio));
    }
}

void generalSelection(benchmark::State& state, const sprocket_drive_general::DriveInputs& in) {
    svc::ScopedHeadless services;
    loadTables();
    std::size_t tables = 0;
    for (auto _ : state) {
        const auto r = sprocket_drive_general::selectDrive(in);
        tables = r.tables.size();
        benchmark::DoNotOptimize(r);
    }
    state.counters["tables"] = static_cast<double>(tables);
}

void BM_General_Selection_Sample1(benchmark::State& state) { generalSelection(state, {140, 250, 3, 350, 15, 1}); }
void BM_General_Selection_Sample2(benchmark::State& state) {
    generalSelection(state, {360, 20, 2.533f, 500, 15, 1.3f});
}
// No chain carries it: every chain tried for each tooth count 9 to 20.
void BM_General_Selection_Nothing_Carries(benchmark::State& state) {
    generalSelection(state, {5000, 10, 1, 5000, 9, 1});
}

BENCHMARK(BM_Hanging_Drive_Sample)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Hanging_Drive_Seven_Rows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_General_Selection_Sample1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_General_Selection_Sample2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_General_Selection_Nothing_Carries)->Unit(benchmark::kMicrosecond);

}  // namespace
