// The curve-fitting engine without its page: all five polynomial orders by
// least squares through 99 points, and the golden-section searches of the
// plus-c types with the least-squares fitter's samples 2 (Y = a X^b + c,
// ten points on the fixed random seed) and 6 (Y = a e^(bX) + c, belt
// tension over hours).
#include <benchmark/benchmark.h>

#include <cmath>
#include <utility>
#include <vector>

#include "curve_fitting/engine.h"
#include "fw/rounding.h"
#include "fw/tables.h"
#include "svc/headless.h"

namespace {

using Points = std::vector<std::pair<float, float>>;

void put(const Points& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        fw::E_(static_cast<int>(i) + 1, 1) = points[i].first;
        fw::E_(static_cast<int>(i) + 1, 2) = points[i].second;
    }
}

void AllOrders99Points(benchmark::State& state) {
    svc::ScopedHeadless services;
    curve_fitting::Hyouji_Off = 1;
    Points points;
    for (int i = 1; i <= 99; ++i) {
        const float X = 0.1f * i;
        points.push_back(
            {X, fw::Pround_Sig(-0.02 * std::pow(X, 4) + 0.5 * std::pow(X, 3) - 5 * X * X + 16 * X - 5, 3)});
    }
    for (auto _ : state) {
        put(points);
        curve_fitting::Siki_D(0, 0, 1, 2, 1, 99, 0.1f, 9.9f, "X", "Y");
        benchmark::DoNotOptimize(fw::R_(5, 6));
    }
}
BENCHMARK(AllOrders99Points);

void PlusCPowerSample2(benchmark::State& state) {
    svc::ScopedHeadless services;
    curve_fitting::Hyouji_Off = 1;
    Points points;
    for (int i = 1; i <= 10; ++i) {
        const double X = std::round(10 * services->random() * i * 100) / 100;
        points.push_back({static_cast<float>(X), fw::Pround_Sig(1.52 * std::pow(X, 2.13) + 25, 2)});
    }
    for (auto _ : state) {
        put(points);
        curve_fitting::Siki_L(2, 0, 1, 2, 1, 10, 0, 100, "X", "Y");
        benchmark::DoNotOptimize(fw::R_(2, 3));
    }
    state.counters["rounds"] = curve_fitting::Siki_Min(0, 10);
}
BENCHMARK(PlusCPowerSample2);

void PlusCExponentSample6(benchmark::State& state) {
    svc::ScopedHeadless services;
    curve_fitting::Hyouji_Off = 1;
    const Points points{{1, 43.872f},  {2, 43.776f},   {4, 43.488f}, {20, 41.568f},
                        {45, 39.456f}, {100, 37.152f}, {200, 36}};
    for (auto _ : state) {
        put(points);
        curve_fitting::Siki_L(4, 0, 1, 2, 1, 7, 1, 1000, "X", "Y");
        benchmark::DoNotOptimize(fw::R_(4, 3));
    }
    state.counters["rounds"] = curve_fitting::Siki_Min(0, 10);
}
BENCHMARK(PlusCExponentSample6);

}  // namespace
