/*
 * Fills in the first sample and, for 2, overwrites the fields that differ; another number gives
 * the first.
 */
#include "loading_linkage/search_samples.h"

namespace loading_linkage {

SearchInput sampleSearch(int which) {
    SearchInput in;
    in.verticalAngle = 95;
    in.Lw = 1000;
    in.linkAngleMin = 15;
    in.uMaxRatio = 1;
    in.landingMin = 3;
    // In Ratio order: six ratios take 3 values and L56 takes 6, so 3^6 * 6 = 4374 runs.
    in.ranges = {{{0.3f, 0.5f, 0.1f},
                  {0.8f, 1, 0.1f},
                  {0.4f, 0.6f, 0.1f},
                  {0.4f, 0.6f, 0.1f},
                  {0.1f, 0.3f, 0.1f},
                  {0.3f, 0.5f, 0.1f},
                  {-0.2f, 0.3f, 0.1f}}};
    if (which != 2) return in;
    in.verticalAngle = 70;
    in.landingMin = -30;
    // L56 keeps its six values, which gives 3 * 3 * 4 * 4 * 3 * 5 * 6 = 12960 runs.
    in.ranges[kR1] = {0.8f, 1, 0.1f};
    in.ranges[kR2] = {0.8f, 1, 0.1f};
    in.ranges[kL1] = {0.5f, 0.8f, 0.1f};
    in.ranges[kL2] = {0.4f, 0.7f, 0.1f};
    in.ranges[kU2] = {0.2f, 0.4f, 0.1f};
    in.ranges[kV2] = {0.1f, 0.5f, 0.1f};
    return in;
}

}  // namespace loading_linkage
