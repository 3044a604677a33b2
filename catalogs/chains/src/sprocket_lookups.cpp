#include "chains/sprocket_lookups.h"

#include <cmath>
#include <limits>

#include "chains/chain_catalog.h"
#include "fw/rounding.h"
#include "fw/trig.h"

namespace chains {

namespace {

// Clearance of the hub below the roots of the teeth (mm).
constexpr double kHubClearance = 0.76;

// P of chain No, 0 when Chain_ does not hold it.
float pitchOf(float No) {
    const float n = Chain_(0, 0);
    for (int r = 1; r <= Chain_.lastRow() && r <= n; ++r)
        if (Chain_(r, 1) == No) return Chain_(r, 2);
    return 0;
}

// Stock bores of a chain: from the first tooth count on, the bore of the
// first band whose upper tooth count z does not exceed.
constexpr float kAbove = std::numeric_limits<float>::infinity();
constexpr int kMostBands = 13;
struct Band {
    float upTo, bore;
};
struct StockBores {
    float No, firstTeeth;
    int count;
    Band bands[kMostBands];
};
// clang-format off
constexpr StockBores kStockBores[] = {
    {35, 9, 12, {{9, 10}, {10, 12}, {11, 14}, {12, 16}, {14, 18}, {15, 19}, {16, 20}, {18, 24}, {19, 28},
                 {20, 30}, {36, 32}, {kAbove, 38}}},
    {40, 9, 13, {{9, 15}, {10, 16}, {11, 20}, {13, 22}, {14, 25}, {15, 28}, {16, 30}, {17, 32}, {18, 35},
                 {19, 38}, {23, 45}, {30, 42}, {kAbove, 40}}},
    {50, 9, 6, {{9, 19}, {10, 22}, {14, 32}, {15, 35}, {16, 40}, {kAbove, 45}}},
    {60, 9, 8, {{9, 24}, {10, 30}, {12, 32}, {13, 35}, {14, 38}, {17, 45}, {26, 55}, {kAbove, 50}}},
    {80, 9, 6, {{9, 35}, {10, 32}, {11, 38}, {12, 45}, {14, 50}, {kAbove, 60}}},
    {100, 10, 4, {{10, 42}, {11, 50}, {14, 55}, {kAbove, 60}}},
};
// clang-format on

}  // namespace

float Spro_Boss_Max(float No, float z) {
    const float P = pitchOf(No);
    if (!(P > 0) || !(z >= 3) || !std::isfinite(z)) return 0;
    const float boss = fw::Pround(P * (1 / fw::TanD(180.0 / z) - 1) - kHubClearance, 2);
    return boss > 0 ? boss : 0;
}

float Spro_Bore_Max(float No, float z) {
    for (const StockBores& stock : kStockBores) {
        if (No != stock.No) continue;
        if (!(z >= stock.firstTeeth)) return 0;
        for (int k = 0; k < stock.count; ++k)
            if (z <= stock.bands[k].upTo) return stock.bands[k].bore;
        return 0;
    }
    return 0;
}

}  // namespace chains
